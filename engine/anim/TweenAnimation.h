#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A tween set up on a template: what it drives, to where, how long and how. It plays when the object is
// enabled (autoPlay) and dies when the object is disabled; restart() plays it again from the values it
// started with.
class TweenAnimation : public Component {
 public:
  enum class Kind { Move, LocalMove, Scale, Rotate, LocalRotate, Fade, Color, Fill };

  const char* typeName() const override { return "TweenAnimation"; }

  Kind kind = Kind::LocalMove;
  GameObject* target = nullptr;  // the object driven; its own object when null
  Vec3 to{};                     // moves, scales and rotations
  float toValue = 0;             // fades and fills
  Color toColor = Color::white();
  float duration = 1;
  float delay = 0;
  Ease ease = TweenCore::kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool beyond360 = false;  // rotations make full turns instead of taking the short way
  bool unscaledTime = false;
  bool autoPlay = true;
  std::string id;

  void play();
  void restart();
  void pause();
  void complete();
  void kill();
  bool isPlaying() const { return tween_.isPlaying(); }
  const Tween& tween() const { return tween_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Tween make();
  Tween tween_;
};

}  // namespace engine
