#pragma once
// What every screen of the app offers the section host.
class ISection {
 public:
  virtual ~ISection() = default;

  virtual void fnPause() = 0;
  virtual void fnResume() = 0;
  virtual void fnSkip() = 0;
  virtual void fnExit() = 0;
  virtual void fnReplay() = 0;
};
