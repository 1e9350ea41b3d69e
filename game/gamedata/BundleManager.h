#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gamedata/AssetBundle.h"
#include "game/gamedata/AssetBundleManifest.h"

namespace game {

class UIDownloadEpisode;

// Fetches episode content from the content server into the bundle cache and keeps the loaded bundles.
// One instance, kept across scene changes. Nothing in the game starts it yet.
class BundleManager : public engine::Component {
 public:
  static inline engine::Ref<BundleManager> instance;
  static inline const std::string LocalManifestFileName = "Manifest_V_5_5.dat";
  static constexpr const char* ManifestAssetName = "AssetBundleManifest";

  std::array<std::string, 2> strURLList;  // per NetworkManager::URLList
  std::string pathToBundles;
  std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
  std::map<std::string, std::string> bundleVariants;
  std::shared_ptr<AssetBundleManifest> manifest;
  engine::Ref<UIDownloadEpisode> uiDownloadEpsiode;

  BundleManager();
  const char* typeName() const override { return "BundleManager"; }

  bool isReady() const { return manifest != nullptr; }
  const AssetBundleManifest* Manifest() const { return manifest.get(); }
  const std::string& GetBundleUrl() const { return pathToBundles; }
  bool IsBundleLoaded(const std::string& bundleName) const;
  void RegisterVariant(const std::string& bundleName, const std::string& variant);
  // Null when the bundle is not loaded or has no such asset.
  const std::string* GetAssetFromBundle(const std::string& bundleName, const std::string& assetName) const;
  void UnloadAssetBundle(const std::string& bundleName);
  std::string RemapVariantName(const std::string& bundleName) const;

  // Timed routines. LoadBundle and OnlyDownloadBundle run on this object; their handles are done at once
  // when there is nothing to do.
  engine::Routine LoadManifest();
  engine::RoutineHandle LoadBundle(const std::string& bundleName);
  engine::RoutineHandle OnlyDownloadBundle(const std::string& bundleName);
  // The manifest kept by the last successful download; false when there is none or it does not read.
  bool LoadManifestFromLocalFile();

 protected:
  void awake() override;
  void onDisable() override;

 private:
  engine::Routine LoadingRoutine(std::string bundleName);
  engine::Routine DownloadRoutine(std::string bundleName);
  // One bundle without its dependencies: from the cache or the server, then loaded unless onlyCache.
  engine::Routine Fetch(std::string bundleName, bool onlyCache);
  bool TakeManifest(const std::string& bytes, std::string& error);

  std::map<std::string, engine::RoutineHandle> loading_;
};

}  // namespace game
