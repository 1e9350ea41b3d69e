#pragma once
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

// Float samples in -1..1, interleaved when stereo; grows as sounds are mixed past its end.
class AudioBuffer {
 public:
  explicit AudioBuffer(int channels = 1, int sampleRate = kSampleRate);

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frames() const { return data_.size() / channels_; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate_; }
  const std::vector<float>& samples() const { return data_; }
  float sample(std::size_t frame, int channel) const { return data_[frame * channels_ + channel]; }

  // Adds a mono value at a frame, spread over the channels by pan (-1 left .. 1 right).
  void add(std::size_t frame, double value, double pan = 0);
  void addSample(std::size_t frame, int channel, double value);
  void ensureFrames(std::size_t frames);
  void mix(const AudioBuffer& other, double atSeconds, double gain = 1);
  void scale(double gain);
  double peak() const;
  // Scales so the loudest sample is `target` (a silent buffer stays silent).
  void normalize(double target);
  // Makes a seamless loop `frames` long: whatever rang past the end is added onto the start.
  void foldLoop(std::size_t frames);
  // Feedback delay, for space around melodies.
  void echo(double delaySeconds, double feedback, double wet);
  // A short fade at the end, so a trimmed one-shot never stops on a click.
  void fadeOut(double seconds);
  void trimSilence(double threshold);

 private:
  int channels_;
  int sampleRate_;
  std::vector<float> data_;
};

}  // namespace synth
