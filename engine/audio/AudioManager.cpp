/*
 * Plays sound effects and one looping music track through a backend, with limits on how many
 * effects of a group sound at once. Requests become voices that start at once or wait for their
 * delay; update starts the due ones, drops the finished ones and moves the music fades. Replaced
 * music lives on in a fading list, so two tracks can overlap. Timing uses unscaled time, so delays
 * and fades ignore the game's time scale. The newest manager is current and must be destroyed
 * before the one it replaced.
 */
#include "engine/audio/AudioManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
AudioManager* gAudio = nullptr;
// Absorbs rounding when the current time is compared with a sum of a start time and a length.
constexpr double kSlack = 1e-6;
const std::vector<std::string> kClipExtensions = {".wav", ".ogg"};
}  // namespace

// A null backend falls back to the recorder, so backend_ is set for the manager's whole life.
AudioManager::AudioManager(Runtime& runtime, std::unique_ptr<AudioBackend> backend)
    : runtime_(runtime), backend_(backend ? std::move(backend) : std::make_unique<AudioRecorder>()), previous_(gAudio) {
  gAudio = this;
  hook_ = runtime_.addHook(Phase::Events, [this] { update(); });
  // The cached lengths also mark clips as loaded. They must go together with the freed clips, or
  // ensureClip would skip loading a clip the backend no longer has.
  unloader_ = Resources::addUnloader([this] {
    backend_->freeUnused();
    clipLength_.clear();
  });
  loadGroups();
}

// The hook and the unloader capture this, so they go first. Voices are stopped while the backend
// still exists, and no end callbacks run.
AudioManager::~AudioManager() {
  Resources::removeUnloader(unloader_);
  runtime_.removeHook(hook_);
  for (auto& v : voices_)
    if (v.backendVoice) backend_->stop(v.backendVoice);
  voices_.clear();
  // A zero fade stops the track now; a longer one would need update, which no longer runs.
  stopMusic(0);
  for (auto& t : fadingOut_) backend_->stop(t.voice);
  fadingOut_.clear();
  backend_.reset();
  gAudio = previous_;
}

AudioManager& AudioManager::current() { return *gAudio; }
AudioManager* AudioManager::currentOrNull() { return gAudio; }

AudioRecorder* AudioManager::recorder() const { return dynamic_cast<AudioRecorder*>(backend_.get()); }

void AudioManager::loadGroups() {
  auto text = Resources::tryLoadText("sounds/SoundGroups");
  if (!text) return;
  // Parsing without exceptions turns bad text into a discarded value, which is tested next.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::error("sounds/SoundGroups is not a JSON object; effects keep their own names as cap ids");
    return;
  }
  if (auto d = j.find("defaultCap"); d != j.end() && d->is_number_integer()) defaultCap_ = std::max(1, d->get<int>());
  auto groups = j.find("groups");
  if (groups == j.end() || !groups->is_object()) return;
  // Entries of the wrong type are skipped one by one. A clip listed in several groups belongs to
  // the last one read.
  for (auto& [name, g] : groups->items()) {
    if (!g.is_object()) continue;
    if (auto c = g.find("cap"); c != g.end() && c->is_number_integer()) setCap(name, c->get<int>());
    if (auto clips = g.find("clips"); clips != g.end() && clips->is_array())
      for (auto& clip : *clips)
        if (clip.is_string()) groups_[clip.get<std::string>()] = name;
  }
}

// A failure is cached as a negative length, so a missing clip is not searched for again until the
// unloader clears the cache.
bool AudioManager::ensureClip(const std::string& clip) {
  auto it = clipLength_.find(clip);
  if (it == clipLength_.end()) {
    double len = -1;
    if (auto file = Resources::findFile("sounds/" + clip, kClipExtensions))
      len = backend_->load(clip, *file);
    else
      Log::once("sound-missing:" + clip, LogLevel::Warning, "sound not found: 'sounds/" + clip + "'");
    it = clipLength_.emplace(clip, len).first;
  }
  return it->second >= 0;
}

bool AudioManager::hasClip(const std::string& clip) { return ensureClip(clip); }

// Sounds still waiting for their delay have no backend voice and do not count towards the cap.
int AudioManager::sounding(const std::string& capId) const {
  int n = 0;
  for (auto& v : voices_)
    if (v.capId == capId && v.backendVoice && backend_->playing(v.backendVoice)) ++n;
  return n;
}

bool AudioManager::startVoice(Voice& v) {
  VoiceSettings s;
  s.loop = v.options.loop;
  s.pitch = v.options.pitch;
  s.volume = std::clamp(v.options.volume, 0.0f, 1.0f) * effectsVolume_;
  s.group = v.capId;
  s.delay = v.options.delay;
  // With a cap of 2 and two voices sounding, a third is refused and the running ones go on. An
  // empty cap id means no limit.
  if (!v.capId.empty() && sounding(v.capId) >= cap(v.capId)) {
    backend_->refused(v.clip, s);
    return false;
  }
  v.backendVoice = backend_->start(v.clip, s);
  return v.backendVoice != 0;
}

SoundHandle AudioManager::request(const std::string& clip, SoundOptions options, const std::string& capId) {
  if (!ensureClip(clip)) return {};
  Voice v;
  v.id = nextId_++;
  v.clip = clip;
  v.capId = capId;
  // Computed before options is moved from.
  v.startAt = Time::unscaledTimeAsDouble() + std::max(0.0f, options.delay);
  v.options = std::move(options);
  // An undelayed sound that cannot start yields an empty handle. A delayed one gets its handle now
  // and meets the cap only when it is due.
  if (v.options.delay <= 0 && !startVoice(v)) return {};
  voices_.push_back(std::move(v));
  return SoundHandle(voices_.back().id);
}

SoundHandle AudioManager::play(const std::string& clip, SoundOptions options) {
  return request(clip, std::move(options), "");
}

SoundHandle AudioManager::playCapped(const std::string& clip, const std::string& capId, SoundOptions options) {
  return request(clip, std::move(options), capId.empty() ? groupOf(clip) : capId);
}

// The pointer is valid only until voices_ next grows or shrinks.
AudioManager::Voice* AudioManager::find(uint64_t id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const AudioManager::Voice* AudioManager::find(uint64_t id) const {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

// A sound still waiting for its delay counts as playing.
bool AudioManager::isPlaying(const SoundHandle& h) const {
  const Voice* v = find(h.id());
  return v && (!v->backendVoice || backend_->playing(v->backendVoice));
}

// Erasing the voice here means update never sees it end, so its onEnd is not called.
void AudioManager::stop(const SoundHandle& h) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == h.id(); });
  if (it == voices_.end()) return;
  if (it->backendVoice) backend_->stop(it->backendVoice);
  voices_.erase(it);
}

void AudioManager::setVolume(const SoundHandle& h, float volume) {
  Voice* v = find(h.id());
  if (!v) return;
  // Kept unclamped and without the effects volume, so a waiting sound starts with it and
  // setEffectsVolume can work from it later.
  v->options.volume = volume;
  if (v->backendVoice) backend_->setVolume(v->backendVoice, std::clamp(volume, 0.0f, 1.0f) * effectsVolume_);
}

// Covers effects only, waiting ones included; music plays on.
void AudioManager::stopAll() {
  for (auto& v : voices_)
    if (v.backendVoice) backend_->stop(v.backendVoice);
  voices_.clear();
}

void AudioManager::setCap(const std::string& capId, int maxAtOnce) { caps_[capId] = std::max(1, maxAtOnce); }

int AudioManager::cap(const std::string& capId) const {
  auto it = caps_.find(capId);
  return it == caps_.end() ? defaultCap_ : it->second;
}

void AudioManager::setGroup(const std::string& clip, const std::string& group) { groups_[clip] = group; }

// A clip without a group is its own group, so playCapped then limits it against itself.
std::string AudioManager::groupOf(const std::string& clip) const {
  auto it = groups_.find(clip);
  return it == groups_.end() ? clip : it->second;
}

void AudioManager::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // Recomputed from each voice's own volume, so repeated changes do not add up: 0.5 at an effects
  // volume of 0.8 gives 0.4.
  for (auto& v : voices_)
    if (v.backendVoice) backend_->setVolume(v.backendVoice, std::clamp(v.options.volume, 0.0f, 1.0f) * effectsVolume_);
}

void AudioManager::playMusic(const std::string& clip, float volume, float crossFade) {
  double now = Time::unscaledTimeAsDouble();
  // Asking for the track already playing adjusts its volume without restarting it.
  if (clip == music_.clip && music_.voice && backend_->playing(music_.voice)) {
    setMusicVolume(volume);
    return;
  }
  // The old track goes even if the new clip turns out not to load.
  stopMusic(crossFade);
  if (!ensureClip(clip)) return;
  VoiceSettings s;
  s.loop = true;
  s.music = true;
  // With a cross-fade the voice starts silent and update raises it; the wanted volume is kept
  // apart in the track.
  s.volume = crossFade > 0 ? 0 : std::clamp(volume, 0.0f, 1.0f);
  Track t;
  t.clip = clip;
  t.volume = std::clamp(volume, 0.0f, 1.0f);
  t.from = crossFade > 0 ? 0 : 1;
  t.to = 1;
  t.fadeStart = now;
  t.fadeLength = std::max(0.0f, crossFade);
  t.voice = backend_->start(clip, s);
  if (!t.voice) return;
  music_ = t;
}

void AudioManager::stopMusic(float fadeOut) {
  if (!music_.voice) {
    music_ = {};
    return;
  }
  if (fadeOut > 0) {
    double now = Time::unscaledTimeAsDouble();
    Track t = music_;
    // Must be read before the fade fields below are overwritten. A track halfway through fading in
    // leaves from 0.5, without a jump.
    t.from = gainAt(t, now);
    t.to = 0;
    t.fadeStart = now;
    t.fadeLength = fadeOut;
    t.stopAtEnd = true;
    fadingOut_.push_back(t);
  } else {
    backend_->stop(music_.voice);
  }
  music_ = {};
}

// Volume and fade gain are separate factors, so a fade in progress carries on at the new volume.
void AudioManager::setMusicVolume(float volume) {
  music_.volume = std::clamp(volume, 0.0f, 1.0f);
  if (music_.voice) stepFade(music_, Time::unscaledTimeAsDouble());
}

// Half a second into a two-second fade from 0 to 1 the gain is 0.25. A zero length gives the end
// value at once.
float AudioManager::gainAt(const Track& t, double now) {
  double p = t.fadeLength > 0 ? std::clamp((now - t.fadeStart) / t.fadeLength, 0.0, 1.0) : 1.0;
  return static_cast<float>(t.from + (t.to - t.from) * p);
}

void AudioManager::stepFade(Track& t, double now) {
  backend_->setVolume(t.voice, t.volume * gainAt(t, now));
  if (t.stopAtEnd && now >= t.fadeStart + t.fadeLength - kSlack) {
    backend_->stop(t.voice);
    // Zero marks the track for update to remove from the fading list.
    t.voice = 0;
  }
}

void AudioManager::update() {
  double now = Time::unscaledTimeAsDouble();
  // End callbacks are collected and run last, because they may play or stop sounds and so change
  // voices_ during the loop.
  std::vector<std::function<void()>> ended;
  for (size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    bool keep = true;
    // A due sound gets a single try: if its clip is gone or the cap is full, it is dropped without
    // its onEnd.
    if (!v.backendVoice) {
      // A scene unload may have freed the clip while the sound waited.
      if (v.startAt <= now + kSlack) keep = ensureClip(v.clip) && startVoice(v);
    } else if (!backend_->playing(v.backendVoice)) {
      if (v.options.onEnd) ended.push_back(std::move(v.options.onEnd));
      keep = false;
    }
    // Erasing shifts the next voice into slot i, so the index moves on only when the voice is
    // kept.
    if (keep)
      ++i;
    else
      voices_.erase(voices_.begin() + static_cast<long>(i));
  }
  if (music_.voice && music_.fadeLength > 0) stepFade(music_, now);
  for (auto& t : fadingOut_) stepFade(t, now);
  std::erase_if(fadingOut_, [](const Track& t) { return t.voice == 0; });
  for (auto& fn : ended) fn();
}

}  // namespace engine
