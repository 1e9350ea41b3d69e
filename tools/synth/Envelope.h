#pragma once

namespace synth {

// Attack, decay, sustain and release, in seconds (sustain is a level). The decay and release
// fall on a curve, as struck and plucked sounds do.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.6;
  double release = 0.1;

  // Level at time t of a note held for `held` seconds; zero once the release is over.
  double level(double t, double held) const;
  double length(double held) const { return held + release; }
};

}  // namespace synth
