#include "lib/OneLineText.h"

#include <string_view>
#include <vector>

#include "runtime/display/Utf8.h"

namespace {

bool fits(const rt::TextField& field) { return field.textWidth() <= field.boxWidth(); }

}  // namespace

void OneLineText::fnSet(rt::TextField& field, const std::string& text, const std::string& placeholder) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    field.setText(placeholder);
    return;
  }
  // Where each of the first kMaxChars characters ends.
  std::vector<std::size_t> ends{0};
  for (std::size_t pos = 0; pos < text.size() && ends.size() <= kMaxChars;) {
    rt::Utf8::next(text, pos);
    ends.push_back(pos);
  }
  const bool bCut = ends.back() < text.size();
  if (!bCut) {
    field.setText(text);
    if (fits(field)) return;
  }
  // The first k characters, their trailing blanks dropped, and the ellipsis.
  const auto show = [&](std::size_t k) {
    std::string_view kept(text.data(), ends[k]);
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
    field.setText(std::string(kept) + kEllipsis);
  };
  // The most characters that fit with the ellipsis: at least none, at most all kept (those of a text
  // that did not fit whole, all but its last).
  std::size_t lo = 0;
  std::size_t hi = ends.size() - (bCut ? 1 : 2);
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    show(mid);
    if (fits(field)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  show(lo);
}
