/*
 * Resets the level model and brackets a test play with a snapshot and a restore. All of it works
 * on the shared MapData::main and does nothing while that is null. The snapshot is kept in the
 * board entries themselves, beside the live fields.
 */
#include "game/editor/MapToolManager.h"

#include "game/gamedata/MapData.h"

namespace game::vantorra::bz::maptool {

void MapToolManager::MapDataReset() {
  if (!MapData::main) return;
  MapData::main->Reset();
  MapData::main->MapToolReset();
}

void MapToolManager::InitTestGamePlay() {
  if (!MapData::main) return;
  for (auto& board : MapData::main->listBoardData) {
    board.orgSlots = board.slots;
    board.orgChips = board.chips;
    board.orgBlocks = board.blocks;
    board.orgTunnel = board.tunnel;
    board.orgRescueGingerManSize = board.rescueGinerManSize;
  }
}

void MapToolManager::EndTestGamePlay() {
  if (!MapData::main) return;
  for (auto& board : MapData::main->listBoardData) {
    // Each copy is tested before it is read, so a field without a snapshot keeps its live value.
    if (board.orgSlots) board.slots = *board.orgSlots;
    if (board.orgChips) board.chips = *board.orgChips;
    if (board.orgBlocks) board.blocks = *board.orgBlocks;
    if (board.orgTunnel) board.tunnel = *board.orgTunnel;
    if (board.orgRescueGingerManSize) board.rescueGinerManSize = *board.orgRescueGingerManSize;
  }
}

}  // namespace game::vantorra::bz::maptool
