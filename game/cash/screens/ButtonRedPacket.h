#pragma once
#include "engine/core/GameObject.h"

namespace game {

// The cash entry bar of the lobby. Only what the cash client calls is here so far; the bar itself comes
// with the cash screens. Whether the bar is to be shown is kept, so the bar shows what the client asked.
class ButtonRedPacket : public engine::Component {
 public:
  const char* typeName() const override { return "ButtonRedPacket"; }
  static inline engine::Ref<ButtonRedPacket> instance;

  // Shows or hides the cash entry buttons.
  static void SetActiveButton(bool active);
  static bool IsButtonActive() { return active_; }
  // Redraws the tiered-withdrawal button and the signed-today mark.
  static void UpdatePointThreeBtn();
  static void UpdateSignState();

 protected:
  void awake() override { instance = this; }

 private:
  static inline bool active_ = false;
};

}  // namespace game
