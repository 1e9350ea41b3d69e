// The start-up hand-over and the table-version bookkeeping.
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "game/foundation/GameSceneFixture.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/DataTableTestSupport.h"
#include "game/gamedata/GameDataLoadManager.h"
#include "game/gamedata/LocalDataManager.h"
#include "game/gamedata/ResPacketCheckTableVersion.h"
#include "game/gamedata/ResPacketLoadGameTable.h"
#include "game/gamedata/NetworkManager.h"
#include "game/lobby/PlayerDataManager.h"

using namespace game;

namespace {

// The version list is created even when no tables are passed, so an empty list stays distinct from
// a missing one. Rows are numbered from 1 in argument order: {"coin", 3}, {"option", 2} becomes
// {1, "coin", 3}, {2, "option", 2}.
ResPacketCheckTableVersion Versions(std::vector<std::pair<std::string, int>> tables) {
  ResPacketCheckTableVersion r;
  r.m_DATA_VERSION.emplace();
  int seq = 1;
  for (auto& [name, version] : tables) r.m_DATA_VERSION->push_back({seq++, name, version});
  return r;
}

class StartupLoadTest : public data_test::DataTableFixture {
 protected:
  // The content is no real table, so tests that use this can rely only on the file being present.
  void LocalCopy(const std::string& file) { data_test::WriteFile(dataDir / file, "saved"); }
  GameDataLoadManager& Loader() { return *GameDataLoadManager::Instance(); }
};

}  // namespace

TEST_F(StartupLoadTest, OnlyTablesNewerThanTheLocalRecordAreAskedFor) {
  // The local record is the shipped version text.
  PutTable("TableVersion", Versions({{"coin", 3}, {"option", 2}}).ToJson().dump());
  // The local file name differs from the table name: "coin" is kept as SpecCoin, "option" as
  // Option.
  LocalCopy("SpecCoin");
  LocalCopy("Option");
  // Against the record, coin is level (3 and 3) and option is newer (5 over 2), so a plain check
  // asks for option alone.
  auto reply = Versions({{"coin", 3}, {"option", 5}});
  struct Case {
    bool reloadAll;
    bool coinCopyPresent;
    const char* expected;
  };
  const Case cases[] = {
      {false, true, "\"option\""},
      {true, true, "\"coin,option\""},
      {false, false, "\"coin,option\""},  // a missing local copy is fetched whatever its version
  };
  for (const Case& c : cases) {
    // The removal lasts into later rounds, so the case without the copy has to stay last.
    if (!c.coinCopyPresent) std::filesystem::remove(dataDir / "SpecCoin");
    Loader().allTableReload = c.reloadAll;
    EXPECT_EQ(Loader().TablesToDownload(reply), c.expected);
  }
  // The flag lives on the shared loader and would make the check below ask for everything.
  Loader().allTableReload = false;
  LocalCopy("SpecCoin");
  // With both copies back and both versions below the record (2 under 3, 1 under 2), nothing is
  // asked for.
  EXPECT_EQ(Loader().TablesToDownload(Versions({{"coin", 2}, {"option", 1}})), "");
}

TEST_F(StartupLoadTest, AVersionReplyRecordsTheAppVersionAndAMissingListStopsThere) {
  GlobalSetting::ConfigData.AppVersionNumber = 100203;
  auto* network = NetworkManager::Instance();
  // Even without a reply, the app version is stored before the loader stops.
  Loader().WaitNetworkCheckTableVersion(nullptr);
  EXPECT_EQ(engine->prefs().getInt(GameDataLoadManager::kLastVer), 100203);
  EXPECT_FALSE(network->IsConnecting) << "no download without a version list";
  auto reply = Versions({{"option", 5}});
  Loader().WaitNetworkCheckTableVersion(&reply);
  EXPECT_TRUE(network->IsConnecting) << "the download was built and handed over";
  EXPECT_TRUE(std::filesystem::exists(dataDir / "TableVersion")) << "the new record is kept locally";
}

TEST_F(StartupLoadTest, MoreLevelsUnlockTheNextOneForAPlayerWhoClearedThemAll) {
  auto* player = PlayerDataManager::Instance();
  player->CurrentLevelNo = 40;
  player->AllLevelCleared = true;
  ResPacketLoadGameTable reply;
  reply.m_SPEC_OPTION = std::vector<PacketDataOption>{{"MAX_LEVEL", "60"}};
  Loader().WaitNetworkLoadSpecCommonTable(&reply);
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 60);
  // A player who had cleared level 40 moves on to 40 + 1, not to the new limit of 60.
  EXPECT_EQ(player->CurrentLevelNo, 41);
  EXPECT_FALSE(player->AllLevelCleared);
  EXPECT_TRUE(Loader().waitOpenPopupNewLevel);
}

TEST_F(StartupLoadTest, AGrownLimitNearTheOldOneAnnouncesNewLevels) {
  struct Case {
    int current;
    bool announce;
  };
  // The old limit is 40, so level 20 is 20 levels short of it and still announces, while level 19,
  // 21 short, does not.
  for (Case c : {Case{20, true}, Case{19, false}}) {
    // The previous round's reply left the limit at 50; without this reset the second round would
    // see no growth.
    ServerDataTable::MAX_LEVEL = 40;
    auto* player = PlayerDataManager::Instance();
    player->CurrentLevelNo = c.current;
    player->AllLevelCleared = false;
    // Cleared by hand, because a flag left set by the first case would fail the second.
    Loader().waitOpenPopupNewLevel = false;
    ResPacketLoadGameTable reply;
    reply.m_SPEC_OPTION = std::vector<PacketDataOption>{{"MAX_LEVEL", "50"}};
    Loader().WaitNetworkLoadSpecCommonTable(&reply);
    EXPECT_EQ(Loader().waitOpenPopupNewLevel, c.announce) << c.current;
    // Without AllLevelCleared, a higher limit leaves the player's level alone.
    EXPECT_EQ(player->CurrentLevelNo, c.current);
  }
}

namespace {
class StartupFlowTest : public foundation_test::GameSceneFixture {
 protected:
  // The first scene places its own managers; ask for them only once it has.
  static bool lobbyShown() {
    auto* s = SceneControlManager::InstanceOrNull();
    // The scene type alone is not enough; loading must also have ended before a test acts on the
    // lobby.
    return s && s->CurrentSceneType == SceneType::Lobby && !s->IsLoadingScene;
  }
};
}  // namespace

TEST_F(StartupFlowTest, TheTableVersionRequestLeavesBeforeTheLobbyShows) {
  startGame();
  ASSERT_TRUE(runUntil([] {
    auto* n = NetworkManager::InstanceOrNull();
    return n && n->IsConnecting;
  }, 10));
  // Checked at the moment the request is first seen, since after the lobby shows it could no
  // longer prove the order.
  EXPECT_NE(SceneControlManager::Instance()->CurrentSceneType, SceneType::Lobby);
  EXPECT_GT(engine->prefs().getLong(GameDataLoadManager::kLastLoginTime), 0) << "the login time is kept";
  EXPECT_TRUE(runUntil(lobbyShown));
}

TEST_F(StartupFlowTest, ANewLevelNoticeOpensInTheLobby) {
  startGame();
  ASSERT_TRUE(runUntil(lobbyShown));
  auto* player = PlayerDataManager::Instance();
  player->CurrentLevelNo = 40;
  player->AllLevelCleared = true;
  ResPacketLoadGameTable reply;
  reply.m_SPEC_OPTION = std::vector<PacketDataOption>{{"MAX_LEVEL", "60"}};
  GameDataLoadManager::Instance()->WaitNetworkLoadSpecCommonTable(&reply);
  // The notice is not expected straight from the call; these frames let the running lobby open it.
  frames(3);
  EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonInfo);
  // The limit is static and outlives the test, so the 60 set by the reply is replaced here.
  ServerDataTable::MAX_LEVEL = 40;
}
