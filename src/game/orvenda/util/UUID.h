#pragma once
// Makes the member id that identifies an install to the game server: 16 upper-case hexadecimal
// digits drawn from the operating system's random source.
#include <string>

class UUID {
  struct Token {
    explicit Token() = default;
  };

 public:
  static UUID& instance();
  explicit UUID(Token) {}

  // A new member id at every call.
  std::string gen() const;

  // The sixteen digit characters, "0" to "9" then "A" to "F".
  static constexpr const char* ALPHA_CHAR_CODES = "0123456789ABCDEF";
};
