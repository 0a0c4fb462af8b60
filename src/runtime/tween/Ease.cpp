/*
 * Holds the named easing curves as plain functions and turns a name, or a caller's own callable,
 * into the function an Ease calls. Most families are written once in their in form, and templates
 * derive the other two; where a family has its own in-out or out form, that one goes into the
 * table instead. The table is built on first use, and both the constructors and known() search it
 * from the front. A name that is not found and an empty callable both end in the linear curve, so
 * operator() has something to call.
 */
#include "runtime/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "runtime/trace/Trace.h"

namespace rt {

namespace {

using Curve = double (*)(double);
constexpr double kPi = std::numbers::pi;

// The "in" form of each family; the out and in-out forms are built from it below.
double linear(double t) { return t; }
double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double quart(double t) { return t * t * t * t; }
double quint(double t) { return t * t * t * t * t; }
double sine(double t) { return 1 - std::cos(t * kPi / 2); }
// The power is still 2^-10, about 0.001, at t = 0, so zero is returned outright to start the curve
// exactly at 0.
double expo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double circ(double t) { return 1 - std::sqrt(1 - t * t); }
double back(double t) {
  constexpr double s = 1.70158;  // about a tenth of overshoot
  // Negative while t is below s / (s + 1), about 0.63, which is the pull backwards; at t = 1 it is
  // (s + 1) - s = 1.
  return t * t * ((s + 1) * t - s);
}
double elastic(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr double period = 0.3;
  // A quarter period puts the sine at -1 when t = 1, so the leading minus brings the curve to 1
  // there.
  constexpr double shift = period / 4;
  return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / period);
}
double bounceOut(double t) {
  // k is d squared, so the first parabola reaches 1 at t = 1 / d. The later pieces are the same
  // parabola, shifted and raised to meet at 1: at t = 2 / d the second gives k * (0.5 / d)^2 +
  // 0.75 = 0.25 + 0.75.
  constexpr double k = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return k * t * t + 0.984375;
}
double bounce(double t) { return 1 - bounceOut(1 - t); }

// Out is the in curve mirrored in time and value; in-out runs the in curve over the first half
// and the out curve over the second.
template <Curve In>
double out(double t) {
  return 1 - In(1 - t);
}
template <Curve In>
double inOut(double t) {
  // With quad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The halves
  // join at 0.5 because In(1) is 1.
  return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// Back and elastic in-out have their own, stronger shapes in the customary set of curves.
double backInOut(double t) {
  constexpr double s = 1.70158 * 1.525;
  const double u = 2 * t;
  if (u < 1) return u * u * ((s + 1) * u - s) / 2;
  const double v = u - 2;
  return (v * v * ((s + 1) * v + s) + 2) / 2;
}
double elasticInOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr double period = 0.3 * 1.5;
  constexpr double shift = period / 4;
  // u runs from -1 to 1. At u = 0 the wave is -1, so both branches give 0.5 and the curve has no
  // jump in the middle.
  const double u = 2 * t - 1;
  const double wave = std::sin((u - shift) * 2 * kPi / period);
  if (u < 0) return -0.5 * std::pow(2, 10 * u) * wave;
  return 0.5 * std::pow(2, -10 * u) * wave + 1;
}

template <Curve In>
constexpr std::array<std::pair<std::string_view, Curve>, 3> family(std::string_view in, std::string_view outName,
                                                                   std::string_view inOutName) {
  return {{{in, In}, {outName, out<In>}, {inOutName, inOut<In>}}};
}

const auto& curves() {
  static const auto table = [] {
    // 31 is linear plus ten families of three. The size has to grow with the list below, since n
    // indexes the array directly.
    std::array<std::pair<std::string_view, Curve>, 31> all{};
    std::size_t n = 0;
    auto add = [&](const auto& three) {
      for (const auto& entry : three) all[n++] = entry;
    };
    all[n++] = {"linear", linear};
    add(family<quad>("easeInQuad", "easeOutQuad", "easeInOutQuad"));
    add(family<cubic>("easeInCubic", "easeOutCubic", "easeInOutCubic"));
    add(family<quart>("easeInQuart", "easeOutQuart", "easeInOutQuart"));
    add(family<quint>("easeInQuint", "easeOutQuint", "easeInOutQuint"));
    add(family<sine>("easeInSine", "easeOutSine", "easeInOutSine"));
    add(family<expo>("easeInExpo", "easeOutExpo", "easeInOutExpo"));
    add(family<circ>("easeInCirc", "easeOutCirc", "easeInOutCirc"));
    // Listed by hand: back and elastic bring their own in-out form, and bounce is defined from its
    // out form.
    add(std::array<std::pair<std::string_view, Curve>, 3>{
        {{"easeInBack", back}, {"easeOutBack", out<back>}, {"easeInOutBack", backInOut}}});
    add(std::array<std::pair<std::string_view, Curve>, 3>{
        {{"easeInElastic", elastic}, {"easeOutElastic", out<elastic>}, {"easeInOutElastic", elasticInOut}}});
    add(std::array<std::pair<std::string_view, Curve>, 3>{
        {{"easeInBounce", bounce}, {"easeOutBounce", bounceOut}, {"easeInOutBounce", inOut<bounce>}}});
    return all;
  }();
  return table;
}

Curve find(std::string_view name) {
  for (const auto& [n, curve] : curves()) {
    if (n == name) return curve;
  }
  return nullptr;
}

}  // namespace

Ease::Ease() : curve_(linear) {}

// A string_view must not be built from a null pointer, so null is replaced before the conversion.
Ease::Ease(const char* name) : Ease(std::string_view(name ? name : "")) {}

Ease::Ease(std::string_view name) {
  Curve curve = find(name);
  if (!curve) {
    tracef("Ease: unknown curve \"", name, "\"; easing linearly");
    curve = linear;
  }
  curve_ = curve;
}

// Calling an empty std::function throws, so linear takes its place here rather than failing at the
// first step.
Ease::Ease(std::function<double(double)> curve) : curve_(curve ? std::move(curve) : std::function<double(double)>(linear)) {}

bool Ease::known(std::string_view name) { return find(name) != nullptr; }

}  // namespace rt
