#pragma once
#include <functional>
#include <string>

#include "engine/audio/SoundHandle.h"
#include "engine/core/Routine.h"
#include "game/foundation/DictEnumKeyGenericVal.h"
#include "game/foundation/SFXIndex.h"

namespace engine {
class Component;
}

namespace game {

// Plays sound effects by index through the sound manager. An index without a clip plays nothing
// and gives an invalid handle; callers keep the handle only to stop looping effects.
class SoundSFX {
 public:
  using EndCallBack = std::function<void()>;

  // Set while the player has switched the sound effects off: every effect play is skipped.
  static inline bool IsEffectOff = false;

  // Index to clip name, filled once on first use.
  static const DictEnumKeyGenericVal<std::string>& dicString();
  // The clip of an index, or null.
  static const std::string* ClipOf(SFXIndex index);

  static engine::SoundHandle Play(SFXIndex index, bool loop = false, float delay = 0, EndCallBack endCallBack = {});
  static engine::SoundHandle Play(const std::string& clipName, bool loop = false, float delay = 0,
                                  EndCallBack endCallBack = {});
  static engine::SoundHandle PlayPitch(SFXIndex index, bool loop, float delay, float pitch, EndCallBack endCallBack = {});
  // Capped under cappedId, or under the clip's group when it is empty.
  static engine::SoundHandle PlayCap(SFXIndex index, const std::string& cappedId = "");
  // Plays capped after delay seconds of game time, as a routine of owner: gone with owner, it never plays.
  static void PlayCapDelay(engine::Component* owner, float delay, SFXIndex index, const std::string& cappedId = "");
  static void CheckMissingAudioFile() {}

 private:
  static engine::Routine ProcessPlayCapDelay(float delay, SFXIndex index, std::string cappedId);
};

}  // namespace game
