// The sweet festival after a win: every move left becomes a special candy on a plain candy, 3000
// points each, and every special on the board is set off, wave after wave, until nothing is left.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/Powerup.h"
#include "game/level/GameMain.h"
#include "game/level/ScoreManager.h"

namespace game {

namespace {

// The specials the moves become, in turn.
constexpr std::array<Powerup, 3> kCreationOrder = {Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::SimpleBomb};

void SetFrameRate(int fps) { engine::Runtime::current().setTargetFrameRate(fps); }

bool IsSpecial(ChipType type) {
  switch (type) {
    case ChipType::SimpleBomb:
    case ChipType::RainbowBomb:
    case ChipType::HBomb:
    case ChipType::VBomb:
    case ChipType::CandyChip:
      return true;
    default:
      return false;
  }
}

// A chip the festival may use: in a holder, not on its way out, on a slot that takes crushes.
bool Usable(const Chip& chip) {
  if (chip.destroing) return false;
  const SlotForChip* holder = chip.parentSlot.get();
  if (!holder) return false;
  const Slot* slot = holder->slot.get();
  return !slot || slot->canBeCrush;
}

std::vector<Chip*> BoardChips() {
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->slotGroup) return {};
  return bm->slotGroup->getComponentsInChildren<Chip>();
}

struct Wave {
  std::vector<engine::Ref<SlotForChip>> targets;  // holders of plain candies
  std::vector<engine::Ref<SlotForChip>> setOff;   // holders of specials
};

Wave CollectWave() {
  Wave wave;
  for (Chip* c : BoardChips()) {
    if (!Usable(*c)) continue;
    if (IsSpecial(c->chipType))
      wave.setOff.emplace_back(c->parentSlot.get());
    else if (c->chipType == ChipType::SimpleChip)
      wave.targets.emplace_back(c->parentSlot.get());
  }
  return wave;
}

}  // namespace

void GameMain::DoStartSweetFestival() {
  SoundSFX::Play(SFXIndex::SweetFestivalFireworks);
  startRoutine(ProcessSweetFestival());
}

// Named waits, not temporaries of the co_await (see waitPlayResult).
engine::Routine GameMain::ProcessSweetFestival() {
  SetFrameRate(GlobalSetting::FPS);
  isBonusTime = true;
  if (PopupManager* popups = PopupManager::InstanceOrNull()) popups->CloseAllPopup(false);
  remainMoveCount = moveCount;
  size_t creation = 0;
  int waveCount = 0;
  if (BoardChips().empty()) {
    SetFrameRate(GlobalSetting::LOW_FPS);
    PopupOpenWin();
    co_return;
  }
  bool anySpecial = false;
  for (Chip* c : BoardChips())
    if (IsSpecial(c->chipType) && Usable(*c)) anySpecial = true;
  engine::SoundHandle loop;
  bool looping = false;
  if (anySpecial || moveCount > 0) {
    engine::Routine text = ShowTextEffect(SpawnStringEffectType::TextEffectSweetParty);
    co_await std::move(text);
    loop = SoundSFX::Play(SFXIndex::SweetFestivalLoop, true);
    looping = true;
  }
  if (MapData::main && !MapData::main->listBoardData.empty()) MapData::main->CurrentMapBoardData().AddChipTypeInRandomList();

  // A special that cannot go off would make the same wave for ever: every crush and every move
  // spent scores, so a wave after which the score stood still changed nothing, and the festival ends.
  std::optional<int> scoreBefore;
  for (;;) {
    while (!CanIWait()) co_await engine::nextFrame();
    if (scoreBefore && *scoreBefore == score) break;
    scoreBefore = score;
    Wave wave = CollectWave();
    Utils::Shuffle(&wave.targets);
    BoardManager* bm = BoardManager::main.get();
    for (const auto& holder : wave.targets) {
      if (moveCount <= 0) break;
      if (!holder || !holder->slot || !bm) continue;
      MoveCount(moveCount - 1);
      Score(score + ScoreManager::GetScoreUnit(ScoreType::RemainMove));
      SoundSFX::PlayCap(SFXIndex::Fusion);
      bm->AddPowerup(holder->slot->x, holder->slot->y, kCreationOrder[creation], -1);
      creation = (creation + 1) % kCreationOrder.size();
      wave.setOff.push_back(holder);
      co_await engine::seconds(0.16);
      bm = BoardManager::main.get();
    }
    for (const auto& holder : wave.setOff) {
      Chip* c = holder ? holder->GetChip() : nullptr;
      if (!c || c->chipType == ChipType::SimpleChip || c->destroing) continue;
      c->DestroyChip(-1, Side::Null, false);
      if (waveCount == 0) co_await engine::seconds(0.1);
    }
    if (wave.setOff.empty() && moveCount == 0) break;
    ++waveCount;
    co_await engine::seconds(0.4);
  }

  if (looping) {
    loop.stop();
    endSound = SoundSFX::Play(MapData::main && MapData::IsHardLevel(MapData::main->gid) ? SFXIndex::HardLevelEnd
                                                                                        : SFXIndex::SweetFestivalEnd);
  }
  while (!CanIWait()) co_await engine::nextFrame();
  co_await engine::seconds(0.4);
  SetFrameRate(GlobalSetting::LOW_FPS);
  PopupOpenWin();
}

}  // namespace game
