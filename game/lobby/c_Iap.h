#pragma once
#include <string>

namespace game {

// A store receipt's payload.
struct c_Iap {
  std::string Payload;
};

}  // namespace game
