#pragma once
#include "game/board/SpecialCandy.h"

namespace game {

// The line bombs: from their cell both ways along a row (horizontal) or a column (vertical), one cell
// each way every 0.04 s, holding the board (matching) for the whole sweep.
class ColorLineBomb : public SpecialCandy {
 public:
  static constexpr float kStartDelay = 0.2f;
  static constexpr float kStepTime = 0.04f;

  const char* typeName() const override { return "ColorLineBomb"; }

  engine::Routine DestroyChipFunction() override;
  void OnClick() override { Chip::OnClick(); }

 protected:
  explicit ColorLineBomb(bool horizontal) : horizontal_(horizontal) {}
  CreateTiming CreateEffectTiming() const override;
  bool ShowsCreateEffectSprites() const override { return true; }
  virtual engine::GameObject* SpawnCrushEffect() = 0;

 private:
  bool horizontal_;
};

}  // namespace game
