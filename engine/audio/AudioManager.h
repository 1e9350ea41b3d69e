#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundHandle.h"

namespace engine {

class AudioRecorder;
class Runtime;

// How an effect plays: SoundOptions().looping().after(0.5f).whenEnded([h = Ref(this)] { ... }).
struct SoundOptions {
  bool loop = false;
  float delay = 0;   // seconds of unscaled time before it starts
  float pitch = 1;
  float volume = 1;  // times the effects volume
  // Runs once when the sound has played to its end (not when it is stopped).
  std::function<void()> onEnd;

  SoundOptions& looping(bool on = true) {
    loop = on;
    return *this;
  }
  SoundOptions& after(float seconds) {
    delay = seconds;
    return *this;
  }
  SoundOptions& atPitch(float p) {
    pitch = p;
    return *this;
  }
  SoundOptions& atVolume(float v) {
    volume = v;
    return *this;
  }
  SoundOptions& whenEnded(std::function<void()> fn) {
    onEnd = std::move(fn);
    return *this;
  }
};

// The sound manager: effects by clip name (sounds/<name>.wav or .ogg through Resources), capped effects,
// and music tracks with cross-fades. Voices are polled in the frame's event phase, so end callbacks
// run on the main thread. A missing clip is logged once and plays nothing.
//
// Capped effects: at most cap(id) effects of one cap id sound at once; a capped play over the cap is
// refused (the earlier ones go on). The cap id of a clip is its group from "sounds/SoundGroups"
// when that file exists, else the clip's own name.
class AudioManager {
 public:
  static constexpr int kDefaultCap = 3;

  AudioManager(Runtime& runtime, std::unique_ptr<AudioBackend> backend);
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  static AudioManager& current();
  static AudioManager* currentOrNull();

  SoundHandle play(const std::string& clip, SoundOptions options = {});
  // An empty cap id uses the clip's group.
  SoundHandle playCapped(const std::string& clip, const std::string& capId = "", SoundOptions options = {});
  bool isPlaying(const SoundHandle& h) const;
  void stop(const SoundHandle& h);
  void setVolume(const SoundHandle& h, float volume);
  // Every effect, the delayed ones too; music goes on.
  void stopAll();

  void setCap(const std::string& capId, int maxAtOnce);
  int cap(const std::string& capId) const;
  void setGroup(const std::string& clip, const std::string& group);
  std::string groupOf(const std::string& clip) const;

  // Loops a music track; with a cross-fade the old track fades out while the new one fades in.
  void playMusic(const std::string& clip, float volume = 1, float crossFade = 0);
  void stopMusic(float fadeOut = 0);
  const std::string& currentMusic() const { return music_.clip; }
  void setMusicVolume(float volume);
  float musicVolume() const { return music_.volume; }
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

  bool hasClip(const std::string& clip);
  // The silent recorder when it is the backend (headless), else null.
  AudioRecorder* recorder() const;
  AudioBackend& backend() { return *backend_; }

  // Event phase: starts due delayed sounds, ends finished ones, steps the music fades.
  void update();

 private:
  struct Voice {
    uint64_t id = 0;
    std::string clip;
    SoundOptions options;
    std::string capId;  // "" unless capped
    double startAt = 0;
    int backendVoice = 0;  // 0 while waiting for its delay
  };
  struct Track {
    std::string clip;
    int voice = 0;
    float volume = 1;
    float from = 0, to = 0;  // fade of this track's gain
    double fadeStart = 0, fadeLength = 0;
    bool stopAtEnd = false;
  };
  SoundHandle request(const std::string& clip, SoundOptions options, const std::string& capId);
  bool ensureClip(const std::string& clip);
  bool startVoice(Voice& v);
  int sounding(const std::string& capId) const;
  static float gainAt(const Track& t, double now);
  void stepFade(Track& t, double now);
  void loadGroups();
  Voice* find(uint64_t id);
  const Voice* find(uint64_t id) const;

  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
  int hook_ = 0;
  int unloader_ = 0;
  std::map<std::string, double> clipLength_;  // negative: cannot be played
  std::vector<Voice> voices_;
  std::map<std::string, int> caps_;
  std::map<std::string, std::string> groups_;
  int defaultCap_ = kDefaultCap;
  float effectsVolume_ = 1;
  Track music_;
  std::vector<Track> fadingOut_;
  uint64_t nextId_ = 1;
  AudioManager* previous_ = nullptr;
};

}  // namespace engine
