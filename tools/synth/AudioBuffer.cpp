/*
 * Stores and edits sound as one vector of interleaved floats, where channel c of frame f sits at f
 * * channels_ + c. Writers call ensureFrames first, so adding past the end lengthens the sound
 * with zeros instead of failing. The other methods rework the whole buffer in place, and several
 * of them change its length.
 */
#include "tools/synth/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace synth {

AudioBuffer::AudioBuffer(int channels, int sampleRate) : channels_(channels), sampleRate_(sampleRate) {
  if (channels != 1 && channels != 2) {
    throw std::invalid_argument("audio buffers are mono or stereo");
  }
}

void AudioBuffer::ensureFrames(std::size_t frames) {
  if (data_.size() < frames * channels_) {
    data_.resize(frames * channels_, 0.0f);
  }
}

void AudioBuffer::add(std::size_t frame, double value, double pan) {
  ensureFrames(frame + 1);
  if (channels_ == 1) {
    data_[frame] += static_cast<float>(value);
    return;
  }
  // Equal-power pan.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1) * 0.25 * 3.14159265358979;
  // The factor is the square root of 2, so a centred value keeps its full level: cos(45°) * 1.414
  // = 1 on both sides. At pan -1 the left side gets 1.414 times the value and the right side
  // nothing.
  data_[frame * 2] += static_cast<float>(value * std::cos(angle) * 1.41421356);
  data_[frame * 2 + 1] += static_cast<float>(value * std::sin(angle) * 1.41421356);
}

void AudioBuffer::addSample(std::size_t frame, int channel, double value) {
  ensureFrames(frame + 1);
  data_[frame * channels_ + channel] += static_cast<float>(value);
}

void AudioBuffer::mix(const AudioBuffer& other, double atSeconds, double gain) {
  auto start = static_cast<std::size_t>(std::lround(std::max(0.0, atSeconds) * sampleRate_));
  ensureFrames(start + other.frames());
  for (std::size_t f = 0; f < other.frames(); ++f) {
    for (int c = 0; c < channels_; ++c) {
      // A mono source feeds both sides of a stereo buffer; a stereo source going into mono is
      // averaged below instead.
      int from = other.channels_ == 1 ? 0 : std::min(c, other.channels_ - 1);
      double v = other.sample(f, from) * gain;
      if (channels_ == 1 && other.channels_ == 2) {
        v = (other.sample(f, 0) + other.sample(f, 1)) * 0.5 * gain;
      }
      data_[(start + f) * channels_ + c] += static_cast<float>(v);
    }
  }
}

void AudioBuffer::scale(double gain) {
  for (float& s : data_) {
    s = static_cast<float>(s * gain);
  }
}

double AudioBuffer::peak() const {
  double p = 0;
  for (float s : data_) {
    p = std::max(p, static_cast<double>(std::fabs(s)));
  }
  return p;
}

void AudioBuffer::normalize(double target) {
  double p = peak();
  if (p > 0) {
    scale(target / p);
  }
}

void AudioBuffer::foldLoop(std::size_t frames) {
  ensureFrames(frames);
  std::size_t loopSamples = frames * channels_;
  // With a 4-frame mono loop and 6 samples, samples 4 and 5 are added onto 0 and 1. The loop
  // length is a whole number of frames, so channels stay aligned; it must be above zero because it
  // is the divisor.
  for (std::size_t i = loopSamples; i < data_.size(); ++i) {
    data_[i % loopSamples] += data_[i];
  }
  data_.resize(loopSamples);
}

void AudioBuffer::echo(double delaySeconds, double feedback, double wet) {
  auto delay = static_cast<std::size_t>(std::lround(delaySeconds * sampleRate_));
  if (delay == 0) {
    return;
  }
  // Room for the repeats to die away.
  std::size_t tail = static_cast<std::size_t>(delay * std::ceil(std::log(0.001) / std::log(std::max(feedback, 0.01))));
  std::size_t dry = frames();
  ensureFrames(dry + tail);
  // The delay line is kept apart from data_, so the second pass still finds the dry sound there
  // and adds the repeats to it.
  std::vector<float> line(data_.size(), 0.0f);
  for (std::size_t f = 0; f < frames(); ++f) {
    for (int c = 0; c < channels_; ++c) {
      std::size_t i = f * channels_ + c;
      // Stereo repeats cross sides for width.
      int src = channels_ == 2 ? 1 - c : c;
      float back = f >= delay ? line[(f - delay) * channels_ + src] : 0.0f;
      line[i] = static_cast<float>(data_[i] + back * feedback);
    }
  }
  for (std::size_t i = 0; i < data_.size(); ++i) {
    std::size_t f = i / channels_;
    int c = static_cast<int>(i % channels_);
    int src = channels_ == 2 ? 1 - c : c;
    float wetPart = f >= delay ? line[(f - delay) * channels_ + src] : 0.0f;
    data_[i] = static_cast<float>(data_[i] + wetPart * wet);
  }
}

void AudioBuffer::fadeOut(double seconds) {
  auto n = std::min(frames(), static_cast<std::size_t>(seconds * sampleRate_));
  for (std::size_t k = 0; k < n; ++k) {
    // k counts back from the last frame, which is multiplied by 0. A fade of 0.003 s at 44100 Hz
    // covers 132 frames.
    double g = static_cast<double>(k) / n;
    std::size_t f = frames() - 1 - k;
    for (int c = 0; c < channels_; ++c) {
      data_[f * channels_ + c] = static_cast<float>(data_[f * channels_ + c] * g);
    }
  }
}

void AudioBuffer::trimSilence(double threshold) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    if (std::fabs(data_[i]) > threshold) {
      last = i / channels_ + 1;
    }
  }
  // Cuts on a frame boundary and keeps at least one frame, even when nothing exceeds the
  // threshold.
  data_.resize(std::max<std::size_t>(last, 1) * channels_);
}

}  // namespace synth
