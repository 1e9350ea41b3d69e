#pragma once
#include "engine/audio/SoundHandle.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// Fades a playing sound. Sounds are handles of the sound manager rather than components, so the
// sound is handed to the tween (audioSource); without a live one the tween switches itself off.
class TweenVolume : public ValueTweener<TweenVolume, float> {
 public:
  TweenVolume() : ValueTweener(1) {}
  const char* typeName() const override { return "TweenVolume"; }
  engine::SoundHandle audioSource;

  float value() const { return mVolume; }
  void setValue(float v);
  static TweenVolume* Begin(engine::GameObject* go, float duration, float targetVolume, engine::SoundHandle source);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  float mVolume = 1;
};

}  // namespace game
