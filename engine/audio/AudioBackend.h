#pragma once
#include <filesystem>
#include <string>

namespace engine {

// How a voice is started.
struct VoiceSettings {
  bool loop = false;
  float pitch = 1;   // 2 plays twice as fast and an octave up
  float volume = 1;  // 0 to 1
  bool music = false;
  std::string group;  // cap id of a capped effect, "" otherwise
  double delay = 0;   // what the caller asked for, for the record
};

// Where sound goes: the SDL_mixer device, or the silent recorder used headless.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Reads a clip file; its length in seconds, or a negative value when it cannot be read.
  virtual double load(const std::string& clip, const std::filesystem::path& file) = 0;
  // A new voice playing a loaded clip: its id (above 0), or 0 when it cannot play.
  virtual int start(const std::string& clip, const VoiceSettings& settings) = 0;
  virtual void stop(int voice) = 0;
  virtual bool playing(int voice) const = 0;
  virtual void setVolume(int voice, float volume) = 0;
  // A capped play that was not started.
  virtual void refused(const std::string& /*clip*/, const VoiceSettings& /*settings*/) {}
  // Frees loaded clips that no voice plays.
  virtual void freeUnused() {}
};

}  // namespace engine
