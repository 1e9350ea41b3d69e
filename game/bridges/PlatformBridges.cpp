/*
 * Reads the deployment settings and builds the long-lived bridge objects from them. Settings reach
 * a bridge in two ways: static fields are assigned before its object is made, and instance fields
 * are filled by the lambda given to make(). Either way they are in place when the component's
 * awake() runs. The advertisement facade comes last, and its instance doubles as the sign that
 * everything has been made.
 */
#include "game/bridges/PlatformBridges.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/bridges/AnyThinkManager.h"
#include "game/bridges/AppsFlyerTrackerCallbacks.h"
#include "game/bridges/AppsflyerMgr.h"
#include "game/bridges/DeploymentSettings.h"
#include "game/bridges/FacebookManager.h"
#include "game/bridges/LogReporterToParse.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/bridges/PlurionManager.h"
#include "game/bridges/TapResearchManager.h"
#include "game/bridges/TapjoyManager.h"
#include "game/bridges/WechatManager.h"

namespace game {

namespace {
// A root object that survives scene changes, its component's fields set before its hooks run.
template <class T, class Fill>
T* make(const char* name, Fill fill) {
  auto& world = engine::World::current();
  // The batch holds the hooks back until endBatch(). Without it awake() would run inside
  // addComponent, before fill: OrvanAdManager, for one, would hand an empty key to
  // AppsflyerMgr::Initialize.
  world.beginBatch();
  auto* go = engine::GameObject::create(name);
  world.dontDestroyOnLoad(go);
  T* c = go->addComponent<T>();
  fill(*c);
  world.endBatch();
  return c;
}
}  // namespace

void PlatformBridges::Create() {
  // Set by OrvanAdManager::awake(), which has run by the time the last make() below returns.
  if (OrvanAdManager::instance) return;
  // Must come before the first Get, as every value below is read from what this loads.
  DeploymentSettings::Load(engine::Application::persistentDataPath());
  // These three are static and must precede make(): the reporter's awake() builds its headers and
  // address from them once and decides there whether to subscribe.
  LogReporterToParse::host = DeploymentSettings::Get("crashReport/host");
  LogReporterToParse::parseAppID = DeploymentSettings::Get("crashReport/appId");
  LogReporterToParse::parseAPIKey = DeploymentSettings::Get("crashReport/apiKey");
  make<LogReporterToParse>("LogReport", [](LogReporterToParse&) {});
  FacebookManager::graphHost = DeploymentSettings::Get("facebook/graphHost");
  make<AppsFlyerTrackerCallbacks>(AppsflyerMgr::kReceiverName, [](AppsFlyerTrackerCallbacks&) {});
  make<PlurionManager>(PlurionManager::kObjectName, [](PlurionManager&) {});
  // The keys here belong to the instance, so they can be set only once the component exists,
  // inside the batch.
  make<AnyThinkManager>(AnyThinkManager::kObjectName, [](AnyThinkManager& a) {
    a.appID = DeploymentSettings::Get("anyThink/appId");
    a.appKey = DeploymentSettings::Get("anyThink/appKey");
    a.splashKey = DeploymentSettings::Get("anyThink/splashKey");
    a.rewardKey = DeploymentSettings::Get("anyThink/rewardKey");
    a.interstitialKey = DeploymentSettings::Get("anyThink/interstitialKey");
    a.bannerKey = DeploymentSettings::Get("anyThink/bannerKey");
    a.nativeKey = DeploymentSettings::Get("anyThink/nativeKey");
  });
  WechatManager::appid = DeploymentSettings::Get("wechat/appId");
  WechatManager::secret = DeploymentSettings::Get("wechat/secret");
  WechatManager::oauthHost = DeploymentSettings::Get("wechat/oauthHost");
  WechatManager::openPublicUrlString = DeploymentSettings::Get("wechat/publicPage");
  make<WechatManager>(WechatManager::kObjectName, [](WechatManager&) {});
  // The walls stand ready; nothing shows their buttons yet.
  TapResearchManager::Android_TapResearchAPIToken = DeploymentSettings::Get("tapResearch/apiToken");
  TapResearchManager::Android_PlacementIdentifier = DeploymentSettings::Get("tapResearch/placementId");
  make<TapResearchManager>(TapResearchManager::kObjectName, [](TapResearchManager&) {});
  make<TapjoyManager>(TapjoyManager::kObjectName, [](TapjoyManager&) {});
  // Made after the attribution receiver and the network bridges, so those objects already exist
  // when its awake() initialises attribution.
  make<OrvanAdManager>("OrvanAdManager",
                       [](OrvanAdManager& o) { o.Appsflyer_key = DeploymentSettings::Get("attribution/devKey"); });
}

}  // namespace game
