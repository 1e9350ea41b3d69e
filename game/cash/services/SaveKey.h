#pragma once
#include <string>
#include <utility>

namespace game {

// Key names of a firecracker amount stored as a number text and a unit text.
struct SaveKey {
  static constexpr const char* FIRE_CARCKER = "FIRE_CARCKER";
  static constexpr const char* FIRE_CARCKERUnit = "FIRE_CARCKERUnit";
  static constexpr const char* TOTAL_FIRE_CARCKER = "TOTAL_FIRE_CARCKER";
  static constexpr const char* TOTAL_FIRE_CARCKERUnit = "TOTAL_FIRE_CARCKERUnit";
};

// A firecracker amount: its number and its unit as texts.
struct SaveStringConfig {
  std::string numberStr;
  std::string unitStr;
  SaveStringConfig(std::string number, std::string unit) : numberStr(std::move(number)), unitStr(std::move(unit)) {}
};

}  // namespace game
