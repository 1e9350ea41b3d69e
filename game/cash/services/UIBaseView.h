#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cash/services/ENUM_VIEWS.h"

namespace game {

// Base of the cash-reward screens; the title is the localised text of its view id.
class UIBaseView : public engine::Component {
 public:
  const char* typeName() const override { return "UIBaseView"; }
  engine::Text* labTitle = nullptr;
  ENUM_VIEWS eNUM_ = ENUM_VIEWS::MAIN_SHOP_CITY;

  void InitTitle(ENUM_VIEWS id);
};

}  // namespace game
