#pragma once
// An easing curve: maps the elapsed fraction of a tween (0..1) to the fraction of its change.
// Named curves: "linear" and easeIn/easeOut/easeInOut of Quad, Cubic, Quart, Quint, Sine, Expo, Circ,
// Back, Elastic and Bounce ("easeOutElastic", "easeInOutQuad", ...). Every curve gives 0 at 0 and 1 at 1.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace rt {

class Ease {
 public:
  Ease();  // linear
  // A named curve; an unknown name is traced and eases linearly.
  Ease(const char* name);
  Ease(std::string_view name);
  Ease(const std::string& name) : Ease(std::string_view(name)) {}
  // A curve of the caller's own: a function, or any callable from double to double.
  Ease(std::function<double(double)> curve);
  template <class F>
    requires(std::is_invocable_r_v<double, const F&, double> &&
             !std::is_same_v<std::decay_t<F>, std::function<double(double)>>)
  Ease(F curve) : Ease(std::function<double(double)>(std::move(curve))) {}

  double operator()(double t) const { return curve_(t); }

  static bool known(std::string_view name);

 private:
  std::function<double(double)> curve_;
};

}  // namespace rt
