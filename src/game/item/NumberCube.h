#pragma once
// The single-player number cell: a given digit, an answer, or a blank the player fills with a digit,
// pencil marks or a bought hint, keeping its state in the store under "cube_<mode>_<stage>_<cell>".
#include <memory>
#include <string>

#include "base/NumberCubeBase.h"
#include "item/NumberMemoSmall.h"
#include "runtime/display/Clip.h"
#include "runtime/event/Owner.h"

class NumberCube : public NumberCubeBase, public rt::Owner {
 public:
  // nIndex: the cell index (for an answer cell the answer index). nValue: the solution digit (for an
  // answer cell the result). bUseQuestion: a blank cell, restored at once from the store; the
  // current record (GameConfig::stage_quiz) names its key.
  NumberCube(int nIndex, int nValue, bool bAnswer = false, bool bUseQuestion = false);

  void fnCubeSelect() override;
  // Digits and marks outside 1 to 9 are traced and ignored.
  void fnSelectNumber(int nValue) override;
  void fnSelectMemo(int nValue) override;
  void fnHintNumber() override;
  void fnDelNumber() override;
  void fnDisSelectCube() override;
  void fnGamePass() override;

 protected:
  // A cell that keeps its state under `strCubeSaveId`, or nowhere when it is empty: then a blank cell
  // starts empty and no operation touches the store.
  NumberCube(int nIndex, int nValue, bool bAnswer, bool bUseQuestion, std::string strCubeSaveId);

 private:
  static std::string fnSaveId(int nIndex, bool bUseQuestion);
  void fnTapHandler(rt::Event& e);
  void fnRestore();
  void fnShowLayer(const rt::Node* shown);
  void fnSave(const std::string& value);
  void fnNumberLessThanTwoDigits(int nValue);
  void fnNumberMoreThanTwoDigits(int nValue);
  void fnAddGlyph(const char* symbol, int frame, double x);

  std::shared_ptr<rt::Clip> m_mcCube;            // QX_Game_Cube, the bottom layer
  std::shared_ptr<rt::Clip> mcNumber;            // blank cells: the empty glyph
  std::shared_ptr<rt::Clip> m_mcNumberAnswer;    // blank cells: the entered digit
  std::shared_ptr<NumberMemoSmall> m_coNumberMemo;  // blank cells: the pencil marks
  std::shared_ptr<rt::Clip> m_mcNumberHint;      // blank cells, once hinted: the solution digit
  int m_nCorrectAns = 0;
  std::string m_strCubeSaveId;                   // "": keeps nothing (no record, a given or answer cell, or a cell that keeps no state)
};
