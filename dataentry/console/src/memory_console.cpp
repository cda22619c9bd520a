#include "dataentry/console/memory_console.h"

#include <algorithm>

#include "dataentry/text/utf8.h"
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
  for (char ch : text) Key(static_cast<std::uint8_t>(ch));
  return *this;
}

MemoryConsole& MemoryConsole::Key(std::uint8_t code) {
  keys_.push_back({{}, code});
  return *this;
}

MemoryConsole& MemoryConsole::Extended(pc::Scan scan) { return Key(0).Key(scan); }

MemoryConsole& MemoryConsole::TypeText(std::string_view utf8) {
  while (!utf8.empty()) {
    const Utf8Character c = FirstUtf8Character(utf8);
    utf8.remove_prefix(c.length);
    if (!c.valid) {
      Press(Key::Refused());
    } else if (c.code_point < 0x20 || c.code_point == 0x7f) {
      Press(Key::OfByte(static_cast<std::uint8_t>(c.code_point)));
    } else {
      Press(Key::Character(c.code_point));
    }
  }
  return *this;
}

MemoryConsole& MemoryConsole::Press(dataentry::Key key) {
  keys_.push_back({key, std::nullopt});
  return *this;
}

MemoryConsole& MemoryConsole::Press(std::initializer_list<dataentry::Key> keys) {
  for (const dataentry::Key& key : keys) Press(key);
  return *this;
}

Key MemoryConsole::NextKey() {
  if (key_wait_) key_wait_();
  if (keys_.empty()) throw KeysExhausted{};
  const Scripted first = keys_.front();
  keys_.pop_front();
  if (!first.code) return first.key;
  if (*first.code != 0) return Key::OfPcCode({false, *first.code});
  // A 0 takes the code after it as its scan code.
  if (keys_.empty() || !keys_.front().code) throw KeysExhausted{};
  const std::uint8_t scan = *keys_.front().code;
  keys_.pop_front();
  return Key::OfPcCode({true, scan});
}

int MemoryConsole::BuzzCount() const {
  return static_cast<int>(
      std::count_if(tones_.begin(), tones_.end(), [](const ToneRecord& t) { return t.hz == 50; }));
}

int MemoryConsole::BeepCount() const {
  return static_cast<int>(
      std::count_if(tones_.begin(), tones_.end(), [](const ToneRecord& t) { return t.hz == 456; }));
}

std::string MemoryConsole::Text(Place from, int width) const {
  std::string text;
  if (from.row < 1 || from.row > kScreenRows || width <= 0) return text;
  // In a wider type: a column and a width near INT_MAX add up past it.
  const long long end =
      std::min<long long>(static_cast<long long>(from.col) + width, kScreenCols + 1);
  for (int c = std::max(from.col, 1); c < end; ++c)
    text += Screen().CellText(Screen().At({c, from.row}));
  return text;
}

}  // namespace dataentry
