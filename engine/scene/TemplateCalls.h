#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The argument a bound call passes: none, or one plain value.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string>;

// Calls a template binds to an event (a button's click calling a popup's close).
// Events derive from this; the template fills the calls, the event runs them.
class TemplateCalls {
 public:
  // Runs one bound call; gets the event's own argument, used when the template gave none.
  using Call = std::function<void(const CallArgument& eventArgument)>;

  void setTemplateCalls(std::vector<Call> calls) { calls_ = std::move(calls); }
  size_t templateCallCount() const { return calls_.size(); }

 protected:
  void invokeTemplateCalls(const CallArgument& eventArgument) const {
    auto calls = calls_;  // a call may rebind the event
    for (auto& c : calls) c(eventArgument);
  }

 private:
  std::vector<Call> calls_;
};

}  // namespace engine
