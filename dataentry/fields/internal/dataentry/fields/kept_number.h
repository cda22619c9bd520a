#pragma once
// A number that its field cannot show is kept as it is unless the user edits it.
#include <string_view>

#include "dataentry/console/key.h"
#include "dataentry/fields/edit_core.h"

namespace dataentry {

// While the number is kept, the entry holds the field's "#" mark (TooWideMark), which
// RunFieldLoop draws, and the editor stores nothing when the field is left. The first key
// that edits ends the keeping and starts from the empty entry, its underscores drawn: a
// character of the kind (one of characters) then goes in as the kind's own key hook takes
// it, while Backspace, Delete and Erase do no more. Home, End, Left and Right do nothing and
// keep the number.
class KeptNumber {
 public:
  // kept: whether the number is kept; the entry's text is then set to the mark.
  KeptNumber(FieldEntry& entry, bool kept, std::string_view characters);

  bool Kept() const { return kept_; }
  // For the own-key hook, ahead of the kind's keys: true when the key was taken here.
  bool TakesKey(const Key& key);

 private:
  void StartEmpty();

  FieldEntry& entry_;
  std::string_view characters_;
  bool kept_;
};

}  // namespace dataentry
