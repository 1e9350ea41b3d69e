#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/cash/services/RedPacketData.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {
class AdFacadeTest : public testing_support::EngineFixture {
 protected:
  int interstitialsAfter(int draws) {
    std::vector<std::string> lines;
    int hook = engine::Log::subscribe([&](engine::LogLevel, const std::string& l) {
      if (l.find("interstitial") != std::string::npos) lines.push_back(l);
    });
    for (int i = 0; i < draws; ++i) OrvanAdManager::instance->ShowInterstitialAdProb();
    engine::Log::unsubscribe(hook);
    return static_cast<int>(lines.size());
  }
};
}  // namespace

TEST_F(AdFacadeTest, MadeItLowersTheFrameRateAndWithoutACashClientShowsNoInterstitial) {
  engine::Application::setTargetFrameRate(50);
  engine::GameObject::create("Ads")->addComponent<OrvanAdManager>();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  ASSERT_FALSE(RedPacketData::Instance);
  EXPECT_EQ(interstitialsAfter(50), 0) << "no cash client: the rate counts as 0";
  auto* cash = engine::GameObject::create("Cash")->addComponent<RedPacketData>();
  cash->interstitialAdRate = 1.0f;
  EXPECT_EQ(interstitialsAfter(5), 5);
}

TEST_F(AdFacadeTest, CashStateAnswersForTheGame) {
  auto* cash = engine::GameObject::create("Cash")->addComponent<RedPacketData>();
  for (int prize : {10, 20}) {
    RedPacketTaskModel task;
    task.taskId = 52003;
    task.prize = prize;
    cash->taskLisk.push_back(task);
  }
  ASSERT_NE(cash->GetTaskData(52003), nullptr);
  EXPECT_EQ(cash->GetTaskData(52003)->prize, 10) << "the earlier of two tasks of one id";
  EXPECT_EQ(cash->GetTaskData(1), nullptr);

  auto* level = engine::GameObject::create("LevelRed")->addComponent<LevelRedData>();
  EXPECT_EQ(LevelRedData::Instance->GetLevelRedprizeId(0), -1) << "no bucket";
  for (auto [id, status] : {std::pair{7, 0}, std::pair{8, 1}, std::pair{9, 1}})
    level->_LevelRedData[0].push_back(LevelRedModule{0, id, id - 4, 100, status});
  EXPECT_EQ(LevelRedData::Instance->GetLevelRedprizeId(0), 8);
  EXPECT_EQ(LevelRedData::Instance->GetLevelRedprizeId(1), -1);
}

TEST(AnalyticsParametersTest, BoosterNamesAndDayChanges) {
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::Hammer), "Magic Hammer");
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::Move1), "Move+1");
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::NONE), "NONE");
  DateTime now = DateTime::Now();
  EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(now.AddSeconds(60))) << "a later time is never another day";
  EXPECT_TRUE(AppEventCommonParameters::IsDifferentDay(now.AddDays(-2)));
}
