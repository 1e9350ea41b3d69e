/*
 * Simulates playback on the unscaled clock without making a sound. Loading a clip stores its
 * length, starting a voice turns that length into an end time, and asking whether it plays
 * compares the end with the present. Starts and refusals go into one log in call order. A clip has
 * to be loaded before it is started: an unknown length counts as zero, so a voice that does not
 * loop ends at once.
 */
#include "engine/audio/AudioRecorder.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Headless, compressed clips are not decoded; they count as this long.
constexpr double kNominalLength = 1.0;

double wavLength(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return -1;
  SDL_FreeWAV(buffer);
  // For 16-bit stereo at 44100 Hz this is 176400, so 352800 bytes last 2 seconds.
  double bytesPerSecond = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  return bytesPerSecond > 0 ? length / bytesPerSecond : -1;
}

}  // namespace

double AudioRecorder::load(const std::string& clip, const std::filesystem::path& file) {
  if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  double len = ext == ".wav" ? wavLength(file) : kNominalLength;
  if (len < 0) Log::warning("sound '" + clip + "' cannot be read: " + SDL_GetError());
  // A failed length of -1 is stored too, so the next load returns it without reading the file or
  // warning again.
  lengths_[clip] = len;
  return len;
}

int AudioRecorder::start(const std::string& clip, const VoiceSettings& settings) {
  int id = nextVoice_++;
  double now = Time::unscaledTimeAsDouble();
  // Ended voices are dropped only here, so volumeOf still answers for one until the next start.
  std::erase_if(voices_, [&](const auto& v) { return v.second.stopped || (!v.second.loop && now >= v.second.end); });
  double len = lengths_.count(clip) ? lengths_[clip] : 0;
  // The floor keeps the division below finite; a 2 second clip at pitch 0.5 ends after 4 seconds.
  float pitch = settings.pitch > 0.01f ? settings.pitch : 0.01f;
  voices_[id] = {now + len / pitch, settings.loop, false, settings.volume};
  entries_.push_back({clip, now, Time::frameCount(), settings, false, id});
  return id;
}

void AudioRecorder::stop(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

bool AudioRecorder::playing(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return false;
  // The microsecond of tolerance lets a voice end on the intended frame despite rounding in the
  // clock.
  return it->second.loop || Time::unscaledTimeAsDouble() + 1e-6 < it->second.end;
}

void AudioRecorder::setVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float AudioRecorder::volumeOf(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

void AudioRecorder::refused(const std::string& clip, const VoiceSettings& settings) {
  entries_.push_back({clip, Time::unscaledTimeAsDouble(), Time::frameCount(), settings, true, 0});
}

std::vector<AudioRecorder::Entry> AudioRecorder::played(const std::string& clip) const {
  std::vector<Entry> out;
  for (auto& e : entries_)
    if (e.clip == clip && !e.refused) out.push_back(e);
  return out;
}

}  // namespace engine
