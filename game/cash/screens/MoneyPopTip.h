#pragma once
#include <string>

namespace game {

// The floating gain tips of the cash layer. Only what the cash client raises is here so far; the tips'
// look comes with the cash screens, until then each tip is a log line.
class MoneyPopTip {
 public:
  static void ShowAddMoney(int amount);
  static void ShowAddMoney(const std::string& text);
  static void ShowAddCatchTip(int tickets);
  static void ShowAddAmount(double amount);
};

}  // namespace game
