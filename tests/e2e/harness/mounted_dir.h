#pragma once

#include <filesystem>

#include "support/temp_dir.h"

namespace e2e {

// A directory of its own inside a TempDir with a mount on it, undone when the object goes.
// Mounting needs the rights to; a test skips when a Mount call answers false.
class MountedDir {
 public:
  explicit MountedDir(const ui::test::TempDir& base);
  ~MountedDir();
  MountedDir(const MountedDir&) = delete;
  MountedDir& operator=(const MountedDir&) = delete;

  // A tmpfs of one 4 KiB page: a file of 128 bytes fills it.
  bool MountTmpfsOfOnePage();
  // source, seen read-only here.
  bool BindReadOnly(const std::filesystem::path& source);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

}  // namespace e2e
