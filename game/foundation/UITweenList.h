/*
 * Holds one list of tweens for opening and one for closing, and plays either as a whole. The
 * tweens step themselves once enabled, so this component asks for no frame calls.
 */
#pragma once
#include <vector>

#include "game/foundation/UITweener.h"

namespace game {

// The open and close tweens of a popup, restarted together.
class UITweenList : public engine::Component {
 public:
  const char* typeName() const override { return "UITweenList"; }
  std::vector<UITweener*> m_listTweenClose;
  std::vector<UITweener*> m_listTweenOpen;

  const std::vector<UITweener*>& listTweenOpen() const { return m_listTweenOpen; }
  // Playing one list does not stop the other, whose tweens keep running if still enabled.
  void PlayTweenListOpen() { Play(m_listTweenOpen); }
  void PlayTweenListClose() { Play(m_listTweenClose); }

 protected:
  void awake() override;
  bool receivesFrameCalls() const override { return false; }

 private:
  static void OnSortStartDelay(std::vector<UITweener*>& list);
  static void ResetTweenerList(const std::vector<UITweener*>& list);
  static void Play(const std::vector<UITweener*>& list);
};

}  // namespace game
