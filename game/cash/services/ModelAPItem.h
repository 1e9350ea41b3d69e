#pragma once

namespace game {

// A value written as a number and a unit index (Number x 1000^Units).
struct ModelAPItem {
  int ID = 0;
  double Number = 0;
  int Units = 0;
};

}  // namespace game
