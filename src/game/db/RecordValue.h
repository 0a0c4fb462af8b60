#pragma once
// A player record's number in the local store: read as a whole number or its decimal text alike.
#include <string_view>

#include "runtime/store/StoreValue.h"

class RecordValue {
 public:
  // The number stored under `key`. When the key is absent it is created holding `first` (kept in
  // that form, text or whole number) and that is the result. A number beyond the range of int reads
  // as the end of the range it passed; a value that is no number reads as 0.
  static int fnReadOrCreate(std::string_view key, const rt::StoreValue& first);
  // Stores `value` under `key` as a whole number.
  static void fnStore(std::string_view key, int value);

  RecordValue() = delete;
};
