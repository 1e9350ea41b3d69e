#include "game/tools/BotPlayer.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/level/GameMain.h"
#include "game/tools/LevelProbe.h"
#include "game/tools/LevelRun.h"
#include "game/tools/PointerGesture.h"

namespace game {

BotResult BotPlayer::Play() {
  int made = 0, refused = 0;
  std::optional<int> movesBefore;  // moves left before the last swipe
  double withoutMove = 0;          // game time the board has taken input without a move
  while (WaitForQuiet() && !LevelProbe::Ended()) {
    if (movesBefore) {
      // A move that stood used one; a swipe the board refused or took back used none.
      if (LevelProbe::MovesLeft() != *movesBefore) {
        ++made;
        refused = 0;
      } else if (++refused >= kRefusalLimit) {
        stopped_ = "the board took none of the bot's last " + std::to_string(kRefusalLimit) + " swipes";
        break;
      }
    }
    if (boardFault_.empty()) boardFault_ = LevelProbe::QuietBoardFault();
    if (moveLimit_ > 0 && made >= moveLimit_) break;
    const std::optional<Swap> swap = ChooseMove();
    if (!swap) {
      // A board without a move is the game's to shuffle; give it time to start.
      movesBefore.reset();
      if ((withoutMove += run_.FrameTime()) >= kIdleLimitSeconds) {
        stopped_ = "the board had no move for 60 s of game time";
        break;
      }
      run_.Frame();
      continue;
    }
    withoutMove = 0;
    movesBefore = LevelProbe::MovesLeft();
    Make(*swap);
  }
  if (!LevelProbe::Ended()) return Result();
  WaitForResult();
  LetScoreCountUp();
  BotResult result = Result();
  // The bot takes no continue: the offer's close gives the level up, as a player's would.
  if (declineOffer_) LevelProbe::DeclineContinue();
  return result;
}

void BotPlayer::WaitForResult() {
  for (double waited = 0; !LevelProbe::ResultShown(); waited += run_.FrameTime()) {
    if (waited >= kResultLimitSeconds) {
      if (stopped_.empty()) stopped_ = "the level's result did not show within 120 s of game time";
      return;
    }
    run_.Frame();
  }
}

void BotPlayer::LetScoreCountUp() {
  for (double waited = 0; waited < kCountUpLimitSeconds; waited += run_.FrameTime()) {
    const std::optional<int> shown = LevelProbe::ShownScore();
    if (!shown || *shown == LevelProbe::Score()) return;
    run_.Frame();
  }
}

bool BotPlayer::WaitForQuiet() {
  double popupUp = 0, unsettled = 0;
  for (double waited = 0; !LevelProbe::Ended(); waited += run_.FrameTime()) {
    const bool input = LevelProbe::TakesInput();
    if (input && (unsettled >= kSettleLimitSeconds || LevelProbe::BusyCounterFault().empty())) return true;
    if (waited >= kIdleLimitSeconds) {
      stopped_ = "the board took no input within 60 s of game time";
      return false;
    }
    // Pieces may still fly to the goals while the board takes input; the bot lets them land.
    unsettled = input ? unsettled + run_.FrameTime() : 0;
    popupUp = LevelProbe::PopupOpen() ? popupUp + run_.FrameTime() : 0;
    if (popupUp >= kPopupPatienceSeconds) {
      engine::Input::injectKeyPress(engine::KeyCode::Escape);
      popupUp = 0;
    }
    run_.Frame();
  }
  return true;
}

std::optional<BotPlayer::Swap> BotPlayer::ChooseMove() {
  GameMain* gm = GameMain::main.get();
  if (!gm) return std::nullopt;
  const std::vector<GameMain::Move> candidates = gm->HintCandidates(gm->FindMoves(false));
  if (candidates.empty()) return std::nullopt;
  // The random source is asked only when there is a tie to break.
  const size_t pick =
      candidates.size() > 1 ? static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size()))) : 0;
  const GameMain::Move& m = candidates[pick];
  return Swap{m.fromX, m.fromY, m.toX, m.toY};
}

void BotPlayer::Make(const Swap& swap) {
  const std::optional<engine::Vec2> from = LevelProbe::CellCentre(swap.fromX, swap.fromY);
  const std::optional<engine::Vec2> to = LevelProbe::CellCentre(swap.toX, swap.toY);
  if (!from || !to) return;
  PointerGesture::Play(PointerGesture::Swipe(*from, *to - *from), [this](bool) { run_.Frame(); });
}

BotResult BotPlayer::Result() const {
  BotResult r;
  r.level = LevelProbe::Level();
  r.seed = run_.Seed();
  r.result = LevelProbe::Result();
  r.failReason = LevelProbe::FailReason();
  r.score = LevelProbe::Score();
  r.stars = LevelProbe::Stars();
  r.movesUsed = LevelProbe::MovesUsed();
  r.movesLeft = LevelProbe::MovesLeft();
  r.goalsLeft = LevelProbe::GoalsLeft();
  r.shuffles = LevelProbe::Shuffles();
  r.frames = run_.Frames();
  r.stopped = stopped_;
  r.boardFault = boardFault_;
  return r;
}

}  // namespace game
