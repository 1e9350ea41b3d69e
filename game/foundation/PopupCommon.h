#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "game/foundation/Popup.h"

namespace game {

// The common message popups: a title, a message and a button text.
class PopupCommon : public Popup {
 public:
  const char* typeName() const override { return "PopupCommon"; }
  engine::Text* TextButton = nullptr;
  engine::Text* TextMessage = nullptr;
  engine::Text* TextTitle = nullptr;

  // Empty texts leave the template's own.
  void SetText(const std::string& title, const std::string& message, const std::string& button = "");
};

}  // namespace game
