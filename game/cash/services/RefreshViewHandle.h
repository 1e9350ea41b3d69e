#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A refresh event without arguments: handlers run in the order they subscribed.
class RefreshViewHandle {
 public:
  using Handler = std::function<void()>;

  // The returned id unsubscribes the handler again.
  int Subscribe(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  bool HasSubscribers() const { return !handlers_.empty(); }
  // A handler may subscribe or unsubscribe while the event runs; the list it started with runs.
  void Raise() {
    auto copy = handlers_;
    for (auto& h : copy) h.second();
  }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace game
