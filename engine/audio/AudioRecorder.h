#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The silent backend: plays nothing, keeps a record of every start and refusal, and times each voice
// by its clip's length (over its pitch) on unscaled time, so end callbacks come when they would.
class AudioRecorder : public AudioBackend {
 public:
  struct Entry {
    std::string clip;
    double time = 0;      // unscaled seconds when it started (or was refused)
    uint64_t frame = 0;
    VoiceSettings settings;
    bool refused = false;
    int voice = 0;
  };

  double load(const std::string& clip, const std::filesystem::path& file) override;
  int start(const std::string& clip, const VoiceSettings& settings) override;
  void stop(int voice) override;
  bool playing(int voice) const override;
  void setVolume(int voice, float volume) override;
  void refused(const std::string& clip, const VoiceSettings& settings) override;

  const std::vector<Entry>& entries() const { return entries_; }
  // Started (not refused) entries of a clip.
  std::vector<Entry> played(const std::string& clip) const;
  float volumeOf(int voice) const;
  void clear() { entries_.clear(); }

 private:
  struct Voice {
    double end = 0;  // unscaled time; ignored when looping
    bool loop = false;
    bool stopped = false;
    float volume = 1;
  };
  std::map<std::string, double> lengths_;
  std::map<int, Voice> voices_;
  std::vector<Entry> entries_;
  int nextVoice_ = 1;
};

}  // namespace engine
