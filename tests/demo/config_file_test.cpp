#include "demo/config_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>

#include "console_fixture.h"
#include "demo/file_ops.h"
#include "temp_dir.h"

namespace ui {
namespace {

class LoadConfigTest : public ConsoleTest {
 protected:
  LoadConfigTest() {
    BackColor = 1;  // the library's colour default, which the file or 0/7 replaces
    ForeColor = 7;
  }
  ~LoadConfigTest() override { ActiveFileOps() = SystemFileOps(); }

  void ExpectColors(int back, int fore) {
    EXPECT_EQ(BackColor, back);
    EXPECT_EQ(ForeColor, fore);
    EXPECT_EQ(console.Screen().Background(), back & 7);
    EXPECT_EQ(console.Screen().TextColor(), fore & 0xff);
  }

  TempWorkDir dir;
};

TEST_F(LoadConfigTest, WithoutAFileTakesBlackAndGrey) {
  LoadConfig();
  ExpectColors(0, 7);
  EXPECT_EQ(ConfigFile.name, "ZO24.CFG");
}

TEST_F(LoadConfigTest, TakesTheColoursOfTheRecord) {
  WriteBytes("ZO24.CFG", ConfigBytes(1, 14));
  LoadConfig();
  ExpectColors(1, 14);
}

TEST_F(LoadConfigTest, ReadsOnlyTheFirstRecordOfALongerFile) {
  auto bytes = ConfigBytes(2, 11, 300, 0xff);
  WriteBytes("ZO24.CFG", bytes);
  LoadConfig();
  ExpectColors(2, 11);
}

TEST_F(LoadConfigTest, TakesOutOfRangeColoursAsTheyStand) {
  WriteBytes("ZO24.CFG", ConfigBytes(9, 7));
  LoadConfig();
  EXPECT_EQ(BackColor, 9);
  EXPECT_EQ(console.Screen().Background(), 1);
}

TEST_F(LoadConfigTest, AShortFileStopsWithRunTimeError100) {
  for (std::size_t size : {std::size_t{4}, std::size_t{0}, std::size_t{127}}) {
    auto bytes = ConfigBytes(1, 14);
    bytes.resize(size);
    WriteBytes("ZO24.CFG", bytes);
    try {
      LoadConfig();
      ADD_FAILURE() << "no stop for a file of " << size << " bytes";
    } catch (const ProgramHalt& halt) {
      EXPECT_EQ(halt.exit_code, 100) << size;
      EXPECT_EQ(halt.report, "Runtime error 100: disk read error");
    }
  }
}

TEST_F(LoadConfigTest, AFileThatCannotBeOpenedForWritingCountsAsMissing) {
  WriteBytes("ZO24.CFG", ConfigBytes(1, 14));
  ActiveFileOps().open = [](const char*, int, mode_t) {
    errno = EACCES;
    return -1;
  };
  LoadConfig();
  ExpectColors(0, 7);
}

TEST_F(LoadConfigTest, AFileOnAReadOnlyMountCountsAsMissing) {
  std::filesystem::create_directory("source");
  std::filesystem::create_directory("readonly");
  WriteBytes("source/ZO24.CFG", ConfigBytes(1, 14));
  if (mount("source", "readonly", nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "bind mounts are not allowed here";
  }
  const bool remounted =
      mount(nullptr, "readonly", nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  std::filesystem::current_path("readonly");
  if (remounted) {
    LoadConfig();
    ExpectColors(0, 7);
  }
  std::filesystem::current_path(dir.Path());
  umount("readonly");
  if (!remounted) GTEST_SKIP() << "read-only remount not allowed here";
}

TEST_F(LoadConfigTest, OnAMonochromeDisplayTheFileIsNotRead) {
  WriteBytes("ZO24.CFG", ConfigBytes(1, 14));
  MonoScreen = true;
  static int reads = 0;
  reads = 0;
  ActiveFileOps().read = [](int, void*, std::size_t) -> ssize_t {
    ++reads;
    return -1;
  };
  LoadConfig();
  ExpectColors(0, 7);
  EXPECT_EQ(reads, 0);
}

TEST(ConfigRecord, EncodesLittleEndianWordsAndDecodesThemBack) {
  ConfigRecord record{};
  record[0] = 1;
  record[1] = 14;
  record[63] = -2;
  const auto bytes = EncodeConfig(record);
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 0x0e);
  EXPECT_EQ(bytes[3], 0x00);
  EXPECT_EQ(bytes[126], 0xfe);
  EXPECT_EQ(bytes[127], 0xff);
  EXPECT_EQ(DecodeConfig(bytes), record);
}

}  // namespace
}  // namespace ui
