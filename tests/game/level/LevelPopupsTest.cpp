/*
 * Checks the popups around the start of a level, the goal message and the tutorial pages, and the
 * ways into the game scene from the lobby and the level editor. The popup tests start a level
 * through the fixture's startLevel() and follow the popup by the clock. LevelFromTheLobby goes
 * through startGame() and real scene changes instead, so it has to wait for each scene before it
 * acts. Popups left open by the scene are closed before a test opens its own or leaves the lobby.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "LevelSceneFixture.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/CollectBlockOnlyIcon.h"
#include "game/level/PopupGameMessageStart.h"
#include "game/level/PopupLiteTutorial.h"
#include "game/lobby/UILevelBallButtonEvent.h"

using namespace game;

namespace {

constexpr engine::Vec2 kAnywhere{320, 100};  // on the blocker, under the goal message's band

// Starts level 8 and takes hold of the goal message it opens. The message pointer owns nothing, so
// once the popup has closed the tests look only at open() and closes.
class GoalMessage : public level_test::LevelSceneFixture {
 protected:
  void SetUp() override {
    LevelSceneFixture::SetUp();
    startLevel(8);
    // The cast gives null when another popup is on top. The assertion then ends SetUp, and the
    // test body isn't run.
    message = dynamic_cast<PopupGameMessageStart*>(popups().CurrentPopup.get());
    ASSERT_NE(message, nullptr);
    // Counting the calls, rather than setting a flag, lets a test notice a close action that runs
    // twice.
    message->eventClose = [this] { ++closes; };
  }
  bool open() { return popups().CurrentPopupType == PopupType::PopupGameMessageStart; }
  // 0 is the middle of the screen and negative values lie below it.
  float panelY() const { return message->ObjectMainView->transform().localPosition().y; }

  PopupGameMessageStart* message = nullptr;
  int closes = 0;
};

}  // namespace

TEST_F(GoalMessage, SlidesInWithOneIconPerGoalHoldsAndLeavesByItself) {
  // 568 is half the 1136 reference height, so anything lower than -568 is past the bottom edge.
  const float below = message->fromY;
  EXPECT_LT(below, -568) << "it starts below the screen";
  ASSERT_NE(message->TargetList, nullptr);
  // One icon for each of level 8's three goals.
  EXPECT_EQ(message->TargetList->childCount(), 3u);
  for (size_t i = 0; i < message->TargetList->childCount(); ++i) {
    auto* icon = message->TargetList->child(i)->getComponent<CollectBlockOnlyIcon>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->ImageTarget->sprite(), nullptr);
    EXPECT_FALSE(icon->ImageTarget->sprite()->isPlaceholder());
  }
  EXPECT_EQ(message->textTitle->text(), "Level goal");
  seconds(2.9);  // the scene's fade, then two seconds of slide
  EXPECT_NEAR(panelY(), 0, 1) << "in the middle for the hold";
  EXPECT_TRUE(message->isShowing);
  // 4.9 s after the start the panel is leaving, downward as its negative y shows, and by 6.3 s it
  // has closed.
  seconds(2.0);
  EXPECT_TRUE(open()) << "sliding out";
  EXPECT_LT(panelY(), 0);
  seconds(1.4);
  EXPECT_FALSE(open());
  EXPECT_EQ(closes, 1) << "the close action runs once it is gone";
}

TEST_F(GoalMessage, ATapWhileItSlidesInIsIgnoredATapInTheHoldSendsItAwayAtOnce) {
  // 1.5 s is still within the slide-in, and the next 1.5 s bring the message into its hold. If the
  // early tap had been kept for later, isShowing would be false by then.
  seconds(1.5);
  tap(kAnywhere);
  seconds(1.5);
  EXPECT_TRUE(message->isShowing) << "the tap during the slide-in closed nothing";
  tap(kAnywhere);
  tap(kAnywhere);  // a second tap starts nothing more
  // The time runs from the first of the two taps: still open after 1.3 s, gone after 1.5 s. Left
  // alone, the message would still be open at this point, so it is the tap that sends it away. One
  // close in the end shows that the second tap didn't start another.
  seconds(1.3);
  EXPECT_TRUE(open());
  EXPECT_EQ(closes, 0);
  seconds(0.2);
  EXPECT_FALSE(open()) << "gone 1.4 s after the first tap of the hold";
  EXPECT_EQ(closes, 1);
}

class TutorialPopup : public level_test::LevelSceneFixture {
 protected:
  // Closes whatever is open first, the goal message or an earlier page, then opens the popup and
  // picks the page with SetData. Gives null, with a failure recorded, when the popup isn't a
  // PopupLiteTutorial.
  PopupLiteTutorial* openPage(int index) {
    popups().CloseAllPopup(false);
    auto* tutorial = dynamic_cast<PopupLiteTutorial*>(popups().Open(PopupType::PopupLiteTutorial));
    EXPECT_NE(tutorial, nullptr);
    if (tutorial) tutorial->SetData(index);
    frames(1);
    return tutorial;
  }
};

TEST_F(TutorialPopup, ShowsThePageOfItsIndexWithItsTextInTheDeviceLanguage) {
  startLevel(1);
  PopupLiteTutorial* tutorial = openPage(3);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->ObjTutorailGroups.size(), static_cast<size_t>(ServerDataTable::TutorialCount))
      << "one page per tutorial slot";
  // The other pages must be switched off as well, or two scenes would lie over each other.
  for (size_t i = 0; i < tutorial->ObjTutorailGroups.size(); ++i)
    EXPECT_EQ(tutorial->ObjTutorailGroups[i]->activeSelf(), i == 3) << i;
  // Kept as a copy, so it can be compared with the label after the page is opened again in another
  // language.
  const std::string english = tutorial->TextTutorialDesc->text();
  EXPECT_EQ(english, LocalizeUtil::GetText("tutorial3"));
  EXPECT_FALSE(english.empty());
  EXPECT_EQ(tutorial->textClose->text(), "Got it");

  // The override and the reset both come before the page is opened again, so that its texts are
  // looked up in the new language.
  engine::Device::setLanguageOverride(engine::SystemLanguage::ChineseSimplified);
  LocalizeUtil::Reset();
  tutorial = openPage(3);
  EXPECT_NE(tutorial->TextTutorialDesc->text(), english);
  EXPECT_EQ(tutorial->TextTutorialDesc->text(), LocalizeUtil::GetText("tutorial3"));
  EXPECT_EQ(tutorial->textClose->text(), "知道了");
}

// Every page is a small scene of pictures that exist, kept inside the page frame, with a text of its
// own in each language of the table.
TEST_F(TutorialPopup, EveryPageIsADrawnSceneInsideItsFrameWithItsOwnTextInEachLanguage) {
  startLevel(1);
  // Any index would do here: the popup holds all pages, shown or not, and the loop walks through
  // them.
  PopupLiteTutorial* tutorial = openPage(0);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->ObjTutorailGroups.size(), static_cast<size_t>(ServerDataTable::TutorialCount));
  for (size_t i = 0; i < tutorial->ObjTutorailGroups.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i));
    engine::GameObject* page = tutorial->ObjTutorailGroups[i];
    ASSERT_NE(page, nullptr);
    auto* frame = dynamic_cast<engine::RectTransform*>(page->transform().parent());
    ASSERT_NE(frame, nullptr);
    // Positions are measured from the frame's centre, so a piece fits when its distance from the
    // centre plus half its size stays within half the frame. With a half width of 200, a piece 100
    // wide fits at x = 150 (150 + 50) but not at 160.
    const engine::Vec2 half = frame->sizeDelta() * 0.5f;
    int pictures = 0;
    for (size_t c = 0; c < page->transform().childCount(); ++c) {
      auto* piece = dynamic_cast<engine::RectTransform*>(page->transform().getChild(c));
      ASSERT_NE(piece, nullptr);
      const std::string& name = piece->gameObject()->name();
      // A piece without an Image isn't counted as a picture, but it still has to stay inside the
      // frame.
      if (auto* image = piece->gameObject()->getComponent<engine::Image>()) {
        ASSERT_NE(image->sprite(), nullptr) << name;
        EXPECT_FALSE(image->sprite()->isPlaceholder()) << name << " has no picture";
        ++pictures;
      }
      engine::Vec2 size = piece->sizeDelta();
      // sizeDelta ignores rotation, so a quarter turn swaps width and height: 60 by 20 turned by
      // 90 or 270 degrees takes up 20 by 60. Pieces at other angles are measured as if unturned.
      if (std::fmod(std::abs(piece->localEulerAngles().z), 180.f) == 90.f) size = {size.y, size.x};
      const engine::Vec2 at = piece->anchoredPosition();
      EXPECT_LE(std::abs(at.x) + size.x / 2, half.x) << name << " sticks out at the side";
      EXPECT_LE(std::abs(at.y) + size.y / 2, half.y) << name << " sticks out at the top or bottom";
    }
    EXPECT_GE(pictures, 3) << "a scene, not a lone icon";
  }

  // A set drops repeats, so its size reaches TutorialCount only when no two pages share a text;
  // one shared text leaves it one short.
  std::set<std::string> english;
  std::set<std::string> chinese;
  for (int i = 0; i < ServerDataTable::TutorialCount; ++i) english.insert(LocalizeUtil::GetText("tutorial" + std::to_string(i)));
  engine::Device::setLanguageOverride(engine::SystemLanguage::ChineseSimplified);
  LocalizeUtil::Reset();
  for (int i = 0; i < ServerDataTable::TutorialCount; ++i) chinese.insert(LocalizeUtil::GetText("tutorial" + std::to_string(i)));
  english.erase("");
  chinese.erase("");
  EXPECT_EQ(english.size(), static_cast<size_t>(ServerDataTable::TutorialCount)) << "a text for each page, none shared";
  EXPECT_EQ(chinese.size(), static_cast<size_t>(ServerDataTable::TutorialCount)) << "a text for each page, none shared";
}

// A level and the zero-based index of the tutorial page it must open, such as level 41 with page 8
// and the text "tutorial8".
struct IntroducingLevel {
  int level;
  int page;
};

class TutorialOnItsLevel : public TutorialPopup, public testing::WithParamInterface<IntroducingLevel> {};

// The shipped option table sends each level that brings in something new to its page, once the goal
// message has gone.
TEST_P(TutorialOnItsLevel, OpensItsPageOnceTheGoalMessageHasGone) {
  startLevel(GetParam().level);
  // Nothing is tapped here: the goal message has to run its course and the tutorial has to follow
  // by itself within the limit.
  ASSERT_TRUE(runUntil([this] { return popups().CurrentPopupType == PopupType::PopupLiteTutorial; }, 1000));
  auto* tutorial = dynamic_cast<PopupLiteTutorial*>(popups().CurrentPopup.get());
  ASSERT_NE(tutorial, nullptr);
  for (size_t i = 0; i < tutorial->ObjTutorailGroups.size(); ++i)
    EXPECT_EQ(tutorial->ObjTutorailGroups[i]->activeSelf(), static_cast<int>(i) == GetParam().page) << i;
  EXPECT_EQ(tutorial->TextTutorialDesc->text(), LocalizeUtil::GetText("tutorial" + std::to_string(GetParam().page)));
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialOnItsLevel,
                         testing::Values(IntroducingLevel{41, 8}, IntroducingLevel{45, 12}, IntroducingLevel{46, 13},
                                         IntroducingLevel{51, 16}, IntroducingLevel{58, 20}, IntroducingLevel{88, 31}),
                         [](const testing::TestParamInfo<IntroducingLevel>& info) {
                           // The name comes from the level alone, and test names must be unique,
                           // so a level can be listed only once.
                           return "Level" + std::to_string(info.param.level);
                         });

namespace {

class LevelFromTheLobby : public level_test::LevelSceneFixture {
 protected:
  // Uses InstanceOrNull so that it can be polled before the manager exists. A scene counts as
  // shown only after its loading has ended, not as soon as its type is set.
  bool sceneShown(SceneType type) {
    auto* s = SceneControlManager::InstanceOrNull();
    return s && s->CurrentSceneType == type && !s->IsLoadingScene;
  }
  // The time of the clip's first playing, or -1 if it was never played; callers check for that
  // before they subtract times.
  double startOf(const std::string& clip) {
    auto played = engine->audio().recorder()->played(clip);
    return played.empty() ? -1 : played.front().time;
  }
};

}  // namespace

TEST_F(LevelFromTheLobby, ALevelBallOpensTheGameSceneAsAPlayerGetsIt) {
  // Drawing is switched off before the game starts, as the test reads only state, positions and
  // recorded sounds, never pixels.
  engine->renderer().setDrawEnabled(false);
  startGame();
  ASSERT_TRUE(runUntil([&] { return sceneShown(SceneType::Lobby); }));
  popups().CloseAllPopup(false);  // the lobby's own offers
  UILevelBallButtonEvent::StartLevel(3);
  // Waits for the board's slot group and not for the finished scene, so the scale-in is caught at
  // its beginning and the start time is taken there.
  ASSERT_TRUE(runUntil([&] { return BoardManager::main && BoardManager::main->slotGroup; }, 300));
  const double start = engine::Time::unscaledTimeAsDouble();
  engine::Transform& board = BoardManager::main->slotGroup->transform();
  EXPECT_NEAR(board.localScale().x, 0.7f, 0.01f) << "the board scales in from 0.7";
  ASSERT_EQ(popups().CurrentPopupType, PopupType::PopupGameMessageStart);
  EXPECT_EQ(layout().TextLevel->text(), "Lv. 3");
  EXPECT_EQ(layout().dicCollectObjs.size(), 2u);
  // The scale-in ends at 0.1 + 0.8 = 0.9 s, so after a full second the scale must be exactly 1.
  seconds(1.0);
  EXPECT_FLOAT_EQ(board.localScale().x, 1.0f) << "in 0.8 s after 0.1 s";
  // Five seconds after the start both sounds must have been played: the jingle begins within 0.5 s
  // and the music about 3.6 s later, at 4.15 s at the latest.
  seconds(4.0);
  const double jingle = startOf("BZ_ingame_bgm_mode_FE");
  const double music = startOf("BGM");
  ASSERT_GE(jingle, 0);
  ASSERT_GE(music, 0);
  EXPECT_LT(jingle - start, 0.5) << "the goal jingle plays as the level starts";
  EXPECT_NEAR(music - jingle, 3.6, 0.05) << "then the level music";
  EXPECT_TRUE(sceneShown(SceneType::Game));
}

TEST_F(LevelFromTheLobby, TestPlayFromTheEditorPlaysTheEditedLevelWithoutAGoalMessage) {
  engine->renderer().setDrawEnabled(false);
  startGame();
  ASSERT_TRUE(runUntil([&] { return sceneShown(SceneType::Lobby); }));
  popups().CloseAllPopup(false);
  auto* scenes = SceneControlManager::Instance();
  scenes->CurrentSceneType = SceneType::MapTool;  // as if the editor were the scene being left
  // The edited map is put in place before LoadScene, and its 7 moves serve as a marker: they can
  // reach the display only if the game scene plays this very object instead of reading level 3
  // from the tables.
  MapData::main = std::make_shared<MapData>(3);
  MapData::main->moveCount = 7;  // an edit the level tables do not have
  scenes->LoadScene(SceneType::Game);
  ASSERT_TRUE(runUntil([&] { return sceneShown(SceneType::Game); }));
  // The label and the game's own count are checked separately, so an edit that reached only one of
  // them is noticed.
  EXPECT_EQ(layout().TextMoveCount->text(), "7");
  EXPECT_EQ(gm().moveCount, 7);
  EXPECT_NE(popups().CurrentPopupType, PopupType::PopupGameMessageStart) << "test play begins at once";
}
