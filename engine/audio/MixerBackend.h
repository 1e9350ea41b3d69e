#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: every clip is a chunk on a mixer channel (music too, so two tracks can
// cross-fade); other pitches are resampled copies of the clip, made once per pitch.
class MixerBackend : public AudioBackend {
 public:
  // Opens the sound device; null (with the reason logged) when there is none.
  static std::unique_ptr<MixerBackend> open();
  ~MixerBackend() override;

  double load(const std::string& clip, const std::filesystem::path& file) override;
  int start(const std::string& clip, const VoiceSettings& settings) override;
  void stop(int voice) override;
  bool playing(int voice) const override;
  void setVolume(int voice, float volume) override;
  void freeUnused() override;

 private:
  MixerBackend(int frequency, int channels);
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct Clip {
    Chunk base;
    std::map<int, Chunk> pitched;  // by pitch in hundredths
  };
  Mix_Chunk* chunkFor(const std::string& clip, float pitch);
  Chunk resample(const Mix_Chunk& src, float pitch) const;
  int channelOf(int voice) const;

  int frequency_;
  int outChannels_;
  std::map<std::string, Clip> clips_;
  std::vector<int> channelVoice_;         // voice on each mixer channel, 0 when idle
  std::vector<std::string> channelClip_;  // clip on each mixer channel
  int nextVoice_ = 1;
  int nextMusicChannel_ = 0;
};

}  // namespace engine
