#pragma once
#include <cmath>
#include <functional>

#include "tools/synth/AudioBuffer.h"

namespace synth {

// A one-shot mono effect made by `draw`.
inline std::function<AudioBuffer()> effect(std::function<void(AudioBuffer&)> draw) {
  return [draw = std::move(draw)] {
    AudioBuffer b(1);
    draw(b);
    return b;
  };
}

// A loop exactly `seconds` long; what `draw` lets ring past the end wraps onto the start.
inline std::function<AudioBuffer()> loop(double seconds, int channels, std::function<void(AudioBuffer&)> draw) {
  return [seconds, channels, draw = std::move(draw)] {
    AudioBuffer b(channels);
    draw(b);
    b.foldLoop(static_cast<std::size_t>(std::lround(seconds * b.sampleRate())));
    return b;
  };
}

}  // namespace synth
