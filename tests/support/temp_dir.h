#pragma once
// A fresh temporary directory made the working directory for one test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ui {

class TempWorkDir {
 public:
  TempWorkDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "uidemo-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~TempWorkDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A configuration record of 128 bytes: the two colour words, then zeros (or filler).
inline std::vector<unsigned char> ConfigBytes(int back, int fore, std::size_t size = 128,
                                              unsigned char filler = 0) {
  std::vector<unsigned char> bytes(size, filler);
  bytes[0] = static_cast<unsigned char>(back & 0xff);
  bytes[1] = static_cast<unsigned char>((back >> 8) & 0xff);
  bytes[2] = static_cast<unsigned char>(fore & 0xff);
  bytes[3] = static_cast<unsigned char>((fore >> 8) & 0xff);
  return bytes;
}

}  // namespace ui
