#include <array>
#include <string>
#include <vector>

#include "tools/synth/ClipTable.h"
#include "tools/synth/Synth.h"
#include "tools/synth/clips/ClipGroups.h"
#include "tools/synth/clips/Kit.h"
#include "tools/synth/clips/Recipe.h"

namespace synth {

namespace {

using namespace kit;

// One bar's harmony: three chord tones and a bass root and fifth.
struct Bar {
  std::array<const char*, 3> chord;
  const char* root;
  const char* fifth;
};

// A looping tune in eighth-note steps, eight steps to the bar.
struct Song {
  double bpm;
  std::vector<Bar> bars;
  const char* melody;
  // Eight drum steps, repeated every bar: k kick, s snare, h hat.
  const char* drums;
  // How the chord tones are broken up on the marimba, as indexes into the chord (3 = top an octave up).
  const char* arpeggio;
  double leadGain;
};

std::string octaveUp(const char* note) {
  std::string n = note;
  n.back() = static_cast<char>(n.back() + 1);
  return n;
}

std::string chords(const Song& s) {
  std::string out;
  for (const Bar& b : s.bars) {
    out += std::string(b.chord[0]) + "+" + b.chord[1] + "+" + b.chord[2] + ":8 ";
  }
  return out;
}

std::string bassLine(const Song& s) {
  std::string out;
  for (const Bar& b : s.bars) {
    out += std::string(b.root) + ":3 " + b.root + " " + b.fifth + ":2 " + b.root + ":2 ";
  }
  return out;
}

std::string arpeggio(const Song& s) {
  std::string out;
  for (const Bar& b : s.bars) {
    for (const char* i = s.arpeggio; *i; ++i) {
      int k = *i - '0';
      out += (k == 3 ? octaveUp(b.chord[0]) : octaveUp(b.chord[k])) + " ";
    }
  }
  return out;
}

void render(AudioBuffer& out, const Song& s) {
  Sequencer seq(s.bpm, 0.5);
  AudioBuffer lead(2);
  seq.play(lead, 0, s.melody, kit::lead(s.leadGain, -0.15));
  lead.echo(seq.stepSeconds() * 3, 0.3, 0.3);
  out.mix(lead, 0);
  seq.play(out, 0, chords(s), pad(0.06));
  seq.play(out, 0, bassLine(s), bass(0.3));
  seq.play(out, 0, arpeggio(s), marimba(0.12, 0.35));
  std::map<char, Hit> kitMap{{'k', [](AudioBuffer& o, double at) { kick(o, at, 0.45); }},
                             {'s', [](AudioBuffer& o, double at) { snare(o, at, 0.16); }},
                             {'h', [](AudioBuffer& o, double at) { hat(o, at, 0.07); }}};
  std::string drums;
  for (std::size_t i = 0; i < s.bars.size(); ++i) {
    drums += s.drums;
  }
  seq.rhythm(out, 0, drums, kitMap);
}

double loopSeconds(const Song& s) { return s.bars.size() * 8 * Sequencer(s.bpm, 0.5).stepSeconds(); }

void addSong(ClipTable& t, const std::string& name, const Song& song) {
  t.add({name, true, loop(loopSeconds(song), 2, [song](AudioBuffer& b) { render(b, song); })});
}

const Bar C{{"C4", "E4", "G4"}, "C3", "G2"};
const Bar Am{{"A3", "C4", "E4"}, "A2", "E2"};
const Bar F{{"F3", "A3", "C4"}, "F2", "C3"};
const Bar G{{"G3", "B3", "D4"}, "G2", "D3"};
const Bar Dm{{"D4", "F4", "A4"}, "D3", "A2"};
const Bar Em{{"E4", "G4", "B4"}, "E3", "B2"};

}  // namespace

void addMusicClips(ClipTable& t) {
  // The lobby: relaxed, half-time drums.
  addSong(t, "Lobby",
          {96,
           {C, Am, F, G, C, Am, Dm, G},
           "E5:2 G5:2 C6:3 B5 | A5:2 G5:2 E5:4 | F5:2 A5:2 C6:2 A5:2 | G5:6 - D5 |"
           "E5:2 G5:2 C6:2 D6:2 | E6:3 D6 C6:2 A5:2 | F5:2 A5:2 D6:2 C6:2 | B5:2 D6:2 G5:4",
           "k-h-s-h-", "01232123", 0.13});
  // A level: brighter, with a backbeat.
  addSong(t, "BGM",
          {116,
           {F, G, Em, Am, Dm, G, C, C},
           "A5 C6 - A5 F5:2 G5 A5 | G5 B5 - G5 D5:2 E5 F5 | G5:2 E5:2 B4:2 E5 G5 | A5:3 G5 E5:2 C5:2 |"
           "D5 F5 A5 D6 C6:2 A5:2 | B5 D6 - B5 G5:2 A5 B5 | C6:2 G5:2 E5:2 G5:2 | C6:4 - G5 A5 B5",
           "khshkhsh", "02120212", 0.12});
  // The level's final festival: fast and bright.
  addSong(t, "BZ_ingame_bgm_SF_loop",
          {140,
           {C, F, G, C},
           "E5 G5 E5 C5 D5 E5 G5:2 | A5 G5 F5 A5 C6:2 A5:2 | G5 F5 D5 B4 D5 G5 B5:2 | C6:2 G5:2 E5 D5 C5:2",
           "khkhkhsh", "01230123", 0.13});
}

}  // namespace synth
