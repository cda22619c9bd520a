#include "dataentry/console/memory_console.h"

#include <algorithm>

#include "dates/today.h"

namespace dataentry {

namespace {

dates::DateSource SourceOf(const std::shared_ptr<SystemDate>& date) {
  return [date] { return dates::DateRec{date->year, date->month, date->day}; };
}

}  // namespace

MemoryConsole::MemoryConsole()
    : put_back_source_(
          [before = dates::SetDateSource(SourceOf(date_))] { dates::SetDateSource(before); }) {}

MemoryConsole::~MemoryConsole() { put_back_source_(); }

void MemoryConsole::SetDate(SystemDate date) {
  *date_ = date;
  dates::SetDateSource(SourceOf(date_));
}

MemoryConsole& MemoryConsole::Type(std::string_view text) {
  for (char ch : text) keys_.push_back(static_cast<std::uint8_t>(ch));
  return *this;
}

MemoryConsole& MemoryConsole::Key(std::uint8_t code) {
  keys_.push_back(code);
  return *this;
}

MemoryConsole& MemoryConsole::Extended(pc::Scan scan) {
  keys_.push_back(0);
  keys_.push_back(scan);
  return *this;
}

std::uint8_t MemoryConsole::ReadKeyCode() {
  if (!scan_code_next_ && key_wait_) key_wait_();
  if (keys_.empty()) throw KeysExhausted{};
  std::uint8_t code = keys_.front();
  keys_.pop_front();
  scan_code_next_ = !scan_code_next_ && code == 0;
  return code;
}

int MemoryConsole::BuzzCount() const {
  return static_cast<int>(
      std::count_if(tones_.begin(), tones_.end(), [](const ToneRecord& t) { return t.hz == 50; }));
}

int MemoryConsole::BeepCount() const {
  return static_cast<int>(
      std::count_if(tones_.begin(), tones_.end(), [](const ToneRecord& t) { return t.hz == 456; }));
}

}  // namespace dataentry
