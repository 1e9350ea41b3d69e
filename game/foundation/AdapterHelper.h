#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Picks the layout scaler's width-or-height match for wide or narrow screens.
class AdapterHelper : public engine::Component {
 public:
  const char* typeName() const override { return "AdapterHelper"; }
  int value1 = 0;  // screens wider than the reference
  int value2 = 0;  // the others

 protected:
  void start() override;
};

}  // namespace game
