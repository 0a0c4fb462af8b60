#pragma once
// The button kit's state of one clip (its caption, and whether it is locked or ticked), kept beside
// the clip for as long as the clip lives, so every behaviour wired to the clip shares it.
#include <string>

#include "runtime/display/Node.h"

class KyButtonRecord {
 public:
  std::string tipstr;   // caption forced into the clip's direct text fields; "" for none
  bool disable = false; // the clip ignores pointer input and keeps its frame
  bool seled = false;   // ticked (check box, radio item): enter and leave keep the frame

  // The clip's record, made (all defaults) on first use. The clip must be held by a shared_ptr.
  static KyButtonRecord& of(const rt::Node& clip);
};
