#pragma once
// One stage's puzzle: its index and mode, and the arrays its board reads by position.
#include <cstdint>
#include <utility>
#include <vector>

class Quiz {
 public:
  // `operator_` carries the trailing underscore because `operator` is a C++ keyword.
  Quiz(std::uint32_t index, std::uint32_t mode, std::vector<int> number, std::vector<int> operator_,
       std::vector<int> answer, std::vector<int> question);

  // The stage index, 1-based, equal to the stage's position in its quiz set.
  std::uint32_t nIndex() const { return m_nIndex; }
  // The mode number of the quiz set (1 Easy ... 11 Special 3); it picks the board.
  std::uint32_t nMode() const { return m_nMode; }
  // Solution digit (1 to 9) of every number cell, in cell order.
  const std::vector<int>& arNumber() const { return m_arNumber; }
  // Operator code (1 add, 2 subtract, 3 multiply, 4 divide) of every slot, in slot order.
  const std::vector<int>& arOperator() const { return m_arOperator; }
  // Result of every equation, in answer order.
  const std::vector<int>& arAnswer() const { return m_arAnswer; }
  // Per number cell: 1 blank, 0 given.
  const std::vector<int>& arQuestion() const { return m_arQuestion; }

  // Write accessors. The store hands records out as shared read-only objects, so these only serve
  // code that builds a record of its own.
  void nIndex(std::uint32_t value) { m_nIndex = value; }
  void nMode(std::uint32_t value) { m_nMode = value; }
  void arNumber(std::vector<int> value) { m_arNumber = std::move(value); }
  void arOperator(std::vector<int> value) { m_arOperator = std::move(value); }
  void arAnswer(std::vector<int> value) { m_arAnswer = std::move(value); }
  void arQuestion(std::vector<int> value) { m_arQuestion = std::move(value); }

 private:
  std::uint32_t m_nIndex;
  std::uint32_t m_nMode;
  std::vector<int> m_arNumber;
  std::vector<int> m_arOperator;
  std::vector<int> m_arAnswer;
  std::vector<int> m_arQuestion;
};
