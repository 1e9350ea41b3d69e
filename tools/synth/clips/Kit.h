#pragma once
#include <cstdint>

#include "tools/synth/AudioBuffer.h"
#include "tools/synth/Sequencer.h"
#include "tools/synth/Tone.h"

// The sound building blocks the clip recipes share: each adds one event into a buffer.
namespace synth::kit {

// A struck bell: a sine with two inharmonic partials, ringing for `ring` seconds.
void bell(AudioBuffer& out, double at, double freq, double ring, double gain, double pan = 0);
// A short rounded blip that jumps up in pitch and settles.
void pop(AudioBuffer& out, double at, double freq, double gain);
// A very short tick.
void tick(AudioBuffer& out, double at, double freq, double gain);
// Filtered noise whose band glides from one frequency to another.
void whoosh(AudioBuffer& out, double at, double seconds, double fromHz, double toHz, double gain);
// A buzzy laser glide.
void zap(AudioBuffer& out, double at, double seconds, double fromHz, double toHz, double gain);
// A low thump with a burst of dark noise; `size` 1 is a small bomb, 2 a big one.
void boom(AudioBuffer& out, double at, double size, double gain);
// Many tiny crackles spread over `seconds`.
void crackle(AudioBuffer& out, double at, double seconds, int count, double gain, std::uint32_t seed);
// Random high bell pings over `seconds`.
void sparkle(AudioBuffer& out, double at, double seconds, int count, double gain, std::uint32_t seed);
// A gold-coin chirp: two quick square notes.
void coin(AudioBuffer& out, double at, double gain, double pitch = 1);
// Crunchy noise bursts, as a biscuit or chocolate breaking.
void crunch(AudioBuffer& out, double at, double seconds, double brightness, double gain, std::uint32_t seed);
// A rolling low rumble, `seconds` long.
void rumble(AudioBuffer& out, double at, double seconds, double gain, std::uint32_t seed);

// Drum hits for the music.
void kick(AudioBuffer& out, double at, double gain);
void snare(AudioBuffer& out, double at, double gain);
void hat(AudioBuffer& out, double at, double gain, double pan = 0.2);

// Instruments for the sequencer.
Instrument lead(double gain, double pan = 0);
Instrument marimba(double gain, double pan = 0);
Instrument pad(double gain);
Instrument bass(double gain);
Instrument chime(double gain, double pan = 0);

// A deterministic pseudo-random value in [0, 1) for the given seed and index.
double hash01(std::uint32_t seed, std::uint32_t index);

}  // namespace synth::kit
