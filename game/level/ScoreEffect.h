#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The floating score number that rises from a crushed cell in the colour of its candy (pooled in
// "GameEffect"). Digit places are sprites laid out right to left, units first.
class ScoreEffect : public engine::Component {
 public:
  using DigitSet = std::array<std::shared_ptr<engine::Sprite>, 10>;
  static constexpr float TweenTimeValue = 1.2f;
  static constexpr int kMaxDigits = 6;

  float TweenPosYValue = 60;
  // One renderer per digit place, units first (children "Digit0" ... "Digit5" when not set).
  std::vector<engine::Ref<engine::SpriteRenderer>> ImageScoresDigit;
  std::string m_strBuilder;
  DigitSet SpriteImageFontBlue, SpriteImageFontGreen, SpriteImageFontOrange, SpriteImageFontPurple, SpriteImageFontRed,
      SpriteImageFontYellow;
  // Digits overlap by this much of their width, for a tight number.
  float digitOverlap = 6;

  const char* typeName() const override { return "ScoreEffect"; }

  static void SetScoreEffect(int score, engine::Vec3 position, int colorId);
  void StartScoreEffect(int score, int colorId);
  const DigitSet& DigitsOf(int colorId) const;

 protected:
  void awake() override;
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
