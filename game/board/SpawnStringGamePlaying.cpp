/*
 * Maps SpawnStringGamePlayingType values to template names and spawns the named object from the
 * pool "GamePlaying". GetSpawnObject asks Get for the name, which looks it up in a table built on
 * first use and then shared.
 */
#include "game/board/SpawnStringGamePlaying.h"

#include "game/board/BoardPools.h"

namespace game {

namespace {

DictEnumKeyGenericVal<std::string> MakeTable() {
  DictEnumKeyGenericVal<std::string> t;
  int i = 0;
  // Position in the list is the key: "Eff_Crow_move" is fifth and gets 4, the value of CrowMove. A
  // name inserted midway shifts those after it.
  for (const char* name :
       {"Eff_board_light_04", "Eff_Boss_stick_appear", "Eff_Boss_stick", "Eff_witch_hit", "Eff_Crow_move",
        "Eff_Crow_attack", "Eff_Crow_remove", "Eff_MC_move", "Eff_MC_attack", "Eff_MC_remove", "Eff_MC_hit",
        "Eff_MC_magic", "Effect_Digging_Collect", "Effect_Digging_Collect_Treasure_G1",
        "Effect_Digging_Collect_Treasure_G2", "Effect_Digging_Collect_Treasure_G3", "Obstacle_Pocket_collect_02"})
    t.Add(i++, std::string(name));
  return t;
}

}  // namespace

const DictEnumKeyGenericVal<std::string>& SpawnStringGamePlaying::dicSpawnStringType() {
  static const DictEnumKeyGenericVal<std::string> table = MakeTable();
  return table;
}

const std::string& SpawnStringGamePlaying::Get(SpawnStringGamePlayingType type) {
  // Static, so the reference returned for an unknown type stays valid.
  static const std::string none;
  const std::string* name = dicSpawnStringType().TryGet(static_cast<int>(type));
  return name ? *name : none;
}

engine::GameObject* SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType type) {
  return BoardPools::Spawn(BoardPools::kGamePlaying, Get(type));
}

}  // namespace game
