/*
 * Drives the lobby's coin counter, reward icons, session clock, push texts and settings popup
 * through the live engine. Most tests share a fixture that starts the lobby and keeps the UI
 * manager; they call it, step the game by frames, then read labels, camera depths, stored options
 * and the audio recorder. Effects and labels move only as frames pass, so the number of frames
 * between a call and its check is part of what is tested. Static state, such as the hold on the
 * balance label and the test clock, is set by the tests themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyGameFixture.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/lobby/PopupSetting.h"
#include "game/lobby/UIOptionButton.h"

using namespace game;

namespace {

class UIManagerTest : public lobby_test::LobbyGameFixture {
 protected:
  // The base fixture comes first, since startLobby() works on what it sets up, and the manager is
  // fetched last, once the lobby is running.
  void SetUp() override {
    LobbyGameFixture::SetUp();
    startLobby();
    ui = UIManager::Instance();
  }
  // Climbs from the camera's object to its parent and back down by path, so the label is found
  // only while Counter/Balance keeps its place beside the camera.
  engine::Text* balanceLabel() {
    return ui->CoinCurrencyCamera->gameObject()->parent()->find("Counter/Balance")->getComponent<engine::Text>();
  }
  // Counts every play since the recorder began, so a test takes the number before its action and
  // compares the difference.
  size_t played(const std::string& clip) { return engine->audio().recorder()->played(clip).size(); }
  UIManager* ui = nullptr;
};

}  // namespace

TEST_F(UIManagerTest, ACoinGainFliesCoinsByItsSizeAndGivesTheInputBackWhenTheyHaveLanded) {
  struct Case {
    int gain, coins;
  };
  // The expected counts fit a tenth of the gain in whole numbers, held between 1 and 10: 99 gives
  // 9, 5 would give 0 but still flies one coin, and 5000 stops at 10.
  for (Case c : {Case{5, 1}, Case{25, 2}, Case{99, 9}, Case{100, 10}, Case{5000, 10}})
    EXPECT_EQ(UIManager::FlyingCoinCount(c.gain), c.coins) << c.gain;

  bool called = false;
  // No frame runs between this call and the check, so with a gain of 0 the callback has to run
  // inside the call itself.
  ui->ShowGetCoinEffect(&lobby->transform(), 0, 0, [&] { called = true; }, 0);
  EXPECT_TRUE(called) << "a gain of nothing only runs the callback";

  called = false;
  const size_t before = played("BZ_ingame_buy_coin_end");
  // A gain of 25 flies two coins. Input is already off when the call returns, and the counter
  // camera goes from depth 1 to 13 until the last coin is down.
  ui->ShowGetCoinEffect(&lobby->transform(), 0, 0, [&] { called = true; }, 25);
  EXPECT_FALSE(engine->events().enabled()) << "the input waits for the coins";
  EXPECT_EQ(ui->CoinCurrencyCamera->depth(), 13.0f) << "the counter over the popups meanwhile";
  // 0.817 s of light, two coins 0.2 s apart, 1 s more: about 2.2 s.
  frames(105);
  // The two checks bracket the end of the effect: not yet after 105 frames, done by 115. A change
  // to the light, the gap or the flight time can move the end out of that window.
  EXPECT_FALSE(called);
  frames(10);
  EXPECT_TRUE(called);
  EXPECT_TRUE(engine->events().enabled());
  EXPECT_EQ(ui->CoinCurrencyCamera->depth(), 1.0f);
  EXPECT_EQ(played("BZ_ingame_buy_coin_end") - before, 2u) << "two coins landed";
}

TEST_F(UIManagerTest, ACoinGainWhoseParentGoesMidFlightStillGivesTheInputBack) {
  // The coins get a parent of their own here, so it can be destroyed without taking the lobby with
  // it. A gain of 100 gives ten coins, enough for some to be in flight and some still to start at
  // frame 60.
  auto* parent = engine::GameObject::create("RewardPanel", lobby->gameObject());
  parent->addComponent<engine::RectTransform>();
  bool called = false;
  ui->ShowGetCoinEffect(&parent->transform(), 0, 100, [&] { called = true; }, 100);
  frames(60);  // the first coins are in the air
  engine::destroy(parent);
  // Waits for the callback before looking at the flags: input, the waiting flag and the label hold
  // must all be released even though the coins' parent is gone. Left set, they would block the
  // lobby or freeze the balance.
  ASSERT_TRUE(runUntil([&] { return called; }, 300));
  EXPECT_TRUE(engine->events().enabled());
  EXPECT_FALSE(ui->isWaitingToUpdateForEffect);
  EXPECT_FALSE(UIManager::holdOnUpdateCoin);
}

TEST_F(UIManagerTest, TheBalanceLabelGroupsThousandsAndWaitsWhileHeld) {
  PlayerDataManager::Instance()->SetCoin(1234567);
  // The label follows the stored balance on a frame, not inside SetCoin, so each check needs at
  // least one frame before it.
  frames(1);
  EXPECT_EQ(balanceLabel()->text(), "1,234,567");
  // While the static hold is up the stored balance is already 5 but the label keeps the old
  // figure. Lowering it is enough; the next frame shows 5 without another SetCoin.
  UIManager::holdOnUpdateCoin = true;
  PlayerDataManager::Instance()->SetCoin(5);
  frames(2);
  EXPECT_EQ(balanceLabel()->text(), "1,234,567") << "held for a coin effect";
  UIManager::holdOnUpdateCoin = false;
  frames(1);
  EXPECT_EQ(balanceLabel()->text(), "5");
}

TEST_F(UIManagerTest, TheCoinLayerDrawsOverOrUnderThePopupsAndHides) {
  auto* layer = ui->CoinCurrencyCamera->gameObject()->parent();
  // The popups' own sorting order is the reference, so the test asks for over or under and not for
  // a fixed number.
  const int popupOrder = popups()->gameObject()->getComponent<engine::Canvas>()->sortingOrder();
  ui->SetCoinCurrencyMenuLayer(true);
  EXPECT_EQ(ui->CoinCurrencyCamera->depth(), 13.0f);
  EXPECT_GT(ui->CoinCurrencyCanvas->sortingOrder(), popupOrder);
  ui->SetCoinCurrencyMenuLayer(false);
  EXPECT_EQ(ui->CoinCurrencyCamera->depth(), 1.0f);
  EXPECT_LT(ui->CoinCurrencyCanvas->sortingOrder(), popupOrder);
  ui->HideCoinCurrentMenuLayer();
  EXPECT_FALSE(layer->activeSelf());
  ui->SetCoinCurrencyMenuLayer(false);
  EXPECT_TRUE(layer->activeSelf()) << "asking for the layer shows it again";
}

TEST_F(UIManagerTest, TheRewardIconsCoverEveryRewardCodeAndABadCodeHasNone) {
  ASSERT_GE(ui->SpriteRewardItemType.size(), 18u);
  // Codes 1 to 18 have an icon, tried at both ends and around the middle. The codes just outside,
  // 0 and 19, give null, as do a negative and a far too large one.
  for (int code : {1, 7, 8, 16, 17, 18}) EXPECT_NE(ui->GetServerRewardItemTypeSprite(code), nullptr) << code;
  for (int code : {0, -3, 19, 400}) EXPECT_EQ(ui->GetServerRewardItemTypeSprite(code), nullptr) << code;
}

TEST_F(UIManagerTest, AResumeAfterTheSessionGapStartsANewSessionAndAShortOneOnlyNotesTheStart) {
  auto* player = PlayerDataManager::Instance();
  player->IsFirstSession = true;
  // The test clock stands still until it is set again, so the time away is exactly the difference
  // between the value at the pause and the value at the resume.
  DateTime::SetClockForTests(DateTime::FromFields(2024, 5, 1, 10, 0, 0).UnixMilliseconds());
  engine->runtime().notifyPause(true);
  DateTime::SetClockForTests(DateTime::FromFields(2024, 5, 1, 10, 5, 0).UnixMilliseconds());
  engine->runtime().notifyPause(false);
  EXPECT_EQ(PlayerDataManager::GetSessionStartDateTimeString(), "2024-05-01 10:05:00");
  EXPECT_TRUE(player->IsFirstSession) << "five minutes away is the same session";
  EXPECT_EQ(AppEventManager::m_TempBox.remotePushAs, AppEventManager::SessionStartedAs::Resumed);

  // The clock still reads 10:05 at this pause, so the resume at 10:30 is 25 minutes away. With the
  // 5 minutes before, this puts the session gap somewhere between the two.
  engine->runtime().notifyPause(true);
  DateTime::SetClockForTests(DateTime::FromFields(2024, 5, 1, 10, 30, 0).UnixMilliseconds());
  engine->runtime().notifyPause(false);
  EXPECT_FALSE(player->IsFirstSession) << "twenty-five minutes away starts a new session";
  EXPECT_EQ(PlayerDataManager::GetSessionEndDateTimeString(), "2024-05-01 10:30:00");
}

TEST(LocalPushTextTest, EachNotificationIndexHasItsText) {
  EXPECT_EQ(UIManager::GetLocalPushDesc(12, true), "Check your today's fortune!");
  EXPECT_EQ(UIManager::GetLocalPushDesc(550, false), "Check your today's fortune!");
  EXPECT_EQ(UIManager::GetLocalPushDesc(5, true), "");
  EXPECT_EQ(UIManager::GetLocalPushDesc(1, true), "Need some sweets? :D It`s Brisella time");
  EXPECT_EQ(UIManager::GetLocalPushDesc(150, true), "The sweetest time. Spend a little time and have some fun ;)");
  EXPECT_EQ(UIManager::GetLocalPushDesc(250, true), "Have lunch with SWEETEST puzzle game! Play Now!");
  EXPECT_EQ(UIManager::GetLocalPushDesc(499, true), "Time to relax with sweet game. PLAY NOW!");
  EXPECT_NE(UIManager::GetLocalPushDesc(2, false).find('\n'), std::string::npos);
}

TEST_F(UIManagerTest, TheSettingsSwitchesStoreTheSoundOptionsAndTheClickFollowsTheEffects) {
  auto* settingsButton = lobby->gameObject()->find("TopBar/Settings")->getComponent<UIOptionButton>();
  settingsButton->OnPressMainButton();
  // The cast gives null if another kind of popup opened, and the assert then stops the test before
  // the pointer is used.
  auto* settings = dynamic_cast<PopupSetting*>(popups()->CurrentPopup.get());
  ASSERT_NE(settings, nullptr);
  frames(2);
  EXPECT_TRUE(settings->buttonHome->activeSelf()) << "in the lobby: leave the game";
  EXPECT_FALSE(settings->buttonQuit->activeSelf());
  EXPECT_EQ(settings->title->text(), "Settings");
  EXPECT_EQ(settings->DebugBuildVersion->text(), "Version 1.0.0");
  EXPECT_EQ(settings->deviceID->text(), PlayerDataManager::GetDeviceID());
  EXPECT_FALSE(settings->ToggleSoundBGMButton->isOn()) << "on means the sound is off";

  // The switch is inverted against the stored option: on stores 0 and silences the music, off
  // stores 1 and brings the volume back to 1.
  settings->ToggleSoundBGMButton->setIsOn(true);
  EXPECT_EQ(engine->prefs().getInt("SoundBGM"), 0);
  EXPECT_EQ(engine->audio().musicVolume(), 0.0f) << "silenced at once";
  settings->ToggleSoundBGMButton->setIsOn(false);
  EXPECT_EQ(engine->prefs().getInt("SoundBGM"), 1);
  EXPECT_EQ(engine->audio().musicVolume(), 1.0f);

  size_t clicks = played("BZ_lobby_sfx_click");
  settings->ToggleSoundEffectButton->setIsOn(true);
  EXPECT_EQ(engine->prefs().getInt("SoundEffect"), 0);
  EXPECT_EQ(played("BZ_lobby_sfx_click"), clicks) << "switching the effects off plays no click";
  // The click is an effect itself, so it sounds only if the option is stored before the click is
  // played. In the other direction the same order keeps it silent.
  settings->ToggleSoundEffectButton->setIsOn(false);
  EXPECT_EQ(engine->prefs().getInt("SoundEffect"), 1);
  EXPECT_EQ(played("BZ_lobby_sfx_click"), clicks + 1) << "switching them on does, after saving";

  // The same popup serves lobby and level; the menu type decides which of the two buttons is
  // active.
  settings->SetPopup(OptionMenuType::Game);
  EXPECT_FALSE(settings->buttonHome->activeSelf());
  EXPECT_TRUE(settings->buttonQuit->activeSelf());
  settings->OnPressTitle();
  EXPECT_TRUE(engine->runtime().quitRequested()) << "the home button leaves the game";
}
