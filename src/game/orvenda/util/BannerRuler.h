#pragma once
// The screen-density test that some layouts use for their vertical positions.
class BannerRuler {
 public:
  BannerRuler() = delete;

  // Dots per inch of the density unit, and 720 dots per inch in those units.
  static constexpr double ResolutionUnit = 160;
  static constexpr double Inch720 = 720 / ResolutionUnit;

  // True when the screen has more than 720 dots per inch.
  static bool is90DPHeight();
};
