/*
 * Loads the content server's manifest, then fetches bundles by it through the cache and holds the
 * loaded ones. LoadManifest has to succeed first, because LoadBundle and OnlyDownloadBundle return
 * an empty handle without a manifest. Both start a routine that runs Fetch for the dependencies in
 * load order and then for the bundle itself. Fetch failures reach only the log, so callers check
 * IsBundleLoaded once the handle is done.
 */
#include "game/gamedata/BundleManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/AtomicFile.h"
#include "game/foundation/IRVManager.h"
#include "game/gamedata/AssetBundles/Utility.h"
#include "game/gamedata/BundleCache.h"
#include "game/gamedata/BundleDownload.h"
#include "game/gamedata/LevelText.h"
#include "game/gamedata/NetworkManager.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/gamedata/ServerSettings.h"
#include "game/gamedata/UIDownloadEpisode.h"

namespace game {

BundleManager::BundleManager() : strURLList(ServerSettings::Load().ContentServerURLs) {}

void BundleManager::awake() {
  // A second instance removes itself, and the first stays the shared one.
  if (instance && instance.get() != this) {
    engine::destroy(gameObject());
    return;
  }
  instance = this;
  engine::dontDestroyOnLoad(gameObject());
}

void BundleManager::onDisable() {
  for (auto& [name, bundle] : bundles) bundle->Unload();
  bundles.clear();
}

bool BundleManager::IsBundleLoaded(const std::string& bundleName) const {
  return manifest && bundles.count(bundleName) > 0;
}

void BundleManager::RegisterVariant(const std::string& bundleName, const std::string& variant) {
  for (const auto& [name, registered] : bundleVariants)
    if (registered == bundleName) return;
  // A name registered before keeps its first variant.
  bundleVariants.emplace(bundleName, variant);
}

const std::string* BundleManager::GetAssetFromBundle(const std::string& bundleName,
                                                     const std::string& assetName) const {
  if (!IsBundleLoaded(bundleName)) return nullptr;
  return bundles.at(bundleName)->LoadAsset(assetName);
}

// Takes the dependencies down with the bundle; names that are not loaded are passed over. Without
// a manifest only the bundle itself is unloaded.
void BundleManager::UnloadAssetBundle(const std::string& bundleName) {
  std::vector<std::string> names = manifest ? manifest->GetAllDependencies(bundleName) : std::vector<std::string>();
  names.push_back(bundleName);
  for (const auto& name : names) {
    auto it = bundles.find(name);
    if (it == bundles.end()) continue;
    it->second->Unload();
    bundles.erase(it);
  }
}

// Swaps the part after the first dot for the registered variant. With "ui" registered as "hd",
// "ui.sd" becomes "ui.hd" if the manifest lists that name and otherwise stays "ui.sd".
std::string BundleManager::RemapVariantName(const std::string& bundleName) const {
  const std::string first = LevelText::Split(bundleName, '.').front();
  auto variant = bundleVariants.find(first);
  if (variant == bundleVariants.end() || !manifest) return bundleName;
  const std::string remapped = first + "." + variant->second;
  return manifest->Contains(remapped) ? remapped : bundleName;
}

engine::Routine BundleManager::LoadManifest() {
  const NetworkManager* network = NetworkManager::Instance();
  // The enum value is the array index, unchecked, so it must stay within the two entries.
  pathToBundles = strURLList[static_cast<size_t>(network->ConnectURL)];
  if (network->ConnectURL == NetworkManager::URLList::Release) {
    std::string host;
    ServerDataTable::Instance()->SetOptionValue("RESOURCE_HOST_M", host);
    // The release address can be replaced by a table option; an empty option keeps the listed
    // address.
    if (!host.empty()) pathToBundles = host;
  }
  const std::string platform = AssetBundles::Utility::GetPlatformName();
  // No separator is added before the platform, so the base address must end in "/". On a Mac build
  // the folder is "OSX_V_5_5/", and the manifest is the file "OSX_V_5_5" inside it.
  pathToBundles += platform + "/";
  bundles.clear();
  // Variants are dropped here, so they have to be registered after this point.
  bundleVariants.clear();

  if (IRVManager::CurrentNetStatus() == IRVManager::NetStatus::Offline) {
    LoadManifestFromLocalFile();
    co_return;
  }
  auto download = BundleDownload::Get(pathToBundles + platform);
  while (!download->isDone) co_await engine::nextFrame();
  if (!download->error.empty()) {
    engine::Log::warning("BundleManager: no manifest from " + pathToBundles + ": " + download->error);
    co_return;
  }
  std::string error;
  // The file is kept only after it has been read successfully, so a broken download cannot replace
  // a good local copy. On failure the manifest already in memory stays in use.
  if (!TakeManifest(download->bytes, error)) {
    engine::Log::error("BundleManager: the downloaded manifest does not read: " + error);
    co_return;
  }
  // Kept for runs without a network; a failed write only loses that.
  engine::AtomicFile::write(engine::Application::persistentDataPath() / LocalManifestFileName, download->bytes, 0644);
  co_await engine::nextFrame();
}

bool BundleManager::LoadManifestFromLocalFile() {
  auto bytes = engine::AtomicFile::read(engine::Application::persistentDataPath() / LocalManifestFileName);
  if (!bytes) return false;
  std::string error;
  if (TakeManifest(*bytes, error)) return true;
  engine::Log::error("BundleManager: the kept manifest does not read: " + error);
  return false;
}

// Takes a bundle that carries the manifest text as an asset, the form used both by the server and
// by the local file. The current manifest is replaced only when the new one reads in full.
bool BundleManager::TakeManifest(const std::string& bytes, std::string& error) {
  auto bundle = AssetBundle::LoadFromMemory(bytes, error);
  const std::string* text = bundle ? bundle->LoadAsset(ManifestAssetName) : nullptr;
  if (bundle && !text) error = std::string("the bundle has no ") + ManifestAssetName;
  auto read = text ? AssetBundleManifest::FromText(*text, error) : nullptr;
  // Unloaded only after parsing, since the text pointer came from this bundle.
  if (bundle) bundle->Unload();
  if (!read) return false;
  manifest = std::move(read);
  return true;
}

engine::RoutineHandle BundleManager::LoadBundle(const std::string& bundleName) {
  if (!manifest || IsBundleLoaded(bundleName)) return {};
  auto running = loading_.find(bundleName);
  // A second request for a bundle still loading shares the first routine instead of fetching
  // twice.
  if (running != loading_.end() && running->second.running()) return running->second;
  auto handle = startRoutine(LoadingRoutine(bundleName));
  // If the routine ends within startRoutine, its own erase has already run, and storing the handle
  // would leave a stale entry.
  if (handle.running()) loading_[bundleName] = handle;
  return handle;
}

engine::RoutineHandle BundleManager::OnlyDownloadBundle(const std::string& bundleName) {
  if (!manifest) return {};
  const std::string name = RemapVariantName(bundleName);
  if (BundleCache::IsVersionCached(name, manifest->GetAssetBundleHash(name))) return {};
  return startRoutine(DownloadRoutine(bundleName));
}

// The name is taken by value because the routine outlives the caller's string. The dependency list
// is a copy too, so replacing the manifest during a wait does not disturb the loop.
engine::Routine BundleManager::LoadingRoutine(std::string bundleName) {
  for (const auto& dependency : manifest->GetAllDependencies(bundleName)) {
    if (!IsBundleLoaded(dependency)) {
      // Named, not a temporary: GCC 12 mishandles temporaries with destructors inside co_await.
      engine::Routine fetch = Fetch(dependency, false);
      co_await std::move(fetch);
    }
    // Counts dependencies that were already loaded as well, so the index advances once for each.
    if (auto* view = uiDownloadEpsiode.get()) ++view->currentDownloadBundleIndex;
  }
  engine::Routine fetch = Fetch(bundleName, false);
  co_await std::move(fetch);
  loading_.erase(bundleName);
}

engine::Routine BundleManager::DownloadRoutine(std::string bundleName) {
  for (const auto& dependency : manifest->GetAllDependencies(bundleName)) {
    engine::Routine fetch = Fetch(dependency, true);
    co_await std::move(fetch);
  }
  engine::Routine fetch = Fetch(bundleName, true);
  co_await std::move(fetch);
}

engine::Routine BundleManager::Fetch(std::string bundleName, bool onlyCache) {
  if (!manifest) co_return;
  const std::string name = RemapVariantName(bundleName);
  // A name the manifest does not list has an empty hash: the cache never returns it, and Store
  // refuses its download.
  const std::string hash = manifest->GetAssetBundleHash(name);
  std::optional<std::string> bytes = BundleCache::Load(name, hash);
  if (!bytes) {
    auto download = BundleDownload::Get(pathToBundles + name);
    while (!download->isDone) {
      // The view is looked up again each frame, because it may be gone after a wait.
      if (auto* view = uiDownloadEpsiode.get()) view->SetProgress(download->progress);
      co_await engine::nextFrame();
    }
    if (auto* view = uiDownloadEpsiode.get()) view->SetProgress(download->progress);
    if (!download->error.empty()) {
      engine::Log::warning("BundleManager: could not download " + name + ": " + download->error);
      co_return;
    }
    // Store checks the hash, so bytes that fail it are never parsed as a bundle.
    if (!BundleCache::Store(name, hash, download->bytes)) co_return;
    bytes = std::move(download->bytes);
  }
  if (onlyCache) co_return;
  std::string error;
  auto bundle = AssetBundle::LoadFromMemory(*bytes, error);
  if (!bundle) {
    engine::Log::error("BundleManager: " + name + " is not a bundle: " + error);
    co_return;
  }
  // Stored under the requested name, not the variant's, so callers look it up by the name they
  // asked for.
  bundles[bundleName] = std::move(bundle);
}

}  // namespace game
