#pragma once
// "ZO24.CFG": one 128-byte record of 64 little-endian 16-bit words; word 0 the
// background colour, word 1 the text colour, the rest zero.
#include <array>
#include <cstdint>
#include <string>

namespace demo {

constexpr std::size_t kConfigWords = 64;
constexpr std::size_t kConfigBytes = kConfigWords * 2;

using ConfigRecord = std::array<std::int16_t, kConfigWords>;

struct ConfigFileBinding {
  std::string name;  // bound once at start-up; no directory part: the working directory
  bool operator==(const ConfigFileBinding&) const = default;
};

extern ConfigRecord ConfigBuffer;
extern ConfigFileBinding ConfigFile;

// True when a regular file of that name can be opened for reading (a FIFO, socket, device
// or directory counts as missing, and the test never waits); leaves no file open and
// reports nothing. Whether it may be written is the save's to find out.
bool FileExists(const std::string& name);
// Binds ConfigFile, takes the colours from the file (not on a monochrome display) or
// the defaults 0 and 7, and applies them.
void LoadConfig();

// The record as bytes on disk, and back.
std::array<unsigned char, kConfigBytes> EncodeConfig(const ConfigRecord& record);
ConfigRecord DecodeConfig(const std::array<unsigned char, kConfigBytes>& bytes);

}  // namespace demo
