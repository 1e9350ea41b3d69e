// The move search: every swap of neighbours that would make a match and every pair that combines;
// the hint that shows one of them after an idle time; the shuffles.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

// Searches the board for moves by trying them: two neighbouring chips are exchanged in their
// holders, the match test runs on both sides, and the exchange is undone before the next pair.
// FindMoves serves two users. The hint loop waits for an idle spell, ranks the moves through
// DecidingRule and animates one, which it keeps in bestMove. The shuffles reorder plain candies
// until a move exists and no finished solution remains, or a pass limit is hit. Both shuffles hold
// isPlaying down while they move the candies, and the hint loop uses eventCount to show at most
// one hint per count.
constexpr float kHintFirstQuiet = 0.5f;
constexpr float kHintIdleTime = 3.5f;
// Bounds both shuffles, since some boards have no arrangement of their plain candies that gives a
// move.
constexpr int kShufflePassLimit = 1001;

SlotForChip* HolderAt(BoardManager& bm, int x, int y) {
  Slot* s = bm.GetSlot(x, y);
  return s ? s->slotForChip.get() : nullptr;
}

// A null holder and a holder without a chip both come out as None, so callers can pass HolderAt's
// result straight in.
ChipType KindAt(SlotForChip* holder) {
  Chip* c = holder ? holder->GetChip() : nullptr;
  return c ? c->chipType : ChipType::None;
}

// The two cells of a pair may be swapped at all: slots, no tunnels, no blockers, no wall between.
bool SwappablePair(const MapBoardData& d, int x, int y, int tx, int ty) {
  if (!d.slots[x][y] || !d.slots[tx][ty]) return false;
  if (d.tunnel[x][y] != 0 || d.tunnel[tx][ty] != 0) return false;
  // The wall is read at (x, y) alone, so that must be the lower-indexed cell of the pair, as
  // ForEachPair hands it out. A step in x looks at wallsV, a step in y at wallsH.
  return !(tx != x ? d.wallsV[x][y] : d.wallsH[x][y]);
}

bool BlockerFree(const MapBoardData& d, int x, int y) { return d.blocks[x][y] == IBlockType::None; }

// Calls fn(x, y, tx, ty) for the horizontal pairs, then the vertical ones.
template <class Fn>
void ForEachPair(Fn&& fn) {
  // The order of the pairs matters outside this loop. FindMoves appends in the same order, so
  // where ChooseHintMove takes the front it favours horizontal pairs at low x, and where it takes
  // the back it favours vertical pairs at high x.
  for (int x = 0; x + 1 < MapData::MaxWidth; ++x)
    for (int y = 0; y < MapData::MaxHeight; ++y) fn(x, y, x + 1, y);
  for (int x = 0; x < MapData::MaxWidth; ++x)
    for (int y = 0; y + 1 < MapData::MaxHeight; ++y) fn(x, y, x, y + 1);
}

// Spherical blend of two vectors: the direction turns evenly, the length blends linearly.
engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t) {
  const float la = a.length(), lb = b.length();
  // A vector of almost no length has no direction to turn and cannot be divided by its length, so
  // the blend falls back to a straight line.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const engine::Vec3 ua = a / la, ub = b / lb;
  // Rounding can push the product of two unit vectors slightly past 1, where acos would return
  // NaN.
  const float dot = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.f, 1.f);
  const float angle = std::acos(dot);
  const float length = la + (lb - la) * t;
  // For nearly equal directions sin(angle) is close to 0 and the division below would lose its
  // meaning; a normalized linear blend gives the same direction.
  if (angle < 1e-4f) return (ua + (ub - ua) * t).normalized() * length;
  const float sa = std::sin(angle);
  // With a = (1, 0, 0), b = (0, 3, 0) and t = 0.5, the angle is 90 degrees, both weights are about
  // 0.707 and the length is 2, which gives about (1.41, 1.41, 0).
  const engine::Vec3 dir = ua * (std::sin((1 - t) * angle) / sa) + ub * (std::sin(t * angle) / sa);
  return dir * length;
}

// The logical swap of two holders' chips and their back links, nothing else (both hold a chip).
void SwapInHolders(SlotForChip& a, SlotForChip& b) {
  std::swap(a.chip, b.chip);
  // The chips have already changed holders here, so exchanging their parentSlot links makes each
  // chip point at the holder it now sits in.
  std::swap(a.chip->parentSlot, b.chip->parentSlot);
}

}  // namespace

// Only the links change, not the positions on screen, so a second call with the same move restores
// the board. Does nothing unless both cells hold a chip.
void GameMain::AnalizSwap(const Move& move) {
  BoardManager* bm = BoardManager::main.get();
  if (!bm) return;
  SlotForChip* a = HolderAt(*bm, move.fromX, move.fromY);
  SlotForChip* b = HolderAt(*bm, move.toX, move.toY);
  if (a && b && a->GetChip() && b->GetChip()) SwapInHolders(*a, *b);
}

// Returns moves of two kinds: a combining pair has no solution and a potencial of 0, a matching
// swap carries the better solution of its two sides. HintWorth and ShowMove tell them apart by
// whether the solution is set.
std::vector<GameMain::Move> GameMain::FindMoves(bool cpuAI) {
  std::vector<Move> moves;
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData || !bm->gameObject()->activeInHierarchy()) return moves;
  const MapBoardData& d = *bm->boardData;
  ForEachPair([&](int x, int y, int tx, int ty) {
    if (!SwappablePair(d, x, y, tx, ty) || !BlockerFree(d, x, y) || !BlockerFree(d, tx, ty)) return;
    SlotForChip* ha = HolderAt(*bm, x, y);
    SlotForChip* hb = HolderAt(*bm, tx, ty);
    if (!ha || !hb) return;
    Move move{x, y, 0, std::nullopt, tx, ty};
    // Combining pairs are taken before the colour test and the trial swap, because they count as
    // moves even when no match would form.
    if (BombMixEffect::ContainsPair(KindAt(ha), KindAt(hb))) {
      moves.push_back(move);
      return;
    }
    // A pair of one colour makes nothing new.
    if (d.chips[x][y] == d.chips[tx][ty] || !ha->GetChip() || !hb->GetChip()) return;
    // The trial swap must be undone by the second call below before this lambda ends. A return
    // placed between the two would leave the chips exchanged in the live board.
    SwapInHolders(*ha, *hb);
    if (std::optional<Solution> first = ha->MatchAnaliz(cpuAI)) {
      move.solution = first;
      move.potencial = first->potential;
    }
    if (std::optional<Solution> second = hb->MatchAnaliz(cpuAI)) {
      // At this point potencial still holds the first side's value alone, so the two sides are
      // compared with each other. With 3 and 5 the second solution is kept and the sum becomes 8;
      // on a tie the first one stays.
      if (!move.solution || move.potencial < second->potential) move.solution = second;
      move.potencial += second->potential;
    }
    const bool simpleA = KindAt(ha) == ChipType::SimpleChip, simpleB = KindAt(hb) == ChipType::SimpleChip;
    SwapInHolders(*ha, *hb);
    // A match worth 0 is kept only when neither chip is a SimpleChip.
    if (move.solution && (move.potencial != 0 || (!simpleA && !simpleB))) moves.push_back(std::move(move));
  });
  return moves;
}

// Looks for swaps that work without a match, which Shuffle takes as a reason to leave the board
// alone. Unlike FindMoves it lets a CandyChip reach a plain candy under a blocker.
bool GameMain::IsCanMixMoves() const {
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData) return false;
  const MapBoardData& d = *bm->boardData;
  bool mix = false;
  ForEachPair([&](int x, int y, int tx, int ty) {
    if (mix || !SwappablePair(d, x, y, tx, ty)) return;
    const ChipType a = KindAt(HolderAt(*bm, x, y)), b = KindAt(HolderAt(*bm, tx, ty));
    if (a == ChipType::None || b == ChipType::None) return;
    // A blocked first cell stays in the running only when its neighbour is a CandyChip.
    if (!BlockerFree(d, x, y) && b != ChipType::CandyChip) return;
    // For example, a free CandyChip beside a blocked SimpleChip counts as a mix, while a
    // SimpleChip beside a blocked CandyChip does not.
    if (!BlockerFree(d, tx, ty) || a == ChipType::CandyChip) {
      if (a == ChipType::CandyChip && (b == ChipType::SimpleChip || b == ChipType::CandyChip)) mix = true;
      return;
    }
    if ((b == ChipType::CandyChip && a == ChipType::SimpleChip) || BombMixEffect::ContainsPair(a, b)) mix = true;
  });
  return mix;
}

bool GameMain::IsExistCandyChipOrRainbowChip() const {
  BoardManager* bm = BoardManager::main.get();
  if (!bm) return false;
  for (Slot* s : bm->AllSlots()) {
    Chip* c = s->GetChip();
    if (c && !s->GetBlock() && (c->chipType == ChipType::RainbowBomb || c->chipType == ChipType::CandyChip))
      return true;
  }
  return false;
}

namespace {

// Rule 3's worth: a match's potential; for a pair that combines, the product of the pieces'
// potentials (25, two bombs or line bombs, counts as 100).
int HintWorth(const GameMain::Move& m) {
  // Moves without a solution are the combining pairs. A missing chip contributes 0 and makes the
  // whole product 0.
  if (m.solution) return m.solution->potential;
  BoardManager* bm = BoardManager::main.get();
  Slot* a = bm ? bm->GetSlot(m.fromX, m.fromY) : nullptr;
  Slot* b = bm ? bm->GetSlot(m.toX, m.toY) : nullptr;
  Chip* ca = a ? a->GetChip() : nullptr;
  Chip* cb = b ? b->GetChip() : nullptr;
  const int product = (ca ? ca->GetPotential() : 0) * (cb ? cb->GetPotential() : 0);
  return product == 25 ? 100 : product;
}

struct HintRule {
  int rule = 4;
  std::vector<GameMain::Move> moves;
};

// Tries the rules from strongest to weakest and returns the moves of the first one that selects
// something. A pick that finds nothing leaves r.moves empty, so the next rule starts from a clean
// list.
HintRule DecidingRule(const std::vector<GameMain::Move>& moves) {
  HintRule r;
  auto pick = [&](auto pred) {
    for (const auto& m : moves)
      if (pred(m)) r.moves.push_back(m);
    return !r.moves.empty();
  };
  if (pick([](const GameMain::Move& m) { return m.solution && m.solution->itemBlock51Count > 0; })) {
    r.rule = 1;
    return r;
  }
  if (pick([](const GameMain::Move& m) {
        return m.solution && (m.solution->itemBlock33Count > 0 || m.solution->itemBlock41Count > 0);
      })) {
    r.rule = 2;
    return r;
  }
  // Starting at 3 means that worths of 3 or less never trigger rule 3. With worths 3, 4 and 4 the
  // two moves of 4 are kept; with 3 and 3 all moves go on to rule 4.
  int best = 3;
  for (const auto& m : moves) best = std::max(best, HintWorth(m));
  if (best > 3 && pick([best](const GameMain::Move& m) { return HintWorth(m) == best; })) {
    r.rule = 3;
    return r;
  }
  r.moves = moves;
  return r;
}

// The same two cells match in either direction, because a move's from and to depend on the search
// order.
bool OnCells(const GameMain::Move& m, int ax, int ay, int bx, int by) {
  return (m.fromX == ax && m.fromY == ay && m.toX == bx && m.toY == by) ||
         (m.fromX == bx && m.fromY == by && m.toX == ax && m.toY == ay);
}

}  // namespace

std::vector<GameMain::Move> GameMain::HintCandidates(const std::vector<Move>& moves) const {
  return DecidingRule(moves).moves;
}

// A matching move on the two tutorial cells overrides the ranking while the tutorial outline is
// on.
std::optional<GameMain::Move> GameMain::ChooseHintMove(const std::vector<Move>& moves) const {
  if (moves.empty()) return std::nullopt;
  BoardManager* bm = BoardManager::main.get();
  if (bm && bm->enabledTutorialOutlineEffect && bm->boardData) {
    const MapBoardData& d = *bm->boardData;
    std::optional<Move> tutorial;
    for (const Move& m : moves)
      if (m.solution && OnCells(m, d.tutorial1X, d.tutorial1Y, d.tutorial2X, d.tutorial2Y)) tutorial = m;
    if (tutorial) return tutorial;
  }
  HintRule r = DecidingRule(moves);
  switch (r.rule) {
    case 1:
    case 2:
      return r.moves.back();
    case 3:
      return r.moves.front();
    default:
      // The list is not empty here: moves was checked at the top and rule 4 copies all of it.
      return r.moves[static_cast<size_t>(engine::Random::range(0, static_cast<int>(r.moves.size())))];
  }
}

engine::Routine GameMain::ShowingHintRoutine() {
  hintOrder_ = 0;
  for (;;) {
    engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, kHintFirstQuiet);
    co_await std::move(quiet);
    float idle = 0;
    while (idle < kHintIdleTime && CanIWait()) {
      co_await engine::nextFrame();
      // Time is added only while the board is still quiet after the frame. Once it stirs, the loop
      // ends and the idle count restarts from 0.
      if (CanIWait()) idle += engine::Time::deltaTime();
    }
    if (idle >= kHintIdleTime && hintOrder_ < eventCount) {
      // Marked before ShowHint, so the count is used up even if nothing can be shown. After a hint
      // at count 7 the next one needs a count of at least 8.
      hintOrder_ = eventCount;
      ShowHint();
    }
  }
}

void GameMain::ShowHint() {
  BoardManager* bm = BoardManager::main.get();
  if (!isPlaying || !bm || !bm->slotGroup || IsMovingNextMap || !MapData::main) return;
  // A stored move is shown again without a new search, so code that rearranges the board has to
  // clear bestMove, as ShuffleBooster does at its end.
  if (!bestMove) {
    const std::vector<Move> moves = FindMoves(false);
    if (moves.empty()) {
      // With no move to show, a CandyChip is pointed out instead if the board has one.
      if (!IsExistCandyChipOrRainbowChip()) return;
      for (Slot* s : bm->AllSlots())
        if (Chip* c = s->GetChip(); c && c->chipType == ChipType::CandyChip) {
          c->LookAtMe(eventCount);
          return;
        }
      return;
    }
    bestMove = ChooseHintMove(moves);
  }
  if (bestMove) ShowMove(*bestMove);
}

void GameMain::ShowMove(const Move& move) {
  if (!move.solution) {
    ShowHintLookAtMeEffect(move.fromX, move.fromY);
    ShowHintLookAtMeEffect(move.toX, move.toY);
    return;
  }
  const Solution& s = *move.solution;
  // The centre cell is left out because its present chip is the one that gets swapped away. With
  // centre (4, 3), negH = 1 and posH = 1, the chips at x = 3 and x = 5 move, and the chip swapped
  // in from (4, 2) is added below.
  auto notCentre = [&s](int x, int y) { return x != s.x || y != s.y; };
  if (s.h)
    for (int x = s.x - s.negH; x <= s.x + s.posH; ++x)
      if (notCentre(x, s.y)) ShowHintLookAtMeEffect(x, s.y);
  if (s.v)
    for (int y = s.y - s.negV; y <= s.y + s.posV; ++y)
      if (notCentre(s.x, y)) ShowHintLookAtMeEffect(s.x, y);
  if (notCentre(move.fromX, move.fromY)) ShowHintLookAtMeEffect(move.fromX, move.fromY);
  if (notCentre(move.toX, move.toY)) ShowHintLookAtMeEffect(move.toX, move.toY);
}

void GameMain::ShowHintLookAtMeEffect(int x, int y) {
  BoardManager* bm = BoardManager::main.get();
  Slot* s = bm ? bm->GetSlot(x, y) : nullptr;
  if (Chip* c = s ? s->GetChip() : nullptr) c->LookAtMe(eventCount);
}

void GameMain::ShowHintFlashingEffect(int x, int y) {
  BoardManager* bm = BoardManager::main.get();
  Slot* s = bm ? bm->GetSlot(x, y) : nullptr;
  if (Chip* c = s ? s->GetChip() : nullptr) c->Flashing(eventCount);
}

void GameMain::ShowHintCloseToYouEffect(int x, int y, engine::Vec3 dir) {
  BoardManager* bm = BoardManager::main.get();
  Slot* s = bm ? bm->GetSlot(x, y) : nullptr;
  if (Chip* c = s ? s->GetChip() : nullptr) c->CloseToYou(eventCount, dir);
}

// Trades places between SimpleChip pieces alone, so bombs and other special pieces keep their
// cells. If the board or the swapper is absent nothing moves, and the callers' pass limit ends
// their loops.
void GameMain::ShufflePass() {
  EventCounter();
  BoardManager* bm = BoardManager::main.get();
  AnimationAssistant* swapper = AnimationAssistant::main.get();
  if (!bm || !swapper) return;
  std::vector<Slot*> holders = bm->AllSlots();
  for (size_t j = 0; j < holders.size(); ++j) {
    const size_t partner = static_cast<size_t>(engine::Random::range(0, static_cast<int>(j) - 1));
    Chip* a = holders[j]->GetChip();
    Chip* b = holders[partner]->GetChip();
    if (a && b && a->chipType == ChipType::SimpleChip && b->chipType == ChipType::SimpleChip &&
        !holders[j]->GetBlock())
      swapper->SwapTwoItemNow(a, b);
  }
}

// A forced shuffle needs one pass at least. After that, the board must offer a move and hold no
// solution that would go off by itself.
bool GameMain::ShuffleNeeded(bool force) { return force || FindMoves(false).empty() || !FindSolutions().empty(); }

// Every plain candy on a slot without a blocker moves between its slot and the board's middle.
engine::Routine GameMain::GatherAndScatter(bool gather) {
  for (float t = 0;;) {
    // Takes a third of a second in unscaled time, and the clamp to 1 makes the last frame land
    // exactly on the target.
    t = std::min(1.f, t + 3 * engine::Time::unscaledDeltaTime());
    BoardManager* bm = BoardManager::main.get();
    if (!bm || !bm->slotGroup) co_return;
    const engine::Vec3 centre = bm->slotGroup->transform().position();
    for (Slot* s : bm->AllSlots()) {
      Chip* c = s->GetChip();
      if (!c || c->chipType != ChipType::SimpleChip || s->GetBlock()) continue;
      // The home position is read from the slot that holds the chip now, so scattering after the
      // passes brings each candy to its new slot.
      const engine::Vec3 home = s->transform().position();
      c->transform().setPosition(gather ? home + (centre - home) * t : centre + (home - centre) * t);
    }
    if (t >= 1) co_return;
    co_await engine::nextFrame();
  }
}

engine::Routine GameMain::Shuffle(bool f) {
  if (!isPlaying || !CanIShuffle()) co_return;
  co_await engine::seconds(0.2);
  // Checked again because the board may have changed during the wait.
  if (!CanIShuffle() || !isPlaying) co_return;
  const bool dead = FindMoves(false).empty();
  if (!(dead || f) || rolling > 0 || IsCanMixMoves() || isGameResult) co_return;
  isPlaying = false;
  engine::Routine text = ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
  co_await std::move(text);
  engine::Routine gather = GatherAndScatter(true);
  co_await std::move(gather);
  // The force flag is dropped after the first pass, so later passes depend on the board alone. If
  // 1001 passes leave it unplayable, the level is lost and isPlaying stays false.
  for (int passes = 0; ShuffleNeeded(f); ++passes) {
    if (passes >= kShufflePassLimit) {
      ResultGameLose(GameFailResultReason::ShuffleLimit);
      co_return;
    }
    f = false;
    ShufflePass();
  }
  engine::Routine scatter = GatherAndScatter(false);
  co_await std::move(scatter);
  isPlaying = true;
  shuffleOccurredCount += 1;
}

// Unlike Shuffle, it runs even when moves exist, makes at least one pass, and carries on with the
// last arrangement if the limit is reached.
engine::Routine GameMain::ShuffleBooster() {
  if (!isPlaying || !CanIShuffle()) co_return;
  co_await engine::seconds(0.2);
  if (!CanIShuffle() || !isPlaying) co_return;
  if (rolling > 0 || isGameResult) co_return;
  isPlaying = false;
  int passes = 0;
  do {
    ShufflePass();
    ++passes;
  } while (passes < kShufflePassLimit && (FindMoves(false).empty() || !FindSolutions().empty()));
  BoardManager* bm = BoardManager::main.get();
  if (bm && bm->slotGroup) {
    // Swirl about a pivot beside each candy's path into the middle, then land on the new slot.
    struct Flight {
      engine::Ref<Chip> chip;
      engine::Vec3 from;
    };
    std::vector<Flight> flights;
    for (Slot* s : bm->AllSlots())
      if (Chip* c = s->GetChip(); c && c->chipType == ChipType::SimpleChip && !s->GetBlock())
        flights.push_back({c, c->transform().position()});
    for (float t = 0; t < 1;) {
      t = std::min(1.f, t + engine::Time::unscaledDeltaTime());
      if (!bm->slotGroup) break;
      const engine::Vec3 c = bm->slotGroup->transform().position();
      for (Flight& fl : flights) {
        if (!fl.chip) continue;
        const engine::Vec3 mid = (fl.from + c) * 0.5f;
        // The pivot lies one unit to the left of the midpoint for candies at y of 0 or more and
        // one unit to the right for the rest, so the two groups curve differently.
        const engine::Vec3 pivot = mid + engine::Vec3{fl.from.y >= 0 ? -1.f : 1.f, 0, 0};
        fl.chip->transform().setPosition(pivot + Slerp(fl.from - pivot, c - pivot, t));
        // The reached position becomes the next frame's start, and after the loop it is where the
        // landing flight begins.
        fl.from = fl.chip->transform().position();
      }
      co_await engine::nextFrame();
    }
    for (float t = 0; t < 1;) {
      t = std::min(1.f, t + 2 * engine::Time::unscaledDeltaTime());
      for (Flight& fl : flights) {
        SlotForChip* holder = fl.chip ? fl.chip->parentSlot.get() : nullptr;
        if (holder) fl.chip->transform().setPosition(fl.from + (holder->transform().position() - fl.from) * t);
      }
      co_await engine::nextFrame();
    }
  }
  isPlaying = true;
  SetBestMovesNull();
}

}  // namespace game
