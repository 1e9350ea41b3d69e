/*
 * Builds one ordered JSON object per call from the level controller, the board, the popup manager
 * and LevelProbe's answers. Where one of these sources is absent, its part becomes an empty
 * object, an empty array, null or the probe's neutral value, so the top-level keys are the same on
 * every line. Nothing is kept between calls.
 */
#include "game/tools/LevelDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/foundation/PopupManager.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"
#include "game/tools/EnumName.h"
#include "game/tools/LevelProbe.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// A chip type that is not listed here is dumped with "special" null, so a new special type must be
// added to the list.
bool IsSpecial(ChipType t) {
  switch (t) {
    case ChipType::SimpleBomb:
    case ChipType::RainbowBomb:
    case ChipType::CrossBomb:
    case ChipType::HBomb:
    case ChipType::VBomb:
    case ChipType::DiagonalRBomb:
    case ChipType::DiagonalLBomb:
    case ChipType::CandyChip: return true;
    default: return false;
  }
}

// A tenth of a pixel is finer than any tap; rounding keeps the text free of float noise.
double Tenth(float v) { return std::round(static_cast<double>(v) * 10) / 10; }

// Null without a board or camera. A centre at 104.26, 80 is written as [104.3,80.0].
Json CellCentre(int x, int y) {
  const std::optional<engine::Vec2> ref = LevelProbe::CellCentre(x, y);
  if (!ref) return nullptr;
  return Json::array({Tenth(ref->x), Tenth(ref->y)});
}

// Names are added in a fixed order, so the lists of two dumps compare directly. A slot can have
// several layers at once.
Json Layers(const Slot& slot) {
  Json layers = Json::array();
  if (slot.IsPaintedJelly) layers.push_back("jelly");
  if (slot.IsFilledSweet) layers.push_back("milk");
  // The layer object may exist but be switched off, so its presence alone does not count.
  if (slot.EmptyLayer && slot.EmptyLayer->gameObject()->activeSelf()) layers.push_back("empty");
  if (slot.IsExistRockCandy()) layers.push_back("rock-candy");
  return layers;
}

// Grid places without a slot get the same keys as the others: "slot" is false, kind and special
// are null, colour is -1, resting is false and both lists are empty.
Json Cell(BoardManager& board, int x, int y) {
  Json cell;
  cell["x"] = x;
  cell["y"] = y;
  cell["px"] = CellCentre(x, y);
  const Slot* slot = board.GetSlot(x, y);
  cell["slot"] = slot != nullptr;
  const Chip* chip = slot ? slot->GetChip() : nullptr;
  cell["kind"] = chip ? Json(EnumName::Of(chip->chipType)) : Json(nullptr);
  cell["colour"] = chip ? chip->id : -1;
  // Repeats the name given as "kind", but only for special chips, so a reader need not know which
  // kinds are special.
  cell["special"] = chip && IsSpecial(chip->chipType) ? Json(EnumName::Of(chip->chipType)) : Json(nullptr);
  cell["resting"] = chip ? LevelProbe::Resting(*chip) : false;
  Json blockers = Json::array();
  if (slot && slot->GetBlock()) blockers.push_back(MapData::GetBlockJsonFormat(slot->GetBlock()->blockType));
  cell["blockers"] = blockers;
  cell["layers"] = slot ? Layers(*slot) : Json::array();
  return cell;
}

// Maps each goal's block type to the controller's remaining count for it, not to the count the
// level asked for at the start.
Json Goals(const GameMain& gm) {
  Json goals = Json::object();
  if (!MapData::main) return goals;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const int type = static_cast<int>(goal.GetCollectBlockType());
    // The range test must come before the lookup below, since the type is used as an index there.
    // Goals without a name or with a count below 1 are left out.
    if (goal.blockType.empty() || goal.count < 1 || type < 0 || type >= GameMain::kCollectKinds) continue;
    goals[goal.blockType] = gm.countOfEachTargetCount[static_cast<size_t>(type)];
  }
  return goals;
}

// LevelProbe::BusyCounterFault tests the same counters, so one added here belongs there too.
Json Busy(const GameMain& gm) {
  return Json{{"animate", gm.animate},
              {"matching", gm.matching},
              {"gravity", gm.gravity},
              {"rolling", gm.rolling},
              {"fillingMilkEffectCount", gm.fillingMilkEffectCount},
              {"throwingMoveEffectCount", gm.throwingMoveEffectCount},
              {"throwingCollectItemCount", gm.throwingCollectItemCount},
              {"SpewingCandyFactoryCount", gm.SpewingCandyFactoryCount}};
}

Json Flags(const GameMain& gm) {
  return Json{{"isTurnResultEnd", gm.isTurnResultEnd}, {"isLockDrop", gm.isLockDrop},
              {"isJustGenerateChip", gm.isJustGenerateChip}, {"isPlaying", gm.isPlaying},
              {"isGameResult", gm.isGameResult}, {"eventCount", gm.eventCount},
              {"takesInput", LevelProbe::TakesInput()}};
}

// The type is read only while a popup is current; otherwise the answer is null.
Json CurrentPopup() {
  const PopupManager* popups = PopupManager::InstanceOrNull();
  if (!popups || !popups->CurrentPopup) return nullptr;
  return EnumName::Of(popups->CurrentPopupType);
}

}  // namespace

std::string LevelDump::Line(uint64_t frame) {
  Json out;
  out["frame"] = frame;
  const GameMain* gm = GameMain::main.get();
  BoardManager* board = BoardManager::main.get();
  out["movesLeft"] = LevelProbe::MovesLeft();
  out["score"] = LevelProbe::Score();
  // The display counts up towards the level's score, so this value can lag behind "score". Null
  // means there is no display, which differs from a display showing 0.
  const std::optional<int> shown = LevelProbe::ShownScore();
  out["shownScore"] = shown ? Json(*shown) : Json(nullptr);
  out["stars"] = LevelProbe::Stars();
  out["goalsLeft"] = gm ? Goals(*gm) : Json::object();
  out["busy"] = gm ? Busy(*gm) : Json::object();
  out["flags"] = gm ? Flags(*gm) : Json::object();
  out["result"] = LevelProbe::Result();
  out["popup"] = CurrentPopup();
  const std::string scene = LevelProbe::Scene();
  out["scene"] = scene.empty() ? Json(nullptr) : Json(scene);
  Json cells = Json::array();
  // Cell (x, y) lands at index x * height + y: on a board 9 high, cell (2, 3) is entry 21.
  if (board && board->boardData)
    for (int x = 0; x < board->boardData->width; ++x)
      for (int y = 0; y < board->boardData->height; ++y) cells.push_back(Cell(*board, x, y));
  out["cells"] = cells;
  return out.dump();
}

}  // namespace game
