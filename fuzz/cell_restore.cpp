// Fuzzes the reading of a blank cell's stored state with arbitrary text. It may never crash, and
// whatever it accepts must be a state a cell can show: a digit 1 to 9, at least one mark 1 to 9, a
// hint, or empty, which written back gives the very text that was read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "item/CubeSaveValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CubeSaveValue value = CubeSaveValue::fnParse(text);
  switch (value.kind) {
    case CubeSaveValue::Kind::Empty:
      if (!text.empty()) __builtin_trap();
      break;
    case CubeSaveValue::Kind::Hint:
      if (text != CubeSaveValue::HINT) __builtin_trap();
      break;
    case CubeSaveValue::Kind::Number:
      if (value.nDigit < 1 || value.nDigit > 9 || CubeSaveValue::fnNumber(value.nDigit) != text) __builtin_trap();
      break;
    case CubeSaveValue::Kind::Memo:
      if (value.marks.empty()) __builtin_trap();
      for (int mark : value.marks)
        if (mark < 1 || mark > 9) __builtin_trap();
      if (CubeSaveValue::fnMemo(value.marks) != text) __builtin_trap();
      break;
    case CubeSaveValue::Kind::Invalid:
      if (text.empty() || text == CubeSaveValue::HINT) __builtin_trap();
      break;
  }
  return 0;
}
