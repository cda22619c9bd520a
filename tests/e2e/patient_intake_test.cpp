// The second example program: three declared screens in one sequence. Its checks hold
// whichever key goes forward, a screen entered backward starts on its last field, and the
// first screen keeps Up and PgUp at its top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readme_picture.h"
#include "support/case_table.h"
#include "terminal.h"

#ifdef PATIENT_INTAKE_PATH
namespace {

constexpr const char* kScreen1 = "PATIENT INTAKE 1/3";
constexpr const char* kScreen2 = "PATIENT INTAKE 2/3";
constexpr const char* kSummary = "PATIENT INTAKE 3/3";
// The fields' places: each field's value starts in column 26.
constexpr e2e::Position kName{26, 5};
constexpr e2e::Position kInsured{26, 7};

class PatientIntake : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::RunOptions options;
    options.program = PATIENT_INTAKE_PATH;
    ASSERT_TRUE(t.Start(options));
    ASSERT_TRUE(t.WaitForRow(2, kScreen1) && t.WaitForIdle()) << t.ScreenDump();
  }

  // Waits until the screen whose heading is on row 2 waits for a key.
  ::testing::AssertionResult OnScreen(const char* heading) {
    if (t.WaitForRow(2, heading) && t.WaitForIdle()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not on " << heading << "\n" << t.ScreenDump();
  }

  // Fills in the first screen and goes on to the second.
  ::testing::AssertionResult FillPatient() {
    if (!t.Type("Ada Lovelace\r12101815\r36\r")) return ::testing::AssertionFailure();
    return OnScreen(kScreen2);
  }

  // Fills in both screens and goes on to the summary.
  ::testing::AssertionResult FillAll() {
    const ::testing::AssertionResult patient = FillPatient();
    if (!patient) return patient;
    if (!t.Type("72.5\ry")) return ::testing::AssertionFailure();
    return OnScreen(kSummary);
  }

  e2e::Terminal t;
};

TEST_F(PatientIntake, AFullRunShowsTheSummaryAndEnds) {
  ASSERT_TRUE(FillAll());
  EXPECT_TRUE(t.WaitForRow(5, "Name:     Ada Lovelace")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(7, "Born:     Sunday, December 10, 1815")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(9, "Age:      36")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(11, "Weight:   72.5 kg")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(13, "Insured:  yes")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(24, "PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK"))
      << t.ScreenDump();
  ASSERT_TRUE(t.Type(" "));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}

// PgDn from the weight passes Insured, which is required and unanswered: the cursor goes
// there with the message, and the answer then ends the screen.
TEST_F(PatientIntake, PageForwardStopsAtTheUnansweredRequiredField) {
  ASSERT_TRUE(FillPatient());
  ASSERT_TRUE(t.Type("72.5") && t.Press("PgDn"));
  ASSERT_TRUE(t.WaitForRow(23, "THIS FIELD IS REQUIRED") && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type(" "));
  ASSERT_TRUE(OnScreen(kScreen2));
  EXPECT_EQ(t.Cursor(), kInsured) << t.ScreenDump();
  ASSERT_TRUE(t.Type("n"));
  ASSERT_TRUE(OnScreen(kSummary));
  EXPECT_TRUE(t.WaitForRow(11, "Weight:   72.5 kg")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(13, "Insured:  no")) << t.ScreenDump();
}

// Backward, each screen starts on its last field, its values kept: Up at the summary gives
// Insured, PgUp there gives the age.
TEST_F(PatientIntake, GoingBackStartsEachScreenOnItsLastField) {
  ASSERT_TRUE(FillAll());
  ASSERT_TRUE(t.Press("Up"));
  ASSERT_TRUE(OnScreen(kScreen2));
  EXPECT_EQ(t.Cursor(), kInsured) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(5, "72.5")) << t.ScreenDump();
  ASSERT_TRUE(t.Press("PgUp"));
  ASSERT_TRUE(OnScreen(kScreen1));
  EXPECT_EQ(t.Cursor().row, 9) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(5, "Ada Lovelace")) << t.ScreenDump();
  // Forward again from the age: the second screen starts on its first field.
  ASSERT_TRUE(t.Type("\r"));
  ASSERT_TRUE(OnScreen(kScreen2));
  EXPECT_EQ(t.Cursor().row, 5) << t.ScreenDump();
}

// Up and PgUp on the first screen's first field keep it there: no screen comes before.
TEST_F(PatientIntake, TheFirstScreenKeepsItsTopField) {
  for (const char* key : {"Up", "PgUp"}) {
    ASSERT_TRUE(t.Press(key));
    ASSERT_TRUE(OnScreen(kScreen1)) << key;
    EXPECT_EQ(t.Cursor(), kName) << key << "\n" << t.ScreenDump();
    EXPECT_TRUE(t.Running()) << key;
  }
}

TEST_F(PatientIntake, EscCancelsWithoutTheSummary) {
  ASSERT_TRUE(FillPatient());
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  // The last screen, printed below the shell's lines at the end, is the second one.
  bool second_screen_shown = false;
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(t.Row(row).find(kSummary), std::string::npos) << t.ScreenDump();
    second_screen_shown = second_screen_shown || t.Row(row).find(kScreen2) != std::string::npos;
  }
  EXPECT_TRUE(second_screen_shown) << t.ScreenDump();
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}

// A refused value, by whichever key leaves its field forward: the message on row 23, the
// cursor back in the field, the screen kept.
struct RefusalCase {
  std::string name;
  std::string typed;              // from the first field on, up to the wrong value
  std::vector<std::string> keys;  // then pressed, the last of them leaving forward
  std::string message;            // on row 23
  int field_row;                  // the row the cursor goes back to
};

class PatientIntakeRefusal : public PatientIntake,
                             public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PatientIntakeRefusal, KeepsTheFieldWithItsMessage) {
  const RefusalCase& c = GetParam();
  if (!c.typed.empty()) {
    ASSERT_TRUE(t.Type(c.typed));
  }
  for (const std::string& key : c.keys) ASSERT_TRUE(t.Press(key)) << key;
  ASSERT_TRUE(t.WaitForRow(23, c.message) && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type(" "));
  ASSERT_TRUE(OnScreen(kScreen1));
  EXPECT_EQ(t.Cursor().row, c.field_row) << t.ScreenDump();
  EXPECT_EQ(t.Row(23).find_first_not_of(' '), std::string::npos) << t.ScreenDump();
}

const char kFuture[] = "THE BIRTH DATE CANNOT BE IN THE FUTURE";
INSTANTIATE_TEST_SUITE_P(
    Checks, PatientIntakeRefusal,
    ::testing::Values(
        RefusalCase{"FutureBirthDateByEnter", "Ada\r12312099", {"Enter"}, kFuture, 7},
        RefusalCase{"FutureBirthDateByDown", "Ada\r12312099", {"Down"}, kFuture, 7},
        RefusalCase{"FutureBirthDateByPgDn", "Ada\r12312099", {"PgDn"}, kFuture, 7},
        // Up keeps the date unchecked; PgDn from the name checks it on the way.
        RefusalCase{"FutureBirthDatePassedByPgDn", "Ada\r12312099", {"Up", "PgDn"}, kFuture, 7},
        RefusalCase{"AgeOver130", "Ada\r\r131", {"Enter"}, "THE AGE MUST BE 0 TO 130", 9},
        RefusalCase{"NoNameByPgDn", "", {"PgDn"}, "THIS FIELD IS REQUIRED", 5}),
    test::CaseName());

// Names as people write them, typed under a UTF-8 locale: the name field shows them by
// columns (a wide character in two) and the summary gives them back whole.
struct NameCase {
  std::string name;  // of the case
  std::string shown;
  std::string typed;
  int columns;  // the columns the name takes
};

class PatientIntakeNames : public ::testing::TestWithParam<NameCase> {
 protected:
  bool Start(const char* locale) {
    e2e::RunOptions options;
    options.program = PATIENT_INTAKE_PATH;
    options.locale = locale;
    return t.Start(options) && t.WaitForRow(2, kScreen1) && t.WaitForIdle();
  }
  // Row 5 of the first screen with `shown` in the name field of 30 columns.
  static std::string NameRow(const std::string& shown, int columns) {
    return std::string(9, ' ') + "Name:" + std::string(11, ' ') + shown +
           std::string(static_cast<std::size_t>(30 - columns), '_') + std::string(25, ' ');
  }

  e2e::Terminal t;
};

TEST_P(PatientIntakeNames, AreShownAndGivenBackWholeUnderUtf8) {
  const NameCase& c = GetParam();
  ASSERT_TRUE(Start("C.UTF-8")) << t.ScreenDump();
  ASSERT_TRUE(t.Type(c.typed) && t.WaitForIdle());
  EXPECT_EQ(t.Row(5), NameRow(c.shown, c.columns)) << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), (e2e::Position{kName.col + c.columns, kName.row})) << t.ScreenDump();
  EXPECT_EQ(t.Screen().Bells(), 0);
  ASSERT_TRUE(t.Type("\r12101815\r36\r72.5\ry"));
  ASSERT_TRUE(t.WaitForRow(2, kSummary) && t.WaitForIdle()) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(5, "Name:     " + c.shown + " ")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(7, "Born:     Sunday, December 10, 1815")) << t.ScreenDump();
  ASSERT_TRUE(t.Type(" "));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
}

// Under the C locale the terminal's text is not UTF-8: the letters outside ASCII are
// refused with the bell, the others stand where they belong, and nothing moves.
TEST_P(PatientIntakeNames, KeepToAsciiUnderTheCLocale) {
  const NameCase& c = GetParam();
  ASSERT_TRUE(Start("C")) << t.ScreenDump();
  std::string ascii;
  for (const char ch : c.typed) {
    if (static_cast<unsigned char>(ch) < 0x80) ascii += ch;
  }
  ASSERT_TRUE(t.Type(c.typed) && t.WaitForIdle());
  EXPECT_EQ(t.Row(5), NameRow(ascii, static_cast<int>(ascii.size()))) << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), (e2e::Position{kName.col + static_cast<int>(ascii.size()), kName.row}))
      << t.ScreenDump();
  EXPECT_GT(t.Screen().Bells(), 0);
  EXPECT_TRUE(t.WaitForRow(2, std::string(29, ' ') + kScreen1)) << t.ScreenDump();
}

// The README's picture of the summary is the screen the example shows.
TEST_F(PatientIntakeNames, SummaryOfAWideNameIsTheReadmePicture) {
  test::ScreenRows picture;
  ASSERT_TRUE(test::ReadReadmePicture("patient_intake_summary", picture));
  ASSERT_TRUE(Start("C.UTF-8")) << t.ScreenDump();
  ASSERT_TRUE(t.Type("王小明\r12101815\r36\r72.5\ry"));
  ASSERT_TRUE(t.WaitForRow(2, kSummary) && t.WaitForIdle()) << t.ScreenDump();
  for (int row = 1; row <= test::kGoldenRows; ++row) {
    EXPECT_EQ(t.Row(row), picture[static_cast<std::size_t>(row - 1)]) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, PatientIntakeNames,
                         ::testing::Values(NameCase{"Accented", "José Núñez", "José Núñez", 10},
                                           NameCase{"Combined", "Zoë Brontë",
                                                    "Zoe\u0308 Bronte\u0308", 10},
                                           NameCase{"Wide", "王小明", "王小明", 6}),
                         test::CaseName());

}  // namespace
#endif
