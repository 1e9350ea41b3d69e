#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// A panel that shows and hides with an animation clip, played on unscaled time so it also runs
// while the game is paused. uiAnimation counts the panel clips running.
class CPanel : public engine::Component {
 public:
  const char* typeName() const override { return "CPanel"; }
  static inline int uiAnimation = 0;
  std::string currentClip;
  std::string hide;
  std::string show;

  void SetActive(bool a);

 protected:
  // The per-frame step; subclasses that override it call it.
  void update() override;

 private:
  double clipTime_ = 0;
};

}  // namespace game
