/*
 * Binds the lobby's component classes to text names: enum values, fields and methods get a string
 * key beside their C++ constant or member pointer. One public function runs five private steps in
 * turn, enum names first and the components after them. The compiler checks the pointers but not
 * the strings, so a mistyped key still builds and is just a different name. Bound members must be
 * accessible to these free functions, which in practice means public.
 */
#include "game/lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/lobby/AVITutorialMain.h"
#include "game/lobby/Banner.h"
#include "game/lobby/BannerList.h"
#include "game/lobby/BannerManager.h"
#include "game/lobby/BannerUpdateNotification.h"
#include "game/lobby/ButtonLinkToCSUrl.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/PopupAppQuit.h"
#include "game/lobby/PopupBoosterPack.h"
#include "game/lobby/PopupCrossPromotion.h"
#include "game/lobby/PopupDailySpinReward.h"
#include "game/lobby/PopupPeriodEventPack.h"
#include "game/lobby/PopupRewardItems.h"
#include "game/lobby/PopupSetting.h"
#include "game/lobby/PopupShopCoin.h"
#include "game/lobby/PopupStarterPack.h"
#include "game/lobby/RewardButton.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/ShopCoinCell.h"
#include "game/lobby/UIEpisodeControlArrow.h"
#include "game/lobby/UIEpisodeItemList.h"
#include "game/lobby/UILevelBallButtonEvent.h"
#include "game/lobby/UIManager.h"
#include "game/lobby/UIOptionButton.h"
#include "game/lobby/UIOverlayEffectManager.h"
#include "game/lobby/UpdateCoin.h"

namespace game {

using engine::ComponentRegistry;

namespace {

// Gives enum values their text names. A key stands for the constant, not for a number, so
// renumbering an enum leaves the names valid, while a new enumerator has no name until a pair is
// added here.
void registerEnums() {
  ComponentRegistry::enumeration<OptionMenuType>({{"Lobby", OptionMenuType::Lobby}, {"Game", OptionMenuType::Game}});
  ComponentRegistry::enumeration<PopupShopCoin::CoinShopType>(
      {{"Regular", PopupShopCoin::CoinShopType::Regular},
       {"PushOpened", PopupShopCoin::CoinShopType::PushOpened},
       {"DoubleCoin", PopupShopCoin::CoinShopType::DoubleCoin},
       {"StepDoubleCoin", PopupShopCoin::CoinShopType::StepDoubleCoin},
       {"CoinSaleEvent", PopupShopCoin::CoinShopType::CoinSaleEvent}});
  ComponentRegistry::enumeration<PopupBoosterPack::BoosterPackType>(
      {{"CandyPack", PopupBoosterPack::BoosterPackType::CandyPack},
       {"Hammer", PopupBoosterPack::BoosterPackType::Hammer},
       {"HBomb", PopupBoosterPack::BoosterPackType::HBomb},
       {"VBomb", PopupBoosterPack::BoosterPackType::VBomb}});
  using SP = IAPManager::StoreProductType;
  // The twelve keys match the table in IAPManager::NameOf, so a product reads the same in both
  // places. A new product needs its name added in both, and the bound of 12 in NameOf raised.
  ComponentRegistry::enumeration<SP>({{"Coin1", SP::Coin1},
                                      {"Coin2", SP::Coin2},
                                      {"Coin3", SP::Coin3},
                                      {"Coin4", SP::Coin4},
                                      {"Coin5", SP::Coin5},
                                      {"StarterPack", SP::StarterPack},
                                      {"BoosterPackBomb", SP::BoosterPackBomb},
                                      {"BoosterPackHBomb", SP::BoosterPackHBomb},
                                      {"BoosterPackHammer", SP::BoosterPackHammer},
                                      {"BoosterPackVBomb", SP::BoosterPackVBomb},
                                      {"NewBiew", SP::NewBiew},
                                      {"PeriodEventChristmasPack", SP::PeriodEventChristmasPack}});
  // Max, value 3, has no key, so it cannot be named as a kind; BannerNone, value -1, can. These
  // names serve BannerList::listBannerType, where the text BannerUpdate stands for value 0.
  ComponentRegistry::enumeration<BannerType>({{"BannerNone", BannerType::BannerNone},
                                              {"BannerUpdate", BannerType::BannerUpdate},
                                              {"GettingToken", BannerType::GettingToken},
                                              {"CompleteQuest", BannerType::CompleteQuest}});
  // The template argument selects the enum, so equal strings stay apart: None here is not the None
  // of ServerItemIndex below.
  ComponentRegistry::enumeration<PeriodEvent>({{"None", PeriodEvent::None}, {"Christmas", PeriodEvent::Christmas}});
  // Coin, BoosterHammer and BoosterCandyPack are the three items LiteDailyBonusTable can draw; the
  // others do not come from that table.
  ComponentRegistry::enumeration<ServerItemIndex>({{"None", ServerItemIndex::None},
                                                   {"Coin", ServerItemIndex::Coin},
                                                   {"BoosterHammer", ServerItemIndex::BoosterHammer},
                                                   {"BoosterCandyPack", ServerItemIndex::BoosterCandyPack},
                                                   {"BoosterShuffle", ServerItemIndex::BoosterShuffle},
                                                   {"BoosterHBomb", ServerItemIndex::BoosterHBomb},
                                                   {"BoosterVBomb", ServerItemIndex::BoosterVBomb}});
}

void registerManagers() {
  // OnPressAddCoin is bound by its member pointer, so it has to stay free of overloads; a second
  // one would make the pointer ambiguous.
  ComponentRegistry::type<UIManager>("UIManager")
      .field("CoinCurrencyCamera", &UIManager::CoinCurrencyCamera)
      .field("CoinCurrencyCanvas", &UIManager::CoinCurrencyCanvas)
      .field("SpriteRewardItemType", &UIManager::SpriteRewardItemType)
      .field("SpriteAdRewardItemType", &UIManager::SpriteAdRewardItemType)
      .field("FontDefault", &UIManager::FontDefault)
      .field("ObjDoubleShopCoinAlarm", &UIManager::ObjDoubleShopCoinAlarm)
      .field("TemplateCoinEffectLight", &UIManager::TemplateCoinEffectLight)
      .field("TemplateCoinEffectCoin", &UIManager::TemplateCoinEffectCoin)
      .field("TemplateCoinEffectArrive", &UIManager::TemplateCoinEffectArrive)
      .field("sprLock", &UIManager::sprLock)
      .field("imgChance", &UIManager::imgChance)
      .method("OnPressAddCoin", &UIManager::OnPressAddCoin);
  // Registered by name alone: this entry gives the component no field or method that can be
  // reached by key.
  ComponentRegistry::type<UpdateCoin>("UpdateCoin");
  ComponentRegistry::type<UIOptionButton>("UIOptionButton")
      .field("optionMenuType", &UIOptionButton::optionMenuType)
      .method("OnPressMainButton", &UIOptionButton::OnPressMainButton);
  ComponentRegistry::type<UIOverlayEffectManager>("UIOverlayEffectManager")
      .field("posParent", &UIOverlayEffectManager::posParent)
      .field("uiCamera", &UIOverlayEffectManager::uiCamera)
      .field("TemplateRibbonFireworks", &UIOverlayEffectManager::TemplateRibbonFireworks);
  // There is no field to bind, because OnPressButton takes its address from ServerDataTable at the
  // moment of the press.
  ComponentRegistry::type<ButtonLinkToCSUrl>("ButtonLinkToCSUrl").method("OnPressButton", &ButtonLinkToCSUrl::OnPressButton);
  // Only the two lists are bound; awake clears dicBannerList and rebuilds it from them, so a value
  // set there would be lost. The lists pair by index: the second kind goes with the second
  // template name, so both must be filled in the same order.
  ComponentRegistry::type<BannerList>("BannerList")
      .field("listBannerType", &BannerList::listBannerType)
      .field("listBannerObject", &BannerList::listBannerObject);
  // m_BannerList and OpenedBannerCount have no keys: awake finds the first through
  // TemplateBannerList, and Open and Close move the second. Both bound fields may stay unset: an
  // empty template name skips the list, and a null group puts banners under the manager's own
  // object.
  ComponentRegistry::type<BannerManager>("BannerManager")
      .field("TemplateBannerList", &BannerManager::TemplateBannerList)
      .field("ParentPopupGroup", &BannerManager::ParentPopupGroup);
  ComponentRegistry::type<Banner>("Banner")
      .field("BGRectTransform", &Banner::BGRectTransform)
      .field("ObjectMainView", &Banner::ObjectMainView)
      .field("stopShowDelay", &Banner::stopShowDelay)
      .field("tweenValueInTime", &Banner::tweenValueInTime)
      .field("tweenValueOutTime", &Banner::tweenValueOutTime)
      .field("tweenValueShowingTime", &Banner::tweenValueShowingTime);
  // An address given under strAndroidURL or strIOSUrl wins, because awake takes the store settings
  // only for an empty string. The two texts are checked for null there, so leaving one unset just
  // skips its wording.
  ComponentRegistry::type<BannerUpdateNotification>("BannerUpdateNotification")
      .base<Banner>()
      .field("strAndroidURL", &BannerUpdateNotification::strAndroidURL)
      .field("strIOSUrl", &BannerUpdateNotification::strIOSUrl)
      .field("TextMessage", &BannerUpdateNotification::TextMessage)
      .field("TextButton", &BannerUpdateNotification::TextButton)
      .method("PressGoToMarketButton", &BannerUpdateNotification::PressGoToMarketButton);
}

void registerLobby() {
  // OnPressStartLevel is also a key of SceneLobby below. The component type decides which class's
  // method the name reaches.
  ComponentRegistry::type<LobbyManager>("LobbyManager").method("OnPressStartLevel", &LobbyManager::OnPressStartLevel);
  // This type and the next have a name but no keys, so nothing in them can be set or called
  // through these entries.
  ComponentRegistry::type<AVITutorialMain>("AVITutorialMain");
  ComponentRegistry::type<UIEpisodeControlArrow>("UIEpisodeControlArrow");
  // The chain names SceneClass as parent and lists just what is bound through SceneLobby.
  // FreeBtnClick and FreeBtnClick2 are two methods with a key each, not overloads. TapBttton is
  // matched as text, so whatever refers to it must use the same spelling.
  ComponentRegistry::type<SceneLobby>("SceneLobby")
      .base<SceneClass>()
      .field("ImageVantorraCrossPromotionButtonIcon", &SceneLobby::ImageVantorraCrossPromotionButtonIcon)
      .field("LevelBallScrollRect", &SceneLobby::LevelBallScrollRect)
      .field("BaseEpisodeListItem", &SceneLobby::BaseEpisodeListItem)
      .field("ObjNoAdsButton", &SceneLobby::ObjNoAdsButton)
      .field("FreeButton", &SceneLobby::FreeButton)
      .field("TapBttton", &SceneLobby::TapBttton)
      .field("RTLevelBallScrollPanel", &SceneLobby::RTLevelBallScrollPanel)
      .field("ImageBackground", &SceneLobby::ImageBackground)
      .field("TextStartButton", &SceneLobby::TextStartButton)
      .method("OnPressDailySpin", &SceneLobby::OnPressDailySpin)
      .method("FreeBtnClick", &SceneLobby::FreeBtnClick)
      .method("FreeBtnClick2", &SceneLobby::FreeBtnClick2)
      .method("OnPressVantorraPromotion", &SceneLobby::OnPressVantorraPromotion)
      .method("OnPressNoAds", &SceneLobby::OnPressNoAds)
      .method("OnPressStartLevel", &SceneLobby::OnPressStartLevel);
  ComponentRegistry::type<UIEpisodeItemList>("UIEpisodeItemList")
      .field("RectPanel", &UIEpisodeItemList::RectPanel)
      .field("TextEpisodeNo", &UIEpisodeItemList::TextEpisodeNo)
      .field("TextLevelRange", &UIEpisodeItemList::TextLevelRange)
      .field("ImageEpisodeState", &UIEpisodeItemList::ImageEpisodeState)
      .field("PosLevelBallParent", &UIEpisodeItemList::PosLevelBallParent)
      .field("TemplateLevelBall", &UIEpisodeItemList::TemplateLevelBall)
      .field("SpriteStateLock", &UIEpisodeItemList::SpriteStateLock)
      .field("SpriteStateNormal", &UIEpisodeItemList::SpriteStateNormal)
      .field("SpriteLevelBallCleared", &UIEpisodeItemList::SpriteLevelBallCleared)
      .method("OnPressRow", &UIEpisodeItemList::OnPressRow);
  // The ball and its red packet have separate press handlers, so each needs its own key.
  ComponentRegistry::type<UILevelBallButtonEvent>("UILevelBallButtonEvent")
      .field("textLevel", &UILevelBallButtonEvent::textLevel)
      .method("OnPressLevelBallButton", &UILevelBallButtonEvent::OnPressLevelBallButton)
      .method("OnPressRedpacket", &UILevelBallButtonEvent::OnPressRedpacket);
}

// Registers the shop cell, the pack popups and the reward components. The popups name Popup as
// parent; ShopCoinCell and RewardButton name none.
void registerShop() {
  // The cell binds fields but no method; the purchase handler is bound on PopupShopCoin instead.
  ComponentRegistry::type<ShopCoinCell>("ShopCoinCell")
      .field("productType", &ShopCoinCell::productType)
      .field("btnTitle", &ShopCoinCell::btnTitle)
      .field("btnTitleAndroid", &ShopCoinCell::btnTitleAndroid)
      .field("adCount", &ShopCoinCell::adCount)
      .field("watchAd", &ShopCoinCell::watchAd)
      .field("textPopular", &ShopCoinCell::textPopular)
      .field("textBest", &ShopCoinCell::textBest)
      .field("textMore", &ShopCoinCell::textMore);
  ComponentRegistry::type<PopupShopCoin>("PopupShopCoin")
      .base<Popup>()
      .field("coinShopType", &PopupShopCoin::coinShopType)
      .field("listItem", &PopupShopCoin::listItem)
      .field("title", &PopupShopCoin::title)
      .field("descirb", &PopupShopCoin::descirb)
      .field("doubleTitle", &PopupShopCoin::doubleTitle)
      .field("doubleDes", &PopupShopCoin::doubleDes)
      .field("ImageBackBlocking", &PopupShopCoin::ImageBackBlocking)
      .method("OnPressPurchaseButton", &PopupShopCoin::OnPressPurchaseButton);
  // rewardCoinCount and TextRewardCoinCount are two separate fields, as are the booster pair.
  // Nothing in this entry ties a number to its text, so setting one by key does not set the other.
  ComponentRegistry::type<PopupBoosterPack>("PopupBoosterPack")
      .base<Popup>()
      .field("boosterPackType", &PopupBoosterPack::boosterPackType)
      .field("priceDollar", &PopupBoosterPack::priceDollar)
      .field("rewardBoosterCount", &PopupBoosterPack::rewardBoosterCount)
      .field("rewardCoinCount", &PopupBoosterPack::rewardCoinCount)
      .field("ImageRewardBoosterType", &PopupBoosterPack::ImageRewardBoosterType)
      .field("TextRewardBoosterCount", &PopupBoosterPack::TextRewardBoosterCount)
      .field("TextRewardCoinCount", &PopupBoosterPack::TextRewardCoinCount)
      .field("textOldPrice", &PopupBoosterPack::textOldPrice)
      .field("textRatedPrice", &PopupBoosterPack::textRatedPrice)
      .field("textTitle", &PopupBoosterPack::textTitle)
      .field("textNow", &PopupBoosterPack::textNow)
      .method("OnPressButtonBuy", &PopupBoosterPack::OnPressButtonBuy);
  // Three texts and the buy handler are all that is bound. Unlike PopupBoosterPack, this entry has
  // no keys for reward counts or a price, so those cannot be set through it.
  ComponentRegistry::type<PopupStarterPack>("PopupStarterPack")
      .base<Popup>()
      .field("textRewardCount", &PopupStarterPack::textRewardCount)
      .field("textOldPrice", &PopupStarterPack::textOldPrice)
      .field("textRatedPrice", &PopupStarterPack::textRatedPrice)
      .method("OnPressButtonBuy", &PopupStarterPack::OnPressButtonBuy);
  // Settings cannot be carried over from PopupBoosterPack key for key: the price is
  // priceDollarForLog here and priceDollar there, and the old price text is TextOldPrice here and
  // textOldPrice there. OnPressButtonBuy is the same key in all three pack popups, bound through
  // each class's own pointer.
  ComponentRegistry::type<PopupPeriodEventPack>("PopupPeriodEventPack")
      .base<Popup>()
      .field("periodEventType", &PopupPeriodEventPack::periodEventType)
      .field("priceDollarForLog", &PopupPeriodEventPack::priceDollarForLog)
      .field("discountRate", &PopupPeriodEventPack::discountRate)
      .field("rewardBoosterType", &PopupPeriodEventPack::rewardBoosterType)
      .field("rewardBoosterCount", &PopupPeriodEventPack::rewardBoosterCount)
      .field("rewardCoinCount", &PopupPeriodEventPack::rewardCoinCount)
      .field("ImageRewardBooster", &PopupPeriodEventPack::ImageRewardBooster)
      .field("TextRewardBoosterCount", &PopupPeriodEventPack::TextRewardBoosterCount)
      .field("TextRewardCoinCount", &PopupPeriodEventPack::TextRewardCoinCount)
      .field("TextRemainTime", &PopupPeriodEventPack::TextRemainTime)
      .field("TextOldPrice", &PopupPeriodEventPack::TextOldPrice)
      .field("TextRatedPrice", &PopupPeriodEventPack::TextRatedPrice)
      .field("TextDiscountRate", &PopupPeriodEventPack::TextDiscountRate)
      .method("OnPressButtonBuy", &PopupPeriodEventPack::OnPressButtonBuy);
  ComponentRegistry::type<PopupRewardItems>("PopupRewardItems")
      .base<Popup>()
      .field("gridRoot", &PopupRewardItems::gridRoot)
      .field("items", &PopupRewardItems::items)
      .field("ImageRewardItem", &PopupRewardItems::ImageRewardItem)
      .field("TextRewardValue", &PopupRewardItems::TextRewardValue)
      .field("RewardCount", &PopupRewardItems::RewardCount)
      .field("textClaim", &PopupRewardItems::textClaim)
      .field("textDouble", &PopupRewardItems::textDouble)
      .method("OnPressClaim", &PopupRewardItems::OnPressClaim)
      .method("OnPressDoubleRewardForWatchAD", &PopupRewardItems::OnPressDoubleRewardForWatchAD);
  ComponentRegistry::type<RewardButton>("RewardButton")
      .field("rewardCount", &RewardButton::rewardCount)
      .method("ShowRewardVideo", &RewardButton::ShowRewardVideo);
}

// Registers the daily spin, settings, quit and promotion popups. The first two name Popup as
// parent, the last two PopupCombination.
void registerSpinAndSettings() {
  ComponentRegistry::type<PopupDailySpinReward>("PopupDailySpinReward")
      .base<Popup>()
      .field("duration", &PopupDailySpinReward::duration)
      .field("numOfRotation", &PopupDailySpinReward::numOfRotation)
      .field("rouletteBody", &PopupDailySpinReward::rouletteBody)
      .field("selectBar", &PopupDailySpinReward::selectBar)
      .field("ObjsSpinButton", &PopupDailySpinReward::ObjsSpinButton)
      .field("objCloseButton", &PopupDailySpinReward::objCloseButton)
      .field("ImageRewardItems", &PopupDailySpinReward::ImageRewardItems)
      .field("TextRewardItemValues", &PopupDailySpinReward::TextRewardItemValues)
      .field("TextRetryCoinCount", &PopupDailySpinReward::TextRetryCoinCount)
      .field("textRule", &PopupDailySpinReward::textRule)
      .field("BGRectTransform", &PopupDailySpinReward::BGRectTransform)
      .method("OnPressSpin", &PopupDailySpinReward::OnPressSpin);
  // ToggleSoundBGMButton is a field and OnToggleSoundBGMButton a method, and the effect pair
  // follows the same pattern. The On prefix is all that separates the keys, so take care which of
  // the two a reference names.
  ComponentRegistry::type<PopupSetting>("PopupSetting")
      .base<Popup>()
      .field("buttonHome", &PopupSetting::buttonHome)
      .field("buttonQuit", &PopupSetting::buttonQuit)
      .field("DebugBuildVersion", &PopupSetting::DebugBuildVersion)
      .field("ObjGroupOption", &PopupSetting::ObjGroupOption)
      .field("ToggleSoundBGMButton", &PopupSetting::ToggleSoundBGMButton)
      .field("ToggleSoundEffectButton", &PopupSetting::ToggleSoundEffectButton)
      .field("deviceID", &PopupSetting::deviceID)
      .field("title", &PopupSetting::title)
      .method("OnToggleSoundBGMButton", &PopupSetting::OnToggleSoundBGMButton)
      .method("OnToggleSoundEffectButton", &PopupSetting::OnToggleSoundEffectButton)
      .method("OnPressButtonFacebook", &PopupSetting::OnPressButtonFacebook)
      .method("OnPressTitle", &PopupSetting::OnPressTitle)
      .method("OnPressGameQuit", &PopupSetting::OnPressGameQuit)
      .method("OnPressHelpShiftFAQ", &PopupSetting::OnPressHelpShiftFAQ)
      .method("OnPressCopyToClipboard", &PopupSetting::OnPressCopyToClipboard);
  // This popup binds one handler and no field; PopupCrossPromotion below is the reverse, with one
  // field and no handler.
  ComponentRegistry::type<PopupAppQuit>("PopupAppQuit")
      .base<PopupCombination>()
      .method("OnEventAppQuitByBackButton", &PopupAppQuit::OnEventAppQuitByBackButton);
  ComponentRegistry::type<PopupCrossPromotion>("PopupCrossPromotion")
      .base<PopupCombination>()
      .field("ImageBanner", &PopupCrossPromotion::ImageBanner);
}

}  // namespace

// The way in from outside, since the five steps sit in an unnamed namespace and cannot be called
// from other sources. Run it before instantiating a template that uses these components, because
// their names reach the registry only here.
void registerLobbyComponents() {
  // Enum names go in before the fields that use them, such as listBannerType in registerManagers.
  // Keep new enums in this first step, ahead of the component steps.
  registerEnums();
  registerManagers();
  registerLobby();
  registerShop();
  registerSpinAndSettings();
}

}  // namespace game
