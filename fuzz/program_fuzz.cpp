// The whole program, from start-up through the main loop and every menu item, on a memory
// console whose keys come from the input; the display, today's date and the colours file
// (missing, of another kind, or any length) come from it too, and the files live in memory
// with a failure injected where the input says. After every key it checks what the program
// promises: the cursor on the screen, ExitCommands whole unless PromptSpaceOrUp waits, no
// file left open, the colours file missing or exactly the record of the colours in force
// (changed only by a save), unchanged after a failure, and no other file; at the end, a
// well-formed screen (CheckScreen: checked at every key it would slow the runs down a lot).
#include "demo/program.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dataentry/console/colors.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/pc_keys.h"
#include "dataentry/console/program_state.h"
#include "dates/date_arith.h"
#include "demo/config_file.h"
#include "demo/run_time_error.h"
#include "fuzz_input.h"
#include "memory_files.h"
#include "screen_check.h"

namespace {

using demo::FileCall;
using demo::FileKind;

using fuzz::Check;
using fuzz::Input;

constexpr const char* kConfigName = "ZO24.CFG";

// One extended key: 0, then its scan code.
constexpr std::uint16_t Ext(dataentry::pc::Scan scan) { return 0x100 | scan; }

// Keys a user reaches for, so that a byte of the input often is one of them.
constexpr std::array<std::uint16_t, 48> kCommonKeys{
    Ext(dataentry::pc::kUp),
    Ext(dataentry::pc::kDown),
    Ext(dataentry::pc::kLeft),
    Ext(dataentry::pc::kRight),
    Ext(dataentry::pc::kHome),
    Ext(dataentry::pc::kEnd),
    Ext(dataentry::pc::kPgUp),
    Ext(dataentry::pc::kPgDn),
    Ext(dataentry::pc::kDel),
    Ext(dataentry::pc::kIns),
    Ext(dataentry::pc::kF2),
    Ext(dataentry::pc::kF3),
    Ext(dataentry::pc::kF4),
    Ext(dataentry::pc::kF5),
    Ext(dataentry::pc::kF6),
    Ext(dataentry::pc::kF7),
    Ext(dataentry::pc::kF8),
    dataentry::pc::kEnter,
    dataentry::pc::kEsc,
    dataentry::pc::kSpace,
    dataentry::pc::kBackspace,
    dataentry::CmdErase,
    'Y',
    'N',
    'y',
    'n',
    '0',
    '1',
    '2',
    '3',
    '4',
    '5',
    '6',
    '7',
    '8',
    '9',
    '-',
    '.',
    dataentry::CmdFieldForward,
    dataentry::CmdFieldBack,
    dataentry::CmdPageForward,
    dataentry::CmdPageBack,
    dataentry::pc::kSpace,
    dataentry::pc::kEnter,
    dataentry::pc::kSpace,
    dataentry::pc::kEnter,
    dataentry::pc::kEsc,
    dataentry::pc::kSpace,
};

// The keys: 0 and a scan code is an extended key; 0xff and a byte is that code as it stands;
// a character escape (fuzz::QueueCharacterKeys) types characters outside ASCII; the other
// bytes from 0x80 pick a common key; every other byte is its own code. Every PC key and
// every character can occur.
void QueueKeys(Input& in, dataentry::MemoryConsole& console) {
  while (!in.Empty()) {
    const std::uint8_t b = in.Byte();
    if (fuzz::QueueCharacterKeys(b, in, console)) continue;
    std::uint16_t key = b;
    if (b == 0) {
      key = 0x100 | in.Byte();
    } else if (b == 0xff) {
      key = in.Byte();
    } else if (b >= 0x80) {
      key = kCommonKeys[(b - 0x80u) % kCommonKeys.size()];
    }
    if (key & 0x100) {
      console.Extended(static_cast<dataentry::pc::Scan>(key & 0xff));
    } else {
      console.Key(static_cast<std::uint8_t>(key));
    }
  }
}

dataentry::SystemDate DateFrom(Input& in) {
  const auto year = static_cast<std::int16_t>(1 + in.Bytes(2) % 9999);
  const auto month = static_cast<std::uint8_t>(1 + in.Byte() % 12);
  const std::chrono::year_month_day_last last{
      std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month{month}}};
  const auto days = static_cast<unsigned>(last.day());
  return {year, month, static_cast<std::uint8_t>(1 + in.Byte() % days)};
}

constexpr std::array<int, 7> kErrors{ENOSPC, EACCES, EIO, EFBIG, EINTR, EROFS, EDQUOT};

// What the colours file must look like, and what was last seen of it.
struct FileWatch {
  std::optional<FileKind> kind;      // of the name at start-up; nothing when missing
  std::optional<std::string> bytes;  // a regular file's bytes when last seen
  bool close_fails = false;          // the injected failure is one of a close
  bool unlink_fails = false;         // ... or of the removal of an unfinished new file
};

// The record a save of the colours in force writes.
std::string RecordOfColours() {
  demo::ConfigRecord record{};
  record[0] = dataentry::BackColor;
  record[1] = dataentry::ForeColor;
  const auto bytes = demo::EncodeConfig(record);
  return {bytes.begin(), bytes.end()};
}

void CheckFiles(const demo::MemoryFiles& files, FileWatch& watch, bool stopped_by_error) {
  const std::vector<std::string> names = files.Names();
  Check(names.empty() || names == std::vector<std::string>{kConfigName});
  const std::optional<FileKind> kind = files.Kind(kConfigName);
  if (watch.kind && watch.kind != FileKind::kRegular) {
    Check(kind == watch.kind);  // never written to, replaced or removed
    return;
  }
  Check(!kind || kind == FileKind::kRegular);
  const std::optional<std::string> bytes = files.Bytes(kConfigName);
  if (bytes == watch.bytes) return;
  watch.bytes = bytes;
  // A new file that failed and could not be removed either stays as far as it got.
  if (stopped_by_error && watch.unlink_fails && files.FailureInjected()) return;
  // Changed: only by a complete save of the colours in force, never by one that failed
  // (except a close that failed after the record was in place).
  Check(!stopped_by_error || watch.close_fails);
  Check(bytes && *bytes == RecordOfColours());
}

void CheckAtKey(const dataentry::MemoryConsole& console, const demo::MemoryFiles& files,
                FileWatch& watch) {
  const dataentry::Place cursor = console.Screen().Cursor();
  Check(cursor.col >= 1 && cursor.col <= 80 && cursor.row >= 1 && cursor.row <= 25);
  const bool prompt_waits =
      console.Row(24).find("PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK") !=
      std::string::npos;
  Check(dataentry::ExitCommands == dataentry::InitialExitCommands ||
        (prompt_waits &&
         dataentry::ExitCommands == dataentry::InitialExitCommands.Without(
                                        {dataentry::CmdPageForward, dataentry::CmdEnter})));
  Check(files.OpenDescriptors() == 0);
  Check(!files.Blocked());
  CheckFiles(files, watch, false);
}

bool IsRunTimeErrorNumber(int code) {
  return code == demo::kFileNotFound || code == demo::kPathNotFound ||
         code == demo::kAccessDenied || code == demo::kDiskReadError ||
         code == demo::kDiskWriteError || code == demo::kFileNotOpen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  dataentry::ResetProgramState();
  demo::MemoryFiles files;
  dataentry::MemoryConsole console;
  FileWatch watch;

  // The setting: display, date, the colours file and what the file system does.
  const std::uint8_t setting = in.Byte();
  console.SetVideoMode(setting & 1 ? 7 : 3);
  console.SetDate(DateFrom(in));
  const std::uint8_t file_form = in.Byte();
  switch (file_form % 8) {
    case 0: break;  // missing
    case 1: watch.kind = FileKind::kFifo; break;
    case 2: watch.kind = FileKind::kSocket; break;
    case 3: watch.kind = FileKind::kCharDevice; break;
    case 4: watch.kind = FileKind::kDirectory; break;
    default: watch.kind = FileKind::kRegular; break;
  }
  if (watch.kind == FileKind::kRegular) {
    const std::size_t length = in.Bytes(2) % 2049;  // 0, 4, 127, 128, 129 ... 2 KiB
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(i < 128 ? in.Byte() : 0x5a);
    files.Put(kConfigName, bytes, file_form & 0x80 ? 0444 : (file_form & 0x40 ? 0600 : 0644));
    watch.bytes = bytes;
  } else if (watch.kind) {
    files.PutKind(kConfigName, *watch.kind);
  }
  if (setting & 2) files.SetDirectoryWritable(false);
  if (setting & 4) files.SetDiskRoom(in.Byte());
  if (setting & 8) files.SetFileSizeLimit(in.Byte() % 160);
  if (setting & 16) files.SetWriteChunk(in.Byte() % 130);
  const std::uint8_t failure = in.Byte();
  if (failure < demo::kFileCallKinds * 16) {
    const auto call = static_cast<FileCall>(failure % demo::kFileCallKinds);
    files.FailCall(call, static_cast<int>(failure / demo::kFileCallKinds % 8),
                   kErrors[in.Byte() % kErrors.size()]);
    watch.close_fails = call == FileCall::kClose;
    watch.unlink_fails = call == FileCall::kUnlink;
  }
  QueueKeys(in, console);

  console.OnKeyWait([&] { CheckAtKey(console, files, watch); });
  dataentry::SetActiveConsole(&console);
  try {
    demo::RunProgram();
  } catch (const dataentry::KeysExhausted&) {
  } catch (const dataentry::ProgramHalt& halt) {
    const bool error_stop = halt.exit_code != 0;
    if (error_stop) {
      Check(IsRunTimeErrorNumber(halt.exit_code));
      Check(halt.report == demo::RunTimeErrorReport(halt.exit_code));
    } else {
      Check(halt.report.empty());
    }
    Check(dataentry::ExitCommands == dataentry::InitialExitCommands);
    CheckFiles(files, watch, error_stop);
  }
  fuzz::CheckScreen(console.Screen());
  dataentry::ResetProgramState();
  return 0;
}
