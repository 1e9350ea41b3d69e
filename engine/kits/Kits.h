#pragma once
#include <filesystem>
#include <memory>

namespace engine {

class AnyThinkKit;
class AttributionKit;
class KitSettings;
class KitTimers;
class PlurionController;
class TapResearchKit;
class TapjoyKit;
class WechatPlugin;
class Runtime;

// The desktop stand-ins of the phone kits, made with the engine and gone with it. Everything a kit
// tells the game travels through the message bus between frames.
class Kits {
 public:
  Kits(Runtime& runtime, const std::filesystem::path& dataDir);
  ~Kits();
  Kits(const Kits&) = delete;
  Kits& operator=(const Kits&) = delete;
  static Kits& current();
  static Kits* currentOrNull();

  KitSettings& settings() { return *settings_; }
  KitTimers& timers() { return *timers_; }
  PlurionController& plurion() { return *plurion_; }
  AnyThinkKit& anyThink() { return *anyThink_; }
  AttributionKit& attribution() { return *attribution_; }
  WechatPlugin& wechat() { return *wechat_; }
  TapjoyKit& tapjoy() { return *tapjoy_; }
  TapResearchKit& tapResearch() { return *tapResearch_; }

  // A full-screen advertisement takes the foreground from the game, as it would on a phone: the
  // game is told it is paused while one is up, and resumed when it closes (at the next frame's start).
  void coverWindow();
  void uncoverWindow();

 private:
  Runtime& runtime_;
  std::unique_ptr<KitTimers> timers_;
  std::unique_ptr<KitSettings> settings_;
  std::unique_ptr<PlurionController> plurion_;
  std::unique_ptr<AnyThinkKit> anyThink_;
  std::unique_ptr<AttributionKit> attribution_;
  std::unique_ptr<WechatPlugin> wechat_;
  std::unique_ptr<TapjoyKit> tapjoy_;
  std::unique_ptr<TapResearchKit> tapResearch_;
  Kits* previous_ = nullptr;
};

// Registers the stand-ins' own view components with the templates.
void registerKitComponents();

}  // namespace engine
