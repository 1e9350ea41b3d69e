#pragma once
#include <string>

namespace game {

// One withdrawal record.
struct RecordItem {
  int id = 0;
  std::string time;
  float amount = 0;
  std::string resultCode;
};

}  // namespace game
