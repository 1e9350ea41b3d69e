#pragma once
#include "engine/ui/RawImage.h"
#include "game/foundation/PopupCombination.h"

namespace game {

// The cross-promotion popup: the promoted application's banner and a download button. Without
// its data it removes itself when it starts.
class PopupCrossPromotion : public PopupCombination {
 public:
  const char* typeName() const override { return "PopupCrossPromotion"; }

  engine::RawImage* ImageBanner = nullptr;
  bool isPressDownloadButton = false;

  void OnEventOK() override;
  void OnEventClose() override;

 protected:
  void awake() override;
  void start() override;
};

}  // namespace game
