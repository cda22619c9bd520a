/*
 * Creates a mount point under a temporary directory and detaches its mount on destruction.
 */
#include "mounted_dir.h"

#include <sys/mount.h>

namespace e2e {

MountedDir::MountedDir(const ui::test::TempDir& base) : path_(base.path() / "mnt") {
  std::filesystem::create_directory(path_);
}

MountedDir::~MountedDir() {
  if (mounted_) umount2(path_.c_str(), MNT_DETACH);
}

bool MountedDir::MountTmpfsOfOnePage() {
  mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=4k") == 0;
  return mounted_;
}

bool MountedDir::BindReadOnly(const std::filesystem::path& source) {
  mounted_ = mount(source.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
  // A new bind mount ignores MS_RDONLY, hence the remount; should that fail, `mounted_` stays true
  // and the destructor still detaches.
  return mounted_ &&
         mount(nullptr, path_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace e2e
