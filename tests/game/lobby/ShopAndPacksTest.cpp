/*
 * Exercises the ways coins and boosters are gained in the lobby: coin shop rows, booster and
 * starter packs, the reward popup and the add-coins button. Shop rows and booster packs are paid
 * for with rewarded advertisements: a stored count per product rises with each one, and reaching
 * the product's number sets it back to 0 and releases the payout. Tests therefore seed the count
 * just below its limit, open the popup, press buy and report an advertisement as completed. Popups
 * and coin effects need frames to act, so the helpers run some between the steps. Disk checks open
 * the preference file separately from the live store.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyGameFixture.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/lobby/PopupBoosterPack.h"
#include "game/lobby/PopupRewardItems.h"
#include "game/lobby/PopupShopCoin.h"
#include "game/lobby/PopupStarterPack.h"
#include "game/lobby/RechargeManager.h"

using namespace game;
using SP = IAPManager::StoreProductType;

namespace {

class ShopAndPacksTest : public lobby_test::LobbyGameFixture {
 protected:
  void SetUp() override {
    LobbyGameFixture::SetUp();
    startLobby();
    // The helpers use this instance without a check of their own. A fatal failure in SetUp keeps
    // the test body from running at all.
    ASSERT_TRUE(OrvanAdManager::instance);
  }
  // The kits load a video before each advertisement can be shown.
  void waitForVideo() {
    ASSERT_TRUE(runUntil([] { return OrvanAdManager::instance->IsRewardReady(); }, 1000)) << "no video came";
  }
  PlayerDataManager* player() { return PlayerDataManager::Instance(); }
  template <class P>
  P* open(PopupType type) {
    // The cast gives null when the manager opened nothing or a popup of another class, so callers
    // check the result before using it.
    auto* p = dynamic_cast<P*>(popups()->Open(type));
    frames(2);  // its start fills it
    return p;
  }
  // One rewarded advertisement watched to its end, as the facade reports it.
  void watchAd() {
    ASSERT_TRUE(OrvanAdManager::instance);
    // The completion callback is called directly and nothing is played. It has to follow a press,
    // since the press decides which product the advertisement counts for.
    OrvanAdManager::instance->OnRewardedAdCompleted();
    frames(1);
  }
  void buyRow(PopupShopCoin* shop, int row) {
    waitForVideo();
    shop->OnPressPurchaseButton(row);
    watchAd();
  }
  std::string rowText(PopupShopCoin* shop, int row, const char* path) {
    engine::GameObject* obj = shop->listItem[static_cast<size_t>(row)]->find(path);
    // A missing object gives a marker text, so a wrong path shows up as a readable mismatch rather
    // than a crash.
    return obj ? obj->getComponent<engine::Text>()->text() : "<none>";
  }
  bool rowShows(PopupShopCoin* shop, int row, const char* path) {
    engine::GameObject* obj = shop->listItem[static_cast<size_t>(row)]->find(path);
    // A mark under a hidden parent counts as not shown, and so does a path that does not exist.
    // The rows that expect true are what prove the paths right.
    return obj && obj->activeInHierarchy();
  }
  // What the plain store's file holds now, as a start after a kill would read it.
  int storedOnDisk(const std::string& key) {
    // A second store opened on the same path sees only what was saved, not values still in memory.
    // The -1 sets a key that was never written apart from a count of 0.
    engine::PreferenceStore disk(engine->prefs().path());
    return disk.getInt(key, -1);
  }
  // The coin flight and its pause of the input are over.
  void waitForCoinEffect() {
    ASSERT_TRUE(runUntil([] { return !UIManager::Instance()->isWaitingToUpdateForEffect; }, 400));
    // Two more frames let whatever follows the effect happen, such as the double shop opening.
    frames(2);
  }
};

}  // namespace

TEST_F(ShopAndPacksTest, TheCoinShopShowsOneRowPerShownCoinRecordWithItsMarks) {
  auto* shop = open<PopupShopCoin>(PopupType::PopupShopCoin);
  ASSERT_NE(shop, nullptr);
  // These are record numbers counted from 1, while rows are counted from 0: row 0 sells record 1.
  EXPECT_EQ(shop->listCoinItemIndex, (std::vector<int>{1, 2, 3, 4, 5}));
  struct Row {
    const char* coins;
    const char* price;
    bool rate, popular, best;
    const char* ads;
  };
  // The last column is the advertisements watched and needed. Other tests seed their counts from
  // it, such as 59 for the second row's 60.
  const Row rows[] = {
      {"200", "USD 0.99", false, false, false, "(0/30)"},  {"550", "USD 2.99", true, false, false, "(0/60)"},
      {"1200", "USD 4.99", true, true, false, "(0/90)"},   {"2600", "USD 9.99", true, false, false, "(0/120)"},
      {"7000", "USD 19.99", true, false, true, "(0/200)"},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rowText(shop, i, "Text_Price2"), rows[i].coins);
    EXPECT_EQ(rowText(shop, i, "Button_Buy/Label"), rows[i].price);
    EXPECT_EQ(rowShows(shop, i, "Tween/GroupRateMore"), rows[i].rate);
    EXPECT_EQ(rowShows(shop, i, "ListBg_MostPopular"), rows[i].popular);
    EXPECT_EQ(rowShows(shop, i, "Img_MostPopular"), rows[i].popular);
    EXPECT_EQ(rowShows(shop, i, "ListBg_BestValue"), rows[i].best);
    EXPECT_EQ(rowShows(shop, i, "Img_BestValue"), rows[i].best);
    EXPECT_EQ(rowText(shop, i, "Button_Buy/Ad/AdCount"), rows[i].ads);
    EXPECT_FLOAT_EQ(shop->listItem[static_cast<size_t>(i)]->transform().localPosition().y, shop->viewMainPosY[i]);
  }
  EXPECT_EQ(rowText(shop, 1, "Tween/GroupRateMore/Text_RatePercent"), "10%");
  EXPECT_FALSE(shop->listItem[5]->activeSelf()) << "the starter-pack row is hidden in the plain shop";
}

TEST_F(ShopAndPacksTest, TheThirtiethAdvertisementForARowPaysItsCoinsAndStartsTheCountAgain) {
  // Two short of the row's 30: the first advertisement makes 29 and pays nothing, the second
  // reaches 30, pays 200 coins and puts the count back to 0.
  engine->prefs().setInt("productType_Coin1", 28);
  auto* shop = open<PopupShopCoin>(PopupType::PopupShopCoin);
  buyRow(shop, 0);
  EXPECT_EQ(engine->prefs().getInt("productType_Coin1"), 29);
  EXPECT_EQ(rowText(shop, 0, "Button_Buy/Ad/AdCount"), "(29/30)");
  EXPECT_EQ(player()->coin, 0);
  buyRow(shop, 0);
  EXPECT_EQ(engine->prefs().getInt("productType_Coin1"), 0);
  EXPECT_EQ(rowText(shop, 0, "Button_Buy/Ad/AdCount"), "(0/30)");
  EXPECT_EQ(player()->coin, 200) << "the coins of the row's record";
  EXPECT_EQ(engine->securePrefs().getInt("CCC"), 200);
  EXPECT_EQ(RechargeManager::GetNeedWatchCount(SP::NewBiew), 1) << "a product not in the table needs one";
}

TEST_F(ShopAndPacksTest, TheRestartedAdvertisementCountReachesTheDiskOnlyAfterThePayout) {
  engine->prefs().setInt("productType_Coin1", 29);
  engine->prefs().save();
  // A kill right after the reaching advertisement must not find the count spent and the coins unpaid.
  ASSERT_TRUE(RechargeManager::IsReach(SP::Coin1));
  EXPECT_EQ(storedOnDisk("productType_Coin1"), 29);
  // The call above used up the count in memory, so it is set again for the real purchase.
  engine->prefs().setInt("productType_Coin1", 29);

  auto* shop = open<PopupShopCoin>(PopupType::PopupShopCoin);
  buyRow(shop, 0);
  EXPECT_EQ(player()->coin, 200);
  EXPECT_EQ(storedOnDisk("productType_Coin1"), 0) << "saved once the coins are";
}

TEST_F(ShopAndPacksTest, TheFirstPurchaseTurnsTheNextShopIntoTheDoubleShopAndOneDoublePurchaseTurnsItBack) {
  auto* ui = UIManager::Instance();
  engine->prefs().setInt("productType_Coin2", 59);
  auto* shop = open<PopupShopCoin>(PopupType::PopupShopCoin);
  buyRow(shop, 1);
  EXPECT_EQ(player()->coin, 550);
  EXPECT_EQ(player()->PayCount, 1);
  EXPECT_TRUE(player()->EnabledDoubleShopCoin);
  EXPECT_TRUE(ui->ObjDoubleShopCoinAlarm->activeSelf()) << "the double badge at the counter";
  EXPECT_EQ(engine->prefs().getInt("P_DoubleShop"), 1);
  EXPECT_EQ(storedOnDisk("P_DoubleShop"), 1) << "saved with the coins, so a kill cannot keep one alone";
  EXPECT_EQ(storedOnDisk("P_Count"), 1);
  // The double shop waits for the coin flight, so its type can be checked only after this.
  waitForCoinEffect();
  EXPECT_EQ(popups()->CurrentPopupType, PopupType::PopupCoinDoubleShop) << "after the coins, the double shop";
  // One class serves both shops. Only the popup type tells them apart, so the cast alone would not
  // prove which one opened.
  auto* doubleShop = dynamic_cast<PopupShopCoin*>(popups()->CurrentPopup.get());
  ASSERT_NE(doubleShop, nullptr);
  frames(2);
  EXPECT_EQ(rowText(doubleShop, 1, "Text_X2_02"), "1100");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(rowShows(doubleShop, i, "Tween/GroupRateMore")) << "no bonus badge in row " << i;

  engine->prefs().setInt("productType_Coin1", 29);
  buyRow(doubleShop, 0);
  EXPECT_EQ(player()->coin, 550 + 400) << "twice the record's coins";
  EXPECT_FALSE(player()->EnabledDoubleShopCoin);
  EXPECT_FALSE(ui->ObjDoubleShopCoinAlarm->activeSelf());
  waitForCoinEffect();
  EXPECT_EQ(popups()->CurrentPopupType, PopupType::PopupCoinDoubleShop) << "no shop opens after a double purchase";

  popups()->CloseAllPopup(false);
  // A further purchase in the plain shop. PayCount is already past its first step, so the double
  // shop stays off.
  engine->prefs().setInt("productType_Coin1", 29);
  shop = open<PopupShopCoin>(PopupType::PopupShopCoin);
  buyRow(shop, 0);
  EXPECT_FALSE(player()->EnabledDoubleShopCoin) << "only the very first purchase turns the double shop on";
}

TEST_F(ShopAndPacksTest, ARowWithoutACoinRecordPaysNothing) {
  engine->prefs().setInt("productType_StarterPack", 4);
  auto* shop = open<PopupShopCoin>(PopupType::PopupShopCoin);
  buyRow(shop, 0);  // a row with a record chosen first: row 5 must not pay its coins
  buyRow(shop, PopupShopCoin::kStarterPackRow);
  EXPECT_EQ(shop->buyingItemIndex, -1);
  // Going from 4 to 0 means the product was reached, so it is the missing record, not a short
  // count, that leaves the coins at 0.
  EXPECT_EQ(engine->prefs().getInt("productType_StarterPack"), 0) << "the advertisement was counted";
  EXPECT_EQ(player()->coin, 0);
  EXPECT_EQ(player()->PayCount, 0);
  EXPECT_FALSE(player()->EnabledDoubleShopCoin);
}

TEST_F(ShopAndPacksTest, AnEarnedBoosterPackPaysItsBoostersAndCoinsAndTurnsTheDoubleShopOn) {
  engine->prefs().setInt("productType_BoosterPackHammer", 19);
  auto* pack = open<PopupBoosterPack>(PopupType::PopupBoosterPackHammer);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->TextRewardBoosterCount->text(), std::to_string(pack->rewardBoosterCount));
  EXPECT_EQ(pack->ImageRewardBoosterType->sprite(), UIManager::Instance()->GetServerRewardItemTypeSprite(ServerItemIndex::BoosterHammer));
  // Read before the purchase, because a player starts with boosters and the payout is checked as a
  // difference.
  const int hammers = player()->BoosterCount[static_cast<int>(Booster::BoosterType::Hammer)];
  waitForVideo();
  pack->OnPressButtonBuy();
  watchAd();
  EXPECT_EQ(player()->BoosterCount[static_cast<int>(Booster::BoosterType::Hammer)], hammers + pack->rewardBoosterCount);
  EXPECT_EQ(player()->coin, pack->rewardCoinCount);
  EXPECT_EQ(engine->prefs().getInt(PopupBoosterPack::BoughtKey(PopupBoosterPack::BoosterPackType::Hammer)), 1);
  EXPECT_EQ(engine->prefs().getInt("productType_BoosterPackHammer"), 0);
  EXPECT_TRUE(player()->EnabledDoubleShopCoin) << "every pack payout turns the double shop on";
  EXPECT_EQ(player()->PayCount, 1);
  EXPECT_NE(popups()->CurrentPopup.get(), pack) << "the pack closed itself";
}

TEST_F(ShopAndPacksTest, TheStarterPackGrantsNothingWithoutAStore) {
  auto* pack = open<PopupStarterPack>(PopupType::PopupStarterPack);
  ASSERT_NE(pack, nullptr);
  pack->OnPressButtonBuy();
  frames(2);
  EXPECT_EQ(player()->coin, 0);
  // One of each is the starting stock, so the press added nothing.
  EXPECT_EQ(player()->BoosterCount, (std::array<int32_t, 5>{1, 1, 1, 1, 1}));
}

TEST_F(ShopAndPacksTest, TheRewardPopupShowsTheRewardAndItsAdvertisementGrantsItOnceMore) {
  // The reward is granted before the popup opens; the popup only shows it. Its advertisement then
  // grants the same 7 again, which makes 14.
  player()->RewardServerItem(ServerItemIndex::Coin, 7, AppEventManager::ItemEarnedBy::Daily_Spin_Bonus, -1, true);
  auto* reward = dynamic_cast<PopupRewardItems*>(popups()->Open(PopupType::PopupRewardItems));
  ASSERT_NE(reward, nullptr);
  // The data must be set before the first frames, as the popup is filled when it starts. That is
  // why the open() helper, which runs frames at once, is not used here.
  reward->SetData(ServerItemIndex::Coin, 7);
  frames(2);
  EXPECT_EQ(reward->TextRewardValue[0]->text(), "x 7");
  EXPECT_TRUE(reward->items[0]->activeSelf());
  EXPECT_FALSE(reward->items[1]->activeSelf());
  EXPECT_TRUE(UIManager::Instance()->isWaitingToUpdateForEffect) << "coins fly to the counter";
  waitForVideo();
  reward->OnPressDoubleRewardForWatchAD();
  watchAd();
  EXPECT_EQ(player()->coin, 14) << "the player ends with twice the reward";
  EXPECT_EQ(popups()->CurrentPopupType, PopupType::PopupNone);
  EXPECT_FALSE(UIManager::holdOnUpdateCoin) << "closing lets the label show the balance";
}

TEST_F(ShopAndPacksTest, TheAddCoinsButtonOpensTheShopOnceAndIsClickableAgainWhenItCloses) {
  auto* ui = UIManager::Instance();
  ui->OnPressAddCoin();
  ASSERT_EQ(popups()->CurrentPopupType, PopupType::PopupShopCoin);
  ASSERT_TRUE(ui->ButtonAddCoin);
  EXPECT_FALSE(ui->ButtonAddCoin->interactable());
  Popup* first = popups()->CurrentPopup.get();
  // Calls the handler directly, past the disabled button, so the handler's own guard against a
  // second shop is what gets tested.
  ui->OnPopupShopCoin(nullptr);
  EXPECT_EQ(popups()->CurrentPopup.get(), first) << "a shop on top opens nothing";
  EXPECT_EQ(popups()->listOpenedPopupObject.size(), 1u);
  first->OnEventClose();
  EXPECT_TRUE(ui->ButtonAddCoin->interactable());
  // This flag alone decides which of the two shops the same button opens.
  player()->EnabledDoubleShopCoin = true;
  ui->OnPressAddCoin();
  EXPECT_EQ(popups()->CurrentPopupType, PopupType::PopupCoinDoubleShop);
}
