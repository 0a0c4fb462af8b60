#pragma once
// Reads a quiz-set text into puzzle records in one pass of a JSON reader (the plain reader for the
// plain form of the committed sets, else the JSON library), checking every entry against its mode's
// board as it goes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/Quiz.h"

class QuizTextReader {
 public:
  using List = std::vector<std::shared_ptr<const Quiz>>;

  // The records of `text`, or none when it is not a quiz set: not JSON, not an array of entry
  // objects, or an entry that lacks one of "Index", "Mode", "Number", "Operator", "Answer" and
  // "Question", whose "Index" is not its position, whose "Mode" has no board, or whose arrays do not
  // have that board's lengths and value ranges. `why` then says which entry and what.
  // Other members are ignored; "Index" and "Mode" may be written as text ("1").
  static std::optional<List> fnRead(std::string_view text, std::string& why);

  // Callbacks of the JSON reader's event interface.
  bool null();
  bool boolean(bool value);
  bool number_integer(std::int64_t value);
  bool number_unsigned(std::uint64_t value);
  bool number_float(double value, const std::string& text);
  bool string(std::string& value);
  template <class Binary>
  bool binary(Binary&) {
    return scalar(Scalar::Other, 0);
  }
  bool start_object(std::size_t elements);
  bool key(std::string& name);
  bool end_object();
  bool start_array(std::size_t elements);
  bool end_array();
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return syntaxError(position, token, error.what());
  }

 private:
  enum class Member { Index, Mode, Number, Operator, Answer, Question, Other };
  enum class Scalar { Whole, Text, Other };

  // One entry being read: the members seen so far.
  struct Entry {
    std::optional<std::uint32_t> index;
    std::optional<std::uint32_t> mode;
    std::optional<std::vector<int>> arrays[4];  // Number, Operator, Answer, Question
  };

  QuizTextReader() = default;

  bool scalar(Scalar kind, std::int64_t whole, const std::string* text = nullptr);
  bool finishEntry();
  bool refuse(std::string why);
  bool syntaxError(std::size_t position, const std::string& token, const char* what);

  List m_list;
  Entry m_entry;
  int m_nDepth = 0;         // containers open: 1 inside the set, 2 inside an entry, 3 inside an array member
  int m_nSkipDepth = 0;     // containers open inside an ignored member's value
  Member m_member = Member::Other;
  bool m_bInArrayMember = false;
  std::string m_strWhy;
};
