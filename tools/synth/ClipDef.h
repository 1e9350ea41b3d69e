#pragma once
#include <functional>
#include <string>

#include "tools/synth/AudioBuffer.h"

namespace synth {

// One row of the clip table: a name the game plays and how to make its sound.
struct ClipDef {
  std::string name;
  // Looping clips are made seamless (their ends join without a click).
  bool loop = false;
  std::function<AudioBuffer()> render;
};

}  // namespace synth
