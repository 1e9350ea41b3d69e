#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game {

// Composite formatting as the game's texts write it: "{0}", "{1:000}", "{0:F2}", "{0:#,0}", "{0:N0}", "{0:D2}", "{0,6}".
// A placeholder without an argument is left out, so a missing text or value never breaks a line.
class StringFormat {
 public:
  using Arg = std::variant<int64_t, double, std::string>;
  static std::string FormatList(const std::string& pattern, const std::vector<Arg>& args);
  static std::string FormatOne(const Arg& arg, const std::string& spec);

  template <class... A>
  static std::string Format(const std::string& pattern, A&&... a) {
    return FormatList(pattern, std::vector<Arg>{toArg(std::forward<A>(a))...});
  }

 private:
  // The double that reads as the float's own shortest text (0.1f is 0.1, not 0.100000001490116).
  static double FloatValue(float v);
  template <class T>
  static Arg toArg(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
      return std::string(v ? "True" : "False");
    else if constexpr (std::is_integral_v<D>)
      return static_cast<int64_t>(v);
    else if constexpr (std::is_same_v<D, float>)
      return FloatValue(v);
    else if constexpr (std::is_floating_point_v<D>)
      return static_cast<double>(v);
    else
      return std::string(std::forward<T>(v));
  }
};

}  // namespace game
