#pragma once

namespace synth {

enum class FilterType { None, LowPass, HighPass, BandPass };

// A two-pole (biquad) filter with the usual cookbook coefficients.
class Filter {
 public:
  Filter(FilterType type, double cutoff, double q, int sampleRate);
  void setCutoff(double cutoff);
  double process(double x);

 private:
  FilterType type_;
  double q_;
  int sampleRate_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
