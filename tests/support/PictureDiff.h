#pragma once
// Compares a painted picture with a reference PNG, for the tests that keep reference pictures.
#include <string>

#include "runtime/render/Snapshot.h"

class PictureDiff {
 public:
  PictureDiff() = delete;

  // Share of pixels whose colour differs by more than a little from the reference picture; 1 when
  // the picture is missing or of another size.
  static double differingShare(const rt::Snapshot& shot, const std::string& reference);
};
