#pragma once
// A directory with a mount on it, for tests of a full disk or a read-only file system.
#include <sys/mount.h>

#include <filesystem>

#include "temp_dir.h"

namespace test {

// A directory of its own inside a TempDir with a mount on it, undone when the object goes.
// Mounting needs the rights to; a test skips when a Mount call answers false.
class MountedDir {
 public:
  explicit MountedDir(const TempDir& base) : path_(base.path() / "mnt") {
    std::filesystem::create_directory(path_);
  }
  ~MountedDir() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  MountedDir(const MountedDir&) = delete;
  MountedDir& operator=(const MountedDir&) = delete;

  // A tmpfs of one 4 KiB page: a file of 128 bytes fills it.
  bool MountTmpfsOfOnePage() {
    mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=4k") == 0;
    return mounted_;
  }
  // source, seen read-only here.
  bool BindReadOnly(const std::filesystem::path& source) {
    mounted_ = mount(source.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    return mounted_ &&
           mount(nullptr, path_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

}  // namespace test
