#pragma once
#include "game/cash/services/UIBaseView.h"

namespace game {

// The cash-out view; its form comes with the cash screens.
class CashOutView : public UIBaseView {
 public:
  const char* typeName() const override { return "CashOutView"; }
};

}  // namespace game
