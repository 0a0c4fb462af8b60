#pragma once
// A decoded picture: width x height pixels of RGBA, straight alpha, rows top-down, as rt::Bitmap
// shows them.
#include <cstdint>
#include <vector>

namespace rt {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace rt
