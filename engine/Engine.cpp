#include "engine/Engine.h"

#include <chrono>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationComponents.h"
#include "engine/anim/EffectComponents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/pool/PoolComponents.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/store/DataFolder.h"

namespace engine {

namespace {
// Progress is written soon after it changes, not only at quit, so a crash loses at most this much.
constexpr double kFlushInterval = 2.0;
}

Engine::Engine(const EngineOptions& options) : dataDir_(DataFolder::resolve(options.dataDir)) {
  DataFolder::ensure(dataDir_);
  Application::setPersistentDataPath(dataDir_);
  Application::setHeadless(options.headless);
  Device::forgetUniqueId();
  Log::resetOnce();
  uint32_t seed = options.seed ? *options.seed
                               : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::seed(seed);
  if (!options.assetRoots.empty()) Resources::setRoots(options.assetRoots);
  runtime_.setTargetFrameRate(options.targetFrameRate);

  // Input first: everything later in the frame sees this frame's presses.
  Input::reset();
  runtime_.addHook(Phase::Events, [] { Input::beginFrame(); });
  Sprites::clear();
  renderer_ = std::make_unique<Renderer>(runtime_);
  renderer_->setDrawEnabled(options.drawEveryFrame);
  // After input (its events hook reads this frame's pointers), before anything that makes templates.
  ui_ = std::make_unique<UiModule>(runtime_);
  scenes_ = std::make_unique<SceneManager>(runtime_);
  http_ = std::make_unique<HttpClient>();
  runtime_.addHook(Phase::Events, [this] { http_->poll(); });
  // The kits' clock runs before the bus delivers, so what a kit answers at a frame's start arrives in it.
  registerKitComponents();
  kits_ = std::make_unique<Kits>(runtime_, dataDir_);
  bus_ = std::make_unique<MessageBus>(runtime_);
  prefs_ = std::make_unique<PreferenceStore>(dataDir_ / "prefs.json");
  securePrefs_ = std::make_unique<EncryptedStore>(dataDir_ / "secure.dat", dataDir_ / "secure.key");
  tweens_ = std::make_unique<TweenManager>(runtime_);
  registerAnimationComponents();
  registerEffectComponents();
  AnimationClip::clearCache();  // asset roots may differ from the last engine's
  AnimatorController::clearCache();
  registerPoolComponents();
  pools_ = std::make_unique<PoolRegistry>();
  pools_->setFactory([](const std::string& name, GameObject* parent) { return Templates::instantiate(name, parent); });
  // Headless runs never open the sound device; a window without one plays silently too.
  std::unique_ptr<AudioBackend> sound;
  if (!options.headless) sound = MixerBackend::open();
  if (!sound) sound = std::make_unique<AudioRecorder>();
  audio_ = std::make_unique<AudioManager>(runtime_, std::move(sound));

  runtime_.addHook(Phase::Destroy, [this] {
    if (Time::unscaledTimeAsDouble() - lastFlush_ >= kFlushInterval) flushStores();
  });
  runtime_.addAppListener([this](Runtime::AppEvent e) {
    if (e == Runtime::AppEvent::Pause || e == Runtime::AppEvent::FocusLost || e == Runtime::AppEvent::Quit)
      flushStores();
  });
}

Engine::~Engine() {
  runtime_.notifyQuit();
  runtime_.world().clear();
  flushStores();
  audio_.reset();
  pools_.reset();
  tweens_.reset();
  securePrefs_.reset();
  prefs_.reset();
  bus_.reset();
  kits_.reset();
  http_.reset();
  scenes_.reset();
  ui_.reset();
  renderer_.reset();
  Input::reset();
}

void Engine::flushStores() {
  lastFlush_ = Time::unscaledTimeAsDouble();
  if (prefs_) prefs_->saveIfDirty();
  if (securePrefs_) securePrefs_->saveIfDirty();
}

}  // namespace engine
