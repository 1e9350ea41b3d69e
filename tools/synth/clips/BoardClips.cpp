/*
 * Defines the board's sound effects as rows of a ClipTable. The recipes layer helper sounds,
 * hand-built tones and short melodies into one buffer, where every layer adds to what is already
 * there. effect() and loop() turn such a drawing function into the render function a row needs, so
 * adding the rows makes no sound yet. Times are seconds from the start of the clip. Levels inside
 * a recipe matter relative to each other, since the table sets the final peak.
 */
#include "tools/synth/ClipTable.h"
#include "tools/synth/Synth.h"
#include "tools/synth/clips/ClipGroups.h"
#include "tools/synth/clips/Kit.h"
#include "tools/synth/clips/Recipe.h"

namespace synth {

namespace {

using namespace kit;

// n must be 1 to 10, because it indexes the table of steps. For n = 4 the step is 7 semitones,
// giving note 79 or about 784 Hz; n = 10 reaches 1760 Hz. The second bell sounds a fifth above
// that pitch and the pop an octave below it.
void comboClip(AudioBuffer& b, int n) {
  // Each combo step climbs the major pentatonic from C5, so chains sound like they build up.
  static const int steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  double f = Synth::shift(Synth::midi(72), steps[n - 1]);
  bell(b, 0, f, 0.45, 0.5);
  bell(b, 0.045, f * 1.5, 0.35, 0.25);
  pop(b, 0, f / 2, 0.35);
  // Sparkle joins from the fourth combo on, and its n - 2 argument grows from 2 to 8 by the tenth.
  if (n >= 4) {
    sparkle(b, 0.05, 0.2, n - 2, 0.12, 40 + n);
  }
}

// Shared by the two line clips, which differ in sweep range and seed; the second also adds an
// echo.
void lineBlast(AudioBuffer& b, double from, double to, std::uint32_t seed) {
  zap(b, 0, 0.38, from, to, 0.45);
  whoosh(b, 0, 0.4, 1200, 5000, 0.5);
  crackle(b, 0.05, 0.3, 10, 0.15, seed);
}

void festivalFireworks(AudioBuffer& b) {
  for (int i = 0; i < 3; ++i) {
    // The three rounds start at 0, 0.45 and 0.9 s. Their whistles begin at 900, 1050 and 1200 Hz,
    // so each one is higher than the last.
    double at = i * 0.45;
    Tone whistle;
    whistle.wave = Wave::Sine;
    whistle.freq = 900 + i * 150;
    whistle.freqEnd = 2600 + i * 200;
    whistle.held = 0.3;
    whistle.env = {0.02, 0.05, 0.8, 0.05};
    whistle.gain = 0.18;
    whistle.vibratoRate = 30;
    whistle.vibratoDepth = 0.3;
    Synth::play(b, at, whistle);
    // The whistle lasts 0.3 + 0.05 = 0.35 s, so the boom at 0.34 s lands just as it dies away and
    // leaves no gap.
    boom(b, at + 0.34, 1.0, 0.5);
    crackle(b, at + 0.4, 0.5, 30, 0.2, 70 + i);
    sparkle(b, at + 0.38, 0.3, 4, 0.08, 80 + i);
  }
}

}  // namespace

void addBoardClips(ClipTable& t) {
  for (int n = 1; n <= 10; ++n) {
    // Pads to two digits, giving 01 to 09 and then 10. The names must stay unique, because add()
    // throws on a repeat.
    std::string name = std::string("BZ_ingame_sfx_combo_") + (n < 10 ? "0" : "") + std::to_string(n);
    // n is captured by value, as the render function is called after the loop variable has gone.
    t.add({name, false, effect([n](AudioBuffer& b) { comboClip(b, n); })});
  }
  t.add({"BZ_ingame_sfx_shuffle", false, effect([](AudioBuffer& b) {
           whoosh(b, 0, 0.7, 400, 3500, 0.6);
           // Steps last 0.05 s, so the eleven notes run from 0.05 to 0.6 s, up two octaves and
           // back down.
           Sequencer s(600, 0.5);
           s.play(b, 0.05, "C5 E5 G5 C6 E6 G6 E6 C6 G5 E5 C5", marimba(0.25));
         })});
  t.add({"BZ_ingame_sfx_block_clear", false, effect([](AudioBuffer& b) {
           pop(b, 0, 760, 0.5);
           crunch(b, 0.005, 0.08, 1.6, 0.3, 4);
           bell(b, 0.01, 1520, 0.12, 0.12);
         })});
  t.add({"BZ_ingame_sfx_block_move", false, effect([](AudioBuffer& b) {
           Tone thud;
           thud.freq = 320;
           thud.freqEnd = 130;
           thud.held = 0.02;
           // The release begins at 0.02 s, before the 0.03 s decay is over. The level is then
           // about 0.53, and the remaining 0.07 s fades from there.
           thud.env = {0.002, 0.03, 0.5, 0.07};
           thud.gain = 0.5;
           Synth::play(b, 0, thud);
           tick(b, 0, 900, 0.15);
         })});
  t.add({"BZ_ingame_sfx_block_missmatch", false, effect([](AudioBuffer& b) {
           Tone boing;
           boing.wave = Wave::Square;
           boing.duty = 0.4;
           boing.freq = 340;
           boing.freqEnd = 290;
           boing.held = 0.07;
           boing.env = {0.003, 0.04, 0.6, 0.05};
           boing.gain = 0.3;
           boing.filter = FilterType::LowPass;
           boing.cutoff = 1400;
           Synth::play(b, 0, boing);
           // Reuses the tone with a lower glide. The first note lasts 0.07 + 0.05 = 0.12 s, so
           // starting at 0.13 s leaves a short gap between the two.
           boing.freq = 270;
           boing.freqEnd = 220;
           Synth::play(b, 0.13, boing);
         })});
  t.add({"BZ_ingame_sfx_click", false, effect([](AudioBuffer& b) { tick(b, 0, 1800, 0.5); })});
  t.add({"BZ_ingame_sfx_move", false, effect([](AudioBuffer& b) {
           whoosh(b, 0, 0.2, 900, 2600, 0.6);
           pop(b, 0.1, 600, 0.2);
         })});
  t.add({"BZ_ingame_sfx_collect", false, effect([](AudioBuffer& b) {
           bell(b, 0, Synth::midi(88), 0.3, 0.4);
           bell(b, 0.06, Synth::midi(91), 0.35, 0.35);
         })});
  t.add({"BZ_ingame_obj_mission_fly", false, effect([](AudioBuffer& b) {
           whoosh(b, 0, 0.45, 700, 4000, 0.5);
           Tone rise;
           rise.freq = 600;
           rise.freqEnd = 1500;
           rise.held = 0.3;
           rise.env = {0.05, 0.1, 0.6, 0.1};
           rise.gain = 0.15;
           Synth::play(b, 0, rise);
         })});
  t.add({"BZ_ingame_obj_mission_get", false, effect([](AudioBuffer& b) {
           // Notes 84, 88 and 91 form a C major chord; the top one comes 0.08 s late.
           bell(b, 0, Synth::midi(84), 0.5, 0.35);
           bell(b, 0, Synth::midi(88), 0.5, 0.3);
           bell(b, 0.08, Synth::midi(91), 0.6, 0.3);
           sparkle(b, 0.1, 0.3, 5, 0.1, 9);
         })});
  t.add({"BZ_ingame_obj_chocolet", false, effect([](AudioBuffer& b) {
           crunch(b, 0, 0.22, 0.6, 0.5, 21);
           pop(b, 0, 300, 0.35);
         })});
  t.add({"BZ_ingame_obj_cracker", false, effect([](AudioBuffer& b) {
           crunch(b, 0, 0.26, 1.3, 0.55, 22);
           tick(b, 0, 1200, 0.2);
         })});
  t.add({"BZ_ingame_obj_jelly", false, effect([](AudioBuffer& b) {
           Tone wobble;
           wobble.freq = 180;
           wobble.freqEnd = 480;
           wobble.held = 0.22;
           wobble.env = {0.01, 0.08, 0.6, 0.12};
           wobble.gain = 0.45;
           // Sixteen swings a second over 0.34 s make about five wobbles. A depth of 1.8 semitones
           // moves the pitch by about 11 percent on top of the upward glide.
           wobble.vibratoRate = 16;
           wobble.vibratoDepth = 1.8;
           Synth::play(b, 0, wobble);
           pop(b, 0.02, 420, 0.25);
         })});
  t.add({"BZ_ingame_obj_diggingblock_s", false, effect([](AudioBuffer& b) {
           crunch(b, 0, 0.14, 0.5, 0.5, 31);
           boom(b, 0, 0.4, 0.3);
         })});
  t.add({"BZ_ingame_obj_diggingblock", false, effect([](AudioBuffer& b) {
           crunch(b, 0, 0.3, 0.55, 0.5, 32);
           boom(b, 0, 0.6, 0.35);
           bell(b, 0.12, Synth::midi(84), 0.5, 0.3);
           bell(b, 0.18, Synth::midi(91), 0.5, 0.25);
         })});
  t.add({"BZ_ingame_sfx_5move", false, effect([](AudioBuffer& b) {
           Sequencer s(400, 0.5);
           Instrument beep = [](double f, double seconds) {
             Tone n;
             n.wave = Wave::Square;
             n.duty = 0.25;
             n.freq = f;
             // A one-step note of 0.075 s is held for 0.0525 s. With the 0.03 s release it runs
             // 0.0075 s into the next step, so the beeps join up but are still heard apart.
             n.held = seconds * 0.7;
             n.env = {0.002, 0.02, 0.8, 0.03};
             n.gain = 0.3;
             n.filter = FilterType::LowPass;
             n.cutoff = 4000;
             return n;
           };
           s.play(b, 0, "A5 E5 A5:2", beep);
         })});
  t.add({"BZ_ingame_sfx_exblock", false, effect([](AudioBuffer& b) {
           zap(b, 0, 0.3, 1400, 300, 0.4);
           crunch(b, 0.02, 0.25, 0.7, 0.35, 33);
         })});
  t.add({"BZ_ingame_obj_ginger_S", false, effect([](AudioBuffer& b) {
           Sequencer s(900, 0.5);
           s.play(b, 0, "C5 E5 G5:2", marimba(0.4));
           // The G5 sounds from 0.067 s and takes two steps, so the pop falls in the middle of it.
           pop(b, 0.1, 900, 0.2);
         })});
  t.add({"BZ_ingame_obj_ginger_L", false, effect([](AudioBuffer& b) {
           Sequencer s(720, 0.5);
           // Five steps of about 0.042 s end at 0.208 s. Counting back 0.1 s puts the bells at
           // 0.108 s, just ahead of the last C6 at 0.125 s. Because they follow the returned end,
           // they move along if the tempo changes.
           double end = s.play(b, 0, "C5 E5 G5 C6:2", marimba(0.4));
           bell(b, end - 0.1, Synth::midi(84), 0.6, 0.25);
           bell(b, end - 0.1, Synth::midi(88), 0.6, 0.2);
           sparkle(b, end - 0.1, 0.35, 6, 0.1, 12);
         })});
  t.add({"BZ_ingame_sfx_fusion", false, effect([](AudioBuffer& b) {
           Tone rise;
           rise.wave = Wave::Saw;
           rise.freq = 180;
           rise.freqEnd = 1400;
           rise.held = 0.45;
           rise.env = {0.05, 0.1, 0.8, 0.15};
           rise.gain = 0.3;
           rise.filter = FilterType::LowPass;
           rise.cutoff = 600;
           // The cutoff rises along with the pitch, from 3.3 times the frequency at the start to
           // 3.6 times at the end, so the tone keeps a similar brightness as it climbs.
           rise.cutoffEnd = 5000;
           rise.detune = 14;
           Synth::play(b, 0, rise);
           whoosh(b, 0, 0.5, 500, 4000, 0.35);
           sparkle(b, 0.35, 0.3, 6, 0.12, 14);
         })});
  t.add({"BZ_ingame_sfx_14_1", false, effect([](AudioBuffer& b) { lineBlast(b, 2400, 500, 41); })});
  t.add({"BZ_ingame_sfx_14_2", false, effect([](AudioBuffer& b) {
           lineBlast(b, 1900, 380, 42);
           // The echo works on what is already in the buffer, so it has to follow the blast.
           // Repeats come every 0.07 s, the first at 0.35 of the dry level and the next at 0.35 *
           // 0.3 = 0.105.
           b.echo(0.07, 0.3, 0.35);
         })});
  t.add({"BZ_ingame_sfx_15_boom", false, effect([](AudioBuffer& b) {
           boom(b, 0, 1.2, 0.6);
           sparkle(b, 0.02, 0.25, 5, 0.12, 15);
         })});
  t.add({"BZ_ingame_sfx_15_firework", false, effect([](AudioBuffer& b) {
           Tone whistle;
           whistle.freq = 900;
           whistle.freqEnd = 2800;
           whistle.held = 0.28;
           whistle.env = {0.01, 0.05, 0.8, 0.05};
           whistle.gain = 0.25;
           whistle.vibratoRate = 28;
           whistle.vibratoDepth = 0.3;
           Synth::play(b, 0, whistle);
           crackle(b, 0.3, 0.35, 24, 0.25, 16);
         })});
  t.add({"BZ_ingame_sfx_15_end", false, effect([](AudioBuffer& b) {
           boom(b, 0, 0.7, 0.35);
           // A C major chord with the C doubled an octave up, struck together shortly after the
           // boom.
           for (int note : {84, 88, 91, 96}) {
             bell(b, 0.03, Synth::midi(note), 0.9, 0.2);
           }
           sparkle(b, 0.05, 0.5, 8, 0.1, 17);
         })});
  t.add({"BZ_ingame_sfx_15_loop", true, loop(1.6, 1, [](AudioBuffer& b) {
           // Eight steps of 0.1 s fill the first 0.8 s, half the time the shimmer is held.
           Sequencer s(300, 0.5);
           s.play(b, 0, "C6 E6 G6 C7 G6 E6 D6 G6", chime(0.22));
           Tone shimmer;
           shimmer.wave = Wave::Noise;
           // Twice this frequency is above the 44100 Hz sample rate, so the oscillator draws a new
           // random value for every sample. The result is plain hiss, which the filter then
           // shapes.
           shimmer.freq = 40000;
           // Held for the same 1.6 s that is passed to loop(). With sustain at 1 the noise stays
           // at full level up to that point, and just the 0.01 s release runs past it.
           shimmer.held = 1.6;
           shimmer.env = {0.01, 0.01, 1, 0.01};
           shimmer.gain = 0.12;
           shimmer.filter = FilterType::BandPass;
           shimmer.cutoff = 6000;
           shimmer.q = 1.2;
           Synth::play(b, 0, shimmer);
         })});
  t.add({"BZ_ingame_sfx_15_start", false, effect([](AudioBuffer& b) {
           Sequencer s(880, 0.5);
           // The six short notes take about 0.2 s, and the closing C7 is given three steps, or 0.1
           // s.
           s.play(b, 0, "C5 E5 G5 C6 E6 G6 C7:3", chime(0.28));
           whoosh(b, 0, 0.5, 400, 5000, 0.3);
         })});
  t.add({"BZ_ingame_sfx_22_start", false, effect([](AudioBuffer& b) {
           Tone fuse;
           fuse.wave = Wave::Noise;
           fuse.freq = 40000;
           fuse.held = 0.35;
           fuse.env = {0.01, 0.1, 0.7, 0.1};
           fuse.gain = 0.35;
           // Keeps the hiss above roughly 3500 Hz, which leaves the low range to the pop.
           fuse.filter = FilterType::HighPass;
           fuse.cutoff = 3500;
           Synth::play(b, 0, fuse);
           crackle(b, 0, 0.4, 14, 0.2, 22);
           pop(b, 0, 500, 0.3);
         })});
  t.add({"BZ_ingame_sfx_22_end", false, effect([](AudioBuffer& b) { boom(b, 0, 1.2, 0.7); })});
  t.add({"BZ_ingame_sfx_22_loop", true, loop(1.2, 1, [](AudioBuffer& b) {
           rumble(b, 0, 1.2, 0.5, 221);
           crackle(b, 0, 1.2, 12, 0.12, 222);
         })});
  t.add({"BZ_ingame_sfx_2222_end", false, effect([](AudioBuffer& b) {
           boom(b, 0, 2.0, 0.7);
           crackle(b, 0.05, 0.6, 40, 0.2, 2222);
         })});
  t.add({"BZ_ingame_sfx_2222_loop", true, loop(1.2, 1, [](AudioBuffer& b) {
           rumble(b, 0, 1.2, 0.6, 2221);
           Tone wobble;
           wobble.wave = Wave::Saw;
           wobble.freq = 70;
           wobble.held = 1.2;
           wobble.env = {0.01, 0.01, 1, 0.01};
           wobble.gain = 0.15;
           wobble.filter = FilterType::LowPass;
           wobble.cutoff = 300;
           // 2.5 swings a second over 1.2 s make exactly 3 cycles, so the pitch is back at 70 Hz
           // where the loop joins. Keep rate times length a whole number if either one changes.
           wobble.vibratoRate = 2.5;
           wobble.vibratoDepth = 2;
           Synth::play(b, 0, wobble);
           crackle(b, 0, 1.2, 18, 0.14, 2223);
         })});
  t.add({"BZ_ingame_sfx_33", false, effect([](AudioBuffer& b) {
           boom(b, 0, 1.0, 0.6);
           crunch(b, 0, 0.2, 1.0, 0.25, 33);
         })});
  t.add({"BZ_ingame_sfx_3333", false, effect([](AudioBuffer& b) {
           boom(b, 0, 1.1, 0.55);
           boom(b, 0.13, 1.6, 0.65);
         })});
  t.add({"BZ_ingame_sfx_4133", false, effect([](AudioBuffer& b) {
           zap(b, 0, 0.35, 2200, 500, 0.4);
           boom(b, 0.08, 1.3, 0.6);
         })});
  t.add({"BZ_ingame_sfx_4141", false, effect([](AudioBuffer& b) {
           zap(b, 0, 0.4, 2400, 500, 0.35);
           // The same sweep with its ends swapped, 0.03 s later, so one rises while the other
           // falls.
           zap(b, 0.03, 0.4, 500, 2400, 0.3);
           whoosh(b, 0, 0.45, 1500, 6000, 0.45);
         })});
  t.add({"BZ_ingame_sfx_5151", false, effect([](AudioBuffer& b) {
           Tone rise;
           rise.wave = Wave::Saw;
           rise.freq = 90;
           // The glide spans the whole 0.7 s, release included. The pitch is therefore near 1170
           // Hz when the boom enters at 0.6 s, and it gets to 1800 Hz as the tone falls silent.
           rise.freqEnd = 1800;
           rise.held = 0.6;
           rise.env = {0.05, 0.1, 0.8, 0.1};
           rise.gain = 0.3;
           rise.filter = FilterType::LowPass;
           rise.cutoff = 400;
           rise.cutoffEnd = 6000;
           rise.detune = 20;
           Synth::play(b, 0, rise);
           boom(b, 0.6, 2.2, 0.7);
           sparkle(b, 0.6, 0.8, 14, 0.1, 51);
         })});
  // Passed by name, since the function already takes the buffer to fill and needs no captured
  // values.
  t.add({"BZ_ingame_sfx_SF", false, effect(festivalFireworks)});
}

}  // namespace synth
