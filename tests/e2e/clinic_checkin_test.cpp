// The third example program: a check-in over three declared screens whose saved visits go
// to standard output as CSV records, while the screens stay on the terminal.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "terminal.h"

#ifdef CLINIC_CHECKIN_PATH
namespace {

using test::TempDir;

constexpr const char* kScreen1 = "CHECK-IN 1/3";
constexpr const char* kScreen2 = "CHECK-IN 2/3";
constexpr const char* kScreen3 = "CHECK-IN 3/3";
constexpr const char* kRequired = "THIS FIELD IS REQUIRED";
// Each field's value starts in column 20, on the row of its label.
constexpr e2e::Position kFamily{20, 5};
constexpr e2e::Position kPhone{21, 13};  // behind the picture's "("
constexpr e2e::Position kCopayment{20, 13};

class ClinicCheckin : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::RunOptions options;
    options.program = CLINIC_CHECKIN_PATH;
    options.locale = "C.UTF-8";
    options.workdir = dir.path();
    options.stdout_file = "visits.csv";
    ASSERT_TRUE(t.Start(options));
    ASSERT_TRUE(OnScreen(kScreen1));
  }

  // Waits until the screen whose heading is on row 2 waits for a key.
  ::testing::AssertionResult OnScreen(const char* heading) {
    if (t.WaitForRow(2, heading) && t.WaitForIdle()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not on " << heading << "\n" << t.ScreenDump();
  }

  // The first screen filled in, up to the phone.
  bool FillPatientUpToThePhone() { return t.Type("N\u00fa\u00f1ez\rJos\u00e9\r03151980\rf\r"); }

  // Ends the program by Esc and gives what it wrote on standard output.
  std::string EndAndReadRecords() {
    EXPECT_TRUE(t.Press("Esc"));
    EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
    return dir.Read("visits.csv");
  }

  TempDir dir;
  e2e::Terminal t;
};

TEST_F(ClinicCheckin, AWholeVisitIsSavedAsOneCsvRecord) {
  ASSERT_TRUE(FillPatientUpToThePhone() && t.Type("5551234567\r"));
  ASSERT_TRUE(OnScreen(kScreen2));
  ASSERT_TRUE(t.Type("Pain in the left knee, since \"Monday\"\ryAB-123456\r25\r"));
  ASSERT_TRUE(OnScreen(kScreen3));
  EXPECT_TRUE(t.WaitForRow(4, "Family name:    N\u00fa\u00f1ez")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(8, "Phone:          (555) 123-4567")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(24, "SAVE THIS VISIT? (Y/N)")) << t.ScreenDump();
  ASSERT_TRUE(t.Type("y"));
  // Saved: the form starts again, empty.
  ASSERT_TRUE(OnScreen(kScreen1));
  EXPECT_EQ(t.Cursor(), kFamily) << t.ScreenDump();
  EXPECT_EQ(t.Row(5).find("N\u00fa\u00f1ez"), std::string::npos) << t.ScreenDump();
  EXPECT_EQ(EndAndReadRecords(),
            "N\u00fa\u00f1ez,Jos\u00e9,1980-03-15,F,(555) 123-4567,"
            "\"Pain in the left knee, since \"\"Monday\"\"\",yes,AB-123456,25.00\r\n");
}

TEST_F(ClinicCheckin, NotInsuredPassesOverTheInsuranceNumber) {
  ASSERT_TRUE(FillPatientUpToThePhone() && t.Type("5551234567\r"));
  ASSERT_TRUE(OnScreen(kScreen2));
  ASSERT_TRUE(t.Type("Checkup\rn") && t.WaitForIdle());
  EXPECT_EQ(t.Cursor(), kCopayment) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(11, "Insurance no.:   ------------")) << t.ScreenDump();
  // Back from the co-payment goes past it too.
  ASSERT_TRUE(t.Press("Up") && t.WaitForIdle());
  EXPECT_EQ(t.Cursor().row, 9) << t.ScreenDump();
  ASSERT_TRUE(t.Type("n\r"));
  ASSERT_TRUE(OnScreen(kScreen3));
  ASSERT_TRUE(t.Type("y"));
  ASSERT_TRUE(OnScreen(kScreen1));
  EXPECT_EQ(EndAndReadRecords(),
            "N\u00fa\u00f1ez,Jos\u00e9,1980-03-15,F,(555) 123-4567,Checkup,no,,0.00\r\n");
}

TEST_F(ClinicCheckin, PageForwardOverAnEmptyPhoneIsRefused) {
  ASSERT_TRUE(FillPatientUpToThePhone());
  ASSERT_TRUE(t.WaitForIdle());
  ASSERT_TRUE(t.Press("PgDn"));
  ASSERT_TRUE(t.WaitForRow(23, kRequired) && t.WaitForIdle()) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(2, kScreen1)) << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), kPhone) << t.ScreenDump();
  EXPECT_EQ(EndAndReadRecords(), "");
}

// The refusal stays until the next key, and that key is typed as usual: nothing is lost.
TEST_F(ClinicCheckin, TypingAfterARefusalIsKept) {
  ASSERT_TRUE(t.Press("PgDn"));
  ASSERT_TRUE(t.WaitForRow(23, kRequired) && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type("Smith") && t.WaitForRow(5, "Smith") && t.WaitForIdle()) << t.ScreenDump();
  EXPECT_EQ(t.Row(23).find(kRequired), std::string::npos) << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), (e2e::Position{25, 5})) << t.ScreenDump();
  EXPECT_EQ(t.Screen().Bells(), 1);
}

// N at the question goes back to the first screen with every value kept.
TEST_F(ClinicCheckin, NoKeepsTheValuesAndSavesNothing) {
  ASSERT_TRUE(FillPatientUpToThePhone() && t.Type("5551234567\r"));
  ASSERT_TRUE(OnScreen(kScreen2));
  ASSERT_TRUE(t.Type("Checkup\rn\r"));
  ASSERT_TRUE(OnScreen(kScreen3));
  ASSERT_TRUE(t.Type("n"));
  ASSERT_TRUE(OnScreen(kScreen1));
  EXPECT_TRUE(t.WaitForRow(5, "N\u00fa\u00f1ez")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(13, "(555) 123-4567")) << t.ScreenDump();
  EXPECT_EQ(EndAndReadRecords(), "");
}

}  // namespace
#endif
