// The booster row of a level in the real game scene: the targeted boosters aimed at a cell through the
// real input, their cost (one from the stock, saved, no move), the cancel, the hammer's refusal, the
// shuffle bought for coins, the ways to buy a booster with no stock and the in-level item store.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "LevelResultFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/Booster.h"
#include "game/level/BoosterShuffle.h"
#include "game/level/ButtonBooster.h"
#include "game/level/InGameUIBoosterUsingGuide.h"
#include "game/level/ItemsInGameStore.h"
#include "game/level/PopupInGameItemStore.h"

using namespace game;
using BT = Booster::BoosterType;

namespace {

constexpr int kLevel = 25;  // a goal out of reach, 10 moves, a bring-down piece at (0, 4)
using Cell = std::pair<int, int>;

// A test launches the level with Start, arms a booster with Press, aims it with TapCell, waits for
// IsUseBooster and then for Settled. What the booster did is read by comparing a Chips snapshot
// from before with the board afterwards.
class Boosters : public level_test::LevelResultFixture {
 protected:
  // The stock is written after Launch, once the level runs; types not listed keep the player's
  // count. emplace does not overwrite, so a test that passes its own piece for (0, 4) keeps it in
  // place of the bring-down piece.
  void Start(std::map<BT, int> stock = {}, testing_support::BoardCells extra = {}) {
    extra.emplace(Cell{0, 4}, "N0D");
    Launch(kLevel, [this, extra] { Install(kLevel, level_test::WinningBoard(extra), "N6:50", 10); });
    for (auto [type, count] : stock) player().BoosterCount[static_cast<size_t>(type)] = count;
  }
  // Searched afresh on each call, so no pointer is carried over from a scene that Fresh has
  // replaced. Returns null when the scene has no booster of the type.
  Booster* Of(BT type) {
    for (Booster* b : world().findObjectsOfType<Booster>())
      if (b->boosterType == type) return b;
    return nullptr;
  }
  // The button's own click handler, as a tap on it runs it.
  void Press(BT type) {
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
    Booster* b = Of(type);
    ASSERT_NE(b, nullptr);
    b->gameObject()->getComponent<ButtonBooster>()->UseBoosterInterface();
    // The selection looks for the idle board every 0.1 s before it takes a tap.
    seconds(0.3);
  }
  // Goes from cell to world to screen point, so the tap passes through the camera and the real
  // input just as a finger's would.
  void TapCell(int x, int y) {
    const engine::Vec3 p = engine::Camera::main()->worldToScreenPoint(BoardManager::main->GetSlotPosition(x, y));
    tap({p.x, p.y});
  }
  // Holds an entry for every slot, with null where the slot has no chip, so a cell that empties or
  // fills also counts as a change.
  std::map<Cell, const Chip*> Chips() {
    std::map<Cell, const Chip*> out;
    for (Slot* s : BoardManager::main->AllSlots()) out[{s->x, s->y}] = s->GetChip();
    return out;
  }
  // The cells whose chip is no longer the one they held.
  std::set<Cell> Changed(const std::map<Cell, const Chip*>& before) {
    // Compares addresses without following them, so chips that have left the board do no harm. A
    // chip that merely fell into a cell counts as a change there, not only a crushed one. Both
    // snapshots must cover the same slots, as at() throws on an unknown cell.
    std::set<Cell> out;
    for (const auto& [cell, chip] : Chips())
      if (before.at(cell) != chip) out.insert(cell);
    return out;
  }
  int Stock(BT type) { return player().BoosterCount[static_cast<size_t>(type)]; }
  // Reads the stored value under the booster's number, apart from the count in memory, so a test
  // can tell that a spend was also saved.
  int SavedStock(BT type) { return secureInt("Booster_" + std::to_string(static_cast<int>(type))); }
  // Needs both the input gate open and all busy counters down; returns false if that does not
  // happen within the limit.
  bool Settled() { return runUntil([&] { return ControlAssistant::BoardTakesInput() && gm().CanIWait(); }, 2500); }
};

std::set<Cell> Row(int y) {
  std::set<Cell> out;
  for (int x = 0; x < 9; ++x) out.insert({x, y});
  return out;
}
std::set<Cell> Column(int x) {
  std::set<Cell> out;
  for (int y = 0; y < 9; ++y) out.insert({x, y});
  return out;
}
// Further changes in the first set are allowed, since refills and cascades may touch more cells
// than the booster itself. An empty second set passes.
bool Includes(const std::set<Cell>& all, const std::set<Cell>& part) {
  for (const Cell& c : part)
    if (!all.count(c)) return false;
  return true;
}

}  // namespace

TEST_F(Boosters, ATargetedBoosterActsOnTheTappedCellForOneFromTheStockAndNoMove) {
  struct Case {
    const char* what;
    BT type;
    Cell at;
    std::set<Cell> hit;   // every one of these cells loses its chip
    std::set<Cell> kept;  // none of these does
  };
  // Columns 0 and 1 lie away from a hit in column 4, so nothing there should fall or refill. That
  // is 18 cells less the one of the bring-down piece, 17 in all.
  const std::set<Cell> farColumns = [] {
    std::set<Cell> c = Column(0);
    c.merge(Column(1));
    c.erase({0, 4});
    return c;
  }();
  std::set<Cell> board;
  for (int x = 0; x < 9; ++x) board.merge(Column(x));
  board.erase({0, 4});  // the bring-down piece may only move down
  // The row bomb goes to row 0, the bottom one, so every column above it drops by one and no cell
  // can be expected to keep its chip; its last set is therefore empty.
  for (const Case& c : {Case{"hammer", BT::Hammer, {4, 4}, {{4, 4}}, farColumns},
                        Case{"row bomb", BT::HBomb, {4, 0}, Row(0), {}},
                        Case{"column bomb", BT::VBomb, {4, 4}, Column(4), farColumns},
                        Case{"candy pack", BT::CandyPack, {4, 4}, board, {}}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    // Two in stock, so that a spend of one leaves 1 and can be told from a stock that was simply
    // emptied.
    Start({{c.type, 2}});
    const int moves = gm().moveCount;
    const auto before = Chips();
    Press(c.type);
    ASSERT_TRUE(Of(c.type)->onSelect);
    EXPECT_TRUE(Of(c.type)->guide->gameObject()->activeSelf()) << "the guide shows";
    TapCell(c.at.first, c.at.second);
    // Waited for first, because the board may still be idle just after the tap and Settled would
    // then succeed before the booster has done anything.
    ASSERT_TRUE(runUntil([&] { return gm().IsUseBooster; }, 600)) << "the booster was used";
    ASSERT_TRUE(Settled());
    const std::set<Cell> changed = Changed(before);
    EXPECT_TRUE(Includes(changed, c.hit)) << changed.size() << " changed, score " << gm().score;
    for (const Cell& k : c.kept) EXPECT_FALSE(changed.count(k)) << k.first << "," << k.second;
    EXPECT_EQ(gm().moveCount, moves) << "a booster takes no move";
    EXPECT_EQ(Stock(c.type), 1);
    EXPECT_EQ(SavedStock(c.type), 1) << "the stock is saved at once";
    EXPECT_FALSE(Of(c.type)->onSelect);
    EXPECT_FALSE(Of(c.type)->guide->gameObject()->activeSelf());
    // Counted by type over the whole board rather than looked up at (0, 4), since the piece falls
    // when cells below it are cleared: the row bomb in row 0 takes the chip at (0, 0) from under
    // it.
    int bringDown = 0;
    for (const auto& [cell, chip] : Chips()) bringDown += chip && chip->chipType == ChipType::BringDown ? 1 : 0;
    EXPECT_EQ(bringDown, 1) << "the bring-down piece is never crushed";
  }
}

TEST_F(Boosters, ALineBombOnABlockerThatOutlivesItsHitStillFiresAndLeavesNoPieceInTheCell) {
  // Row 2 with a blocker at (4, 2) that holds its cell alone and stays after one hit.
  for (const char* token : {"O2.3", "O6.0.1", "O13.2:5"}) {
    SCOPED_TRACE(token);
    Fresh();
    Start({{BT::HBomb, 1}}, {{{4, 2}, token}});
    // The pointer is kept so that the check at the end proves the very same blocker survived, not
    // a new one in its place.
    const BlockInterface* blocker = BoardManager::main->GetBlock(4, 2);
    ASSERT_NE(blocker, nullptr);
    const auto before = Chips();
    Press(BT::HBomb);
    TapCell(4, 2);
    ASSERT_TRUE(runUntil([&] { return gm().IsUseBooster; }, 600)) << "the booster was used";
    ASSERT_TRUE(Settled());
    // The other eight cells of the row must change; the blocker's own cell has no chip to lose.
    std::set<Cell> rest = Row(2);
    rest.erase({4, 2});
    EXPECT_TRUE(Includes(Changed(before), rest)) << "the line fired along the row";
    EXPECT_EQ(BoardManager::main->GetBlock(4, 2), blocker);
    EXPECT_EQ(BoardManager::main->GetSlot(4, 2)->GetChip(), nullptr) << "no bomb left under the blocker";
  }
}

TEST_F(Boosters, PressedAgainASelectedBoosterIsCancelledAndATapThenChangesNothing) {
  Start({{BT::Hammer, 2}});
  Press(BT::Hammer);
  ASSERT_TRUE(Of(BT::Hammer)->onSelect);
  Press(BT::Hammer);
  EXPECT_FALSE(Of(BT::Hammer)->onSelect);
  EXPECT_FALSE(Of(BT::Hammer)->guide->gameObject()->activeSelf());
  // Taken after the cancel, so that any difference can only come from the tap that follows.
  const auto before = Chips();
  TapCell(4, 4);
  seconds(1);
  EXPECT_TRUE(Changed(before).empty());
  EXPECT_EQ(Stock(BT::Hammer), 2);
  EXPECT_FALSE(gm().IsUseBooster);
}

TEST_F(Boosters, TheHammerRefusesABringDownPieceAndStaysSelected) {
  Start({{BT::Hammer, 1}});
  Press(BT::Hammer);
  const auto before = Chips();
  TapCell(0, 4);
  seconds(1);
  EXPECT_TRUE(Changed(before).empty());
  EXPECT_TRUE(Of(BT::Hammer)->onSelect) << "still waiting for a target";
  EXPECT_EQ(Stock(BT::Hammer), 1);
  // There is no second Press: the hammer must still be armed from the first one for this tap to
  // work.
  TapCell(4, 4);
  ASSERT_TRUE(runUntil([&] { return gm().IsUseBooster; }, 600));
  EXPECT_EQ(Stock(BT::Hammer), 0);
}

TEST_F(Boosters, TheLevelsResultDeselectsABooster) {
  Start({{BT::HBomb, 1}});
  Press(BT::HBomb);
  ASSERT_TRUE(Of(BT::HBomb)->onSelect);
  // Ends the level directly while the booster waits for a target; leaving the selection this way
  // costs nothing from the stock.
  gm().ResultGameWin();
  frames(2);
  EXPECT_FALSE(Of(BT::HBomb)->onSelect);
  EXPECT_EQ(Stock(BT::HBomb), 1);
}

TEST_F(Boosters, WithNoStockAPressOpensTheWayToBuyIt) {
  struct Case {
    BT type;
    bool packBoughtBefore;
    PopupType opens;
  };
  for (const Case c : {Case{BT::Hammer, false, PopupType::PopupBoosterPackHammer},
                       Case{BT::Hammer, true, PopupType::PopupInGameItemStore},
                       Case{BT::CandyPack, false, PopupType::PopupBoosterPackCandyPack},
                       Case{BT::HBomb, false, PopupType::PopupBoosterPackHBomb},
                       Case{BT::VBomb, true, PopupType::PopupInGameItemStore}}) {
    SCOPED_TRACE(Booster::NameOf(c.type) + std::string(c.packBoughtBefore ? ", pack bought" : ""));
    Fresh();
    Start({{c.type, 0}});
    // Set before the press, which picks the popup: a booster's own pack is offered until it has
    // been bought, and after that the item store opens.
    if (c.packBoughtBefore) prefs().setInt(Booster::BoughtPackKey(c.type), 1);
    Press(c.type);
    EXPECT_EQ(popupType(), c.opens);
    EXPECT_FALSE(Of(c.type)->onSelect);
    EXPECT_EQ(Stock(c.type), 0);
  }
}

TEST_F(Boosters, WithNoStockTheShuffleIsBoughtForThreeCoinsAndRunsAtOnce) {
  // Three coins just cover the price and leave 0. Two fall short, so the coin shop opens, the
  // coins stay untouched and no shuffle is waited for.
  for (const int coins : {3, 2}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    Fresh();
    Start({{BT::Shuffle, 0}});
    player().coin = coins;
    const int moves = gm().moveCount;
    Press(BT::Shuffle);
    if (coins < 3) {
      EXPECT_EQ(popupType(), PopupType::PopupShopCoin);
      EXPECT_EQ(player().coin, coins);
      continue;
    }
    EXPECT_EQ(player().coin, 0);
    // The shuffle needs no target, so no cell is tapped; the stock goes from 0 to 1 with the
    // purchase and back to 0 with the use.
    ASSERT_TRUE(runUntil([&] { return gm().IsUseBooster; }, 1500)) << "the shuffle ran";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stock(BT::Shuffle), 0) << "the one bought was spent";
    EXPECT_EQ(gm().moveCount, moves);
  }
}

TEST_F(Boosters, TheItemStoreListsTheBoostersPacksAtTheirPricesAndTheBoughtItemsCountOnLanding) {
  ServerDataTable& tables = *ServerDataTable::Instance();
  PacketDataSpecItemData plain;
  plain.iid = 901;
  plain.mark = 2;
  plain.normal_cnt = 3;
  plain.normal_price = 100;
  // While onsale is set, the sale fields replace the normal ones: 5 pieces for 150 instead of 4
  // for 200.
  PacketDataSpecItemData sale;
  sale.iid = 902;
  sale.mark = 1;
  sale.normal_cnt = 4;
  sale.normal_price = 200;
  sale.onsale = 1;
  sale.sale_cnt = 5;
  sale.sale_price = 150;
  sale.sale_rate = 25;
  Start({{BT::Hammer, 0}});
  tables.m_dicTableItemShop[plain.iid] = plain;
  tables.m_dicTableItemShop[sale.iid] = sale;
  // A pack id the shop table lacks is skipped.
  player().dicBoosterItemList[ServerDataTable::GetBoosterItemIndex(static_cast<int>(BT::Hammer))] = {901, 777, 902};
  prefs().setInt(Booster::BoughtPackKey(BT::Hammer), 1);
  // Exactly the sale price, so charging the normal 200 would fail the purchase and charging less
  // would leave coins over.
  player().coin = 150;

  Press(BT::Hammer);
  // The cast gives null if any other popup came up, such as the booster pack that opens when the
  // bought flag is not set.
  auto* store = dynamic_cast<PopupInGameItemStore*>(popups().CurrentPopup.get());
  ASSERT_NE(store, nullptr);
  // Three ids were listed and 777 has no table row, so two entries remain, in the order of the
  // list: 901, then 902.
  ASSERT_EQ(store->listItems.size(), 2u);
  ItemsInGameStore& first = *store->listItems[0];
  ItemsInGameStore& second = *store->listItems[1];
  EXPECT_EQ(first.TextCost->text(), "100");
  EXPECT_EQ(first.TextCount->text(), "x3");
  EXPECT_FALSE(first.TextDiscount->gameObject()->activeInHierarchy()) << "no discount label without a sale rate";
  // Stops the test before index 1 is read from a list that may be too short.
  ASSERT_GT(first.ObjsMark.size(), 1u);
  EXPECT_TRUE(first.ObjsMark[1]->activeSelf()) << "mark 2 shows label 1";
  EXPECT_TRUE(first.ObjsMarkBG[1]->activeSelf());
  EXPECT_TRUE(first.ObjLabelEffect->activeSelf());
  EXPECT_EQ(second.TextCost->text(), "150") << "the sale price";
  EXPECT_EQ(second.TextCount->text(), "x5");
  EXPECT_TRUE(second.TextDiscount->gameObject()->activeInHierarchy());
  EXPECT_NE(second.TextDiscount->text().find("25"), std::string::npos);
  for (engine::GameObject* mark : second.ObjsMark) EXPECT_FALSE(mark->activeSelf()) << "mark 1 shows none";

  // The coins go at once, 150 - 150 = 0, while the stock stays at 0 until the five hammers arrive
  // some frames later.
  second.OnPressBuyItem();
  EXPECT_EQ(player().coin, 0) << "exactly the price";
  EXPECT_EQ(Stock(BT::Hammer), 0) << "the items count when they land";
  ASSERT_TRUE(runUntil([&] { return Stock(BT::Hammer) == 5; }, 600));
  EXPECT_NE(popupType(), PopupType::PopupInGameItemStore) << "the store closed after the purchase";
}
