#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace cash {

// Database connections kept open between uses: each user leases one for itself and hands it back when the
// lease ends; a new one is opened when none is idle.
template <class Connection>
class ConnectionPool {
 public:
  using Open = std::function<std::unique_ptr<Connection>()>;
  // Whether a connection handed back may serve again (one left in a bad state is closed instead).
  using Reusable = std::function<bool(Connection&)>;

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> c) : pool_(pool), c_(std::move(c)) {}
    ~Lease() { pool_.giveBack(std::move(c_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection& operator*() { return *c_; }
    Connection* operator->() { return c_.get(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Connection> c_;
  };

  explicit ConnectionPool(Open open, Reusable reusable = nullptr)
      : open_(std::move(open)), reusable_(std::move(reusable)) {}

  Lease lease() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        auto c = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(c));
      }
    }
    return Lease(*this, open_());
  }

 private:
  void giveBack(std::unique_ptr<Connection> c) {
    if (reusable_ && !reusable_(*c)) return;
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(c));
  }

  const Open open_;
  const Reusable reusable_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace cash
