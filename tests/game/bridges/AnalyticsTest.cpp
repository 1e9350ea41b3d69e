/*
 * Tests the analytics layer: the texts and parameters it derives, the counters it keeps and the
 * stored record it reads back. The event builders share one static scratch box, which is filled
 * from the preference store at start-up and changed by the Send calls, so the tests check the box
 * and the store rather than sent events. Values meant to be loaded must be stored before the
 * component is created.
 */
#include <gtest/gtest.h>

#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "game/bridges/AnalyticsLocalDataManager.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"

using namespace game;
using AEM = AppEventManager;
using P = AppEventCommonParam::ParamType;
using G = AppEventCommonParam::ParamTypeIncGID;

namespace {

class AnalyticsTest : public lobby_test::LobbyFixture {
 protected:
  // The frame after creation lets the manager finish starting, so that the box holds the stored
  // values when the caller reads it.
  AppEventManager* startEvents() {
    auto* events = engine::GameObject::create("AppEvents")->addComponent<AppEventManager>();
    frames(1);
    return events;
  }
  AppEventTempBox& box() { return AppEventManager::m_TempBox; }
};

}  // namespace

// Covers the pure name tables, including the values just outside each range, which must give a
// fallback text and not fail.
TEST(AnalyticsNamesTest, LogTextsOfEnumerationMembers) {
  struct Case {
    const char* member;
    const char* text;
  };
  // Member names carry marks for characters an identifier cannot hold: "__x__" becomes " : ",
  // "__y__" becomes " - ", "__z_" becomes " +", and a single underscore a space. The longer marks
  // have to be recognised before the single underscore, or they would turn into runs of spaces.
  for (Case c : {Case{"NULL", "N/A"}, Case{"Hard_Level", "Hard Level"},
                 Case{"Timed_Replenish__x__While_Gone", "Timed Replenish : While Gone"},
                 Case{"Friend_Help__y__Normal", "Friend Help - Normal"},
                 Case{"Free__z_5_Moves_for_First_Time_Failure", "Free +5 Moves for First Time Failure"}})
    EXPECT_EQ(AEM::GetLogTypeString(c.member), c.text) << c.member;
  EXPECT_EQ(AEM::GetLevelPlayType(0), "N/A");
  EXPECT_EQ(AEM::GetLevelPlayType(7), "Normal");
  struct Push {
    int index;
    const char* id;
  };
  // Indices 1 to 4 name the retention day one lower, so 4 gives D03, while from 104 to 128 the day
  // is the index less 100. The rows at 5, 9, 129 and 500 give an empty id.
  for (Push c : {Push{1, "RETENTION_D00"}, Push{4, "RETENTION_D03"}, Push{5, ""}, Push{8, "LIFE_RESTORED_FULL"},
                 Push{9, ""}, Push{104, "RETENTION_D04"}, Push{128, "RETENTION_D28"}, Push{129, ""},
                 Push{250, "ENGAGEMENT_LUNCH_TIME"}, Push{399, "ENGAGEMENT_DINNER_TIME"}, Push{400, "ENGAGEMENT_BED_TIME"},
                 Push{500, ""}})
    EXPECT_EQ(AEM::GetLocalNotiPushID(c.index), c.id) << c.index;
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::NONE), "NONE");
  // Values outside the named boosters, below the range or at its end marker, fall back to "NONE".
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(static_cast<Booster::BoosterType>(-1)), "NONE");
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::Max), "NONE");
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::Move5), "Move+5");
  EXPECT_EQ(AppEventCommonParameters::GetCoinCategroyString(AEM::CoinCategory::RandomBox), "N/A");
  EXPECT_EQ(AppEventCommonParameters::GetCoinCategroyString(AEM::CoinCategory::DailySpin), "Daily Spin");
  EXPECT_EQ(AppEventCommonParameters::GetServerItemRewardType(ServerItemIndex::None, true), "Feature : Coin Spin");
  EXPECT_EQ(AppEventCommonParameters::GetServerItemRewardType(ServerItemIndex::BoosterShuffle, false), "ETC");
  EXPECT_EQ(AppEventCommonParameters::GetServerItemRewardTypeSpecificV2(ServerItemIndex::BoosterHammer, 3),
            "Magic Hammer +3");
}

// The clock stands at one minute past midnight, where dates and durations differ most. Two minutes
// earlier is already another day at distance 1, and 10 June at noon is 5 days away although only
// about four and a half have passed.
TEST(AnalyticsDaysTest, CalendarDistancesCompareDatesNotDurations) {
  lobby_test::ScopedTimeZone zone("Europe/Berlin");
  const DateTime now = DateTime::FromFields(2024, 6, 15, 0, 1, 0);
  DateTime::SetClockForTests(now.UnixMilliseconds());
  EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(DateTime::FromFields(2024, 6, 15, 0, 0, 30)));
  EXPECT_TRUE(AppEventCommonParameters::IsDifferentDay(DateTime::FromFields(2024, 6, 14, 23, 59, 0)));
  EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(now.AddSeconds(60)));
  EXPECT_EQ(AppEventCommonParameters::GetDurationLocalDays(DateTime::FromFields(2024, 6, 14, 23, 59, 0)), 1);
  EXPECT_EQ(AppEventCommonParameters::GetDurationLocalDays(DateTime::FromFields(2024, 6, 10, 12, 0, 0)), 5);
  EXPECT_EQ(AppEventCommonParameters::GetDurationLocalDays(now), 0);
  // The test clock is global, so it is released here; otherwise later tests would go on running at
  // the fixed time.
  DateTime::SetClockForTests(std::nullopt);
}

// A first-time event sets its flag in the box and in the store at once. The second half starts a
// new engine on the flushed store, which proves that the flag survives and does not merely linger
// in memory.
TEST_F(AnalyticsTest, StartUpLoadsTheKeptCountersAndFirstTimeEventsMarkThemselvesForGood) {
  plain().setInt("CountFailStreak", 4);
  plain().setInt("OCC_DungeonOpenCount", 2);
  plain().setInt("OCC_TokenCountSwitch", 1);
  startEvents();
  EXPECT_EQ(box().countFailStreak, 4);
  EXPECT_EQ(box().DungeonOpenCount, 2);
  EXPECT_TRUE(box().TokenCountSwitch);
  EXPECT_EQ(box().LevelCountForTokenTime, 1) << "its default is one";
  EXPECT_FALSE(box().IsFirstLevelFail);

  AppEventManager::Instance()->SendAppEventFirstTimeLevelFailed(3);
  EXPECT_TRUE(box().IsFirstLevelFail);
  EXPECT_EQ(plain().getInt("FirstLevelFail"), 1);
  AppEventManager::Instance()->SendAppEventFirstTimeNoMoreLives(3);
  EXPECT_EQ(plain().getInt("FirstLifeZero"), 1);

  engine->flushStores();
  // Clears the static state, the scratch box included, so the flags read below can only have come
  // from the store.
  lobby_test::resetLobbyStatics();
  start();
  startEvents();
  EXPECT_TRUE(box().IsFirstLevelFail) << "after a restart the first-time event is never built again";
  EXPECT_TRUE(box().IsFirstLifeZero);
}

TEST_F(AnalyticsTest, BuildersUpdateOnlyTheScratchFieldsTheyName) {
  auto* events = startEvents();
  // 700 s is past the ten-minute mark of 600 s, so the event must move the start time to now.
  box().dateTimeSpendStart = DateTime::Now().AddSeconds(-700);
  events->SendAppEventTimeSpent(SceneType::Lobby, 1);
  EXPECT_LT(DateTime::Now().SecondsSince(box().dateTimeSpendStart), 1.0) << "ten minutes and more: the clock restarts";

  // The two amounts, 30 and 10, add up to the 40 expected, whatever their category.
  events->SendAppEventCoinConsumed(30, 2, 100, 70, AEM::CoinCategory::InGameItem, "Hammer", 7);
  events->SendAppEventCoinConsumed(10, 2, 70, 60, AEM::CoinCategory::Move, "Move+5", 6);
  EXPECT_EQ(box().TotalSpentCoin, 40);

  box().InitGamePlay();
  // Two uses raise both item counts to 2, and the later one decides the item remembered as used
  // right before.
  events->SendAppEventInGameItemUsed(2, 30, 1, static_cast<int>(Booster::BoosterType::HBomb), 20, 12, {3, 0});
  events->SendAppEventInGameItemUsed(2, 30, 0, static_cast<int>(Booster::BoosterType::Hammer), 20, 11, {2, 0});
  EXPECT_EQ(box().TotalSpendInGameItemsCount, 2);
  EXPECT_EQ(box().NumOfItemsAlreadyUsedInLevel, 2);
  EXPECT_EQ(box().itemTypeUsedRightBefore, Booster::BoosterType::Hammer);

  box().UsedMoveCount = 9;
  box().listUsedBoosterOrder = {Booster::BoosterType::Hammer};
  // Starts a new level: move count, item count, booster order and last item all go back to their
  // empty values, so nothing leaks from one level into the next.
  box().InitGamePlay();
  EXPECT_EQ(box().UsedMoveCount, 0);
  EXPECT_EQ(box().NumOfItemsAlreadyUsedInLevel, 0);
  EXPECT_TRUE(box().listUsedBoosterOrder.empty());
  EXPECT_EQ(box().itemTypeUsedRightBefore, Booster::BoosterType::NONE);
  box().SetTotalCollectCount({10, 5, 0});
  EXPECT_EQ(box().totalCollectCount, 15);
  // Each call replaces the total instead of adding to it, so an empty list after 10 + 5 + 0 gives
  // 0, not 15.
  box().SetTotalCollectCount({});
  EXPECT_EQ(box().totalCollectCount, 0);

  box().isOpenedUpdatePopup = true;
  events->SendAppEventMISCUpdatePopup(true);
  EXPECT_FALSE(box().isOpenedUpdatePopup);
  // Sets the step's clock 30 s back and keeps that time, so a restart shows as a later value.
  const DateTime before = box().PurchaseFunnelStepElapsedTime = DateTime::Now().AddSeconds(-30);
  events->SendAppEventPurchaseFunnelPopupShown(AEM::PurchaseTypeOfPopup::Regual_Coin_Store);
  EXPECT_GT(box().PurchaseFunnelStepElapsedTime, before) << "a funnel step restarts its clock";
}

// Six distinct members are asked for and five entries result, because STAGE_NUMBER adds none.
// Level facts compare the given level with the player's current one, 12: the current level counts
// as not yet cleared, 5 as cleared, and -1 gives "N/A". Each later call overwrites the entry
// already in the map.
TEST_F(AnalyticsTest, CommonParametersKeepOneEntryPerKeyAndLevelFactsFollowTheCurrentLevel) {
  auto* player = engine::GameObject::create("Player")->addComponent<PlayerDataManager>();
  frames(1);
  player->CurrentLevelNo = 12;
  AEM::ParamMap map;
  const std::vector<P> list = {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLATFORM, P::PLAYER_LEVEL_HIGHEST_PLAYABLE};
  const std::vector<G> gids = {G::STAGE_NUMBER, G::LEVEL_NUMBER, G::IS_FIRST_CLEAR, G::IS_THIS_LEVEL_EVER_CLEARED};
  AppEventCommonParameters::SetCommonParamList(map, &list, &gids, 12);
  EXPECT_EQ(map.size(), 5u) << "a member listed twice keeps one entry; STAGE_NUMBER adds none";
  EXPECT_EQ(std::get<int>(map.at("PLAYER_LEVEL_HIGHEST_PLAYABLE")), 12);
  EXPECT_EQ(std::get<std::string>(map.at("PLATFORM")), "Mobile Android");
  EXPECT_EQ(std::get<int>(map.at("LEVEL_NUMBER")), 12);
  EXPECT_EQ(std::get<std::string>(map.at("IS_FIRST_CLEAR")), "YES");
  EXPECT_EQ(std::get<std::string>(map.at("IS_THIS_LEVEL_EVER_CLEARED")), "NO");
  AppEventCommonParameters::SetParamIncGID(map, G::IS_THIS_LEVEL_EVER_CLEARED, 5);
  EXPECT_EQ(std::get<std::string>(map.at("IS_THIS_LEVEL_EVER_CLEARED")), "YES");
  AppEventCommonParameters::SetParamIncGID(map, G::IS_THIS_LEVEL_EVER_CLEARED, -1);
  EXPECT_EQ(std::get<std::string>(map.at("IS_THIS_LEVEL_EVER_CLEARED")), "N/A");
}

TEST_F(AnalyticsTest, TheStoredAnalyticsRecordIsReadBackAndAnUnreadableOneCountsAsAbsent) {
  struct Case {
    const char* stored;
    int wins;
  };
  // Text that is not JSON, JSON that is not an object, and a field of the wrong type all have to
  // leave the default of 0 instead of stopping the start-up.
  for (Case c : {Case{"{\"successiveWinCount\": 6}", 6}, Case{"{not json", 0}, Case{"[1,2]", 0},
                 Case{"{\"successiveWinCount\": \"many\"}", 0}, Case{"", 0}}) {
    // Stored before the component is added, as the record is read during addComponent; the check
    // follows without a frame in between.
    plain().setString("Analytics", c.stored);
    auto* go = engine::GameObject::create("Analytics");
    auto* record = go->addComponent<AnalyticsLocalDataManager>();
    EXPECT_EQ(record->Data.successiveWinCount, c.wins) << c.stored;
    // Removed at once, so the next pass does not create its component beside one still alive.
    engine::destroyImmediate(go);
  }
  auto* record = engine::GameObject::create("Analytics")->addComponent<AnalyticsLocalDataManager>();
  frames(1);
  record->Data.successiveWinCount = 3;
  // Save() alone does not yet write the text; the frame after it is needed before the store can be
  // checked.
  record->Save();
  frames(1);
  EXPECT_EQ(plain().getString("Analytics"), "{\"successiveWinCount\":3}") << "written at the end of the frame";
}
