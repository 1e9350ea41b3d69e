/*
 * Computes a note's level: a straight attack, a cubic decay to sustain and a squared release.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>

namespace synth {

namespace {

double heldLevel(const Envelope& e, double t) {
  if (t < e.attack) {
    return t / e.attack;
  }
  double d = t - e.attack;
  if (d < e.decay) {
    double x = 1 - d / e.decay;
    return e.sustain + (1 - e.sustain) * x * x * x;
  }
  return e.sustain;
}

}  // namespace

double Envelope::level(double t, double held) const {
  if (t < 0) {
    return 0;
  }
  if (t < held) {
    return heldLevel(*this, t);
  }
  double r = t - held;
  if (release <= 0 || r >= release) {
    return 0;
  }
  double x = 1 - r / release;
  // The release starts from the level reached at held, so a note let go during its attack doesn't
  // jump.
  return heldLevel(*this, held) * x * x;
}

}  // namespace synth
