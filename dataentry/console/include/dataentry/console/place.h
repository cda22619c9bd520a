#pragma once
// A place on the 80x25 screen: column 1-80, then row 1-25, both counted from 1. Every
// screen layout, cursor and write in the libraries and the demo names its place this way;
// only the terminal backend counts from 0, in its own positions.

namespace dataentry {

struct Place {
  int col = 1;
  int row = 1;
  bool operator==(const Place&) const = default;
};

}  // namespace dataentry
