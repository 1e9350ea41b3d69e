/*
 * Filters a signal one sample at a time with a second-order recursion. setCutoff() derives the
 * coefficients, and process() applies them to the last two inputs and outputs. The history
 * survives a cutoff change, so a glide can retune the filter in mid-sound.
 */
#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Filter::Filter(FilterType type, double cutoff, double q, int sampleRate) : type_(type), q_(q), sampleRate_(sampleRate) {
  setCutoff(cutoff);
}

void Filter::setCutoff(double cutoff) {
  if (type_ == FilterType::None) {
    return;
  }
  // Keeps the cutoff below half the sample rate; at 44100 Hz the upper limit is 19845 Hz.
  double f = std::clamp(cutoff, 10.0, sampleRate_ * 0.45);
  double w = 2 * std::numbers::pi * f / sampleRate_;
  double cs = std::cos(w);
  double alpha = std::sin(w) / (2 * q_);
  double a0 = 1 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (type_) {
    case FilterType::LowPass:
      b0 = (1 - cs) / 2;
      b1 = 1 - cs;
      b2 = (1 - cs) / 2;
      break;
    case FilterType::HighPass:
      b0 = (1 + cs) / 2;
      b1 = -(1 + cs);
      b2 = (1 + cs) / 2;
      break;
    case FilterType::BandPass:
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
    case FilterType::None:
      break;
  }
  // Dividing by a0 here saves process() a division per sample.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * cs / a0;
  a2_ = (1 - alpha) / a0;
}

double Filter::process(double x) {
  if (type_ == FilterType::None) {
    return x;
  }
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

}  // namespace synth
