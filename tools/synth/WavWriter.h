#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/synth/AudioBuffer.h"

namespace synth {

// 16-bit PCM WAV files; samples beyond -1..1 are clipped.
class WavWriter {
 public:
  static std::vector<std::uint8_t> encode(const AudioBuffer& buffer);
  // Throws std::runtime_error when the file cannot be written.
  static void write(const AudioBuffer& buffer, const std::filesystem::path& file);
};

}  // namespace synth
