#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "game/foundation/Popup.h"

namespace game {

// A popup drawn on the manager's shared background (frame, title, close button), with its title and
// description from game-text keys or literal texts.
class PopupCombination : public Popup {
 public:
  const char* typeName() const override { return "PopupCombination"; }
  std::string keyTextDesc;
  std::string keyTextTitle;
  bool showBGImage = false;
  bool showCloseButton = true;
  std::string strDesc;
  std::string strTitle;
  engine::Text* TextDesc = nullptr;

 protected:
  void awake() override;
  void start() override;

 private:
  static std::string TextOf(const std::string& key, const std::string& literal);
};

}  // namespace game
