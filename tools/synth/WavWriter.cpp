/*
 * Encodes a buffer as a WAV file in memory, then writes it out in one go. The put helpers append
 * values low byte first, as the format requires, whatever the machine's own byte order. encode()
 * writes a 44-byte header followed by the samples in their interleaved order.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<std::uint8_t>(tag[i]));
  }
}

}  // namespace

std::vector<std::uint8_t> WavWriter::encode(const AudioBuffer& buffer) {
  const auto channels = static_cast<std::uint16_t>(buffer.channels());
  const auto rate = static_cast<std::uint32_t>(buffer.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(buffer.samples().size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out the first 8 bytes, so it is 44 - 8 = 36 plus the data.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  put32(out, rate * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : buffer.samples()) {
    // Clamping comes before the conversion because a value above 1 would not fit in 16 bits. A
    // sample of 0.8 becomes 26214.
    double v = std::clamp(static_cast<double>(s), -1.0, 1.0);
    auto q = static_cast<std::int16_t>(std::lround(v * 32767.0));
    put16(out, static_cast<std::uint16_t>(q));
  }
  return out;
}

void WavWriter::write(const AudioBuffer& buffer, const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes = encode(buffer);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one test reports both.
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace synth
