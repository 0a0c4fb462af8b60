#pragma once
// The text a blank cell keeps in the store: "" empty, "number:d", "memo:m1,m2,..." or "hint".
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CubeSaveValue {
 public:
  enum class Kind { Empty, Number, Memo, Hint, Invalid };

  // Reads a stored text. Only digits 1 to 9 are accepted, one per item: "number:7", "memo:2,5,8";
  // anything else is Invalid.
  static CubeSaveValue fnParse(std::string_view text);

  static std::string fnNumber(int nDigit);                // "number:7"
  static std::string fnMemo(std::span<const int> marks);  // "memo:2,5,8"
  static constexpr const char* HINT = "hint";
  static constexpr const char* EMPTY = "";

  Kind kind = Kind::Empty;
  int nDigit = 0;          // Number: the digit
  std::vector<int> marks;  // Memo: the marks, in stored order
};
