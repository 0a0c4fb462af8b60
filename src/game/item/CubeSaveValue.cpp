/*
 * Converts between the text stored for a blank cell and its kind, digit and marks. Reading is
 * strict and rejects the whole text at the first bad item. The writers do not check their input,
 * so callers must pass digits 1 to 9, and at least one mark for a memo, for the text to read back
 * as the same value.
 */
#include "item/CubeSaveValue.h"

namespace {

constexpr std::string_view kNumber = "number:";
constexpr std::string_view kMemo = "memo:";

// A single character 1 to 9, as a digit; 0 for anything else.
int digitOf(std::string_view item) {
  return item.size() == 1 && item[0] >= '1' && item[0] <= '9' ? item[0] - '0' : 0;
}

}  // namespace

CubeSaveValue CubeSaveValue::fnParse(std::string_view text) {
  CubeSaveValue out;
  if (text.empty()) return out;
  if (text == HINT) {
    out.kind = Kind::Hint;
    return out;
  }
  // Set in advance, so each early return below rejects the text unless a branch has accepted it.
  out.kind = Kind::Invalid;
  if (text.starts_with(kNumber)) {
    out.nDigit = digitOf(text.substr(kNumber.size()));
    if (out.nDigit) out.kind = Kind::Number;
    return out;
  }
  if (!text.starts_with(kMemo)) return out;
  std::string_view rest = text.substr(kMemo.size());
  std::vector<int> marks;
  while (true) {
    const auto comma = rest.find(',');
    // Without a further comma the count is npos and the rest is taken whole. "2,5,8" yields 2, 5
    // and 8, while "2,,8" is rejected at its empty item.
    const int mark = digitOf(rest.substr(0, comma));
    if (!mark) return out;
    marks.push_back(mark);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  out.kind = Kind::Memo;
  // Handed over only once every item has passed, so a rejected memo leaves no partial marks.
  out.marks = std::move(marks);
  return out;
}

std::string CubeSaveValue::fnNumber(int nDigit) { return std::string(kNumber) + std::to_string(nDigit); }

std::string CubeSaveValue::fnMemo(std::span<const int> marks) {
  std::string out(kMemo);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(marks[i]);
  }
  return out;
}
