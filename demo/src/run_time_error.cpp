/*
 * Turns a failed file call into the program's end in separate steps: errno and the action give a
 * run-time error number, the number gives a one-line report, and the console halts with both.
 * RunTimeError expects the mapped number, not errno itself.
 */
#include "demo/run_time_error.h"

#include <cerrno>

#include "dataentry/console/console.h"

namespace demo {

using namespace dataentry;

int RunTimeErrorNumber(int error, FileAction action) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR:
    case EEXIST:  // a new file's name is taken after all
    case ENXIO:   // a socket, or a device without its driver
    case ENODEV: return kAccessDenied;
    case EBADF: return kFileNotOpen;
    // No room, quota used up or file too large counts as a write error whatever the action was.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskWriteError;
    default: break;
  }
  // Any other errno is judged by the action: EIO gives kDiskReadError while reading or opening,
  // and kDiskWriteError otherwise.
  return action == FileAction::kRead || action == FileAction::kOpen ? kDiskReadError
                                                                    : kDiskWriteError;
}

std::string RunTimeErrorReport(int number) {
  // Stays in the report when the number is none of those below.
  const char* name = "file error";
  switch (number) {
    case kFileNotFound: name = "file not found"; break;
    case kPathNotFound: name = "path not found"; break;
    case kAccessDenied: name = "file access denied"; break;
    case kDiskReadError: name = "disk read error"; break;
    case kDiskWriteError: name = "disk write error"; break;
    case kFileNotOpen: name = "file not open"; break;
    default: break;
  }
  std::string report = "Runtime error ";
  report += std::to_string(number);
  report += ": ";
  report += name;
  return report;
}

void RunTimeError(int number) { ActiveConsole().Halt(number, RunTimeErrorReport(number)); }

}  // namespace demo
