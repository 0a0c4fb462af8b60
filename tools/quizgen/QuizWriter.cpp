/*
 * Builds the text by appending one object per stage, with array() writing the four integer lists.
 * Only numbers and fixed names are written, so nothing needs escaping, and an empty set gives "[]"
 * and a line break.
 */
#include "QuizWriter.h"

namespace {

void array(std::string& out, const std::vector<int>& values) {
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
  out += ']';
}

}  // namespace

std::string QuizWriter::fnWrite(const QuizSet& set) {
  std::string out = "[";
  for (std::size_t i = 0; i < set.stages.size(); ++i) {
    const Puzzle& p = set.stages[i];
    const std::string mode = std::to_string(p.mode);
    // modeAsText may be shorter than stages or empty; a stage without an entry gets its mode as a
    // number.
    const bool text = i < set.modeAsText.size() && set.modeAsText[i];
    if (i) out += "\n,";
    out += "{\"Index\":" + std::to_string(i + 1);
    out += "\n    ,\"Mode\":" + (text ? "\"" + mode + "\"" : mode);
    out += "\n    ,\"Number\":";
    array(out, p.number);
    out += "\n    ,\"Operator\":";
    array(out, p.op);
    out += "\n    ,\"Answer\":";
    array(out, p.answer);
    out += "\n    ,\"Question\":";
    array(out, p.question);
    out += '}';
  }
  out += "]\n";
  return out;
}
