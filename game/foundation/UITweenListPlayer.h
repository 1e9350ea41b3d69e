#pragma once
#include <vector>

#include "game/foundation/UITweenList.h"

namespace game {

// Plays several tween lists at once, for buttons and clip events.
class UITweenListPlayer : public engine::Component {
 public:
  const char* typeName() const override { return "UITweenListPlayer"; }
  std::vector<UITweenList*> arrUITweenList;

  void PlayTweenListOpen() {
    for (auto* l : arrUITweenList)
      if (l) l->PlayTweenListOpen();
  }
  void PlayTweenListClose() {
    for (auto* l : arrUITweenList)
      if (l) l->PlayTweenListClose();
  }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
