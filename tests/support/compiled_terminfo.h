#pragma once
// Terminal types of a test's own, compiled with tic into a fresh directory. With TERMINFO
// naming it, terminfo finds them there and every other type where it always does (their
// use= capabilities come from the system's descriptions).
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "temp_dir.h"

namespace test {

class CompiledTerminfo {
 public:
  // Compiles `source`, terminfo's source form; throws std::runtime_error with tic's report
  // when it does not compile.
  explicit CompiledTerminfo(std::string_view source) {
    dir_.Write("types.src", source);
    std::filesystem::create_directory(path());
    const std::string command = "tic -x -o '" + path().string() + "' '" +
                                (dir_.path() / "types.src").string() + "' >'" +
                                (dir_.path() / "tic.out").string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
      throw std::runtime_error("tic cannot compile the test's terminal types: " +
                               dir_.Read("tic.out"));
    }
  }

  std::filesystem::path path() const { return dir_.path() / "terminfo"; }
  // The setting that makes the types known to a program.
  std::string Env() const { return "TERMINFO=" + path().string(); }

 private:
  TempDir dir_;
};

}  // namespace test
