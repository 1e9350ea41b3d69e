/*
 * These tests drive the popup manager inside a running game, from the moment the lobby is up. They
 * open popups by a real tap, through the fixture's short open() or straight through the manager,
 * then close them by back key, blocker tap, button or code. After each step they compare the
 * manager's shared state: the list of opened popups, the current popup and its kind, and the
 * blocker. Those have to agree after a failed open, a close that throws or an object destroyed
 * elsewhere. The animation tests step single frames and read scales and played sounds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "game/foundation/PopupCombination.h"
#include "game/foundation/PopupCommon.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"

using namespace game;

namespace {

constexpr engine::Vec2 kOutsidePopups{320, 100};   // on the blocker, below any popup
constexpr engine::Vec2 kAddCoinsButton{246, 1088};  // the coin counter's add-coins button

class PopupStackTest : public foundation_test::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    takeTodaysFreeSpin();
    startGame();
    ASSERT_TRUE(runUntil([] {
      auto* s = SceneControlManager::InstanceOrNull();
      // The kind alone is not enough. Pointer events stay off until a switch has ended, so a tap
      // sent during the fade-out would be lost.
      return s && s->CurrentSceneType == SceneType::Lobby && !s->IsLoadingScene;
    })) << "the lobby never came";
    popups = PopupManager::Instance();
    // Two more kinds behind the common templates, for the rules that depend on the kind.
    popups->m_PopupList->dicPopupList[PopupType::PopupRewardItems] = "Popup/PopupCommonInfo";
    // An entry in this table is what lets a kind open. PopupGacha gets none, and
    // KindsWithoutATemplateOpenNothing relies on that.
    popups->m_PopupList->dicPopupList[PopupType::PopupSetting] = "Popup/PopupCommonAlarm";
  }
  // Covers the arguments most tests need. Tests that want the later flags, such as overlap or
  // disableBackKey, call the manager's Open directly. The result is null for a kind without a
  // template.
  Popup* open(PopupType type, bool backClose = true, Popup::Action close = {}, Popup::Action ok = {},
              Popup::Action negative = {}, bool holdOK = false, bool holdNegative = false) {
    return popups->Open(type, backClose, std::move(close), std::move(ok), std::move(negative), holdOK, holdNegative);
  }
  // Counts list entries, not living popups, so an entry whose object was destroyed still counts
  // until the manager drops it.
  size_t depth() const { return popups->listOpenedPopupObject.size(); }
  bool blockerShown() const { return popups->ObjBackBlocking->activeSelf(); }
  // The count may include sounds from before the popup under test, so tests take it first and
  // compare the difference.
  size_t played(const std::string& clip) { return engine->audio().recorder()->played(clip).size(); }

  PopupManager* popups = nullptr;
};

}  // namespace

TEST_F(PopupStackTest, LobbyButtonOpensAPopupAndTheBackKeyClosesIt) {
  // Goes through the lobby's own button instead of open(), so pointer input, button and manager
  // are covered together.
  tap(kAddCoinsButton);
  ASSERT_EQ(popups->CurrentPopupType, PopupType::PopupShopCoin);
  ASSERT_NE(popups->CurrentPopup.get(), nullptr);
  EXPECT_TRUE(blockerShown());
  pressBackKey();
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupNone);
  EXPECT_EQ(depth(), 0u);
  EXPECT_FALSE(popups->IsOpenPopupNow());
  EXPECT_FALSE(blockerShown());
  EXPECT_FALSE(engine->runtime().quitRequested()) << "the key closed the popup, it did not leave the lobby";
}

TEST_F(PopupStackTest, BackKeySkipsAPopupThatRefusesItAndLeavesFromTheLobbyWithoutOne) {
  popups->Open(PopupType::PopupCommonAlarm, true, {}, {}, {}, false, false, false, false, /*disableBackKey*/ true);
  pressBackKey();
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupCommonAlarm);
  // disableBackKey stops only the key. A close from code still works, and with the stack empty the
  // same key press now asks to quit.
  popups->Close();
  pressBackKey();
  EXPECT_TRUE(engine->runtime().quitRequested());
}

TEST_F(PopupStackTest, OpeningTheTopKindAgainReturnsItAndALowerKindStacksASecondOne) {
  Popup* info = open(PopupType::PopupCommonInfo);
  EXPECT_EQ(open(PopupType::PopupCommonInfo), info);
  EXPECT_EQ(depth(), 1u);
  Popup* alarm = open(PopupType::PopupCommonAlarm);
  // The alarm is on top now, so the info popup at the bottom is not reused. The stack becomes
  // info, alarm, info, which gives the depth of 3.
  Popup* info2 = open(PopupType::PopupCommonInfo);
  EXPECT_NE(info2, info) << "only the top kind is compared";
  EXPECT_EQ(depth(), 3u);
  popups->Close();
  EXPECT_EQ(popups->CurrentPopup.get(), alarm);
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupCommonAlarm);
  EXPECT_TRUE(info->gameObject()->activeInHierarchy()) << "popups below the top stay visible";
}

TEST_F(PopupStackTest, ClosingTheLastPopupHidesTheBlockerAndClearsTheCurrentKind) {
  Popup* p = open(PopupType::PopupCommonAlarm);
  // Destroying the object ends the life of p as well, so the later checks go through this
  // reference, which turns false once the object is gone.
  engine::Ref<engine::GameObject> obj(p->gameObject());
  popups->Close();
  EXPECT_FALSE(obj->activeSelf()) << "hidden at once";
  EXPECT_FALSE(blockerShown());
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupNone);
  EXPECT_FALSE(popups->IsActive);
  frames(1);
  EXPECT_FALSE(obj) << "and destroyed by the end of the frame";
}

TEST_F(PopupStackTest, ButtonsCloseUnlessHeldAndRunTheirActionAfterTheClose) {
  struct Case {
    const char* name;
    bool holdOK, holdNegative;
    bool pressOK;
    bool staysOpen;
  };
  const Case cases[] = {
      {"ok", false, false, true, false},
      {"held ok", true, false, true, true},
      {"negative", false, false, false, false},
      {"held negative", false, true, false, true},
  };
  for (auto& c : cases) {
    int ran = 0;
    // No case reaches a depth of 99, so an action that never ran also fails the depth comparison
    // below.
    size_t depthInAction = 99;
    auto action = [&] {
      ++ran;
      depthInAction = depth();
    };
    // Only the button about to be pressed gets the action and the other gets an empty one, so a
    // mix-up of the two buttons leaves ran at 0.
    Popup* p = open(PopupType::PopupCommonYesNo, true, {}, c.pressOK ? action : Popup::Action{},
                    c.pressOK ? Popup::Action{} : action, c.holdOK, c.holdNegative);
    if (c.pressOK)
      p->OnEventOK();
    else
      p->OnEventNegative();
    EXPECT_EQ(ran, 1) << c.name;
    EXPECT_EQ(depth(), c.staysOpen ? 1u : 0u) << c.name;
    // For "ok" the depth is 0 both in the action and afterwards; an action run before the close
    // would have seen 1. In the held cases both are 1, so they say nothing about the order.
    EXPECT_EQ(depthInAction, depth()) << c.name << ": the action runs after the close";
    // A held popup is still open here. Without this, the next case would open the same kind and be
    // handed the old popup back.
    popups->CloseAllPopup(false);
  }
}

TEST_F(PopupStackTest, AnActionMayOpenTheNextPopup) {
  Popup* first = open(PopupType::PopupCommonYesNo, true, {}, [&] { open(PopupType::PopupCommonAlarm); });
  first->OnEventOK();
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupCommonAlarm);
  // The first popup leaves the list before its action adds the alarm, so the depth goes 1, 0, 1.
  // Were the action run first, the close that follows would meet the alarm on top.
  EXPECT_EQ(depth(), 1u);
  EXPECT_TRUE(blockerShown());
}

TEST_F(PopupStackTest, BlockerTapClosesOnlyWhenBothTheOpenerAndThePopupAllowIt) {
  struct Case {
    const char* name;
    bool enableBackCloseButton;
    bool useClosingByBlocker;
    bool closes;
  };
  const Case cases[] = {
      {"both allow", true, true, true},
      {"opened without back close", false, true, false},
      {"popup refuses", true, false, false},
  };
  for (auto& c : cases) {
    int closed = 0;
    Popup* p = open(PopupType::PopupCommonInfo, c.enableBackCloseButton, [&] { ++closed; });
    // This permission belongs to the popup object and is set after opening, while the other one is
    // an argument of Open. The tap closes only if both are true.
    p->UseClosingByBlocker = c.useClosingByBlocker;
    tap(kOutsidePopups);
    EXPECT_EQ(closed, c.closes ? 1 : 0) << c.name;
    EXPECT_EQ(depth(), c.closes ? 0u : 1u) << c.name;
    // Two of the three cases leave their popup open. Passing false clears it without running its
    // close action, and the frame after it lets the object be destroyed before the next case.
    popups->CloseAllPopup(false);
    frames(1);
  }
}

TEST_F(PopupStackTest, CommonPopupTextsReplaceOnlyWhatIsGiven) {
  auto* p = popups->OpenCommonPopup(PopupType::PopupCommonAlarm, "", "Sorry, Map board data is lost");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->TextTitle->text(), "Notice") << "an empty title keeps the template's";
  EXPECT_EQ(p->TextMessage->text(), "Sorry, Map board data is lost");
  p->SetText("Error", "", "Retry");
  EXPECT_EQ(p->TextTitle->text(), "Error");
  EXPECT_EQ(p->TextMessage->text(), "Sorry, Map board data is lost");
  EXPECT_EQ(p->TextButton->text(), "Retry");
}

TEST_F(PopupStackTest, KindsWithoutATemplateOpenNothing) {
  EXPECT_EQ(open(PopupType::PopupGacha), nullptr);
  EXPECT_EQ(popups->OpenCommonPopup(PopupType::PopupGacha, "t", "m"), nullptr);
  EXPECT_EQ(depth(), 0u);
  // A refused open must leave nothing behind. A blocker shown without a popup would cover the
  // lobby with nothing there to close.
  EXPECT_FALSE(blockerShown());
}

TEST_F(PopupStackTest, ShowSoundIsLeftOutOnlyForTheRewardItemsPopup) {
  size_t before = played("BZ_ingame_sfx_zoom_in");
  open(PopupType::PopupRewardItems);
  EXPECT_EQ(played("BZ_ingame_sfx_zoom_in"), before);
  open(PopupType::PopupSetting);
  // The count covers both opens, so exactly one more means that the first stayed silent and the
  // second played once.
  EXPECT_EQ(played("BZ_ingame_sfx_zoom_in"), before + 1);
}

TEST_F(PopupStackTest, ClosingNeverLeavesADeadEntryBehind) {
  Popup* lower = open(PopupType::PopupCommonInfo);
  open(PopupType::PopupCommonAlarm);
  // Destroying the object directly goes round Close, so the manager is not told and its list still
  // holds the entry.
  engine::destroy(lower->gameObject());  // gone by other means
  frames(1);
  // Takes the alarm off and has to drop the dead entry beneath it in the same call, bringing the
  // depth from 2 to 0.
  popups->Close();
  EXPECT_EQ(depth(), 0u);
  EXPECT_FALSE(popups->IsOpenPopupNow()) << "a dead entry would make the board refuse every swap";
  EXPECT_FALSE(blockerShown());
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupNone);

  // The second half has the dead popup on top and never calls Close, so IsOpenPopupNow has to
  // notice by itself.
  Popup* top = open(PopupType::PopupCommonInfo);
  engine::destroy(top->gameObject());
  frames(1);
  EXPECT_FALSE(popups->IsOpenPopupNow()) << "a popup destroyed on top no longer counts as open";
}

TEST_F(PopupStackTest, APopupDestroyedOnTopHandsTheStackToTheOneBelow) {
  Popup* lower = open(PopupType::PopupCommonInfo, true, [] {});
  Popup* top = open(PopupType::PopupCommonAlarm);
  engine::destroy(top->gameObject());  // gone by other means
  // The object is gone by the end of the first frame. The second gives the manager a frame in
  // which to find the dead top and hand over.
  frames(2);
  EXPECT_EQ(popups->CurrentPopup.get(), lower);
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupCommonInfo);
  EXPECT_EQ(depth(), 1u);
  EXPECT_TRUE(blockerShown());
  pressBackKey();
  EXPECT_EQ(depth(), 0u) << "the back key reaches the popup below";

  // The same again with nothing below, where the manager has to end with an empty stack, a hidden
  // blocker and no current kind.
  engine::destroy(open(PopupType::PopupCommonInfo)->gameObject());
  frames(2);
  EXPECT_EQ(depth(), 0u);
  EXPECT_FALSE(blockerShown()) << "no blocker stays up with nothing to close";
  EXPECT_EQ(popups->CurrentPopupType, PopupType::PopupNone);
}

TEST_F(PopupStackTest, CloseAllGoesOnPastAPopupWhoseCloseFails) {
  // Throws from the hide sound, a hook that closing a popup calls, so the failure comes from the
  // middle of the close.
  struct FailingPopup : Popup {
    int hides = 0;
    void SoundPlayHide() override {
      // Fails every time; the cap only keeps a loop that retries it from running for ever.
      if (++hides < 50) throw std::runtime_error("hide sound broke");
    }
  };
  Popup* below = open(PopupType::PopupCommonInfo);
  auto* failing = engine::GameObject::create("FailingPopup")->addComponent<FailingPopup>();
  // This popup has no template, so the test sets by hand what opening would: the list entry, the
  // current popup and its kind. All three must name the same popup for the close to start with it.
  popups->listOpenedPopupObject.emplace_back(failing);
  popups->CurrentPopup = failing;
  popups->CurrentPopupType = PopupType::PopupGacha;
  popups->CloseAllPopup(false);
  // No frame has run since the close, so an object marked for destruction can still be read here.
  EXPECT_EQ(failing->hides, 1) << "a failed close is not tried again";
  EXPECT_EQ(depth(), 0u);
  EXPECT_FALSE(below->gameObject()->activeSelf()) << "the popups below still close";
  EXPECT_FALSE(blockerShown());
}

TEST_F(PopupStackTest, AKeptCombinationPopupAnimatesFromItsFirstShow) {
  auto* go = engine::GameObject::create("KeptCombination", popups->ParentPopupGroup);
  auto* p = go->addComponent<PopupCombination>();
  p->DontDestroy = true;
  for (int show = 0; show < 2; ++show) {
    frames(1);
    EXPECT_LT(p->transform().localScale().x, 1.0f) << "show " << show << " scales up";
    frames(40);
    EXPECT_EQ(p->transform().localScale(), engine::Vec3::one()) << "show " << show;
    // Switching the object off and on stands for a close and a reopening of a kept popup. The
    // second pass checks that the animation starts again from a small scale and does not stay at
    // full size.
    go->setActive(false);
    go->setActive(true);
  }
}

TEST_F(PopupStackTest, CloseAllRunsCloseActionsOnlyWhenAsked) {
  for (bool useCloseEvent : {false, true}) {
    std::vector<std::string> ran;
    open(PopupType::PopupCommonInfo, true, [&] { ran.push_back("info"); });
    open(PopupType::PopupCommonAlarm, true, [&] { ran.push_back("alarm"); });
    // Both close actions hold a reference to ran, which lives for one pass of the loop, so the
    // stack has to be empty before the pass ends.
    popups->CloseAllPopup(useCloseEvent);
    // Closing starts at the top, so the actions run in the reverse of the opening order.
    const std::vector<std::string> expected = useCloseEvent ? std::vector<std::string>{"alarm", "info"}
                                                            : std::vector<std::string>{};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(depth(), 0u);
    EXPECT_FALSE(blockerShown());
  }
}

TEST_F(PopupStackTest, OverlapPopupTakesTheBlockerRightUnderItselfAndGivesItBack) {
  open(PopupType::PopupCommonInfo);
  Popup* over = popups->Open(PopupType::PopupCommonAlarm, true, {}, {}, {}, false, false, false, /*overlap*/ true);
  int blocker = popups->ObjBackBlocking->transform().siblingIndex();
  // Directly below the new popup, the blocker also covers the info popup that was opened before
  // it. Closing the top one sends it back to index 0, under all its siblings.
  EXPECT_EQ(blocker + 1, over->transform().siblingIndex());
  popups->Close();
  EXPECT_EQ(popups->ObjBackBlocking->transform().siblingIndex(), 0);
}

TEST_F(PopupStackTest, OpenAnimationScalesUpWithOvershootAndPopsTheButtonsInWithSounds) {
  // Starts from a lower rate, so that the 50 read after the first frame can only come from the
  // opening popup.
  engine::Application::setTargetFrameRate(30);
  Popup* p = open(PopupType::PopupCommonInfo);
  // Taken after Open but before any frame, so the checks also show that the sounds start with the
  // animation and not inside Open.
  size_t low = played("BZ_lobby_sfx_popup_low"), high = played("BZ_lobby_sfx_popup_high");
  engine::Transform& close = p->gameObject()->findChild("Close")->transform();
  float largest = 0;
  frames(1);
  EXPECT_EQ(engine::Application::targetFrameRate(), 50) << "the open tween runs at the full rate";
  EXPECT_GT(p->transform().localScale().x, 0);
  EXPECT_LT(p->transform().localScale().x, 1) << "the first show scales up from nothing";
  EXPECT_EQ(close.localScale().x, 0) << "the close button waits for its delay";
  EXPECT_EQ(played("BZ_lobby_sfx_popup_low"), low + 1) << "the default buttons' sound plays at once";
  EXPECT_EQ(played("BZ_lobby_sfx_popup_high"), high);
  for (int i = 0; i < 50; ++i) {
    frames(1);
    // The overshoot lasts only a few frames and the scale ends at exactly one, so the peak has to
    // be looked for in every frame.
    largest = std::max(largest, p->transform().localScale().x);
  }
  EXPECT_GT(largest, 1.0f) << "out-back overshoots";
  EXPECT_EQ(p->transform().localScale(), engine::Vec3::one());
  EXPECT_EQ(close.localScale(), engine::Vec3::one());
  EXPECT_EQ(played("BZ_lobby_sfx_popup_high"), high + 1) << "the close buttons' sound after its delay";
}

namespace {

// Game code that opens a popup from its own update, as the level controller does.
class OpensPopupInUpdate : public engine::Component {
 public:
  PopupType type = PopupType::PopupCommonInfo;
  // Null until the first update. It keeps later updates from opening again and tells the draw hook
  // when there is something to measure.
  Popup* opened = nullptr;

 protected:
  void update() override {
    if (!opened) opened = PopupManager::Instance()->Open(type);
  }
};

}  // namespace

TEST_F(PopupStackTest, APopupOpenedByGameCodeIsDrawnGrowingFromNothingFromItsFirstFrame) {
  auto* opener = engine::GameObject::create("Opener")->addComponent<OpensPopupInUpdate>();
  std::vector<float> drawnScales;
  // Reads the scale in the draw phase, as the player would see it. A popup made during update
  // could otherwise show at full size for one frame before its animation takes hold.
  int hook = engine->runtime().addHook(engine::Phase::Draw, [&] {
    if (opener->opened) drawnScales.push_back(opener->opened->transform().localScale().x);
  });
  frames(6);
  // The hook refers to local variables of this test, so it is removed before they go out of scope.
  engine->runtime().removeHook(hook);
  // The lines below index the first and last samples, so a short list has to end the test here.
  ASSERT_GE(drawnScales.size(), 5u);
  EXPECT_EQ(drawnScales[0], 0.0f) << "the frame it is made in";
  for (size_t i = 1; i < drawnScales.size(); ++i) EXPECT_GT(drawnScales[i], drawnScales[i - 1]) << "frame " << i;
  EXPECT_LT(drawnScales.back(), 1.0f) << "still opening";
}
