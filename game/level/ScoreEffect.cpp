/*
 * Draws a score as a row of digit sprites and lets it rise. SetScoreEffect takes an effect object
 * from the pool, places and scales it, books its return and then has it lay out the digits. The
 * digit sprites are loaded once on awake, one set per candy colour, and picked by colour id.
 */
#include "game/level/ScoreEffect.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/board/BoardPools.h"
#include "game/board/SpawnStringEffect.h"

namespace game {

namespace {

// Digits that are already set are kept; only the empty places are loaded.
void LoadDigits(ScoreEffect::DigitSet& set, const char* colour) {
  for (size_t d = 0; d < set.size(); ++d)
    if (!set[d]) set[d] = engine::Sprites::load(std::string("score_digit_") + colour + "_" + std::to_string(d));
}

}  // namespace

void ScoreEffect::awake() {
  LoadDigits(SpriteImageFontRed, "red");
  LoadDigits(SpriteImageFontOrange, "orange");
  LoadDigits(SpriteImageFontYellow, "yellow");
  LoadDigits(SpriteImageFontGreen, "green");
  LoadDigits(SpriteImageFontBlue, "blue");
  LoadDigits(SpriteImageFontPurple, "purple");
  if (ImageScoresDigit.empty())
    for (int k = 0; k < kMaxDigits; ++k)
      if (engine::GameObject* child = gameObject()->findChild("Digit" + std::to_string(k)))
        ImageScoresDigit.push_back(child->getComponent<engine::SpriteRenderer>());
}

void ScoreEffect::SetScoreEffect(int score, engine::Vec3 position, int colorId) {
  engine::GameObject* go = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ScoreEffect);
  ScoreEffect* fx = go ? go->getComponent<ScoreEffect>() : nullptr;
  if (!fx) return;
  go->transform().setPosition(position);
  go->transform().setLocalScale(score >= 2000 ? engine::Vec3{1.4f, 1.4f, 1} : engine::Vec3{1, 1, 1});
  // The return to the pool is given the same 1.2 seconds as the rise, so the two times must change
  // together.
  BoardPools::Despawn(BoardPools::kGameEffect, go, TweenTimeValue);
  fx->StartScoreEffect(score, colorId);
}

// Red serves id 0 and also every id outside 1 to 5.
const ScoreEffect::DigitSet& ScoreEffect::DigitsOf(int colorId) const {
  switch (colorId) {
    case 1:
      return SpriteImageFontOrange;
    case 2:
      return SpriteImageFontYellow;
    case 3:
      return SpriteImageFontGreen;
    case 4:
      return SpriteImageFontBlue;
    case 5:
      return SpriteImageFontPurple;
    default:
      return SpriteImageFontRed;
  }
}

// Needs a score of zero or more, since each character is turned into a digit index. Renderers are
// all switched off first because a pooled object may still show a longer number. Beyond six digits
// only the lowest six are drawn.
void ScoreEffect::StartScoreEffect(int score, int colorId) {
  for (auto& image : ImageScoresDigit)
    if (image) image->setEnabled(false);
  m_strBuilder = std::to_string(score);
  const DigitSet& digits = DigitsOf(colorId);
  const int shown = std::min<int>(static_cast<int>(m_strBuilder.size()),
                                  std::min<int>(kMaxDigits, static_cast<int>(ImageScoresDigit.size())));
  // Widths first, so the number can be centred on the cell.
  std::vector<float> widths;
  // Every digit after the first adds its width less the overlap. Three digits 30 wide with an
  // overlap of 6 give 30 + 24 + 24 = 78, so the right edge starts at 39 and the centres fall at
  // 24, 0 and -24.
  float total = 0;
  for (int k = 0; k < shown; ++k) {
    const char c = m_strBuilder[m_strBuilder.size() - 1 - static_cast<size_t>(k)];
    const auto& sprite = digits[static_cast<size_t>(c - '0')];
    engine::SpriteRenderer* image = ImageScoresDigit[static_cast<size_t>(k)].get();
    const float scale = image ? image->transform().localScale().x : 1;
    widths.push_back(sprite ? sprite->size().x * scale : 0);
    total += widths.back() - (k > 0 ? digitOverlap : 0);
  }
  float right = total / 2;
  for (int k = 0; k < shown; ++k) {
    engine::SpriteRenderer* image = ImageScoresDigit[static_cast<size_t>(k)].get();
    if (!image) continue;
    const char c = m_strBuilder[m_strBuilder.size() - 1 - static_cast<size_t>(k)];
    image->setSprite(digits[static_cast<size_t>(c - '0')]);
    image->setEnabled(true);
    image->transform().setLocalPosition({right - widths[static_cast<size_t>(k)] / 2, 0, 0});
    right -= widths[static_cast<size_t>(k)] - digitOverlap;
  }
  // The rise is measured from the current position, so the object has to be placed before this
  // runs.
  engine::Transform& t = transform();
  engine::Tweens::localMoveY(t, t.localPosition().y + TweenPosYValue, TweenTimeValue).setEase(engine::Ease::OutBack);
}

}  // namespace game
