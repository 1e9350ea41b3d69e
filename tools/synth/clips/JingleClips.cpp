/*
 * Fills the clip table with star awards and short musical phrases. Most tunes go through phrase(),
 * which sets a melody over chords and bass from time 0, and the recipes then add drums or sparkle
 * at times counted in sequencer steps. A Sequencer made for such extras must use the same tempo
 * and step as the phrase, or the hits drift off the notes.
 */
#include "tools/synth/ClipTable.h"
#include "tools/synth/Synth.h"
#include "tools/synth/clips/ClipGroups.h"
#include "tools/synth/clips/Kit.h"
#include "tools/synth/clips/Recipe.h"

namespace synth {

namespace {

using namespace kit;

// Plays the award for star n, which must be 1 to 3 because it indexes the note table. Later stars
// are higher and get more sparkles: 5, 7, then 9.
void star(AudioBuffer& b, int n) {
  static const int notes[] = {88, 91, 96};
  double f = Synth::midi(notes[n - 1]);
  bell(b, 0, f, 0.8, 0.4);
  bell(b, 0, f / 2, 0.6, 0.2);
  if (n == 3) {
    // The third star adds a bell about four semitones up, a major third, slightly late.
    bell(b, 0.05, f * 1.26, 0.8, 0.2);
  }
  pop(b, 0, f / 4, 0.3);
  sparkle(b, 0.04, 0.4, 3 + n * 2, 0.1, 100 + n);
}

// A short band phrase: lead over chords and bass, with a little echo.
void phrase(AudioBuffer& b, double bpm, const char* melody, const char* chords, const char* bassLine, double leadGain) {
  Sequencer s(bpm, 0.5);
  AudioBuffer lead(1);
  // The melody gets its own buffer so that the echo leaves chords and bass dry. The local buffer
  // hides the instrument of the same name, hence the kit:: prefix.
  s.play(lead, 0, melody, kit::lead(leadGain));
  lead.echo(60.0 / bpm * 0.75, 0.25, 0.3);
  b.mix(lead, 0);
  s.play(b, 0, chords, pad(0.09));
  s.play(b, 0, bassLine, bass(0.35));
}

}  // namespace

void addJingleClips(ClipTable& t) {
  for (int n = 1; n <= 3; ++n) {
    t.add({"BZ_ingame_sfx_Star_" + std::to_string(n), false, effect([n](AudioBuffer& b) { star(b, n); })});
  }
  t.add({"BZ_ingame_bgm_gameover", false, effect([](AudioBuffer& b) {
           phrase(b, 100, "G4:2 F#4:2 F4:2 E4:6", "C4+Eb4+G4:6 A3+C4+E4:6", "C3:6 A2:6", 0.22);
         })});
  // The goal jingle at a level's start; the level music follows it.
  t.add({"BZ_ingame_bgm_mode_FE", false, effect([](AudioBuffer& b) {
           phrase(b, 150, "G4 C5 E5 G5 C6:2 G5 C6:4", "C4+E4+G4:4 F4+A4+C5:2 C4+E4+G4:4", "C3:2 C3:2 F2:2 C3:4",
                  0.22);
           Sequencer s(150, 0.5);
           s.rhythm(b, 0, "s-s-s-s-s-", {{'s', [](AudioBuffer& o, double at) { snare(o, at, 0.12); }}});
           // Step six is 1.2 s in, where the last chord begins.
           sparkle(b, s.stepSeconds() * 6, 0.5, 6, 0.07, 200);
         })});
  t.add({"BZ_ingame_bgm_SF", false, effect([](AudioBuffer& b) {
           Sequencer roll(140, 0.25);
           roll.rhythm(b, 0, "ssssssssssssssss", {{'s', [](AudioBuffer& o, double at) { snare(o, at, 0.15); }}});
           double at = roll.stepSeconds() * 16;
           // phrase() can only write from time 0, so the fanfare is built in a buffer of its own
           // and mixed in after the roll's sixteen steps, about 1.71 s.
           AudioBuffer fanfare(1);
           phrase(fanfare, 140, "C5 E5 G5 C6:4", "C4+E4+G4:7", "C3:7", 0.25);
           b.mix(fanfare, at);
           kick(b, at, 0.4);
           sparkle(b, at + 0.4, 0.5, 8, 0.08, 201);
         })});
  t.add({"BZ_ingame_bgm_SF_end", false, effect([](AudioBuffer& b) {
           phrase(b, 140, "G5 A5 B5 C6:5", "G3+B3+D4:3 C4+E4+G4:5", "G2:3 C3:5", 0.22);
           Sequencer s(140, 0.5);
           // The first three melody notes take one step each, so step three is where the final
           // chord lands.
           kick(b, s.stepSeconds() * 3, 0.4);
           snare(b, s.stepSeconds() * 3, 0.2);
           sparkle(b, s.stepSeconds() * 3, 0.6, 10, 0.08, 202);
         })});
  t.add({"BZ_Lobby_sfx_dailybonus_get", false, effect([](AudioBuffer& b) {
           Sequencer s(480, 0.5);
           double end = s.play(b, 0, "C5 E5 G5 C6 E6", chime(0.3));
           for (int note : {84, 88, 91, 96}) {
             bell(b, end, Synth::midi(note), 1.0, 0.18);
           }
           coin(b, end, 0.2, 1.3);
           sparkle(b, end, 0.6, 10, 0.09, 203);
         })});
}

}  // namespace synth
