// Episode tables, and the bundle loader with its download view run directly on a local bundle folder.
#include <gtest/gtest.h>

#include "DataTableTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gamedata/AssetBundles/Utility.h"
#include "game/gamedata/BundleCache.h"
#include "game/gamedata/BundleManager.h"
#include "game/gamedata/EnableEpisodeBlockType.h"
#include "game/gamedata/EnableEpisodeChip.h"
#include "game/gamedata/EnableEpisodeCollect.h"
#include "game/gamedata/LevelBallJSON.h"
#include "game/gamedata/NetworkManager.h"
#include "game/gamedata/UIDownloadEpisode.h"
#include "support/LogCapture.h"

using namespace game;

TEST(EpisodeTablesTest, ChipAndCollectKindsFromTheirEpisode) {
  struct ChipCase {
    ChipType type;
    int episode;
    bool enabled;
  };
  // An entry is enabled from its episode on, and for these kinds that is episode 0: episode 3
  // passes and -1 does not. Empty has no entry, so even episode 100 does not enable it.
  const ChipCase chips[] = {{ChipType::None, 0, true},
                            {ChipType::SimpleChip, 3, true},
                            {ChipType::NumberChocolate, 0, true},
                            {ChipType::RainbowBomb, -1, false},
                            {ChipType::Empty, 100, false}};
  for (const auto& c : chips)
    EXPECT_EQ(EnableEpisodeChip::IsEnable(c.type, c.episode), c.enabled) << static_cast<int>(c.type);
  // The size is checked as well, so a kind added to the table has to be counted here too.
  EXPECT_EQ(EnableEpisodeChip::dictEnableEpisode().size(), 15u);

  struct CollectCase {
    CollectBlockType type;
    int episode;
    bool enabled;
  };
  // Null has an entry like a real kind and is enabled from 0. Max has none and stays off at
  // episode 1000.
  const CollectCase collects[] = {{CollectBlockType::Jelly, 0, true},
                                  {CollectBlockType::Null, 0, true},
                                  {CollectBlockType::NumberChocolate, 9, true},
                                  {CollectBlockType::Max, 0, false},
                                  {CollectBlockType::Max, 1000, false}};
  for (const auto& c : collects)
    EXPECT_EQ(EnableEpisodeCollect::IsEnable(c.type, c.episode), c.enabled) << static_cast<int>(c.type);
  EXPECT_EQ(EnableEpisodeCollect::dictEnableEpisode().size(), 32u);
}

TEST(EpisodeTablesTest, BlockerTableAndItsAlwaysTrueAnswer) {
  const auto& table = EnableEpisodeBlockType::dictEnableEpisode();
  // The ids run from 0 to 75, which is 76 values. Three of them have no entry, so the table holds
  // 73.
  for (int t = 0; t <= 75; ++t) {
    const auto type = static_cast<IBlockType>(t);
    const bool absent = t == 20 || t == 37 || t == 38;
    // A missing entry ends the test at this point, because the lookup with at() below would throw
    // on it.
    ASSERT_EQ(table.count(type), absent ? 0u : 1u) << t;
    if (!absent) {
      // Ids 42 to 50, both ends included, have the episode 45001 and the others 0.
      EXPECT_EQ(table.at(type), t >= 42 && t <= 50 ? 45001 : 0) << t;
    }
    EXPECT_TRUE(EnableEpisodeBlockType::IsEnable(type, 1)) << t;
  }
  EXPECT_EQ(table.size(), 73u);
}

// Two values are stored per ball, so 20 normal balls give 40 entries and 3 bonus balls give 6. A
// negative count gives an empty list instead of a huge size.
TEST(EpisodeTablesTest, LevelBallRecordHoldsAPairPerBall) {
  const LevelBallJSON balls(20, 3);
  EXPECT_EQ(balls.normal.size(), 40u);
  EXPECT_EQ(balls.bonus.size(), 6u);
  EXPECT_TRUE(LevelBallJSON(-1, 0).normal.empty());
}

TEST(EpisodeTablesTest, PlatformFolderNames) {
  using P = AssetBundles::RuntimePlatform;
  // The name is the platform followed by a version suffix that is the same for all of them. An
  // unlisted platform has an empty first part and keeps just the suffix.
  const std::pair<P, const char*> cases[] = {{P::OSX, "OSX_V_5_5"},          {P::Windows, "Windows_V_5_5"},
                                             {P::IPhonePlayer, "iOS_V_5_5"}, {P::Android, "Android_V_5_5"},
                                             {P::WebGL, "WebGL_V_5_5"},      {P::Other, "_V_5_5"}};
  for (const auto& [platform, name] : cases) EXPECT_EQ(AssetBundles::Utility::GetPlatformName(platform), name);
}

namespace {

// A bundle in these tests is a JSON text that maps asset names to their contents under "assets".
std::string BundleText(const std::map<std::string, std::string>& assets) {
  return nlohmann::json{{"assets", assets}}.dump();
}

// A content server folder: bundles by name, and the platform's manifest bundle listing them.
class BundleFolder {
 public:
  // Writes the bundle, lists it and rewrites the manifest at once, so the folder is consistent
  // after each call. A bundle may name a dependency that is added later, which the cycle test
  // uses.
  void Add(const std::string& name, const std::map<std::string, std::string>& assets,
           const std::vector<std::string>& dependencies = {}) {
    // The text is built once and used for both the file and the hash. The loader compares the hash
    // with the bytes it receives, so the two must come from the same text.
    const std::string bytes = BundleText(assets);
    data_test::WriteFile(Platform() / name, bytes);
    list_[name] = {{"hash", BundleCache::Hash(bytes)}, {"dependencies", dependencies}};
    WriteManifest();
  }
  // Puts an entry into the manifest without writing a bundle for it, so a test can list a name,
  // hash or dependency that Add would not produce.
  void ListRaw(const std::string& name, const nlohmann::json& entry) {
    list_[name] = entry;
    WriteManifest();
  }
  std::filesystem::path Platform() const { return dir.path() / AssetBundles::Utility::GetPlatformName(); }
  // The address is a plain folder path with a closing slash, because the manager appends the
  // platform name directly to it.
  std::string Base() const { return dir.path().string() + "/"; }
  std::string ManifestBytes() const {
    return data_test::ReadFile(Platform() / AssetBundles::Utility::GetPlatformName());
  }

  testing_support::TempDir dir;

 private:
  // The manifest is itself a bundle. Its file has the same name as the platform folder it lies in,
  // and its one asset holds the bundle list as JSON text, so the list is JSON inside a JSON
  // string.
  void WriteManifest() {
    const std::string manifest = nlohmann::json{{"bundles", list_}}.dump();
    data_test::WriteFile(Platform() / AssetBundles::Utility::GetPlatformName(),
                         BundleText({{"AssetBundleManifest", manifest}}));
  }
  nlohmann::json list_ = nlohmann::json::object();
};

// Both forms of episode 2 depend on the bundle common, so loading either one also covers the
// handling of a dependency.
class BundleLoaderTest : public data_test::DataTableFixture {
 protected:
  void SetUp() override {
    DataTableFixture::SetUp();
    folder.Add("common", {{"palette", "warm"}});
    folder.Add("ep2.hd", {{"title", "Lollipop Lane HD"}}, {"common"});
    folder.Add("ep2.sd", {{"title", "Lollipop Lane"}}, {"common"});
  }

  BundleManager* MakeManager(const std::string& name = "BundleManager") {
    auto* go = engine::GameObject::create(name);
    auto* manager = go->addComponent<BundleManager>();
    // Both addresses point to the same folder, so it does not matter to most tests which
    // connection is selected.
    manager->strURLList = {folder.Base(), folder.Base()};
    return manager;
  }

  // Runs frames until the routine is done (or a limit that no test should reach).
  void RunUntilDone(const engine::RoutineHandle& handle) {
    for (int i = 0; i < 500 && handle.running(); ++i) frames(1);
    ASSERT_FALSE(handle.running());
  }

  // Returns a manager with the manifest loaded, which the bundle calls depend on. It uses an
  // expectation because a fatal assertion cannot stand in a function that returns a value.
  BundleManager* ReadyManager() {
    BundleManager* manager = MakeManager();
    RunUntilDone(manager->startRoutine(manager->LoadManifest()));
    EXPECT_TRUE(manager->isReady());
    return manager;
  }

  BundleFolder folder;
};

}  // namespace

TEST_F(BundleLoaderTest, ManifestFromTheContentFolderIsKeptLocally) {
  BundleManager* manager = ReadyManager();
  EXPECT_EQ(BundleManager::instance.get(), manager);
  EXPECT_EQ(manager->GetBundleUrl(), folder.Base() + AssetBundles::Utility::GetPlatformName() + "/");
  for (const char* name : {"common", "ep2.hd", "ep2.sd"}) EXPECT_TRUE(manager->Manifest()->Contains(name)) << name;
  EXPECT_FALSE(manager->Manifest()->Contains("ep3"));
  EXPECT_EQ(manager->Manifest()->GetAllDependencies("ep2.hd"), std::vector<std::string>{"common"});
  const auto kept = engine::Application::persistentDataPath() / BundleManager::LocalManifestFileName;
  // The kept copy is compared byte for byte with the manifest bundle in the content folder, so
  // what is stored is the file as it was received and not a text written anew.
  EXPECT_EQ(data_test::ReadFile(kept), folder.ManifestBytes());

  // A later run without the content folder reads the kept manifest.
  BundleManager* second = MakeManager("Second");
  // The new manager loads no manifest and is not ready; the first one must remain the shared
  // instance after the frame in which the second goes away.
  EXPECT_FALSE(second->isReady());
  frames(1);  // the second instance removes itself
  EXPECT_EQ(BundleManager::instance.get(), manager);
  // Dropping the manifest in memory forces the next call to rely on the local copy alone.
  manager->manifest.reset();
  EXPECT_TRUE(manager->LoadManifestFromLocalFile());
  EXPECT_TRUE(manager->isReady());
}

TEST_F(BundleLoaderTest, ReleaseHostOptionReplacesTheReleaseAddressOnly) {
  BundleFolder other;
  other.Add("solo", {{"a", "b"}});
  // The option has to be loaded before LoadManifest runs, since the address is chosen when the
  // manifest is fetched. The other folder lists just solo, which tells the two sources apart.
  const std::vector<PacketDataOption> options = {{"RESOURCE_HOST_M", other.Base()}};
  Tables().LoadTableSpecOption(&options);
  BundleManager* manager = MakeManager();
  RunUntilDone(manager->startRoutine(manager->LoadManifest()));
  EXPECT_TRUE(manager->Manifest()->Contains("solo"));

  // With the development connection selected the same option has no effect, and the manager goes
  // back to its own address list. The second load also shows that a new manifest replaces the old
  // one.
  NetworkManager::Instance()->ConnectURL = NetworkManager::URLList::Dev;
  RunUntilDone(manager->startRoutine(manager->LoadManifest()));
  EXPECT_TRUE(manager->Manifest()->Contains("ep2.hd"));
}

TEST_F(BundleLoaderTest, LoadingABundleLoadsItsDependenciesFirstAndCachesThem) {
  BundleManager* manager = ReadyManager();
  EXPECT_FALSE(manager->IsBundleLoaded("ep2.hd"));
  RunUntilDone(manager->LoadBundle("ep2.hd"));
  EXPECT_TRUE(manager->IsBundleLoaded("ep2.hd"));
  EXPECT_TRUE(manager->IsBundleLoaded("common"));
  EXPECT_FALSE(manager->IsBundleLoaded("ep2.sd"));
  // A fatal check comes first because the next line reads through the pointer. A missing asset and
  // a bundle that is not loaded both give null.
  ASSERT_NE(manager->GetAssetFromBundle("ep2.hd", "title"), nullptr);
  EXPECT_EQ(*manager->GetAssetFromBundle("ep2.hd", "title"), "Lollipop Lane HD");
  EXPECT_EQ(manager->GetAssetFromBundle("ep2.hd", "missing"), nullptr);
  EXPECT_EQ(manager->GetAssetFromBundle("ep2.sd", "title"), nullptr);
  EXPECT_FALSE(manager->LoadBundle("ep2.hd").valid());  // already loaded: nothing to run

  // Unloading forgets the bundle and its dependencies; the cache serves the next load without the server.
  manager->UnloadAssetBundle("ep2.hd");
  EXPECT_FALSE(manager->IsBundleLoaded("ep2.hd"));
  EXPECT_FALSE(manager->IsBundleLoaded("common"));
  // Both files are taken away from the content folder, so the second load can succeed only with
  // the bytes kept in the cache.
  std::filesystem::remove_all(folder.Platform() / "ep2.hd");
  std::filesystem::remove_all(folder.Platform() / "common");
  RunUntilDone(manager->LoadBundle("ep2.hd"));
  EXPECT_TRUE(manager->IsBundleLoaded("ep2.hd"));
}

// Downloading stores the bundle and its dependency in the cache but puts neither among the loaded
// bundles. Once both are cached, a second request has nothing to do and returns an invalid handle.
TEST_F(BundleLoaderTest, OnlyDownloadFillsTheCacheWithoutLoading) {
  BundleManager* manager = ReadyManager();
  RunUntilDone(manager->OnlyDownloadBundle("ep2.sd"));
  EXPECT_FALSE(manager->IsBundleLoaded("ep2.sd"));
  for (const char* name : {"ep2.sd", "common"})
    EXPECT_TRUE(BundleCache::IsVersionCached(name, manager->Manifest()->GetAssetBundleHash(name))) << name;
  EXPECT_FALSE(manager->OnlyDownloadBundle("ep2.sd").valid());
}

TEST_F(BundleLoaderTest, ABundleThatDoesNotMatchItsHashIsRefused) {
  BundleManager* manager = ReadyManager();
  // The file is changed behind the back of the manifest, which still lists the hash of the earlier
  // bytes.
  data_test::WriteFile(folder.Platform() / "ep2.sd", BundleText({{"title", "tampered"}}));
  testing_support::LogCapture warnings;
  RunUntilDone(manager->LoadBundle("ep2.sd"));
  EXPECT_FALSE(manager->IsBundleLoaded("ep2.sd"));
  // The refusal concerns just the one bundle. Its dependency had matching bytes and stays loaded,
  // while the refused bytes must not enter the cache, where a later load would pick them up.
  EXPECT_TRUE(manager->IsBundleLoaded("common"));
  EXPECT_FALSE(BundleCache::IsVersionCached("ep2.sd", manager->Manifest()->GetAssetBundleHash("ep2.sd")));
  EXPECT_TRUE(warnings.Contains("does not match its hash"));
}

TEST_F(BundleLoaderTest, ManifestsWithUnsafeOrBrokenEntriesAreRefused) {
  // A hash has 64 characters here. The letter a is a valid hexadecimal digit, so entries that use
  // this one are refused for their name or their dependencies and not for the hash.
  const std::string hash(64, 'a');
  // The five cases are a name that leads out of the folder, an absolute path, a hash of the wrong
  // form, a dependency that is not listed, and dependencies given as a text instead of a list.
  const std::pair<const char*, nlohmann::json> bad[] = {{"../escape", {{"hash", hash}}},
                                                        {"/abs", {{"hash", hash}}},
                                                        {"fine", {{"hash", "ABC"}}},
                                                        {"fine", {{"hash", hash}, {"dependencies", {"nowhere"}}}},
                                                        {"fine", {{"hash", hash}, {"dependencies", "common"}}}};
  for (const auto& [name, entry] : bad) {
    BundleFolder broken;
    broken.Add("common", {{"a", "b"}});
    broken.ListRaw(name, entry);
    BundleManager* manager = MakeManager();
    manager->strURLList = {broken.Base(), broken.Base()};
    testing_support::LogCapture warnings;
    RunUntilDone(manager->startRoutine(manager->LoadManifest()));
    EXPECT_FALSE(manager->isReady()) << name;
    EXPECT_TRUE(warnings.Contains("manifest")) << name;
    // The manager must be gone before the next pass, because a second one made while the first is
    // still the shared instance removes itself.
    engine::World::current().destroyImmediate(manager->gameObject());
  }
  // A refused manifest must not be kept either, or a later run would read it back from the local
  // file.
  EXPECT_FALSE(
      std::filesystem::exists(engine::Application::persistentDataPath() / BundleManager::LocalManifestFileName));
}

// Bundles a and b name each other. Collecting the dependencies has to visit each name once and
// leave out the bundle it started from, so a gives just b; otherwise the load would not finish
// within the frame limit.
TEST_F(BundleLoaderTest, DependencyCyclesEndTheLoad) {
  BundleFolder cyclic;
  cyclic.Add("a", {{"x", "1"}}, {"b"});
  cyclic.Add("b", {{"x", "2"}}, {"a"});
  BundleManager* manager = MakeManager();
  manager->strURLList = {cyclic.Base(), cyclic.Base()};
  RunUntilDone(manager->startRoutine(manager->LoadManifest()));
  EXPECT_EQ(manager->Manifest()->GetAllDependencies("a"), std::vector<std::string>{"b"});
  RunUntilDone(manager->LoadBundle("a"));
  EXPECT_TRUE(manager->IsBundleLoaded("a"));
  EXPECT_TRUE(manager->IsBundleLoaded("b"));
}

TEST_F(BundleLoaderTest, VariantsRemapToListedBundlesOnly) {
  BundleManager* manager = ReadyManager();
  EXPECT_EQ(manager->RemapVariantName("ep2.sd"), "ep2.sd");
  // From now on a request for ep2, with or without a variant ending, is turned into ep2.hd. Before
  // this call the name ep2.sd came back unchanged.
  manager->RegisterVariant("ep2", "hd");
  manager->RegisterVariant("ep2", "xx");  // a name keeps its first variant
  manager->RegisterVariant("hd", "sd");   // already a registered variant: not added
  EXPECT_EQ(manager->bundleVariants, (std::map<std::string, std::string>{{"ep2", "hd"}}));
  EXPECT_EQ(manager->RemapVariantName("ep2.sd"), "ep2.hd");
  EXPECT_EQ(manager->RemapVariantName("ep2"), "ep2.hd");
  manager->RegisterVariant("common", "hd");
  // The variant hd is registered for common, but the manifest has no such bundle, so the requested
  // name is kept instead of one that cannot be loaded.
  EXPECT_EQ(manager->RemapVariantName("common.sd"), "common.sd");  // "common.hd" is not listed

  RunUntilDone(manager->LoadBundle("ep2.sd"));
  // The lookup maps the name in the same way as the load did. The caller asks for ep2.sd both
  // times and gets the title of the HD bundle.
  EXPECT_EQ(*manager->GetAssetFromBundle("ep2.sd", "title"), "Lollipop Lane HD");
}

TEST_F(BundleLoaderTest, DisablingTheManagerUnloadsEveryBundle) {
  BundleManager* manager = ReadyManager();
  RunUntilDone(manager->LoadBundle("ep2.hd"));
  manager->gameObject()->setActive(false);
  EXPECT_TRUE(manager->bundles.empty());
}

namespace {

// Adds the view and its texts to the loader fixture. There is no EPISODE_NAME_7 among the texts,
// which the retry test relies on.
class DownloadViewTest : public BundleLoaderTest {
 protected:
  // Connects by hand the parts that the view writes to. They are children of its object, so they
  // go when the view is destroyed and need no clean-up of their own.
  UIDownloadEpisode* MakeView() {
    auto* go = engine::GameObject::create("UIDownloadEpisode");
    auto* view = go->addComponent<UIDownloadEpisode>();
    auto text = [&](const char* name) { return engine::GameObject::create(name, go)->addComponent<engine::Text>(); };
    view->TextEpisodeNo = text("TextEpisodeNo");
    view->TextProgress = text("TextProgress");
    view->TextMessage = text("TextMessage");
    view->ImageEpisodeIcon = engine::GameObject::create("Icon", go)->addComponent<engine::Image>();
    view->ObjCloseButton = engine::GameObject::create("Close", go);
    view->ObjRetryButton = engine::GameObject::create("Retry", go);
    return view;
  }
  void SetUp() override {
    // The base must run first: it starts the engine and resets the tables, and the texts are
    // loaded into the table object after that.
    BundleLoaderTest::SetUp();
    Tables().LoadLangTable({{"EPISODE_NAME_2", "Lollipop Lane"},
                            {"Popup_ResoureceDown_Des1", "Downloading"},
                            {"Popup_ResoureceDown_Des2", "Download failed"}});
  }
};

}  // namespace

TEST_F(DownloadViewTest, ProgressTextAndFill) {
  UIDownloadEpisode* view = MakeView();
  struct Case {
    float value;
    int total;
    int index;
    const char* text;
  };
  // The percentage is cut and not rounded, so 0.456 shows 45. The file counter appears only when
  // there is more than one file and counts from one: index 1 of 3 reads 2/3. The picture takes the
  // exact fraction.
  const Case cases[] = {{0.456f, 3, 1, "45 %(2/3)"}, {0.456f, 1, 0, "45 %"}, {0, 2, 0, "0 %(1/2)"}, {1, 1, 0, "100 %"}};
  for (const auto& c : cases) {
    view->totalDependencyFileCount = c.total;
    view->currentDownloadBundleIndex = c.index;
    view->SetProgress(c.value);
    EXPECT_EQ(view->TextProgress->text(), c.text);
    EXPECT_FLOAT_EQ(view->ImageEpisodeIcon->fillAmount(), c.value);
  }
}

TEST_F(DownloadViewTest, DownloadsTheEpisodeThenCloses) {
  BundleManager* manager = ReadyManager();
  UIDownloadEpisode* view = MakeView();
  // A reference that turns false when its object is destroyed. The plain pointer cannot tell, so
  // after the view has gone only the handle may be asked.
  engine::Ref<UIDownloadEpisode> handle(view);
  view->SetData(2, "ep2.hd", false);
  EXPECT_EQ(view->TextEpisodeNo->text(), "Lollipop Lane");
  // The count includes the bundle itself: ep2.hd and its dependency common make two files.
  EXPECT_EQ(view->totalDependencyFileCount, 2);
  EXPECT_EQ(view->TextMessage->text(), "Downloading");
  EXPECT_FALSE(view->ObjCloseButton->activeSelf());
  EXPECT_FALSE(view->ObjRetryButton->activeSelf());

  // The loop stops at the first frame in which the bundle is loaded, so the checks below see the
  // last progress text and the frame counts start from that moment.
  for (int i = 0; i < 10 && !manager->IsBundleLoaded("ep2.hd"); ++i) frames(1);
  ASSERT_TRUE(manager->IsBundleLoaded("ep2.hd"));
  EXPECT_EQ(view->currentDownloadBundleIndex, 1);
  EXPECT_EQ(view->TextProgress->text(), "100 %(2/2)");
  frames(2);
  // The manager lets go of the view before the view reports that it is done, so a null pointer
  // there does not yet mean that the view has finished.
  EXPECT_EQ(manager->uiDownloadEpsiode.get(), nullptr);
  EXPECT_FALSE(view->isDone);  // one second later
  frames(55);
  EXPECT_TRUE(view->isDone);
  EXPECT_TRUE(handle);  // and half a second after that the view goes
  frames(30);
  EXPECT_FALSE(handle);
}

TEST_F(DownloadViewTest, AFailedDownloadOffersARetry) {
  ReadyManager();
  // The file is moved after the manifest was read. The bundle is therefore still listed and
  // requested, and the failure comes from the download itself.
  std::filesystem::rename(folder.Platform() / "ep2.sd", folder.dir.path() / "ep2.sd.away");
  UIDownloadEpisode* view = MakeView();
  view->SetData(7, "ep2.sd", true);
  // Without a text for this episode the title falls back to the number. The third argument decides
  // whether the close button is shown, and here it is true.
  EXPECT_EQ(view->TextEpisodeNo->text(), "Episode 7");
  EXPECT_TRUE(view->ObjCloseButton->activeSelf());
  frames(5);
  EXPECT_TRUE(view->ObjRetryButton->activeSelf());
  EXPECT_EQ(view->TextMessage->text(), "Download failed");
  EXPECT_FALSE(view->isDone);

  // With the file back in place a retry on the same view has to complete the load. The view then
  // ends as done but not as cancelled, which is how a caller tells the two endings apart.
  std::filesystem::rename(folder.dir.path() / "ep2.sd.away", folder.Platform() / "ep2.sd");
  view->OnPressButtonRetry();
  frames(5);
  EXPECT_TRUE(BundleManager::instance->IsBundleLoaded("ep2.sd"));
  frames(60);
  EXPECT_TRUE(view->isDone);
  EXPECT_FALSE(view->isCancel);
}

TEST_F(DownloadViewTest, CancelClosesTheView) {
  ReadyManager();
  UIDownloadEpisode* view = MakeView();
  engine::Ref<UIDownloadEpisode> handle(view);
  view->SetData(2, "ep2.hd", true);
  // Cancelling sets both flags at once, without the waiting time that follows a finished download,
  // and the view is gone after the next frame.
  view->OnPressButtonCancel();
  EXPECT_TRUE(view->isCancel);
  EXPECT_TRUE(view->isDone);
  frames(1);
  EXPECT_FALSE(handle);
}
