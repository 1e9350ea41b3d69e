#pragma once
// An event of a widget (a button's click, a toggle's change): listeners added by code, plus the
// calls its template bound. Template calls run first, then listeners in the order they were added.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/TemplateCalls.h"

namespace engine {

template <class... Args>
class Signal : public TemplateCalls {
 public:
  using Listener = std::function<void(Args...)>;

  int addListener(Listener fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
  }
  void removeListener(int id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
  }
  // Code's listeners only; the template's calls stay.
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void invoke(Args... args) const {
    invokeTemplateCalls(argumentOf(args...));
    auto listeners = listeners_;  // a listener may add or remove listeners
    for (auto& [id, fn] : listeners) fn(args...);
  }

 private:
  static CallArgument argumentOf() { return {}; }
  template <class A>
  static CallArgument argumentOf(const A& a) {
    if constexpr (std::is_same_v<A, bool>)
      return a;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
      return static_cast<int>(a);
    else if constexpr (std::is_floating_point_v<A>)
      return static_cast<float>(a);
    else if constexpr (std::is_convertible_v<A, std::string>)
      return std::string(a);
    else
      return {};
  }
  template <class A, class B, class... Rest>
  static CallArgument argumentOf(const A&, const B&, const Rest&...) {
    return {};
  }

  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
