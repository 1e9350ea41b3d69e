// A level's end in the real game scene: the win with its sweet festival, clear popup and the way on;
// the loss with its continue offer taken with coins, with an advertisement, refused for too few
// coins, or declined; quit and retry from the option button and from the loss; the streak keys.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "LevelResultFixture.h"
#include "engine/kits/KitSettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/foundation/Utils.h"
#include "game/level/PopupGameOver.h"
#include "game/level/PopupGameQuit.h"
#include "game/level/PopupGameStart.h"
#include "game/level/ScoreManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/PopupSetting.h"
#include "game/lobby/UIOptionButton.h"

using namespace game;

namespace {

// Drives complete attempts at four seeded levels through real swipes, popup handlers and scene
// changes, then reads the outcome from the game's own state and stored keys. A test starts a
// level, sets the player's progress afterwards, plays to a result and answers the popup. Progress,
// the fail counters and the temp box are shared by the whole game, so tests that loop over cases
// begin each one with Fresh. Whether the level played equals the player's CurrentLevelNo matters:
// the advance after a win and the loss counter are checked for that frontier level.
constexpr int kWin = 21;        // won by one swipe, 9 moves left
constexpr int kCollect = 22;    // a collect goal out of reach: the offer lists the goals
constexpr int kScoreOnly = 23;  // a score goal out of reach: the short offer
constexpr int kLastMove = 24;   // won by its only move, with a special on the board

// The three kinds the festival makes out of moves left; every other chip type counts as plain
// here.
bool IsSpecial(ChipType t) { return t == ChipType::HBomb || t == ChipType::VBomb || t == ChipType::SimpleBomb; }

class LevelResult : public level_test::LevelResultFixture {
 protected:
  // All four levels are installed for every test, because a win on 21 can lead on to 22 or 23 and
  // that level must exist to load.
  void InstallAll() {
    Install(kWin, level_test::WinningBoard(), "N5:3", 10, {1500, 3000, 4500});
    Install(kCollect, level_test::RandomBoard(), "N6:50", 3);
    Install(kScoreOnly, level_test::RandomBoard(), "", 3, {900000, 900001, 900002});
    // The extra N4H at (1, 5) is away from the winning swipe, so it is still standing when the
    // level is won with 1 - 1 = 0 moves left.
    Install(kLastMove, level_test::WinningBoard({{{1, 5}, "N4H"}}), "N5:3", 1);
  }
  void Start(int gid) {
    Launch(gid, [this] { InstallAll(); });
  }
  // The chips of the board that are specials.
  std::vector<Chip*> Specials() {
    std::vector<Chip*> out;
    for (Slot* s : BoardManager::main->AllSlots())
      if (Chip* c = s->GetChip(); c && IsSpecial(c->chipType)) out.push_back(c);
    return out;
  }
  // Null when no popup is up or the one showing is of another class.
  PopupGameStart* ClearPopup() { return dynamic_cast<PopupGameStart*>(popups().CurrentPopup.get()); }
  PopupGameOver* Offer() { return dynamic_cast<PopupGameOver*>(popups().CurrentPopup.get()); }
  // Works only on a WinningBoard: the swipe drops the N5 of (5, 1) beside those at (3, 0) and (4,
  // 0), and that single match meets the goal N5:3.
  bool WinAndWaitForClearPopup() {
    Swipe(5, 1, 5, 0);
    return runUntil([&] { return popupType() == PopupType::PopupGameStart; }, 3000);
  }
};

}  // namespace

// Samples the board each time moveCount falls, so the order in which specials appear can be
// compared with the expected cycle. The fail counters start above zero so that the zeros at the
// end prove a reset and not an untouched default.
TEST_F(LevelResult, AWinTurnsEveryMoveLeftIntoASpecialForItsPointsThenAdvancesThePlayerAndShowsTheStars) {
  Start(kWin);
  player().CurrentLevelNo = kWin;
  player().lastLevelStreakFailCount = 4;
  AppEventManager::m_TempBox.countFailStreak = 2;
  prefs().setInt("CountFailStreak", 2);

  Swipe(5, 1, 5, 0);
  ASSERT_TRUE(runUntil([&] { return gm().isBonusTime; }, 500));
  // Every move spent makes one special on a plain candy, in turn, and 3000 points with it.
  std::vector<ChipType> made;
  // Specials stay on the board while later ones are made, so each chip is remembered by address
  // and recorded only when first seen.
  std::set<const Chip*> seen;
  int moves = gm().moveCount, score = gm().score;
  EXPECT_EQ(moves, 9);
  // A wait that runs out also ends the loop; the list of made specials is then too short and the
  // comparison below fails.
  while (gm().moveCount > 0 && runUntil([&] { return gm().moveCount < moves; }, 200)) {
    // Holds only if one move is spent between two samples: two at once would add two units.
    EXPECT_EQ(gm().score - score, ScoreManager::GetScoreUnit(ScoreType::RemainMove));
    for (Chip* c : Specials())
      if (seen.insert(c).second) made.push_back(c->chipType);
    moves = gm().moveCount;
    score = gm().score;
  }
  using T = ChipType;
  EXPECT_EQ(made, (std::vector<T>{T::HBomb, T::VBomb, T::SimpleBomb, T::HBomb, T::VBomb, T::SimpleBomb, T::HBomb,
                                  T::VBomb, T::SimpleBomb}));
  // moveCount has run down to 0 by now, while remainMoveCount keeps the 9 moves the win left over.
  EXPECT_EQ(gm().remainMoveCount, 9);

  ASSERT_TRUE(runUntil([&] { return popupType() == PopupType::PopupGameStart; }, 3000)) << "the festival ends";
  EXPECT_TRUE(Specials().empty()) << "every special went off";
  EXPECT_TRUE(gm().CanIWait());
  EXPECT_TRUE(gm().outOfGame);
  EXPECT_EQ(player().CurrentLevelNo, kWin + 1);
  EXPECT_EQ(player().lastLevelStreakFailCount, 0);
  EXPECT_EQ(secureInt("lastLevelStreakFailCount"), 0);
  EXPECT_EQ(prefs().getInt("CountFailStreak", -1), 0);

  PopupGameStart* clear = ClearPopup();
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->nStartLevel, kWin);
  // The popup counts its score up over time, so the text is read only after three seconds of game
  // time.
  seconds(3);
  EXPECT_EQ(clear->TextScore->text(), Utils::GetCurrencyNumberString(int64_t{gm().score})) << "counted up to the score";
  int shown = 0;
  for (engine::GameObject* star : clear->ObjsStar) shown += star->activeSelf() ? 1 : 0;
  // A win shows at least one star, even with a StarPoint of 0.
  EXPECT_EQ(shown, std::max(1, gm().StarPoint));
}

// The next level follows the player's progress and not the level just won: with the frontier at
// 23, winning 21 leads to 23, while with the frontier at 21 the win first moves it to 22.
TEST_F(LevelResult, NextGoesToThePlayersFrontierLevelAndAfterTheLastLevelToTheLobby) {
  struct Case {
    const char* what;
    int current;  // the player's frontier level before the win
    int last;     // the last level of the game
    SceneType scene;
    int nextLevel;
  };
  for (const Case c : {Case{"the frontier level won", kWin, 40, SceneType::Game, kWin + 1},
                       Case{"an old level replayed", kScoreOnly, 40, SceneType::Game, kScoreOnly},
                       Case{"the last level won", kWin, kWin, SceneType::Lobby, 0}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    Start(kWin);
    player().CurrentLevelNo = c.current;
    // Static, and put back only in TearDown, so each case sets its own value.
    ServerDataTable::MAX_LEVEL = c.last;
    ASSERT_TRUE(WinAndWaitForClearPopup());
    ClearPopup()->OnEventOK();
    ASSERT_TRUE(runUntilScene(c.scene));
    if (c.scene == SceneType::Game) EXPECT_EQ(MapData::main->gid, c.nextLevel);
    EXPECT_FALSE(LobbyManager::afterFailed);
  }
}

// With no moves left to convert, the festival has only the special already on the board to set
// off. Making that one indestructible gives a wave that changes nothing, which must end the
// festival and not repeat forever.
TEST_F(LevelResult, TheFestivalEndsWhenASpecialCannotGoOff) {
  Start(kLastMove);
  std::vector<Chip*> specials = Specials();
  ASSERT_EQ(specials.size(), 1u);
  specials.front()->destroyable = false;  // stands whatever sets it off
  ASSERT_TRUE(WinAndWaitForClearPopup()) << "the waves stop once one changed nothing";
  EXPECT_EQ(Specials().size(), 1u);
}

TEST_F(LevelResult, OutOfMovesTheOfferFitsTheGoalsAndItsContinuesOrItsCloseDecideTheLevel) {
  enum class Take { Decline, Coins, TooFewCoins, Advertisement, RetryInstead };
  struct Case {
    const char* what;
    int level;
    PopupType offer;
    Take take;
    int coins;
  };
  for (const Case c : {Case{"declined", kCollect, PopupType::PopupGameOverCollectInfo, Take::Decline, 0},
                       Case{"five moves for coins", kScoreOnly, PopupType::PopupGameOver, Take::Coins, 1000},
                       Case{"too few coins", kScoreOnly, PopupType::PopupGameOver, Take::TooFewCoins, 899},
                       Case{"five moves for an advertisement", kCollect, PopupType::PopupGameOverCollectInfo,
                            Take::Advertisement, 0},
                       Case{"a retry instead", kScoreOnly, PopupType::PopupGameOver, Take::RetryInstead, 0}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    Start(c.level);
    // Makes the level played the frontier level, the one whose losses are counted.
    player().CurrentLevelNo = c.level;
    player().coin = c.coins;
    prefs().setInt("CountFailStreak", 0);
    // Makes the advertisement run to its end, which earns the reward; only the Advertisement case
    // watches one.
    engine::KitSettings::current().set("ads/outcome", "complete");

    ASSERT_TRUE(PlayUntilResult());
    EXPECT_EQ(popupType(), c.offer);
    EXPECT_FALSE(gm().IsGameWin());
    // Two counters move at different times: this one rises as soon as the moves run out,
    // CountFailStreak only when the offer is declined.
    EXPECT_EQ(secureInt("lastLevelStreakFailCount"), 1) << "each out-of-moves of the frontier level counts";
    EXPECT_EQ(prefs().getInt("CountFailStreak", -1), 0) << "a failure counts once the level is given up";
    PopupGameOver* offer = Offer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->ObjAdButton->activeSelf()) << "the advertisement is offered once an attempt";
    EXPECT_TRUE(offer->ObjNormalButton->activeSelf());
    EXPECT_EQ(offer->TextCostValue->text(), "900");

    switch (c.take) {
      case Take::Decline:
        offer->OnEventClose();
        ASSERT_TRUE(runUntilScene(SceneType::Lobby));
        EXPECT_TRUE(LobbyManager::afterFailed);
        EXPECT_EQ(prefs().getInt("CountFailStreak", -1), 1);
        break;
      case Take::TooFewCoins:
        offer->OnEventOK();
        frames(2);
        EXPECT_EQ(popupType(), PopupType::PopupShopCoin) << "the coin shop opens over the offer";
        // 899 is one coin short of the price of 900, the closest refusal.
        EXPECT_EQ(player().coin, 899) << "nothing is bought";
        EXPECT_TRUE(gm().isGameResult);
        EXPECT_EQ(gm().moveCount, 0);
        break;
      case Take::Coins:
      case Take::Advertisement: {
        if (c.take == Take::Coins)
          offer->OnEventOK();
        else
          offer->WatchAd();
        // Both conditions are needed: PlayUntilResult plays no move while isGameResult is set, so
        // it would take the old result for the new one.
        ASSERT_TRUE(runUntil([&] { return gm().moveCount == 5 && !gm().isGameResult; }, 1500)) << "five moves land";
        // 1000 - 900 leaves 100 coins; the advertisement costs none and leaves 0.
        EXPECT_EQ(player().coin, c.coins - (c.take == Take::Coins ? 900 : 0));
        EXPECT_EQ(prefs().getInt(PopupGameOver::AdContinueKey(c.level), 0), c.take == Take::Advertisement ? 1 : 0);
        // Out of moves again in the same attempt: offered again, the advertisement only if unused.
        ASSERT_TRUE(PlayUntilResult());
        ASSERT_NE(Offer(), nullptr);
        EXPECT_EQ(Offer()->ObjAdButton->activeSelf(), c.take == Take::Coins);
        // The count goes up with each time the moves run out, so one attempt continued once gives
        // 2.
        EXPECT_EQ(secureInt("lastLevelStreakFailCount"), 2);
        break;
      }
      case Take::RetryInstead: {
        // Marks the advertisement as used, so that the 0 read after the retry shows that a new
        // attempt clears the mark.
        prefs().setInt(PopupGameOver::AdContinueKey(c.level), 1);
        gm().OnPressButtonExit();
        frames(2);
        auto* quit = dynamic_cast<PopupGameQuit*>(popups().CurrentPopup.get());
        ASSERT_NE(quit, nullptr);
        quit->OnPressButtonRetry();
        // The retry loads the same scene type again. Without first seeing the old scene go, the
        // next wait would succeed at once on the level being left.
        ASSERT_TRUE(runUntil([&] { return !sceneIs(SceneType::Game); }, 500));
        ASSERT_TRUE(runUntilScene(SceneType::Game));
        ASSERT_TRUE(runUntilTakesInput());
        EXPECT_EQ(MapData::main->gid, c.level);
        EXPECT_EQ(gm().moveCount, 3);
        EXPECT_EQ(prefs().getInt(PopupGameOver::AdContinueKey(c.level), -1), 0) << "a new attempt";
        EXPECT_EQ(secureInt("lastLevelStreakFailCount"), 1) << "a retry is not a loss";
        break;
      }
    }
  }
}

// Quits with moves still left, so the loss counter must stay at 0 on both ways out, although
// quitting still marks the lobby as entered after a failure.
TEST_F(LevelResult, TheOptionButtonLeadsToTheQuitPopupWhichQuitsOrRetries) {
  for (const bool retry : {false, true}) {
    SCOPED_TRACE(retry ? "retry" : "quit");
    Fresh();
    Start(kScoreOnly);
    player().CurrentLevelNo = kScoreOnly;
    // Spends a move first; otherwise the 3 moves found after the retry would not show that the
    // level began again.
    ASSERT_TRUE(PlayMove());
    ASSERT_TRUE(runUntilTakesInput());
    // The option button is tapped on the display; its settings popup offers the quit.
    auto* option = world().findObjectOfType<UIOptionButton>();
    ASSERT_NE(option, nullptr);
    // The button's world position is turned into screen coordinates by the camera of the game's
    // UI, so the tap goes through real input.
    const engine::Vec3 at = gm().UIGameCamera->worldToScreenPoint(option->transform().position());
    tap({at.x, at.y});
    auto* settings = dynamic_cast<PopupSetting*>(popups().CurrentPopup.get());
    ASSERT_NE(settings, nullptr);
    settings->OnPressGameQuit();
    frames(2);
    auto* quit = dynamic_cast<PopupGameQuit*>(popups().CurrentPopup.get());
    ASSERT_NE(quit, nullptr);
    if (retry) {
      quit->OnPressButtonRetry();
      ASSERT_TRUE(runUntil([&] { return !sceneIs(SceneType::Game); }, 500));
      ASSERT_TRUE(runUntilScene(SceneType::Game));
      ASSERT_TRUE(runUntilTakesInput());
      EXPECT_EQ(MapData::main->gid, kScoreOnly);
      EXPECT_EQ(gm().moveCount, 3) << "the level from its start";
      // The two ways out leave different marks in the temp box, 1 for a retry and -1 for a quit;
      // Fresh gives each pass a new box.
      EXPECT_EQ(AppEventManager::m_TempBox.didPlayerQuit, 1);
    } else {
      quit->OnEventOK();
      ASSERT_TRUE(runUntilScene(SceneType::Lobby));
      EXPECT_TRUE(LobbyManager::afterFailed);
      EXPECT_EQ(AppEventManager::m_TempBox.didPlayerQuit, -1);
    }
    EXPECT_EQ(secureInt("lastLevelStreakFailCount"), 0) << "a quit is no loss of the level";
  }
}
