/*
 * Builds a puzzle record by moving the four by-value arrays into place; lengths and ranges are not
 * checked here.
 */
#include "db/Quiz.h"

#include <utility>

Quiz::Quiz(std::uint32_t index, std::uint32_t mode, std::vector<int> number, std::vector<int> operator_,
           std::vector<int> answer, std::vector<int> question)
    : m_nIndex(index),
      m_nMode(mode),
      m_arNumber(std::move(number)),
      m_arOperator(std::move(operator_)),
      m_arAnswer(std::move(answer)),
      m_arQuestion(std::move(question)) {}
