/*
 * Plays clips as SDL_mixer chunks held in memory. Loading decodes a file once and keeps the chunk;
 * starting picks the chunk for the pitch, puts it on a mixer channel and notes a fresh voice
 * number for that channel. Later calls find the channel again through that number, so a number
 * whose channel has been reused matches nothing. Chunks belong to the clip table and must outlive
 * their playback, which decides the order of teardown and which clips may be freed.
 */
#include "engine/audio/MixerBackend.h"

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixerChannels = 32;
constexpr int kMusicChannels = 2;  // two tracks may overlap while they cross-fade

// Rounding to hundredths lets close pitches share one copy: 1.254 and 1.25 both give 125.
int pitchKey(float pitch) { return static_cast<int>(std::lround(pitch * 100)); }

}  // namespace

void MixerBackend::ChunkDeleter::operator()(Mix_Chunk* c) const {
  if (c) Mix_FreeChunk(c);
}

namespace {
// Opening audio on a machine without any sound server or card makes the sound library print a page of
// errors; look first, and stay quiet when a driver is chosen explicitly.
bool soundDevicePresent() {
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
  // With an error code, exists() returns false on a failed lookup instead of throwing.
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
    std::filesystem::path dir(run);
    if (std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec))
      return true;
  }
  return std::getenv("PULSE_SERVER") != nullptr;
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open() {
  if (!soundDevicePresent()) {
    Log::info("no sound device found; playing silently");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("no sound: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    Log::warning(std::string("no sound: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int freq = kFrequency, channels = kChannels;
  Uint16 format = AUDIO_S16SYS;
  // The device may run at another rate or channel count than requested; clip lengths and
  // resampling need the actual values.
  Mix_QuerySpec(&freq, &format, &channels);
  Mix_AllocateChannels(kMixerChannels);
  // Reserved channels 0 and 1 are passed over when the mixer picks a free channel, so effects
  // share the other 30 and cannot take a music channel.
  Mix_ReserveChannels(kMusicChannels);
  return std::unique_ptr<MixerBackend>(new MixerBackend(freq, channels));
}

MixerBackend::MixerBackend(int frequency, int channels)
    : frequency_(frequency),
      outChannels_(channels),
      channelVoice_(kMixerChannels, 0),
      channelClip_(kMixerChannels) {}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  // Chunks are freed while the mixer is still open; left to the member destructors, they would go
  // only after Mix_CloseAudio.
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerBackend::load(const std::string& clip, const std::filesystem::path& file) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) {
    Chunk c(Mix_LoadWAV(file.string().c_str()));
    if (!c) {
      Log::warning("sound '" + clip + "' cannot be read: " + Mix_GetError());
      return -1;
    }
    it = clips_.emplace(clip, Clip{std::move(c), {}}).first;
  }
  // Mix_LoadWAV converts to the device's format, so its rate applies here, not the file's. With 2
  // bytes per sample, 44100 Hz stereo gives 176400, and 88200 bytes last half a second.
  double bytesPerSecond = static_cast<double>(frequency_) * outChannels_ * 2;
  return it->second.base->alen / bytesPerSecond;
}

// Reads the source at steps of the pitch and blends the two nearest frames. At pitch 1.5, output
// frame 3 sits at 4.5 and is the mean of source frames 4 and 5. The source needs at least one
// frame, because frames - 1 is unsigned and would wrap.
MixerBackend::Chunk MixerBackend::resample(const Mix_Chunk& src, float pitch) const {
  const auto* in = reinterpret_cast<const Sint16*>(src.abuf);
  const size_t frames = src.alen / (sizeof(Sint16) * outChannels_);
  const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(frames / pitch));
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * outChannels_ * sizeof(Sint16)));
  if (!chunk || !out) {
    SDL_free(chunk);
    SDL_free(out);
    return nullptr;
  }
  for (size_t i = 0; i < outFrames; ++i) {
    double pos = i * static_cast<double>(pitch);
    size_t a = std::min(static_cast<size_t>(pos), frames - 1);
    size_t b = std::min(a + 1, frames - 1);
    double f = pos - static_cast<double>(a);
    for (int ch = 0; ch < outChannels_; ++ch) {
      double v = in[a * outChannels_ + ch] * (1 - f) + in[b * outChannels_ + ch] * f;
      out[i * outChannels_ + ch] = static_cast<Sint16>(std::clamp(v, -32768.0, 32767.0));
    }
  }
  // This flag makes Mix_FreeChunk release the sample buffer along with the chunk, which is why
  // both come from SDL_malloc.
  chunk->allocated = 1;
  chunk->abuf = reinterpret_cast<Uint8*>(out);
  chunk->alen = static_cast<Uint32>(outFrames * outChannels_ * sizeof(Sint16));
  chunk->volume = MIX_MAX_VOLUME;
  return Chunk(chunk);
}

Mix_Chunk* MixerBackend::chunkFor(const std::string& clip, float pitch) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) return nullptr;
  // Clamping first bounds the keys to 10 through 400, and so the number of copies a clip can
  // collect.
  int key = pitchKey(std::clamp(pitch, 0.1f, 4.0f));
  if (key == 100 || it->second.base->alen == 0) return it->second.base.get();
  auto& made = it->second.pitched[key];
  if (!made) made = resample(*it->second.base, key / 100.0f);
  // When resampling fails the clip plays at its normal pitch; the empty entry stays, so the next
  // request tries again.
  return made ? made.get() : it->second.base.get();
}

int MixerBackend::start(const std::string& clip, const VoiceSettings& s) {
  Mix_Chunk* chunk = chunkFor(clip, s.pitch);
  if (!chunk) return 0;
  int want = -1;
  // Music alternates between channels 0 and 1, leaving the previous track to fade on the other. A
  // third track started during a cross-fade replaces the oldest one.
  if (s.music) {
    want = nextMusicChannel_;
    nextMusicChannel_ = (nextMusicChannel_ + 1) % kMusicChannels;
  }
  int ch = Mix_PlayChannel(want, chunk, s.loop ? -1 : 0);
  if (ch < 0) {
    Log::once("sound-channels", LogLevel::Warning, std::string("sound: no free mixer channel: ") + Mix_GetError());
    return 0;
  }
  // The mixer takes whole steps from 0 to 128, so a volume of 0.5 becomes 64.
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  int voice = nextVoice_++;
  channelVoice_[ch] = voice;
  channelClip_[ch] = clip;
  return voice;
}

int MixerBackend::channelOf(int voice) const {
  // Zero marks an idle channel, so searching for it would find one.
  if (voice <= 0) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerBackend::stop(int voice) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[ch] = 0;
}

bool MixerBackend::playing(int voice) const {
  int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerBackend::setVolume(int voice, float volume) {
  int ch = channelOf(voice);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Erases each clip, pitched copies included, that no channel is sounding. Channels keep their clip
// name after playback ends, hence the Mix_Playing check as well. A freed clip must be loaded again
// before start can play it.
void MixerBackend::freeUnused() {
  for (auto it = clips_.begin(); it != clips_.end();) {
    bool used = false;
    for (int ch = 0; ch < kMixerChannels && !used; ++ch)
      used = channelClip_[ch] == it->first && Mix_Playing(ch) != 0;
    it = used ? std::next(it) : clips_.erase(it);
  }
}

}  // namespace engine
