#pragma once
#include <any>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cash/services/ENUM_VIEWS.h"

namespace game {

// Base of the cash-reward screens: registers with the view controller when initialised, and unregisters and
// goes when closed. The title is the localised text of its view id.
class UIBaseView : public engine::Component {
 public:
  using Parameters = std::map<std::string, std::any>;
  const char* typeName() const override { return "UIBaseView"; }

  engine::Text* labTitle = nullptr;
  ENUM_VIEWS eNUM_ = ENUM_VIEWS::MAIN_SHOP_CITY;

  virtual void InitView(ENUM_VIEWS id, const Parameters& parameters);
  virtual void InitView(ENUM_VIEWS id);
  virtual void RefreshView() {}
  virtual void CloseView();

  void InitTitle(ENUM_VIEWS id);
};

}  // namespace game
