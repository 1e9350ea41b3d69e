/*
 * Fills the clip table with menu, popup, counter and prize wheel sounds. One-shot rows pass false
 * and wrap their recipe in effect(); looping rows pass true and use loop(), which is also given
 * the length in seconds. In a loop, the spacing of the ticks times their number has to equal that
 * length, or the rhythm stumbles at the seam.
 */
#include <cmath>

#include "tools/synth/ClipTable.h"
#include "tools/synth/Synth.h"
#include "tools/synth/clips/ClipGroups.h"
#include "tools/synth/clips/Kit.h"
#include "tools/synth/clips/Recipe.h"

namespace synth {

namespace {

using namespace kit;

// Slides a tone from one pitch to another at the start of the buffer. Held time and release split
// the length 60 to 40, so 0.25 s becomes 0.15 s held and 0.1 s fading.
void glide(AudioBuffer& b, double from, double to, double seconds, double gain) {
  Tone t;
  t.freq = from;
  t.freqEnd = to;
  t.held = seconds * 0.6;
  t.env = {0.01, 0.05, 0.8, seconds * 0.4};
  t.gain = gain;
  Synth::play(b, 0, t);
}

// One frequency sets both layers, so the popup variants differ by a single number: 560 pops at 560
// Hz and sweeps the noise from 560 to 1680 Hz.
void popupOpen(AudioBuffer& b, double freq) {
  pop(b, 0, freq, 0.5);
  whoosh(b, 0, 0.16, freq, freq * 3, 0.25);
}

}  // namespace

void addInterfaceClips(ClipTable& t) {
  t.add({"BZ_ingame_sfx_slide_in", false, effect([](AudioBuffer& b) { whoosh(b, 0, 0.35, 600, 2800, 0.6); })});
  t.add({"BZ_ingame_sfx_slide_out", false, effect([](AudioBuffer& b) { whoosh(b, 0, 0.35, 2800, 600, 0.6); })});
  t.add({"BZ_ingame_sfx_zoom_in", false, effect([](AudioBuffer& b) {
           glide(b, 300, 900, 0.25, 0.4);
           // The pop uses the glide's target pitch and comes in once the glide has begun to fade.
           pop(b, 0.18, 900, 0.25);
         })});
  t.add({"BZ_ingame_sfx_zoom_out", false, effect([](AudioBuffer& b) { glide(b, 900, 300, 0.25, 0.4); })});
  t.add({"BZ_ingame_sfx_count_end", false, effect([](AudioBuffer& b) {
           bell(b, 0, Synth::midi(93), 0.6, 0.4);
           coin(b, 0, 0.2, 1.2);
         })});
  // Eight ticks in a seamless loop, played while the score counts up.
  t.add({"BZ_ingame_sfx_count_loop", true, loop(0.48, 1, [](AudioBuffer& b) {
           // Eight ticks 0.06 s apart fill the 0.48 s loop exactly. The count is even, so the low
           // last tick is followed by the high first one when the loop repeats.
           for (int i = 0; i < 8; ++i) {
             tick(b, i * 0.06, i % 2 == 0 ? 2400 : 2000, 0.4);
           }
         })});
  t.add({"BZ_lobby_sfx_click", false, effect([](AudioBuffer& b) {
           pop(b, 0, 950, 0.45);
           tick(b, 0, 2600, 0.1);
         })});
  t.add({"BZ_lobby_sfx_popup_close", false, effect([](AudioBuffer& b) {
           glide(b, 900, 380, 0.14, 0.45);
           whoosh(b, 0, 0.15, 2500, 800, 0.2);
         })});
  t.add({"BZ_lobby_sfx_popup_high", false, effect([](AudioBuffer& b) { popupOpen(b, 1250); })});
  t.add({"BZ_lobby_sfx_popup_mid", false, effect([](AudioBuffer& b) { popupOpen(b, 850); })});
  t.add({"BZ_lobby_sfx_popup_low", false, effect([](AudioBuffer& b) { popupOpen(b, 560); })});
  t.add({"BZ_lobby_sfx_popup_slide", false, effect([](AudioBuffer& b) {
           whoosh(b, 0, 0.3, 800, 3000, 0.55);
           tick(b, 0.22, 1500, 0.2);
         })});
  t.add({"UI_Quit", false, effect([](AudioBuffer& b) {
           Sequencer s(300, 0.5);
           s.play(b, 0, "G5 C5:2", marimba(0.45));
         })});
  t.add({"GetGold", false, effect([](AudioBuffer& b) {
           // The coins start from 0 to 0.4 s while the pitch factor rises from 1.0 to 1.3; the
           // sparkle follows at 0.45 s.
           for (int i = 0; i < 6; ++i) {
             coin(b, i * 0.08, 0.25, 1.0 + i * 0.06);
           }
           sparkle(b, 0.45, 0.3, 5, 0.08, 61);
         })});
  // A prize wheel: the pointer's clicks slow down as the wheel comes to rest.
  t.add({"Wheel", false, effect([](AudioBuffer& b) {
           double at = 0;
           double gap = 0.05;
           // Each gap is 7% longer than the one before, giving ticks at 0, 0.05, 0.1035 s and so
           // on. The limit applies to start times: 23 ticks fit, the last at about 2.45 s.
           while (at < 2.6) {
             tick(b, at, 2200, 0.4);
             at += gap;
             gap *= 1.07;
           }
         })});
  t.add({"BZ_Lobby_wheel_loop", true, loop(0.6, 1, [](AudioBuffer& b) {
           // Twelve ticks 0.05 s apart fill the 0.6 s loop. Twelve is a multiple of three, so the
           // accent on every third tick stays regular across the seam.
           for (int i = 0; i < 12; ++i) {
             tick(b, i * 0.05, i % 3 == 0 ? 2400 : 2100, 0.4);
           }
         })});
  t.add({"BZ_Lobby_wheel_end", false, effect([](AudioBuffer& b) {
           tick(b, 0, 2200, 0.4);
           Sequencer s(600, 0.5);
           double end = s.play(b, 0.08, "C6 E6 G6", chime(0.3));
           bell(b, end, Synth::midi(96), 0.9, 0.3);
           bell(b, end, Synth::midi(88), 0.9, 0.2);
           sparkle(b, end, 0.5, 8, 0.1, 62);
         })});
}

}  // namespace synth
