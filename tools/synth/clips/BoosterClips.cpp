/*
 * Fills the clip table with sounds for booster items and for buying. A row pairs a clip name with
 * a recipe, a lambda wrapped in effect() that layers Kit events into one buffer. Start times are
 * seconds from the beginning of the clip, so overlapping events sound together. The recipes
 * capture nothing, and the random-looking parts take fixed seeds.
 */
#include "tools/synth/ClipTable.h"
#include "tools/synth/Synth.h"
#include "tools/synth/clips/ClipGroups.h"
#include "tools/synth/clips/Kit.h"
#include "tools/synth/clips/Recipe.h"

namespace synth {

namespace {

using namespace kit;

// A struck piece of metal: inharmonic partials that beat against each other.
void clang(AudioBuffer& b, double at, double freq, double gain) {
  for (double ratio : {1.0, 1.47, 2.09, 2.56, 3.91}) {
    Tone t;
    t.freq = freq * ratio;
    t.held = 0.005;
    // Higher partials die sooner: ratio 1.0 gets a release of 0.6 s, ratio 3.91 only about 0.23 s.
    t.env = {0.001, 0.01, 1, 0.5 / ratio + 0.1};
    t.gain = gain / ratio;
    Synth::play(b, at, t);
  }
}

}  // namespace

void addBoosterClips(ClipTable& t) {
  t.add({"BZ_ingame_item_mh", false, effect([](AudioBuffer& b) {
           pop(b, 0, 800, 0.4);
           clang(b, 0.02, 1100, 0.25);
         })});
  t.add({"BZ_ingame_item_cb", false, effect([](AudioBuffer& b) {
           pop(b, 0, 700, 0.4);
           pop(b, 0.07, 950, 0.3);
           pop(b, 0.14, 1250, 0.25);
         })});
  t.add({"BZ_ingame_item_hammer", false, effect([](AudioBuffer& b) {
           whoosh(b, 0, 0.18, 600, 2000, 0.3);
           // The boom and the clang share one start time, just before the 0.18 s whoosh runs out,
           // so the swing leads into the hit.
           boom(b, 0.16, 0.6, 0.5);
           clang(b, 0.16, 520, 0.4);
         })});
  t.add({"BZ_ingame_item_cb_used", false, effect([](AudioBuffer& b) {
           boom(b, 0, 1.5, 0.7);
           crackle(b, 0.05, 0.5, 30, 0.2, 32);
         })});
  t.add({"BZ_ingame_buy_coin_start", false, effect([](AudioBuffer& b) {
           // The pitch factors 1.0, 1.12 and 1.26 climb in whole tones; the end clip goes on from
           // there with 1.34.
           coin(b, 0, 0.3, 1.0);
           coin(b, 0.12, 0.3, 1.12);
           coin(b, 0.24, 0.3, 1.26);
         })});
  t.add({"BZ_ingame_buy_coin_end", false, effect([](AudioBuffer& b) {
           coin(b, 0, 0.3, 1.34);
           bell(b, 0.12, Synth::midi(96), 0.8, 0.3);
           bell(b, 0.12, Synth::midi(100), 0.8, 0.25);
           sparkle(b, 0.15, 0.4, 6, 0.1, 7);
         })});
  t.add({"BZ_ingame_buy_item", false, effect([](AudioBuffer& b) {
           Sequencer s(720, 0.5);
           s.play(b, 0, "G5 C6 E6 G6:3", chime(0.3));
           // The notes above fill six half-beat steps at 720 bpm, 0.25 s, so the sparkle starts
           // where they end.
           sparkle(b, 0.25, 0.3, 5, 0.1, 19);
         })});
  t.add({"BZ_ingame_sfx_5move_Fin", false, effect([](AudioBuffer& b) {
           Tone up;
           up.wave = Wave::Square;
           up.duty = 0.3;
           up.freq = 400;
           up.freqEnd = 1300;
           up.held = 0.15;
           up.env = {0.003, 0.05, 0.7, 0.06};
           up.gain = 0.25;
           up.filter = FilterType::LowPass;
           up.cutoff = 3500;
           Synth::play(b, 0, up);
           bell(b, 0.16, Synth::midi(91), 0.4, 0.3);
         })});
}

}  // namespace synth
