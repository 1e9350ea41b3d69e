#pragma once
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace cash {

class CashStore;

// What the operator's command line switches while servers run: maintenance and device bans, kept in the
// database so every server process sees them. Read at most once a second; changes take that long.
class OperatorSwitches {
 public:
  explicit OperatorSwitches(CashStore& store) : store_(store) {}
  bool maintenance();
  bool banned(std::string_view deviceId);

  static void setMaintenance(CashStore& store, bool on, std::int64_t now);
  static void ban(CashStore& store, std::string_view deviceId, bool banned, std::int64_t now);

 private:
  void refresh();

  CashStore& store_;
  std::mutex mutex_;
  std::chrono::steady_clock::time_point readAt_{};
  bool loaded_ = false;
  bool maintenance_ = false;
  std::set<std::string, std::less<>> banned_;
};

}  // namespace cash
