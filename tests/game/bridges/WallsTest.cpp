/*
 * Checks how the offer wall (TapjoyManager) and the survey wall (TapResearchManager) turn earnings
 * reported by their kits into the player's coins. Kit settings supply balances, rewards and
 * failures, and are put in place before the step that uses them. Tests let time pass by stepping
 * frames. Coins and paid transactions live in stores that outlast an engine, so coins are compared
 * before and after, and a restart shows what is remembered.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/Kits.h"
#include "engine/kits/TapResearchKit.h"
#include "engine/kits/TapjoyKit.h"
#include "game/bridges/TapResearchManager.h"
#include "game/bridges/TapjoyManager.h"
#include "game/lobby/PlayerDataManager.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

class WallsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override { begin(false); }
  // A new engine; `forget` empties the stores first (the walls' coins and paid transactions).
  void begin(bool forget) {
    // Called again for a restart in the middle of a test; the stores keep their contents unless
    // forget is set.
    EngineFixture::SetUp();
    if (forget) {
      engine->prefs().deleteAll();
      engine->securePrefs().deleteAll();
    }
    auto& s = engine::KitSettings::current();
    for (const char* key : {"tapjoy/connectDelay", "tapjoy/requestDelay", "tapResearch/readyDelay"}) s.set(key, 0.0);
    PlayerDataManager::Instance();
    frames(1);  // the player's progress is loaded when it starts
  }
  engine::KitSettings& settings() { return engine::KitSettings::current(); }
  engine::TapjoyKit& kit() { return engine::Kits::current().tapjoy(); }
  int coins() { return PlayerDataManager::Instance()->coin; }
  // Adding 0.5 rounds to the nearest frame: at 60 frames a second 2.8 s is 168 frames, even if the
  // product comes out slightly below that.
  void seconds(double s) { frames(static_cast<int>(s * engine::Application::targetFrameRate() + 0.5)); }
  TapjoyManager* offerWall() {
    auto* wall = engine::GameObject::create("Wall")->addComponent<TapjoyManager>();
    // Asks on ten frames in a row, as a polling button would; with zero delays that is enough to
    // connect and load the content.
    for (int i = 0; i < 10; ++i) {
      wall->IsContentReady("Offerwall");
      frames(1);
    }
    return wall;
  }
  TapResearchManager* surveyWall() {
    // The identifiers are static fields and are filled in before the component that uses them is
    // added.
    TapResearchManager::Android_TapResearchAPIToken = std::string(32, 'a');
    TapResearchManager::Android_PlacementIdentifier = std::string(32, 'b');
    auto* wall = engine::GameObject::create("Survey")->addComponent<TapResearchManager>();
    frames(3);
    return wall;
  }
};

}  // namespace

TEST_F(WallsTest, TheOfferWallIsTheOnePlacementWhateverNameIsAsked) {
  auto* wall = offerWall();
  EXPECT_EQ(kit().connects(), 1) << "one connect, though every frame asked";
  EXPECT_TRUE(wall->IsContentReady("Offerwall"));
  EXPECT_FALSE(wall->IsContentReady("Main Menu"));
  // Readiness is answered by name, but showing is not: asking for "Main Menu" uses up the content
  // of "Offerwall".
  wall->ShowTapjoyPlacement("Main Menu");
  EXPECT_FALSE(kit().isContentReady("Offerwall")) << "shown";
  seconds(1.5);
  EXPECT_TRUE(kit().isContentReady("Offerwall")) << "loaded again for the next showing";
}

TEST_F(WallsTest, AFailedContentRequestIsAskedAgainThreeSecondsLater) {
  settings().set("tapjoy/contentReady", false);
  offerWall();
  const int requests = kit().requests();
  // The failed request fell within offerWall()'s ten frames, so at 60 frames a second up to 0.17 s
  // has passed already. Another 2.8 s stays below three seconds, and 0.4 s more goes beyond.
  seconds(2.8);
  EXPECT_EQ(kit().requests(), requests);
  seconds(0.4);
  EXPECT_EQ(kit().requests(), requests + 1);
}

TEST_F(WallsTest, TheBalanceIsSpentInFullAndPaidAsCoins) {
  struct Case {
    const char* name;
    int balance;
    bool spendFails;
    int paid;
  };
  const Case cases[] = {{"nothing earned", 0, false, 0}, {"250 earned", 250, false, 250}, {"the spend fails", 250, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Coins won in the previous case are stored, so the stores are emptied before the starting
    // amount is read.
    begin(true);
    settings().set("tapjoy/balance", c.balance);
    settings().set("tapjoy/spendFails", c.spendFails);
    const int before = coins();
    auto* wall = offerWall();
    seconds(1);
    EXPECT_EQ(coins() - before, c.paid);
    // This holds after a failed spend too: the amount does not stay pending.
    EXPECT_EQ(wall->pendingSpend(), 0);
    if (c.spendFails) EXPECT_EQ(wall->CurrencyAmount, 0);
    // When the spend works, 250 - 250 leaves 0; when it fails, 250 - 0 leaves the balance whole.
    EXPECT_EQ(kit().balance(), c.balance - c.paid);
  }
}

TEST_F(WallsTest, ABalanceReportedWhileASpendRunsIsNotSpentTwice) {
  settings().set("tapjoy/balance", 100);
  const int before = coins();
  auto* wall = engine::GameObject::create("Wall")->addComponent<TapjoyManager>();
  wall->isTapjoyConnect();
  // Stops on the first frame with a spend under way, so the second report arrives in the middle of
  // it.
  for (int i = 0; i < 50 && wall->pendingSpend() == 0; ++i) frames(1);
  ASSERT_EQ(wall->pendingSpend(), 100);
  // A second report of a larger balance before the first spend answers.
  engine->bus().post("TapjoyManager", "OnGetCurrencyBalanceResponse", R"({"currencyName":"Coins","balance":150})");
  seconds(1);
  EXPECT_EQ(coins() - before, 100) << "paid what was spent";
  EXPECT_EQ(wall->pendingSpend(), 0);
}

TEST_F(WallsTest, ASurveyRewardIsPaidOncePerTransaction) {
  auto* wall = surveyWall();
  EXPECT_TRUE(wall->IsSurveyWallAvailable());
  // The same transaction is listed twice, so paying both entries would give 240.
  settings().set("tapResearch/rewards", nlohmann::json::array({{{"amount", 120}, {"currencyName", "Coins"},
                                                               {"transactionIdentifier", "t-1"}},
                                                              {{"amount", 120}, {"currencyName", "Coins"},
                                                               {"transactionIdentifier", "t-1"}}}));
  const int before = coins();
  wall->ShowTapResearchSurveyWall();
  seconds(1.5);
  EXPECT_EQ(coins() - before, 120);
  EXPECT_EQ(engine::Kits::current().tapResearch().placementInits(), 2) << "made ready again after the wall closed";

  // After a restart the same transaction still pays nothing.
  begin(false);
  settings().set("tapResearch/rewards", nlohmann::json::array({{{"amount", 120}, {"transactionIdentifier", "t-1"}},
                                                              {{"amount", 30}, {"transactionIdentifier", "t-2"}}}));
  auto* again = surveyWall();
  // Read after the restart, when the coins already include the first t-1 payment. Paying it again
  // would make the difference 150 instead of 30.
  const int now = coins();
  again->ShowTapResearchSurveyWall();
  seconds(1.5);
  EXPECT_EQ(coins() - now, 30);
}

TEST_F(WallsTest, ASurveyWallThatIsNotReadyShowsNothing) {
  settings().set("tapResearch/ready", false);
  auto* wall = surveyWall();
  EXPECT_EQ(wall->myPlacement.placementCode, -1);
  // A reward is waiting, so a wall that opened after all would show up in the coins.
  settings().set("tapResearch/rewards", nlohmann::json::array({{{"amount", 50}, {"transactionIdentifier", "t-9"}}}));
  const int before = coins();
  wall->ShowTapResearchSurveyWall();
  seconds(1.5);
  EXPECT_EQ(coins(), before);
}
