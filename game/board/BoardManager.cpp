// Building the board of the current level from its board data, and taking it down.
#include "game/board/BoardManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotGenerator.h"
#include "game/board/SlotGravity.h"
#include "game/board/SlotTeleport.h"
#include "game/board/blockers/NumberChocolateBlock.h"
#include "game/board/blockers/PastryBag.h"
#include "game/board/blockers/SpriteDrink.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

// Gives NotAssign when no level is loaded, so callers can compare the goal without testing
// MapData::main first.
GoalTarget Target() { return MapData::main ? MapData::main->target : GoalTarget::NotAssign; }

// Null when there is no ContentAssistant, and whatever GetItem gives otherwise. Callers in this
// file test the result before using it, so a missing picture costs only that decoration or piece.
engine::GameObject* Item(const std::string& name) {
  ContentAssistant* content = ContentAssistant::main.get();
  return content ? content->GetItem(name) : nullptr;
}

// The parent is set before the position, so localPosition is measured from the new parent. A null
// parent leaves the object without one.
void ParentUnder(engine::GameObject* go, engine::GameObject* parent, engine::Vec3 localPosition) {
  go->transform().setParent(parent ? &parent->transform() : nullptr, false);
  go->transform().setLocalPosition(localPosition);
}

engine::Quat TurnZ(float degrees) { return engine::Quat::euler({0, 0, degrees}); }

// Where the board-construction table puts a blocker kind: its template and its object-name prefix.
struct BlockTemplate {
  std::string name;
  // Followed by the cell as "XxY", so a crunky blocker on column 3, row 5 is named "Block_3x5".
  std::string prefix;
};

// Maps a blocker kind to its template through the kind's number, so the ranges below depend on the
// numeric values of IBlockType. Renumbering the enum would silently pick other templates. The
// letters are the board's six one-letter colour names, in their order.
std::optional<BlockTemplate> BlockTemplateOf(IBlockType type, const std::array<std::string, 6>& letters) {
  const int t = static_cast<int>(type);
  auto n = [](int v) { return std::to_string(v); };
  if (type == IBlockType::ChocolateJail) return BlockTemplate{"ChocolateJail", "ChocolateJail_"};
  // One kind per colour: 3 takes the first letter, "R", and 8 the sixth, "P".
  if (t >= 3 && t <= 8) return BlockTemplate{"Eff_jam_" + letters[static_cast<size_t>(t - 3)], "JamBottle_"};
  if (t >= 9 && t <= 11) return BlockTemplate{"Obstacle_Crunky_lv" + n(t - 8), "Block_"};
  if (type == IBlockType::RescueFriend) return BlockTemplate{"Obstacle_gingerman_idle", "RescueFriend"};
  if (type == IBlockType::Crow) return BlockTemplate{"Eff_Crow_idle", "Block_"};
  if (type == IBlockType::MagicalCrow) return BlockTemplate{"Eff_MC_idle", "Block_"};
  if (type == IBlockType::PastryBag) return BlockTemplate{"Obstacle_pastrybag_idle", "PastryBag_"};
  if (t >= 21 && t <= 23) return BlockTemplate{"Obstacle_D_normal_lv" + n(t - 20), "Block_"};
  if (t >= 24 && t <= 26) return BlockTemplate{"Obstacle_D_normal_Candy_lv" + n(t - 23), "Block_"};
  if (t >= 27 && t <= 29) return BlockTemplate{"Obstacle_D_Question_b1_lv" + n(t - 26), "Block_"};
  if (t >= 30 && t <= 32) return BlockTemplate{"Obstacle_D_Question_b2_lv" + n(t - 29), "Block_"};
  if (t >= 33 && t <= 35) return BlockTemplate{"Obstacle_D_Question_b3_lv" + n(t - 32), "Block_"};
  if (type == IBlockType::GreenSlime) return BlockTemplate{"Obstacle_Slime_body_idle", "Slime_"};
  if (type == IBlockType::DiggingBlank) return BlockTemplate{"Obstacle_D_Blank", "DigBlank_"};
  if (type == IBlockType::MilkCarton) return BlockTemplate{"Obstacle_MilkCarton", "MilkCorton_"};
  if (type == IBlockType::Pocket) return BlockTemplate{"Obstacle_Pocket", "Pocket_"};
  // Three groups of three levels, with the level counting fastest. Kind 47 is 5 past the first, so
  // g = 5 / 3 + 1 = 2 and h = 5 % 3 + 1 = 3, which gives "G2_lv3".
  if (t >= 42 && t <= 50) {
    const int g = (t - 42) / 3 + 1, h = (t - 42) % 3 + 1;
    return BlockTemplate{"Obstacle_D_normal_Treasure_G" + n(g) + "_lv" + n(h), "Block_"};
  }
  // Three consecutive kinds share each colour's template: kind 58 is 7 past the first, and 7 / 3 =
  // 2 picks "Y". The remainder does not show in the template; CompatibleCreateBlock hands it to
  // the drink's Initialize.
  if (t >= 51 && t <= 68)
    return BlockTemplate{"Obstacle_Sprite_Drink_" + letters[static_cast<size_t>((t - 51) / 3)], "SpriteDrink_"};
  // All seven kinds share one template; their colour is set later, through Initialize.
  if (t >= 69 && t <= 75) return BlockTemplate{"Obstacle_Number_Chocolate", "NumberChocolate_"};
  // A kind without a template makes no blocker, and CompatibleCreateBlock then sets its cell to
  // None.
  return std::nullopt;
}

}  // namespace

void BoardManager::awake() {
  main = this;
  // One cell along both axes, for the four diagonal directions. Each _1 and _2 pair points in
  // opposite directions.
  const float s = slotoffset;
  dragLineRotationVector45_1 = {s, s, 0};
  dragLineRotationVector45_2 = {-s, -s, 0};
  dragLineRotationVectorM45_1 = {-s, s, 0};
  dragLineRotationVectorM45_2 = {s, -s, 0};
  // Only empty entries are filled, here and for the outlines below, so values set beforehand win
  // over these defaults.
  if (!SpritesSlotBackground[0]) SpritesSlotBackground[0] = engine::Sprites::load("tile_dark");
  if (!SpritesSlotBackground[1]) SpritesSlotBackground[1] = engine::Sprites::load("tile_light");
  // Indexed by BoardOutlineType, so the names must keep the enum's order, and a new outline type
  // before Max needs a name here or the loop reads past the table.
  static constexpr const char* kOutlineNames[] = {"LT",    "RoundLT", "RT",      "RoundRT", "LB",      "RoundLB",
                                                  "RB",    "RoundRB", "HT",      "HB",      "VL",      "VR",
                                                  "LT_RB", "RT_LB",   "LT_Edge", "RT_Edge", "LB_Edge", "RB_Edge"};
  for (size_t i = 0; i < TemplateBoardOutlines.size(); ++i)
    if (TemplateBoardOutlines[i].empty()) TemplateBoardOutlines[i] = std::string("Board/Outline/") + kOutlineNames[i];
}

void BoardManager::onDestroy() {
  // Clears main only while it still points to this manager, so destroying an old one does not drop
  // a newer one that has already registered itself in awake.
  if (main.get() == this) main.reset();
}

int BoardManager::width() { return MapData::MaxWidth; }

int BoardManager::height() { return MapData::MaxHeight; }

void BoardManager::StartBoard() {
  // Must be 0 before CreateBoard, which runs GameMain::Reset only for the first board and leaves
  // that board's first jelly to the level's start.
  CurrentMapIndex = 0;
  CreateBoard();
}

// Tears down the old board, then builds the current one in a fixed order. Slots come first,
// because the later steps look cells up through GetSlot. Blockers come before chips, since
// GenerateChips reads which cells are still blocked, and power-ups come after chips because they
// replace them.
void BoardManager::CreateBoard() {
  RemoveBoard();
  if (!MapData::main || MapData::main->listBoardData.empty()) {
    // The last level's board data went with it.
    boardData = nullptr;
    engine::Log::error("board: there is no level to build a board from");
    return;
  }
  // Points into the level's own data rather than at a copy, so changes made while building, such
  // as a cell set to None or DiggingBlank, are changes to that data.
  boardData = &MapData::main->CurrentMapBoardData();
  boardData->InitForGamePlay();
  GameMain::ResetBoard();
  // Runs for the first board only, so what Reset clears carries over from one board of a level to
  // the next; ResetBoard above runs for each board.
  if (CurrentMapIndex == 0) GameMain::Reset();
  GenerateSlots();
  GenerateBlocks();
  SetYarnBlocks();
  SetRibbonBlocks();
  RefreshTunnelWall();
  GenerateWalls();
  GenerateDropWalls();
  GenerateChips();
  GeneratePowerups();
  SetRailSlot();
  switch (Target()) {
    case GoalTarget::Brisella:
      GenerateBrisellaGate();
      break;
    case GoalTarget::Jelly:
      GenerateJelly();
      break;
    case GoalTarget::CollectCracker:
      GenerateMilkTileFirst();
      break;
    default:
      break;
  }
  if (MapData::main->GetRescueGingerManCount() > 0) GenerateRescueGingerMan();
  if (Target() == GoalTarget::Digging)
    if (CPanelGameUI* display = CPanelGameUI::Instance())
      display->InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
  DrawTutorialOutlineEffect();
  // The level's start paints the first board's first jelly; a later board's would never be painted,
  // and input would wait for it for good.
  if (CurrentMapIndex > 0 && Target() == GoalTarget::Jelly) GenerateJellyFirst();
  if (GameMain* gm = GameMain::main.get()) {
    gm->setEnabled(true);
    gm->EventCounter();
  }
}

// Also runs before the very first board, when there is no slot group yet; the pools and the group
// are then left alone.
void BoardManager::RemoveBoard() {
  RemoveTutorialOutlineEffect();
  listRailStartSlot.clear();
  if (slotGroup) {
    // Pooled pieces go back to their pools before the slot group is destroyed. In the other order,
    // those hanging under slots would be destroyed along with them.
    for (const char* pool : {BoardPools::kGameEffect, BoardPools::kBlocks})
      if (engine::ObjectPool* p = BoardPools::Get(pool)) p->despawnAll();
    // Immediate, because CreateBoard builds the next group within the same call and the old slots
    // must be gone by then.
    engine::destroyImmediate(slotGroup.get());
  }
  slotGroup.reset();
  slots.fill({});
  listWall.clear();
  if (rescueGingerManGroup) engine::destroyImmediate(rescueGingerManGroup.get());
  // An empty ref is what makes GenerateRescueGingerMan create a new group under the next board's
  // slots.
  rescueGingerManGroup.reset();
}

// Builds the grid in passes: fill and centre the group, make the slots, draw the outlines, then
// initialise and decorate. Initialisation and decoration wait until the whole array is filled,
// since a step may need a slot that lies later in the grid.
void BoardManager::GenerateSlots() {
  engine::GameObject* group = engine::GameObject::create("Slots", gameObject());
  slotGroup = group;
  // In the middle of the display's board window; without a display, where the board manager is.
  CPanelGameUI* display = CPanelGameUI::Instance();
  group->transform().setPosition(display ? display->GetBoardPosition() : transform().position());
  // A digging board fills its whole window first, so the centring below sees the cells it really has.
  if (Target() == GoalTarget::Digging)
    for (int x = 0; x < width(); ++x)
      for (int y = 0; y < height(); ++y)
        if (!boardData->slots[x][y]) {
          // The cell becomes a real slot with a placeholder blocker; CompatibleCreateBlock later
          // makes it uncontrollable and walls it in on four sides.
          boardData->slots[x][y] = true;
          boardData->blocks[x][y] = IBlockType::DiggingBlank;
        }
  // Half a cell toward the middle when the unused edge columns differ by an odd count. (Always to the
  // right, as first written, would put a board with more unused columns on the left a cell off centre.)
  int emptyLeft = 0, emptyRight = 0;
  // Looks only at the board's own width and height, while slots are made over the full grid.
  auto columnEmpty = [&](int x) {
    for (int y = 0; y < boardData->height; ++y)
      if (boardData->GetSlot(x, y)) return false;
    return true;
  };
  for (int x = 0; x < boardData->width && columnEmpty(x); ++x) ++emptyLeft;
  for (int x = boardData->width - 1; x >= 0 && columnEmpty(x); --x) ++emptyRight;
  // An odd negative difference has remainder -1 in C++, so the test is against 0 rather than 1.
  // With two unused columns on the left and one on the right, the used cells sit half a cell too
  // far right and the group moves by -34. A board with no used column is not moved.
  if (emptyLeft < boardData->width && (emptyLeft - emptyRight) % 2 != 0) {
    const engine::Vec3 p = group->transform().position();
    const float shift = emptyRight > emptyLeft ? slotoffset * 0.5f : -slotoffset * 0.5f;
    group->transform().setPosition({p.x + shift, p.y, p.z});
  }
  // MakeSlot looks each cell up in these two members rather than in the board data, so they must
  // be filled before the loop below.
  dicGeneratorDrop = boardData->dicGeneratorDropBlock;
  dicGeneratorSpecialDrop = boardData->dicGeneratorSpecialDropBlock;
  bringDownGenerator = {};
  slots.fill({});
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y)
      if (boardData->slots[x][y]) MakeSlot(x, y);
  DrawBoardOutline();
  for (auto& group : boardData->listMovingSlot) DrawMovingSlotOutlineEffect(group);
  for (auto& group : boardData->listRotationSlot) DrawRotationSlotOutlineEffect(group);
  for (Slot* s : AllSlots()) s->Initialize();
  // Needs the finished array, because a teleport's target may be a slot made after the teleport
  // itself.
  DrawSlotDecorations();
}

// Creates one cell's slot and fills it from the board data. On failure the cell's entry in slots
// stays empty, so GetSlot returns null there and the later steps skip the cell.
void BoardManager::MakeSlot(int x, int y) {
  const bool rail = boardData->rail[x][y];
  engine::GameObject* go = Item(rail ? "SlotEmptyRail" : "SlotEmpty");
  if (!go) return;
  go->setName("Slot_" + std::to_string(x) + "x" + std::to_string(y));
  // Centres the board on the group. With width 9, column 0 lands at 68 * (0 - 4) = -272 and column
  // 8 at 272; with width 8, columns 3 and 4 land at -34 and 34.
  const engine::Vec3 local{slotoffset * (static_cast<float>(x) - static_cast<float>(boardData->width - 1) / 2),
                           slotoffset * (static_cast<float>(y) - static_cast<float>(boardData->height - 1) / 2), 0};
  ParentUnder(go, slotGroup.get(), local);
  Slot* slot = go->getComponent<Slot>();
  if (!slot) {
    engine::Log::error("board: the slot template has no Slot");
    engine::destroyImmediate(go);
    return;
  }
  slot->x = x;
  slot->y = y;
  if (!rail) {
    // The parity alternates between 0 and 1, so cells that share a side get different backgrounds,
    // as on a chessboard. Rail cells get neither a background nor rock candy here.
    slot->SetSlotBackground((x + y) % 2);
    slot->GenerateRockCandy(boardData->rockCandyTile[x][y]);
  }
  slot->SetDropDirection(boardData->dropDirection[x][y]);
  slot->SetDropLock(boardData->dropLock[x][y]);
  const BoardPosition pos(x, y);
  // Either table alone is enough to make the slot a generator.
  if (dicGeneratorDrop.ContainsKey(pos) || dicGeneratorSpecialDrop.ContainsKey(pos)) {
    go->addComponent<SlotGenerator>();
    if (MapDataGeneratorSpecialDrop* table = dicGeneratorSpecialDrop.TryGet(pos)) {
      // Summed from 0, so building again from a table that already holds a total does not count
      // its entries twice. Entries of 30, 50 and 20 give 100.
      table->totalProb = 0;
      for (const auto& entry : table->dropBlocks) table->totalProb += entry.prob;
    }
  }
  // Copied before PlaceBringDownMarkers runs, because that method reads this member and not the
  // board data.
  bringDownGenerator[x][y] = boardData->bringDownGenerator[x][y];
  if (boardData->teleport[x][y] > 0) go->addComponent<SlotTeleport>()->targetID = boardData->teleport[x][y];
  PlaceBringDownMarkers(*slot, x, y);
  slot->isSafeObs = boardData->safeObsSlot[x][y];
  // The slot is registered last. Until this line GetSlot does not find it, which is why
  // PlaceBringDownMarkers is handed the slot itself.
  slots[static_cast<size_t>(SlotKey(x, y))] = slot;
}

// Places the entry and exit markers the level's goal calls for and flags the exit slots. Levels
// with other goals get none, even if their data has such cells.
void BoardManager::PlaceBringDownMarkers(Slot& slot, int x, int y) {
  const GoalTarget target = Target();
  const engine::Vec3 p = slot.transform().position();
  auto marker = [&](const char* name, engine::Vec3 offset, float angle) {
    engine::GameObject* go = Item(name);
    if (!go) return static_cast<engine::GameObject*>(nullptr);
    go->transform().setParent(&transform(), false);
    // A world position, since p is the slot's world position and the marker hangs under the board
    // manager, not under the slot.
    go->transform().setPosition(p + offset);
    go->transform().setRotation(TurnZ(angle));
    return go;
  };
  // Exit markers sit on the drop side, entry markers on the opposite side.
  static constexpr float kAngles[] = {0, 90, -90, 180};
  // Used directly as an index into kExit and kAngles, so both tables must follow the order of
  // DropDirection: down, right, left, up. A new direction needs an entry in each.
  const int d = static_cast<int>(slot.dropDirection);
  static const engine::Vec3 kExit[] = {{0, -48, 0}, {48, 0, 0}, {-48, 0, 0}, {0, 48, 0}};
  if (target == GoalTarget::BringDown && boardData->bringDownGoal[x][y]) {
    slot.bringDownEndSlot = true;
    marker("BringDownEndInfo", kExit[d], kAngles[d]);
  }
  if ((target == GoalTarget::BringDown || target == GoalTarget::CollectCracker) && bringDownGenerator[x][y])
    marker("BringDownStartInfo", kExit[d] * -1.f, kAngles[d]);
  if (target == GoalTarget::CollectCracker && boardData->bringDownGoal[x][y]) {
    slot.bringDownEndSlot = true;
    // Keeps the highest goal row seen so far: goals on rows 2 and 5 leave 5, whatever order the
    // slots are made in.
    if (GameMain* gm = GameMain::main.get()) gm->targetOreoMilkHeight = std::max(gm->targetOreoMilkHeight, y);
    if (engine::GameObject* bell = marker("CowBell", {0, 23, 0}, 0)) listCowBell.push_back(bell);
  }
}

void BoardManager::PlaceGeneratorMark(Slot& slot) {
  SlotGenerator* g = slot.getComponent<SlotGenerator>();
  engine::GameObject* mark = g ? Item("GeneratorMark") : nullptr;
  if (!mark) return;
  // Halfway along the generator's create offset, so the mark sits between the slot and the place
  // where pieces appear.
  ParentUnder(mark, slot.gameObject(), g->vCreateOffset * 0.5f);
  const DropDirection d = slot.dropDirection;
  // The same turns as the bring-down markers use: 0 for down, 90 for right, -90 for left and 180
  // for up.
  mark->transform().setLocalRotation(TurnZ(d == DropDirection::Right  ? 90.f
                                           : d == DropDirection::Left ? -90.f
                                           : d == DropDirection::Up   ? 180.f
                                                                      : 0.f));
}

// Marks that the board data does not carry as pictures: generators and teleports.
void BoardManager::DrawSlotDecorations() {
  for (Slot* s : AllSlots()) {
    if (s->getComponent<SlotGenerator>()) PlaceGeneratorMark(*s);
    if (SlotTeleport* t = s->getComponent<SlotTeleport>()) {
      const int2 to = SlotTeleport::ConvertIDtoPosition(t->targetID);
      Slot* target = GetSlot(to.x, to.y);
      if (engine::GameObject* mark = Item("TeleportEntry")) ParentUnder(mark, s->gameObject(), {0, 0, 0});
      // The exit mark needs a slot at the target cell. The entry mark above is placed even when
      // there is none.
      if (target)
        if (engine::GameObject* mark = Item("TeleportExit")) ParentUnder(mark, target->gameObject(), {0, 0, 0});
    }
  }
}

void BoardManager::GenerateBlocks() {
  // CompatibleCreateBlock appends to these lists and raises the count, so they must start empty or
  // the last board's blockers would still be counted.
  listCrowBlock.clear();
  listCandyFactory.clear();
  listPastryBag.clear();
  listSlime.clear();
  listMilkCarton.clear();
  listNumberChocolate.clear();
  remainRescueFriendInBoard = 0;
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y)
      if (GetSlot(x, y)) CompatibleCreateBlock(x, y, boardData->blocks[x][y], boardData->param1[x][y], boardData->param2[x][y]);
  // Runs once after the loop, when the blockers of the whole board are in place.
  SlotGravity::Reshading();
}

// Makes one cell's blocker in a fixed order: create, set its kind, pass its parameters,
// initialise, attach, then enter it in the list of its kind. Does nothing without a slot or for
// None.
void BoardManager::CompatibleCreateBlock(int x, int y, IBlockType type, int param1, int param2) {
  Slot* slot = GetSlot(x, y);
  if (!slot || type == IBlockType::None) return;
  const std::optional<BlockTemplate> t = BlockTemplateOf(type, chipTypesSimple);
  BlockInterface* block =
      t ? BlockInterface::Make(t->name, t->prefix + std::to_string(x) + "x" + std::to_string(y), slot) : nullptr;
  if (!block) {
    // The grid follows the live blockers: a kind that makes no object leaves the cell open, or candies
    // would fall into a cell that the rest of the board reads as taken.
    boardData->blocks[x][y] = IBlockType::None;
    return;
  }
  if (type >= IBlockType::Digging_HP1 && type <= IBlockType::Digging_HP3) {
    block->gameObject()->setActive(false);
    block->gameObject()->setActive(true);
  }
  block->blockType = type;
  const int v = static_cast<int>(type);
  // The kind check keeps the offset from going negative. An offset of 7 from the first kind gives
  // 7 / 3 = 2 and 7 % 3 = 1. A drink of a lower kind falls through to the plain Initialize below.
  if (auto* drink = dynamic_cast<SpriteDrink*>(block); drink && v >= SpriteDrink::kFirstKind) {
    drink->Initialize((v - SpriteDrink::kFirstKind) / 3, (v - SpriteDrink::kFirstKind) % 3);
  } else if (auto* chocolate = dynamic_cast<NumberChocolateBlock*>(block)) {
    // The plain kind draws a random colour from the board data; the others take theirs from their
    // distance to the first coloured kind.
    const int colour = type == IBlockType::NumberChocolate ? boardData->GetRandomChip()
                                                           : v - NumberChocolateBlock::kFirstColourKind;
    chocolate->Initialize(colour, boardData->inOrder[x][y]);
  } else {
    if (auto* bag = dynamic_cast<PastryBag*>(block)) {
      // Set before Initialize, so the bag already has its counts when it starts.
      bag->makeTurnCount = param1;
      bag->makeChocolateCount = param2;
    }
    block->Initialize();
  }
  // Attached once initialised, so the board data receives the blocker's final kind.
  block->Attach();
  // The lists go by the kind asked for in the call, even if Initialize changed the blocker's own
  // kind.
  if (v >= 3 && v <= 8) listCandyFactory.push_back(block);
  if (type == IBlockType::RescueFriend) ++remainRescueFriendInBoard;
  if (type == IBlockType::Crow || type == IBlockType::MagicalCrow) listCrowBlock.push_back(block);
  if (type == IBlockType::PastryBag) listPastryBag.push_back(block);
  if (type == IBlockType::GreenSlime) listSlime.push_back(block);
  if (type == IBlockType::MilkCarton) listMilkCarton.push_back(block);
  if (MapData::IsNumberChocolate(type)) listNumberChocolate.push_back(block);
  if (type == IBlockType::DiggingBlank) {
    // A blank fills space in a digging board: it can be neither crushed nor controlled, and walls
    // on its four sides cut it off from its neighbours.
    slot->canBeCrush = false;
    slot->canBeControl = false;
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) slot->SetWall(side);
  }
}

void BoardManager::GenerateChips() {
  boardData->FirstChipGeneration();
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y) {
      const int c = boardData->GetChip(x, y);
      // Negative values and the chip numbers 9 and 10 get no simple chip here.
      if (c < 0 || c == 9 || c == 10) continue;
      const IBlockType b = boardData->blocks[x][y];
      // A blocked cell gets a chip only if its blocker can hold one. Cells whose blocker could not
      // be made were set to None by CompatibleCreateBlock, so they are filled like open ones.
      if (b != IBlockType::None && !MapData::IsBlockTypeIncludingChip(b)) continue;
      // New pieces normally fall to their slot from the given position; the zero local position
      // puts the first chips in place at once.
      if (Chip* chip = GetNewSimpleChip(x, y, {0, 0, 0}, c)) chip->transform().setLocalPosition({0, 0, 0});
    }
}

// Follows GenerateChips because AddPowerup replaces the cell's chip. A value of 0 means no
// power-up, and no colour is chosen here: -1 is passed instead.
void BoardManager::GeneratePowerups() {
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y)
      if (GetSlot(x, y) && boardData->powerUps[x][y] > 0)
        AddPowerup(x, y, static_cast<Powerup>(boardData->powerUps[x][y]), -1);
}

namespace {

// Gives a portal's turn from the cell's rail picture code. The same code turns differently at the
// two ends: code 2 gives 90 where the rail leaves and 270 where it arrives. Codes in none of the
// lists take the last return, so 1 and 13 give 270 when leaving and 90 when arriving.
float PortalTurn(int code, bool atNext) {
  auto in = [code](std::initializer_list<int> list) { return std::find(list.begin(), list.end(), code) != list.end(); };
  if (code < 1 || code > 16) return 0;
  if (!atNext) {
    if (in({2, 7, 12, 14})) return 90;
    if (in({3, 6, 9, 15})) return 180;
    if (in({4, 8, 11, 16})) return 0;
    return 270;
  }
  if (in({2, 8, 9, 14})) return 270;
  if (in({3, 7, 10, 15})) return 0;
  if (in({4, 5, 12, 16})) return 180;
  return 90;
}

}  // namespace

// Follows each rail from its first unvisited cell, in column order, links every slot to the next
// and records the starting slot. Where the next cell is not a neighbour, a portal is placed at
// both ends of the jump.
void BoardManager::SetRailSlot() {
  listRailStartSlot.clear();
  // Only the first portal colour is random. Each further pair takes the next of the six, so
  // colours repeat only after six pairs.
  int r = engine::Random::range(0, 6);
  std::vector<Slot*> visited;
  auto wasVisited = [&](Slot* s) { return std::find(visited.begin(), visited.end(), s) != visited.end(); };
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y) {
      Slot* start = GetSlot(x, y);
      // Cells already walked as part of an earlier rail are skipped, so a closed rail is recorded
      // with one start only.
      if (!start || !boardData->rail[x][y] || wasVisited(start)) continue;
      listRailStartSlot.push_back(start);
      // Bounded by the number of cells, so a rail table that never returns to its start ends too.
      Slot* cur = start;
      for (int steps = 0; cur && steps <= width() * height(); ++steps) {
        const BoardPosition* next = boardData->dicRailNextPosition.TryGet(BoardPosition(cur->x, cur->y));
        // A cell without an entry in the table ends the walk, and is neither marked as rail road
        // nor given a next slot.
        if (!next) {
          visited.erase(std::remove(visited.begin(), visited.end(), start), visited.end());
          break;
        }
        visited.push_back(cur);
        cur->isRailRoad = true;
        Slot* nextSlot = GetSlot(next->x, next->y);
        cur->railNextSlot = nextSlot;
        // More than one cell apart in either direction counts as a jump: (2,3) to (7,3) does,
        // while a diagonal neighbour does not. Both ends get the same colour, so a player can pair
        // them.
        if (nextSlot && (std::abs(next->x - cur->x) > 1 || std::abs(next->y - cur->y) > 1)) {
          const std::string name = "EffPotal" + chipTypesSimple[static_cast<size_t>(r % 6)];
          for (auto [slot, atNext] : {std::pair{cur, false}, std::pair{nextSlot, true}}) {
            if (engine::GameObject* portal = Item(name)) {
              ParentUnder(portal, slot->gameObject(), {0, 0, 0});
              const int code = boardData->railImage[slot->x][slot->y];
              if (code >= 1 && code <= 16) portal->transform().setLocalRotation(TurnZ(PortalTurn(code, atNext)));
            }
          }
          ++r;
        }
        // Back at the start, the rail is closed. The link to the start was already set above.
        if (nextSlot == start) break;
        cur = nextSlot;
      }
    }
}

Side BoardManager::GetGateDirection(int gateX, int gateY) const {
  if (!boardData) return Side::Null;
  // Rows are tested before columns, so a corner cell counts as bottom or top and never as a side.
  // A cell on none of the first three edges gives Right.
  if (gateY == 0) return Side::Bottom;
  if (gateY == boardData->height - 1) return Side::Top;
  if (gateX == 0) return Side::Left;
  return Side::Right;
}

// Puts a gate just outside the board, arrowOffset beyond its edge cell and turned to match that
// edge. Like GetGateDirection, it gives corners to the top or bottom edge. A cell away from the
// edges keeps the gate on the slot itself, unturned.
void BoardManager::PlaceGate(engine::Ref<engine::GameObject>& gate, int gx, int gy) {
  Slot* slot = GetSlot(gx, gy);
  if (!gate || !slot) return;
  // Hung under the slot group, so RemoveBoard takes the gate down with the slots.
  gate->transform().setParent(&slotGroup->transform(), false);
  const engine::Vec3 p = slot->transform().position();
  engine::Vec3 at = p;
  float angle = 0;
  if (gy == boardData->height - 1) {
    at = p + engine::Vec3{0, arrowOffset, 0};
  } else if (gy == 0) {
    at = p + engine::Vec3{0, -arrowOffset, 0};
    angle = 180;
  } else if (gx == 0) {
    at = p + engine::Vec3{-arrowOffset, 0, 0};
    angle = 90;
  } else if (gx == boardData->width - 1) {
    at = p + engine::Vec3{arrowOffset, 0, 0};
    angle = -90;
  }
  gate->transform().setPosition(at);
  gate->transform().setRotation(TurnZ(angle));
}

void BoardManager::GenerateBrisellaGate() {
  // The last board keeps an exit its level gives it: reaching it clears the level (wiping it left the
  // last road nothing to connect to). A last board without one is won by its goals.
  if (boardData->gateEnterX == boardData->gateExitX && boardData->gateEnterY == boardData->gateExitY) return;
  if (objBrisellaGateEnter) engine::destroy(objBrisellaGateEnter.get());
  objBrisellaGateEnter = Item("BrisellaGate");
  // A board without an exit has -1 in its exit coordinates and makes no new exit gate or arrow.
  if (boardData->gateExitX != -1 && boardData->gateExitY != -1) {
    if (objBrisellaGateExit) engine::destroy(objBrisellaGateExit.get());
    if (objBrisellaGateExitArrow) engine::destroy(objBrisellaGateExitArrow.get());
    objBrisellaGateExit = Item("BrisellaGate");
    objBrisellaGateExitArrow = Item("Eff_straw_arrow2");
    if (objBrisellaGateExit && objBrisellaGateExitArrow) {
      ParentUnder(objBrisellaGateExitArrow.get(), objBrisellaGateExit.get(), {0, 0, 0});
      // The arrow hangs under the exit gate, so this half turn is relative to the gate and follows
      // whatever turn PlaceGate gives it.
      objBrisellaGateExitArrow->transform().setLocalRotation(TurnZ(180));
    }
  }
  PlaceGate(objBrisellaGateEnter, boardData->gateEnterX, boardData->gateEnterY);
  PlaceGate(objBrisellaGateExit, boardData->gateExitX, boardData->gateExitY);
  StartEffectBrisellaGateFillMilk(true);
}

void BoardManager::StartEffectBrisellaGateFillMilk(bool isEnterGate) {
  // The arrow marks an exit not yet reached, so it goes when the exit gate starts to fill.
  // Resetting the ref makes a second call skip this step.
  if (!isEnterGate && objBrisellaGateExitArrow) {
    engine::destroy(objBrisellaGateExitArrow.get());
    objBrisellaGateExitArrow.reset();
  }
  engine::GameObject* gate = isEnterGate ? objBrisellaGateEnter.get() : objBrisellaGateExit.get();
  if (!gate) return;
  if (engine::GameObject* fx = Item("Eff_BZmode_fillmilk")) {
    ParentUnder(fx, gate, {0, 0, 0});
    fx->transform().setLocalScale({1, 1, 1});
    fx->transform().setLocalRotation(TurnZ(isEnterGate ? 0 : 180));
  }
}

void BoardManager::GenerateJelly() {
  // The shared first-jelly state is set back before any layer is made, so GenerateJellyFirst
  // counts only this board's jellies.
  Slot::isFirstJellyComplete = false;
  ++Slot::firstJellyPass;
  Slot::firstJellyRunning = 0;
  for (Slot* s : AllSlots()) s->GenerateJellyLayer();
}

void BoardManager::GenerateJellyFirst() {
  if (!boardData) return;
  // Raised while the first jellies are painted. It is set back to 0 below only when no jelly
  // started.
  if (engine::Camera* cam = engine::Camera::main()) cam->setDepth(1);
  for (Slot* s : AllSlots())
    if (boardData->jellyTile[s->x][s->y]) s->PaintJellyFirst();
  // No first jelly on its way: nothing would ever mark the pass complete.
  if (Slot::firstJellyRunning == 0) {
    Slot::isFirstJellyComplete = true;
    if (engine::Camera* cam = engine::Camera::main()) cam->setDepth(0);
  }
}

void BoardManager::GenerateEmptyTile() {
  // Does nothing while the index is 0 or before a board exists.
  if (Slot::jellyModeTileTestLogicIndex == 0 || !boardData) return;
  for (Slot* s : AllSlots()) {
    s->GenerateEmptyLayer();
    const int b = static_cast<int>(boardData->blocks[s->x][s->y]);
    // Kinds 3 to 8 are the jam bottles of BlockTemplateOf; they and kind 18 have the layer
    // switched on at once.
    if ((b >= 3 && b <= 8) || b == 18) s->EnableEmptyLayer();
  }
}

// Fills the tiles that start with milk and sets the current height to the highest such row: milk
// on rows 0 and 2 gives 2. Without any, the height stays 0.
void BoardManager::GenerateMilkTileFirst() {
  GameMain* gm = GameMain::main.get();
  if (gm) gm->curOreoMilkHeight = 0;
  for (Slot* s : AllSlots())
    if (boardData->milkTile[s->x][s->y]) {
      if (gm) gm->curOreoMilkHeight = std::max(gm->curOreoMilkHeight, s->y);
      s->FillMilkTile();
    }
}

void BoardManager::GenerateMilkTileRow(int row) {
  // Rows outside the board are ignored, so a caller may step past the last row.
  if (!boardData || row < 0 || row >= boardData->height) return;
  for (Slot* s : AllSlots())
    if (s->y == row) s->FillMilkTile();
}

// Places each rescue figure from its anchor cell and writes its size, and each cell's place within
// it, into the cells it covers.
void BoardManager::GenerateRescueGingerMan() {
  for (auto& [key, obj] : ObjRescueGingerMan)
    if (obj) engine::destroy(obj.get());
  ObjRescueGingerMan.clear();
  // The anchors are collected before anything is written. The loop below copies the size into each
  // covered cell, and a scan running alongside would take those cells for further anchors.
  std::vector<std::pair<int, int>> anchors;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x)
      if (boardData->rescueGinerManSize[x][y] != RescueGingerManSize::Null) anchors.emplace_back(x, y);
  for (auto [x, y] : anchors) {
    const RescueGingerManSize size = boardData->rescueGinerManSize[x][y];
    const int w = Utils::GetRescueGingerManSizeWidth(size), h = Utils::GetRescueGingerManSizeHeight(size);
    for (int i = 0; i < w; ++i)
      for (int k = 0; k < h; ++k) {
        // The anchor is the top left cell: the figure reaches right with i and down with k. Parts
        // beyond the grid are skipped.
        const int cx = x + i, cy = y - k;
        if (cx < 0 || cy < 0 || cx >= width() || cy >= height()) continue;
        boardData->rescueGinerManSize[cx][cy] = size;
        boardData->rescueGingerManSubPosX[cx][cy] = i;
        boardData->rescueGingerManSubPosY[cx][cy] = k;
      }
    // The picture goes by the longer side, so a figure and its sideways twin share one. Any length
    // other than 2, 4 or 6 takes the largest picture.
    const int longSide = std::max(w, h);
    const char* picture = longSide == 2   ? "Eff_Saveginger_21"
                          : longSide == 4 ? "Eff_Saveginger_42"
                          : longSide == 6 ? "Eff_Saveginger_63"
                                          : "Eff_Saveginger_84";
    engine::GameObject* go = Item(picture);
    if (!go) continue;
    const std::string key = std::to_string(x) + "x" + std::to_string(y);
    go->setName(key);
    if (!rescueGingerManGroup) {
      rescueGingerManGroup = engine::GameObject::create("RescueGingerMan", slotGroup.get());
      rescueGingerManGroup->transform().setLocalPosition({0, 0, 0});
    }
    go->transform().setParent(&rescueGingerManGroup->transform(), false);
    // Moves from the anchor cell to the middle of the figure. At 2 wide and 4 high that is 34 * 1
    // = 34 to the right and 34 * 3 = 102 down.
    go->transform().setPosition(GetSlotPosition(x, y) + engine::Vec3{slotoffset * 0.5f * static_cast<float>(w - 1),
                                                                     -slotoffset * 0.5f * static_cast<float>(h - 1),
                                                                     0});
    // One picture serves both directions: figures wider than high are turned by a quarter.
    if (h < w) go->transform().setRotation(TurnZ(90));
    ObjRescueGingerMan[key] = go;
  }
}

}  // namespace game
