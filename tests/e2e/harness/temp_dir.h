#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace e2e {

// A fresh directory under the system's temporary directory, removed with everything in it
// when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to the file `name` in the directory, replacing it.
  void Write(const std::string& name, std::string_view bytes) const;
  // The bytes of the file `name`; empty when it does not exist.
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace e2e
