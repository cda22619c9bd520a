// Internal to the byte bound: not for its users.
#pragma once
// What both searches share: the frame's looks and the pens that can matter to it.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "byte_bound/byte_bound.h"
#include "byte_bound/cost_model.h"

namespace e2e {
inline namespace byte_bound_internal {  // as in cost_model.h

// The pens worth holding for one frame: the colours its cells, its pens before and after
// need (and the default, -1), with the attributes they need. A colour no cell shows is never
// worth setting; nor is an attribute none needs: dropping it from the sequence that sets it
// leaves every write, erase and move as it was (a blank shows neither bold nor blink, and
// without reverse needed no reversed blank is wanted), as long as sgr is no longer without
// it.
class PenSpace {
 public:
  PenSpace(const Impl& t, const Frame& frame) {
    fgs_.push_back(-1);
    bgs_.push_back(-1);
    auto add = [](std::vector<int>& v, int c) {
      if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
    };
    for (const BoundCell& cell : frame.after) {
      const Look look = LookOf(cell.ch, cell.pen);
      if (look.kind == Look::kGlyph || look.kind == Look::kReversedBlank) add(fgs_, look.fg);
      if (look.kind == Look::kGlyph || look.kind == Look::kBlank) add(bgs_, look.bg);
      if (look.kind == Look::kGlyph) attrs_ |= look.attrs;
      if (look.kind == Look::kReversedBlank) attrs_ |= kReverse | look.attrs;
    }
    for (const BoundPen* pen :
         {frame.pen_before ? &*frame.pen_before : nullptr, &frame.pen_after}) {
      if (pen == nullptr) continue;
      add(fgs_, pen->fg);
      add(bgs_, pen->bg);
      attrs_ |= AttrsOf(*pen);
    }
    for (int a = 0; a < 8; ++a) {
      for (int x = 1; x < 8; x <<= 1) {
        if (t.sgr[a | x] < t.sgr[a]) attrs_ = 7;
      }
    }
    size_ = static_cast<int>(fgs_.size() * bgs_.size() * 8);
  }

  // Whether pen `p` has only attributes worth having.
  bool Held(int p) const { return (Attrs(p) & ~attrs_) == 0; }
  int size() const { return size_; }
  int unknown() const { return size_; }  // the index of the pen not known
  const std::vector<int>& fgs() const { return fgs_; }
  const std::vector<int>& bgs() const { return bgs_; }

  int Index(int fg_index, int bg_index, int attrs) const {
    return (fg_index * static_cast<int>(bgs_.size()) + bg_index) * 8 + attrs;
  }
  int IndexOf(const BoundPen& pen) const {
    const auto fi = std::find(fgs_.begin(), fgs_.end(), pen.fg) - fgs_.begin();
    const auto bi = std::find(bgs_.begin(), bgs_.end(), pen.bg) - bgs_.begin();
    return Index(static_cast<int>(fi), static_cast<int>(bi), AttrsOf(pen));
  }
  int FgIndex(int p) const { return p / 8 / static_cast<int>(bgs_.size()); }
  int BgIndex(int p) const { return p / 8 % static_cast<int>(bgs_.size()); }
  static int Attrs(int p) { return p % 8; }
  BoundPen Pen(int p) const {
    const int a = Attrs(p);
    return {fgs_[FgIndex(p)], bgs_[BgIndex(p)], (a & kBold) != 0, (a & kBlink) != 0,
            (a & kReverse) != 0};
  }

 private:
  std::vector<int> fgs_, bgs_;
  int attrs_ = 0;
  int size_ = 0;
};

// Every pen operation from pen `p` (maybe the unknown one) to a pen worth holding:
// fn(next pen, cost).
template <class Fn>
void ForEachPenOp(const Impl& t, const PenSpace& ps, int p, Fn&& fn) {
  auto to = [&](int q, int cost) {
    if (cost < kNo && ps.Held(q)) fn(q, cost);
  };
  to(ps.Index(0, 0, 0), t.sgr0);
  for (int a = 0; a < 8; ++a) to(ps.Index(0, 0, a), t.sgr[a]);
  if (p == ps.unknown()) return;
  const int fi = ps.FgIndex(p);
  const int bi = ps.BgIndex(p);
  const int a = PenSpace::Attrs(p);
  to(ps.Index(fi, bi, a | kBold), t.bold);
  to(ps.Index(fi, bi, a | kBlink), t.blink);
  to(ps.Index(fi, bi, a | kReverse), t.rev);
  for (std::size_t i = 1; i < ps.fgs().size(); ++i) {
    const int c = ps.fgs()[i];
    if (c >= 0 && c < kColours) to(ps.Index(static_cast<int>(i), bi, a), t.setaf[c]);
  }
  for (std::size_t i = 1; i < ps.bgs().size(); ++i) {
    const int c = ps.bgs()[i];
    if (c >= 0 && c < kColours) to(ps.Index(fi, static_cast<int>(i), a), t.setab[c]);
  }
  to(ps.Index(0, 0, a), t.op);
}

// The frame's looks, each under a small number.
class Looks {
 public:
  Looks() { looks_.push_back({}); }  // 0: the unknown look, right nowhere
  int Id(const Look& look) {
    for (std::size_t i = 0; i < looks_.size(); ++i) {
      if (looks_[i] == look) return static_cast<int>(i);
    }
    looks_.push_back(look);
    return static_cast<int>(looks_.size()) - 1;
  }
  const Look& operator[](int id) const { return looks_[id]; }
  int size() const { return static_cast<int>(looks_.size()); }

 private:
  std::vector<Look> looks_;
};

// The cells of a frame as looks, the looks an erase leaves, and which pens write or erase
// which look.
struct FrameLooks {
  FrameLooks(const Impl& t, const Frame& frame) : pens(t, frame) {
    const int n = frame.cols * frame.rows;
    if (static_cast<int>(frame.after.size()) != n ||
        (frame.before && static_cast<int>(frame.before->size()) != n)) {
      throw std::invalid_argument("byte bound: a frame's cells do not fill its screen");
    }
    want.resize(n);
    before.assign(n, 0);
    for (int j = 0; j < n; ++j) {
      want[j] = looks.Id(LookOf(frame.after[j].ch, frame.after[j].pen));
      if (frame.before) before[j] = looks.Id(LookOf((*frame.before)[j].ch, (*frame.before)[j].pen));
    }
    if (t.bce) {
      for (const int bg : pens.bgs()) erase_bg.push_back(bg);
    } else {
      erase_bg.push_back(-1);
    }
    for (const int bg : erase_bg) erase_look.push_back(looks.Id(BlankLook(bg)));
    for (int p = 0; p < pens.size(); ++p) {
      const BoundPen pen = pens.Pen(p);
      pen_erase.push_back(-1);
      if (pen.blink || pen.reverse) continue;
      const int bg = t.bce ? pen.bg : -1;
      for (std::size_t b = 0; b < erase_bg.size(); ++b) {
        if (erase_bg[b] == bg) pen_erase.back() = static_cast<int>(b);
      }
    }
  }

  // Whether pen `p` writes a character so that it looks like `look`.
  bool Writes(int p, int look) const { return LookOf(looks[look].ch, pens.Pen(p)) == looks[look]; }

  PenSpace pens;
  Looks looks;
  std::vector<int> want;        // per cell
  std::vector<int> before;      // per cell; 0 when not known
  std::vector<int> erase_bg;    // the backgrounds an erase can leave
  std::vector<int> erase_look;  // and their looks
  std::vector<int> pen_erase;   // per pen: the erase look it leaves, -1 when it cannot erase
};

}  // namespace byte_bound_internal
}  // namespace e2e
