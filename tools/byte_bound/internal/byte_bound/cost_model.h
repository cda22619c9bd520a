// Internal to the byte bound: not for its users.
#pragma once
// The model's terms: its limits, the attributes a pen has, how a cell looks, and the
// lengths of one terminfo entry's operations with the cheapest moves on each screen size.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "byte_bound/byte_bound.h"

namespace e2e {
// The byte bound's own names, shared by its sources: in a namespace of their own so that
// they never meet those of the end-to-end harness, which shares namespace e2e, and inline
// so that the sources name them plainly.
inline namespace byte_bound_internal {

constexpr int kMaxCols = 128;
constexpr int kMaxRows = 100;
constexpr int kNo = 1 << 24;  // the cost of what the entry cannot do
constexpr int kColours = 256;

constexpr std::uint8_t kBold = 1;
constexpr std::uint8_t kBlink = 2;
constexpr std::uint8_t kReverse = 4;

inline std::uint8_t AttrsOf(const BoundPen& pen) {
  return static_cast<std::uint8_t>((pen.bold ? kBold : 0) | (pen.blink ? kBlink : 0) |
                                   (pen.reverse ? kReverse : 0));
}

// How a cell looks: what decides whether it is right.
struct Look {
  enum Kind : std::uint8_t { kUnknown, kBlank, kReversedBlank, kGlyph };
  Kind kind = kUnknown;
  char ch = ' ';
  int fg = 0;
  int bg = 0;
  std::uint8_t attrs = 0;
  friend bool operator==(const Look&, const Look&) = default;
};

inline Look LookOf(char ch, const BoundPen& pen) {
  if (ch == ' ' && !pen.reverse) return {Look::kBlank, ' ', 0, pen.bg, 0};
  if (ch == ' ') return {Look::kReversedBlank, ' ', pen.fg, 0, pen.bold ? kBold : std::uint8_t{0}};
  return {Look::kGlyph, ch, pen.fg, pen.bg, AttrsOf(pen)};
}

inline Look BlankLook(int bg) { return {Look::kBlank, ' ', 0, bg, 0}; }

}  // namespace byte_bound_internal

// The lengths of the operations (kNo where the entry lacks one), and the move costs of the
// screen sizes asked for.
struct TermCosts::Impl {
  // The cheapest moves on a screen of one size.
  struct Geometry {
    int cols = 0;
    int rows = 0;
    std::vector<int> dc;    // [from * cols + to]: column moves alone
    std::vector<int> dr;    // [from * rows + to]: row moves alone
    std::vector<int> tele;  // [cell]: from anywhere, the place lost too (cup, home first)
    int max_move = 0;       // no move between two places costs more
  };

  bool am = false;
  bool xenl = false;
  bool bce = false;
  bool msgr = false;
  int tab_width = 0;  // `it` where the entry has ht too, else 0
  int colors = 0;
  int home = kNo, cr = kNo, cuf1 = kNo, cub1 = kNo, cud1 = kNo, cuu1 = kNo, ht = kNo;
  int clear = kNo, ed = kNo, el = kNo;
  int sgr0 = kNo, bold = kNo, blink = kNo, rev = kNo, op = kNo;
  std::array<int, 8> sgr{};  // by attribute bits
  std::vector<int> cup;      // [row * kMaxCols + col]
  std::vector<int> hpa, vpa;
  std::vector<int> cuf, cub, cud, cuu, ech, rep;  // by count, [0] unused
  std::vector<int> setaf, setab;                  // by colour
  bool ech_grows = true;                          // a longer ech never costs less
  bool rep_grows = true;
  std::map<std::string, std::string, std::less<>> strings;

  const Geometry& GeometryOf(int cols, int rows) const;

 private:
  Geometry MakeGeometry(int cols, int rows) const;
  mutable std::mutex mutex_;
  mutable std::map<std::pair<int, int>, std::unique_ptr<Geometry>> geometries_;
};

inline namespace byte_bound_internal {

using Impl = TermCosts::Impl;
using Geometry = TermCosts::Impl::Geometry;

}  // namespace byte_bound_internal
}  // namespace e2e
