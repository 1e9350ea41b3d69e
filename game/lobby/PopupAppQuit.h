#pragma once
#include "game/foundation/PopupCombination.h"

namespace game {

// The quit confirmation on the shared combination frame. Nothing opens it: the back key in the
// lobby quits at once.
class PopupAppQuit : public PopupCombination {
 public:
  const char* typeName() const override { return "PopupAppQuit"; }

  void OnEventOK() override;
  void OnEventNegative() override;
  void OnEventClose() override;
  void OnEventAppQuitByBackButton();

 protected:
  void awake() override;
  void start() override;

 private:
  // The cross-promotion popup when its data is there, else quit.
  static void QuitOrPromote();
};

}  // namespace game
