#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kits/Kits.h"
#include "engine/kits/MessageBus.h"
#include "engine/net/HttpClient.h"
#include "engine/pool/PoolRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"

namespace engine {

struct EngineOptions {
  bool headless = true;
  std::optional<uint32_t> seed;
  std::filesystem::path dataDir;  // empty: the user's data folder
  std::vector<std::filesystem::path> assetRoots;
  int targetFrameRate = 30;
  // False: only the frames a capture asks for are drawn (headless runs that nobody watches; the
  // logic is the same either way, so a captured frame shows what drawing every frame would).
  bool drawEveryFrame = true;
};

// Brings up the engine's services in order and takes them down in reverse.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Runtime& runtime() { return runtime_; }
  World& world() { return runtime_.world(); }
  SceneManager& scenes() { return *scenes_; }
  HttpClient& http() { return *http_; }
  MessageBus& bus() { return *bus_; }
  Kits& kits() { return *kits_; }
  PreferenceStore& prefs() { return *prefs_; }
  EncryptedStore& securePrefs() { return *securePrefs_; }
  TweenManager& tweens() { return *tweens_; }
  PoolRegistry& pools() { return *pools_; }
  AudioManager& audio() { return *audio_; }
  Renderer& renderer() { return *renderer_; }
  UiModule& ui() { return *ui_; }
  EventSystem& events() { return ui_->events(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void frame() { runtime_.frame(); }
  void run(uint64_t frames = 0) { runtime_.run(frames); }
  // Writes both stores if they changed.
  void flushStores();

 private:
  std::filesystem::path dataDir_;
  Runtime runtime_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<UiModule> ui_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<Kits> kits_;
  std::unique_ptr<MessageBus> bus_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<EncryptedStore> securePrefs_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PoolRegistry> pools_;
  std::unique_ptr<AudioManager> audio_;
  double lastFlush_ = 0;
};

}  // namespace engine
