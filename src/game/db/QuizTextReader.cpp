#include "db/QuizTextReader.h"

#include <array>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "db/NumericText.h"
#include "db/PlainJsonReader.h"
#include "lib/EquationTable.h"

namespace {

struct ArrayMember {
  const char* name;
  int lo;
  int hi;
};

// "Number", "Operator", "Answer" and "Question", with the values each may hold.
constexpr std::array<ArrayMember, 4> kArrays{{{"Number", 1, 9}, {"Operator", 1, 4}, {"Answer", -99, 99}, {"Question", 0, 1}}};

std::string quoted(const char* name) { return std::string("\"") + name + "\""; }

// The lengths of the four arrays on a board of this shape, in kArrays order.
std::array<std::size_t, 4> lengths(const EquationTable& shape) {
  return {shape.fnCellCount(), shape.fnSlotCount(), shape.fnAnswerCount(), shape.fnCellCount()};
}

// The board of a mode number, or none; the table refuses numbers outside 1 to 11.
const EquationTable* boardOf(std::uint32_t mode) {
  return mode <= 11 ? EquationTable::fnForMode(static_cast<int>(mode)) : nullptr;
}

}  // namespace

std::optional<QuizTextReader::List> QuizTextReader::fnRead(std::string_view text, std::string& why) {
  {
    // The quiz sets are written in the plain form, which the plain reader reads several times
    // faster than the JSON library; it yields the same records, or leaves the text to the library.
    QuizTextReader plain;
    if (PlainJsonReader::fnRead(text, plain) == PlainJsonReader::Outcome::Read) return std::move(plain.m_list);
  }
  // Every other form, and every text refused, goes through the library, which also says why.
  QuizTextReader reader;
  // A pointer range reads about twice as fast as a string through the JSON reader.
  if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &reader)) {
    why = std::move(reader.m_strWhy);
    return std::nullopt;
  }
  return std::move(reader.m_list);
}

bool QuizTextReader::null() { return scalar(Scalar::Other, 0); }
bool QuizTextReader::boolean(bool) { return scalar(Scalar::Other, 0); }
bool QuizTextReader::number_integer(std::int64_t value) { return scalar(Scalar::Whole, value); }
bool QuizTextReader::number_unsigned(std::uint64_t value) {
  // Beyond every range this reader accepts; clamping keeps it out of them.
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return scalar(Scalar::Whole, static_cast<std::int64_t>(value > kMax ? kMax : value));
}
bool QuizTextReader::number_float(double, const std::string&) { return scalar(Scalar::Other, 0); }
bool QuizTextReader::string(std::string& value) { return scalar(Scalar::Text, 0, &value); }

bool QuizTextReader::start_object(std::size_t) {
  if (m_nSkipDepth > 0) return ++m_nSkipDepth, true;
  if (m_nDepth == 0) return refuse("the quiz text is not an array of entries");
  if (m_nDepth == 1) {
    m_entry = Entry{};
    m_nDepth = 2;
    return true;
  }
  if (m_nDepth == 2 && m_member == Member::Other) return m_nSkipDepth = 1, true;
  return scalar(Scalar::Other, 0);
}

bool QuizTextReader::key(std::string& name) {
  if (m_nSkipDepth > 0) return true;
  static constexpr std::array<std::pair<std::string_view, Member>, 6> kMembers{{{"Index", Member::Index},
                                                                                 {"Mode", Member::Mode},
                                                                                 {"Number", Member::Number},
                                                                                 {"Operator", Member::Operator},
                                                                                 {"Answer", Member::Answer},
                                                                                 {"Question", Member::Question}}};
  m_member = Member::Other;
  for (const auto& [n, m] : kMembers)
    if (name == n) m_member = m;
  return true;
}

bool QuizTextReader::end_object() {
  if (m_nSkipDepth > 0) return --m_nSkipDepth, true;
  m_nDepth = 1;
  return finishEntry();
}

bool QuizTextReader::start_array(std::size_t) {
  if (m_nSkipDepth > 0) return ++m_nSkipDepth, true;
  if (m_nDepth == 0) {
    m_nDepth = 1;
    return true;
  }
  if (m_nDepth == 2 && m_member == Member::Other) return m_nSkipDepth = 1, true;
  if (m_nDepth == 2 && m_member >= Member::Number && m_member <= Member::Question) {
    const int k = static_cast<int>(m_member) - static_cast<int>(Member::Number);
    auto& values = m_entry.arrays[k];
    values.emplace();  // a repeated member replaces the earlier one
    // The texts give "Mode" before the arrays, so the board's length is known and one allocation serves.
    const EquationTable* shape = m_entry.mode ? boardOf(*m_entry.mode) : nullptr;
    if (shape) values->reserve(lengths(*shape)[static_cast<std::size_t>(k)]);
    m_nDepth = 3;
    return true;
  }
  return scalar(Scalar::Other, 0);
}

bool QuizTextReader::end_array() {
  if (m_nSkipDepth > 0) return --m_nSkipDepth, true;
  m_nDepth -= 1;  // from an array member back into its entry, or out of the set
  return true;
}

bool QuizTextReader::scalar(Scalar kind, std::int64_t whole, const std::string* text) {
  if (m_nSkipDepth > 0) return true;
  if (m_nDepth == 0) return refuse("the quiz text is not an array of entries");
  if (m_nDepth == 1) return refuse("not an object");
  if (m_member == Member::Other && m_nDepth == 2) return true;
  if (m_member == Member::Index || m_member == Member::Mode) {
    const char* name = m_member == Member::Index ? "Index" : "Mode";
    if (kind == Scalar::Text) {
      const auto n = NumericText::fnToInt(*text);
      kind = n ? Scalar::Whole : Scalar::Other;
      whole = n.value_or(0);
    }
    if (kind != Scalar::Whole || whole < 0 || whole > std::numeric_limits<std::uint32_t>::max())
      return refuse(quoted(name) + " is not a whole number");
    (m_member == Member::Index ? m_entry.index : m_entry.mode) = static_cast<std::uint32_t>(whole);
    return true;
  }
  const auto& member = kArrays[static_cast<int>(m_member) - static_cast<int>(Member::Number)];
  if (m_nDepth == 2) return refuse(quoted(member.name) + " is not an array");
  if (kind != Scalar::Whole) return refuse(quoted(member.name) + " holds a value that is not a whole number");
  if (whole < member.lo || whole > member.hi)
    return refuse(quoted(member.name) + " holds " + std::to_string(whole) + ", outside " + std::to_string(member.lo) +
                  " to " + std::to_string(member.hi));
  m_entry.arrays[static_cast<int>(m_member) - static_cast<int>(Member::Number)]->push_back(static_cast<int>(whole));
  return true;
}

bool QuizTextReader::finishEntry() {
  const std::size_t position = m_list.size() + 1;
  if (!m_entry.index) return refuse("no \"Index\"");
  // Callers fetch by position and move on by index + 1, so the two must agree.
  if (*m_entry.index != position) return refuse("\"Index\" is " + std::to_string(*m_entry.index));
  if (!m_entry.mode) return refuse("no \"Mode\"");
  const EquationTable* shape = boardOf(*m_entry.mode);
  if (!shape) return refuse("\"Mode\" " + std::to_string(*m_entry.mode) + " has no board");
  const auto needed = lengths(*shape);
  for (std::size_t k = 0; k < kArrays.size(); ++k) {
    if (!m_entry.arrays[k]) return refuse("no " + quoted(kArrays[k].name));
    if (m_entry.arrays[k]->size() != needed[k])
      return refuse(quoted(kArrays[k].name) + " has " + std::to_string(m_entry.arrays[k]->size()) + " entries, not " +
                    std::to_string(needed[k]) + " as mode " + std::to_string(*m_entry.mode) + " needs");
  }
  m_list.push_back(std::make_shared<const Quiz>(*m_entry.index, *m_entry.mode, std::move(*m_entry.arrays[0]),
                                                std::move(*m_entry.arrays[1]), std::move(*m_entry.arrays[2]),
                                                std::move(*m_entry.arrays[3])));
  return true;
}

bool QuizTextReader::refuse(std::string why) {
  // Inside the set, say which entry.
  m_strWhy = m_nDepth == 0 ? std::move(why) : "entry " + std::to_string(m_list.size() + 1) + ": " + std::move(why);
  return false;
}

bool QuizTextReader::syntaxError(std::size_t, const std::string&, const char* what) {
  m_strWhy = std::string("not JSON: ") + what;
  return false;
}
