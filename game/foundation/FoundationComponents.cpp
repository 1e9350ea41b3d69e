/*
 * Tells the component registry which names stand for which C++ types, fields, methods and
 * enumerators, then installs the hook that releases board effects. registerFoundationComponents is
 * the entry point and runs four file-local helpers: tweens, scenes, popups, and the rest. Each
 * registration pairs a string with a type, a member pointer, an enumerator or a setter, so
 * renaming a C++ member leaves its string as it was. No state is kept here: results go into
 * ComponentRegistry and GamePlayingPool::despawn. That hook looks for the pool anew at each call,
 * because the pool may appear after registration.
 */
#include "game/foundation/FoundationComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/AdapterHelper.h"
#include "game/foundation/AutoAdaptive.h"
#include "game/foundation/ButtonActiveObject.h"
#include "game/foundation/CPanel.h"
#include "game/foundation/CroppedSprite.h"
#include "game/foundation/DontDestroyCS.h"
#include "game/foundation/EffTranslate.h"
#include "game/foundation/LocalizingImage.h"
#include "game/foundation/LocalizingText.h"
#include "game/foundation/ParticleEffect.h"
#include "game/foundation/ParticleEffectIncChildren.h"
#include "game/foundation/PlayScrollSound.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/PopupCombination.h"
#include "game/foundation/PopupCommonAlarm.h"
#include "game/foundation/PopupCommonInfo.h"
#include "game/foundation/PopupCommonYesNo.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/PromptController.h"
#include "game/foundation/PromptView.h"
#include "game/foundation/SaveLocalTable.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SceneFirstLoad.h"
#include "game/foundation/SpringPosition.h"
#include "game/foundation/SupportNotchScreenAnchoredPosition.h"
#include "game/foundation/SupportNotchScreenCanvasScaler.h"
#include "game/foundation/TweenAlpha.h"
#include "game/foundation/TweenCanvasGroupAlpha.h"
#include "game/foundation/TweenColor.h"
#include "game/foundation/TweenFOV.h"
#include "game/foundation/TweenLoopAnimation.h"
#include "game/foundation/TweenOrthoSize.h"
#include "game/foundation/TweenPosition.h"
#include "game/foundation/TweenPunchPosition.h"
#include "game/foundation/TweenPunchScale.h"
#include "game/foundation/TweenRotation.h"
#include "game/foundation/TweenScale.h"
#include "game/foundation/TweenTransform.h"
#include "game/foundation/TweenVolume.h"
#include "game/foundation/UIEffectScaler.h"
#include "game/foundation/UIModalLoading.h"
#include "game/foundation/UISceneLoading.h"
#include "game/foundation/UITweenList.h"
#include "game/foundation/UITweenListPlayer.h"
#include "game/foundation/Vizi2019/Tambrik/Gradient.h"
#include "game/gamedata/GamePlayingPool.h"

namespace game {

using engine::ComponentRegistry;

namespace {

// Enumerations and the keyframe record come first, then UITweener, then the tweens built on it,
// and last the list, spring and loop components that name no base. A new tween follows the same
// pattern: base<UITweener>() plus its own fields, since shared ones such as delay and duration are
// listed once, on UITweener.
void registerTweenKit() {
  // Each spelling is paired with its enumerator by hand, because an enum carries no names at run
  // time. The text "EaseOut" stands for Method::EaseOut whatever number lies behind it, so
  // reordering the enum leaves the names valid, while a new enumerator gets a name only when a
  // pair is added here.
  ComponentRegistry::enumeration<UITweener::Method>({{"Linear", UITweener::Method::Linear},
                                                     {"EaseIn", UITweener::Method::EaseIn},
                                                     {"EaseOut", UITweener::Method::EaseOut},
                                                     {"EaseInOut", UITweener::Method::EaseInOut},
                                                     {"BounceIn", UITweener::Method::BounceIn},
                                                     {"BounceOut", UITweener::Method::BounceOut}});
  ComponentRegistry::enumeration<UITweener::Style>(
      {{"Once", UITweener::Style::Once}, {"Loop", UITweener::Style::Loop}, {"PingPong", UITweener::Style::PingPong}});
  // A keyframe is a value inside a curve, so it is registered as a record and not as a component
  // type. UITweener's animationCurve setter below takes a vector of these.
  ComponentRegistry::record<AnimationCurve::Keyframe>("Keyframe")
      .field("time", &AnimationCurve::Keyframe::time)
      .field("value", &AnimationCurve::Keyframe::value)
      .field("inTangent", &AnimationCurve::Keyframe::inTangent)
      .field("outTangent", &AnimationCurve::Keyframe::outTangent);
  // Two fields go through a setter instead of a member pointer. animationCurve receives the whole
  // key list by value and moves it into setKeys, so the curve takes its keys through its own
  // interface; enabled calls setEnabled, so switching a tween on or off runs the tween's own code
  // instead of writing a flag directly.
  ComponentRegistry::type<UITweener>("UITweener")
      .field("method", &UITweener::method)
      .field("style", &UITweener::style)
      .field<std::vector<AnimationCurve::Keyframe>>(
          "animationCurve", [](UITweener& t, std::vector<AnimationCurve::Keyframe> k) { t.animationCurve.setKeys(std::move(k)); })
      .field("ignoreTimeScale", &UITweener::ignoreTimeScale)
      .field("delay", &UITweener::delay)
      .field("duration", &UITweener::duration)
      .field("steeperCurves", &UITweener::steeperCurves)
      .field("tweenGroup", &UITweener::tweenGroup)
      .field("onFinished", &UITweener::onFinished)
      .field("eventReceiver", &UITweener::eventReceiver)
      .field("callWhenFinished", &UITweener::callWhenFinished)
      .field<bool>("enabled", [](UITweener& t, bool on) { t.setEnabled(on); })
      .method("PlayForward", &UITweener::PlayForward)
      .method("PlayReverse", &UITweener::PlayReverse)
      .method("ResetToBeginning", &UITweener::ResetToBeginning)
      .method("Toggle", &UITweener::Toggle);
  // UITweener registers no from or to, so each tween below adds them with pointers into its own
  // class; the pointer's type also fixes what kind of value the two ends hold.
  ComponentRegistry::type<TweenAlpha>("TweenAlpha").base<UITweener>().field("from", &TweenAlpha::from).field("to", &TweenAlpha::to);
  ComponentRegistry::type<TweenCanvasGroupAlpha>("TweenCanvasGroupAlpha")
      .base<UITweener>()
      .field("from", &TweenCanvasGroupAlpha::from)
      .field("to", &TweenCanvasGroupAlpha::to);
  ComponentRegistry::type<TweenColor>("TweenColor").base<UITweener>().field("from", &TweenColor::from).field("to", &TweenColor::to);
  ComponentRegistry::type<TweenFOV>("TweenFOV").base<UITweener>().field("from", &TweenFOV::from).field("to", &TweenFOV::to);
  ComponentRegistry::type<TweenOrthoSize>("TweenOrthoSize")
      .base<UITweener>()
      .field("from", &TweenOrthoSize::from)
      .field("to", &TweenOrthoSize::to);
  ComponentRegistry::type<TweenPosition>("TweenPosition")
      .base<UITweener>()
      .field("from", &TweenPosition::from)
      .field("to", &TweenPosition::to)
      .field("worldSpace", &TweenPosition::worldSpace);
  ComponentRegistry::type<TweenRotation>("TweenRotation")
      .base<UITweener>()
      .field("from", &TweenRotation::from)
      .field("to", &TweenRotation::to)
      .field("quaternionLerp", &TweenRotation::quaternionLerp);
  ComponentRegistry::type<TweenScale>("TweenScale").base<UITweener>().field("from", &TweenScale::from).field("to", &TweenScale::to);
  ComponentRegistry::type<TweenTransform>("TweenTransform")
      .base<UITweener>()
      .field("from", &TweenTransform::from)
      .field("to", &TweenTransform::to)
      .field("parentWhenFinished", &TweenTransform::parentWhenFinished);
  ComponentRegistry::type<TweenVolume>("TweenVolume").base<UITweener>().field("from", &TweenVolume::from).field("to", &TweenVolume::to);
  // The registered name is "period" while the member is m_fPeriod, so a search for the member name
  // alone misses the text. Both punch tweens name UITweener as their base, not TweenPosition or
  // TweenScale, and therefore list from and to again, and worldSpace for the position.
  ComponentRegistry::type<TweenPunchPosition>("TweenPunchPosition")
      .base<UITweener>()
      .field("from", &TweenPunchPosition::from)
      .field("to", &TweenPunchPosition::to)
      .field("worldSpace", &TweenPunchPosition::worldSpace)
      .field("period", &TweenPunchPosition::m_fPeriod);
  ComponentRegistry::type<TweenPunchScale>("TweenPunchScale")
      .base<UITweener>()
      .field("from", &TweenPunchScale::from)
      .field("to", &TweenPunchScale::to)
      .field("period", &TweenPunchScale::m_fPeriod);
  ComponentRegistry::type<UITweenList>("UITweenList")
      .field("m_listTweenClose", &UITweenList::m_listTweenClose)
      .field("m_listTweenOpen", &UITweenList::m_listTweenOpen)
      .method("PlayTweenListOpen", &UITweenList::PlayTweenListOpen)
      .method("PlayTweenListClose", &UITweenList::PlayTweenListClose);
  ComponentRegistry::type<UITweenListPlayer>("UITweenListPlayer")
      .field("arrUITweenList", &UITweenListPlayer::arrUITweenList)
      .method("PlayTweenListOpen", &UITweenListPlayer::PlayTweenListOpen)
      .method("PlayTweenListClose", &UITweenListPlayer::PlayTweenListClose);
  // ignoreTimeScale, eventReceiver and callWhenFinished are also registered on UITweener, yet this
  // type names no base, so they are bound here again to its own members. A field added to
  // UITweener's registration does not reach SpringPosition.
  ComponentRegistry::type<SpringPosition>("SpringPosition")
      .field("target", &SpringPosition::target)
      .field("strength", &SpringPosition::strength)
      .field("worldSpace", &SpringPosition::worldSpace)
      .field("ignoreTimeScale", &SpringPosition::ignoreTimeScale)
      .field("eventReceiver", &SpringPosition::eventReceiver)
      .field("callWhenFinished", &SpringPosition::callWhenFinished);
  // Despite its name this type is registered without UITweener as base: delay is the one field it
  // gets here, and names such as duration or style are not registered for it.
  ComponentRegistry::type<TweenLoopAnimation>("TweenLoopAnimation").field("delay", &TweenLoopAnimation::delay);
}

// SceneClass comes before SceneFirstLoad, which names it as base and adds no field of its own.
// Keeping a base ahead of the types that use it is the order followed wherever this file registers
// both.
void registerScenes() {
  ComponentRegistry::enumeration<SceneType>({{"None", SceneType::None},
                                             {"FirstLoad", SceneType::FirstLoad},
                                             {"Title", SceneType::Title},
                                             {"Lobby", SceneType::Lobby},
                                             {"Game", SceneType::Game},
                                             {"MapTool", SceneType::MapTool},
                                             {"LevelTestTool", SceneType::LevelTestTool}});
  ComponentRegistry::type<SceneClass>("SceneClass").field("DontDestroyAtSceneChange", &SceneClass::DontDestroyAtSceneChange);
  ComponentRegistry::type<SceneFirstLoad>("SceneFirstLoad").base<SceneClass>();
  ComponentRegistry::type<SceneControlManager>("SceneControlManager")
      .field("sceneChangeLoading", &SceneControlManager::sceneChangeLoading);
  ComponentRegistry::type<UISceneLoading>("UISceneLoading")
      .field("PanelsGroupChangeEffect", &UISceneLoading::PanelsGroupChangeEffect)
      .field("ImageColorFade", &UISceneLoading::ImageColorFade)
      .field("currentCamera", &UISceneLoading::currentCamera)
      .field("OverlayCameraBlank", &UISceneLoading::OverlayCameraBlank);
  ComponentRegistry::type<UIModalLoading>("UIModalLoading").field("PanelObject", &UIModalLoading::PanelObject);
  ComponentRegistry::type<DontDestroyCS>("DontDestroyCS");
  ComponentRegistry::type<SaveLocalTable>("SaveLocalTable");
}

// Works from the values up: enumerations, records, then Popup, then the popups built on it, and
// last the list and manager components. What Popup registers, such as tweenTimeToOpen or
// OnEventClose, is not repeated on the derived types.
void registerPopups() {
  // Each text repeats its enumerator letter for letter, prefix included: the first one is
  // "PopupNone" here, but plain "None" for SceneType and LayoutType. Some names differ little, for
  // example PopupShopLife and PopupShopLife2, or PopupShopCoin and PopupCoinShop2, and each is a
  // separate enumerator, so a mismatched pair would still compile and select another popup.
  ComponentRegistry::enumeration<PopupType>(
      {{"PopupNone", PopupType::PopupNone},
       {"PopupCommonYesNo", PopupType::PopupCommonYesNo},
       {"PopupCommonInfo", PopupType::PopupCommonInfo},
       {"PopupCommonAlarm", PopupType::PopupCommonAlarm},
       {"PopupGameStart", PopupType::PopupGameStart},
       {"PopupInviteFriends", PopupType::PopupInviteFriends},
       {"PopupGameMessageStart", PopupType::PopupGameMessageStart},
       {"PopupInAppPurchaseFailed", PopupType::PopupInAppPurchaseFailed},
       {"PopupGameOver", PopupType::PopupGameOver},
       {"PopupGameQuit", PopupType::PopupGameQuit},
       {"PopupTutorial", PopupType::PopupTutorial},
       {"PopupShopLife", PopupType::PopupShopLife},
       {"PopupShopCoin", PopupType::PopupShopCoin},
       {"PopupInGameItemStore", PopupType::PopupInGameItemStore},
       {"PopupFriendPermission", PopupType::PopupFriendPermission},
       {"PopupUpdate", PopupType::PopupUpdate},
       {"PopupUpdateForce", PopupType::PopupUpdateForce},
       {"PopupConnectionLost", PopupType::PopupConnectionLost},
       {"PopupComingSoon", PopupType::PopupComingSoon},
       {"PopupAppQuit", PopupType::PopupAppQuit},
       {"PopupRequest", PopupType::PopupRequest},
       {"PopupEventDailyReward", PopupType::PopupEventDailyReward},
       {"PopupSetting", PopupType::PopupSetting},
       {"PopupDebugRevisionLog", PopupType::PopupDebugRevisionLog},
       {"PopupBonusLevel", PopupType::PopupBonusLevel},
       {"PopupEventSpecificLevelBonus", PopupType::PopupEventSpecificLevelBonus},
       {"PopupRating", PopupType::PopupRating},
       {"PopupRecvGetHelp", PopupType::PopupRecvGetHelp},
       {"PopupGetHelpFail", PopupType::PopupGetHelpFail},
       {"PopupBonusLevelClear", PopupType::PopupBonusLevelClear},
       {"PopupOneCoinChallengeEntrance", PopupType::PopupOneCoinChallengeEntrance},
       {"PopupOneCoinChallengeStart", PopupType::PopupOneCoinChallengeStart},
       {"PopupOneCoinChallengeFail", PopupType::PopupOneCoinChallengeFail},
       {"PopupOneCoinChallengeExit", PopupType::PopupOneCoinChallengeExit},
       {"PopupInductFacebookLogin", PopupType::PopupInductFacebookLogin},
       {"PopupStarterPack", PopupType::PopupStarterPack},
       {"PopupTutorialBlockerMessage", PopupType::PopupTutorialBlockerMessage},
       {"PopupCohortSale", PopupType::PopupCohortSale},
       {"PopupAskFBLoginByGetHelp", PopupType::PopupAskFBLoginByGetHelp},
       {"PopupStoryTellingMessage", PopupType::PopupStoryTellingMessage},
       {"PopupRatingReward", PopupType::PopupRatingReward},
       {"PopupEventDailySpinReward", PopupType::PopupEventDailySpinReward},
       {"PopupRewardItems", PopupType::PopupRewardItems},
       {"PopupGameOverCollectInfo", PopupType::PopupGameOverCollectInfo},
       {"PopupInviteAddressBookFriends", PopupType::PopupInviteAddressBookFriends},
       {"PopupVideoLife", PopupType::PopupVideoLife},
       {"PopupVantorraCrossPromotion", PopupType::PopupVantorraCrossPromotion},
       {"PopupConnectionLostRetry", PopupType::PopupConnectionLostRetry},
       {"PopupVideoCoin", PopupType::PopupVideoCoin},
       {"PopupMaintenance", PopupType::PopupMaintenance},
       {"PopupBonusLevelStart", PopupType::PopupBonusLevelStart},
       {"PopupGetWaterByTime", PopupType::PopupGetWaterByTime},
       {"PopupVideoPackage", PopupType::PopupVideoPackage},
       {"PopupLuckyLetter", PopupType::PopupLuckyLetter},
       {"PopupTreeList", PopupType::PopupTreeList},
       {"PopupOneCoinChallengeReward", PopupType::PopupOneCoinChallengeReward},
       {"PopupOneCoinChallengeCaution", PopupType::PopupOneCoinChallengeCaution},
       {"PopupFortuneCookie", PopupType::PopupFortuneCookie},
       {"PopupVideoOneCoin", PopupType::PopupVideoOneCoin},
       {"PopupVideoHelp", PopupType::PopupVideoHelp},
       {"PopupGacha", PopupType::PopupGacha},
       {"PopupEventStepSpinReward", PopupType::PopupEventStepSpinReward},
       {"PopupDailyBonusLevelReward", PopupType::PopupDailyBonusLevelReward},
       {"PopupDailyBonusLevelStart", PopupType::PopupDailyBonusLevelStart},
       {"PopupDailyBonusLevelSeeYouAgain", PopupType::PopupDailyBonusLevelSeeYouAgain},
       {"PopupUpdateNews", PopupType::PopupUpdateNews},
       {"PopupShopLife2", PopupType::PopupShopLife2},
       {"PopupBoosterPack", PopupType::PopupBoosterPack},
       {"PopupBuyBack", PopupType::PopupBuyBack},
       {"PopupDailyBonusLevelGameMessageStart", PopupType::PopupDailyBonusLevelGameMessageStart},
       {"PopupCSReward", PopupType::PopupCSReward},
       {"PopupSecretSale", PopupType::PopupSecretSale},
       {"PopupBoosterPack2", PopupType::PopupBoosterPack2},
       {"PopupCoinShop2", PopupType::PopupCoinShop2},
       {"PopupCoinDoubleShop", PopupType::PopupCoinDoubleShop},
       {"PopupLeagueRanking", PopupType::PopupLeagueRanking},
       {"PopupAppQuitCrossPromotion", PopupType::PopupAppQuitCrossPromotion},
       {"PopupLeagueStart", PopupType::PopupLeagueStart},
       {"PopupLeagueInfo", PopupType::PopupLeagueInfo},
       {"PopupRewardLeague", PopupType::PopupRewardLeague},
       {"PopupLeagueTutorial", PopupType::PopupLeagueTutorial},
       {"PopupQuestList", PopupType::PopupQuestList},
       {"PopupQuestReward", PopupType::PopupQuestReward},
       {"PopupQuestTip", PopupType::PopupQuestTip},
       {"PopupCoinSpinTutorial", PopupType::PopupCoinSpinTutorial},
       {"PopupCoinSaleShop", PopupType::PopupCoinSaleShop},
       {"PopupCoinSale", PopupType::PopupCoinSale},
       {"PopupQuestReset", PopupType::PopupQuestReset},
       {"PopupLiteTutorial", PopupType::PopupLiteTutorial},
       {"PopupLiteDailyBonusReward", PopupType::PopupLiteDailyBonusReward},
       {"PopupBoosterPackCandyPack", PopupType::PopupBoosterPackCandyPack},
       {"PopupBoosterPackHammer", PopupType::PopupBoosterPackHammer},
       {"PopupBoosterPackHBomb", PopupType::PopupBoosterPackHBomb},
       {"PopupBoosterPackVBomb", PopupType::PopupBoosterPackVBomb},
       {"PopupBoosterPackCandyPack2", PopupType::PopupBoosterPackCandyPack2},
       {"PopupPeriodEventChristmasPack", PopupType::PopupPeriodEventChristmasPack},
       {"Max", PopupType::Max}});
  // The eight layouts between None and Max combine three yes/no conditions: the value is 1, plus 4
  // for login, plus 2 for free life, plus 1 for full life. Login_FreeLife_NotFullLife is thus 1 +
  // 4 + 2 + 0 = 7. None and Max lie outside this scheme at 0 and 9 but are registered too, so they
  // can also be named by text.
  ComponentRegistry::enumeration<LayoutType>({{"None", LayoutType::None},
                                              {"Logout_NoFreeLife_NotFullLife", LayoutType::Logout_NoFreeLife_NotFullLife},
                                              {"Logout_NoFreeLife_FullLife", LayoutType::Logout_NoFreeLife_FullLife},
                                              {"Logout_FreeLife_NotFullLife", LayoutType::Logout_FreeLife_NotFullLife},
                                              {"Logout_FreeLife_FullLife", LayoutType::Logout_FreeLife_FullLife},
                                              {"Login_NoFreeLife_NotFullLife", LayoutType::Login_NoFreeLife_NotFullLife},
                                              {"Login_NoFreeLife_FullLife", LayoutType::Login_NoFreeLife_FullLife},
                                              {"Login_FreeLife_NotFullLife", LayoutType::Login_FreeLife_NotFullLife},
                                              {"Login_FreeLife_FullLife", LayoutType::Login_FreeLife_FullLife},
                                              {"Max", LayoutType::Max}});
  ComponentRegistry::record<TweeningPopupObject>("TweeningPopupObject")
      .field("delay", &TweeningPopupObject::delay)
      .field("duration", &TweeningPopupObject::duration)
      .field("obj", &TweeningPopupObject::obj);
  ComponentRegistry::record<PopupLayout>("PopupLayout")
      .field("obj", &PopupLayout::obj)
      .field("posAndScale", &PopupLayout::posAndScale)
      .field("type", &PopupLayout::type);
  // The three OnEvent methods are bound through Popup pointers and are listed on no derived type
  // here. Where such a method is virtual, a call through the pointer still runs the derived
  // override, so a popup that overrides OnEventClose needs no method entry of its own.
  ComponentRegistry::type<Popup>("Popup")
      .field("CloseTweeningButtons", &Popup::CloseTweeningButtons)
      .field("DefaultTweeningButtons", &Popup::DefaultTweeningButtons)
      .field("DoBackBlur", &Popup::DoBackBlur)
      .field("UseClosingByBlocker", &Popup::UseClosingByBlocker)
      .field("DontDestroy", &Popup::DontDestroy)
      .field("layoutObjects", &Popup::layoutObjects)
      .field("layouts", &Popup::layouts)
      .field("ListTweenObjects", &Popup::ListTweenObjects)
      .field("listTweenObjectsDelay", &Popup::listTweenObjectsDelay)
      .field("ShowOpenCloseTweenEffect", &Popup::ShowOpenCloseTweenEffect)
      .field("tweeningObjects", &Popup::tweeningObjects)
      .field("tweenTimeToOpen", &Popup::tweenTimeToOpen)
      .method("OnEventOK", &Popup::OnEventOK)
      .method("OnEventNegative", &Popup::OnEventNegative)
      .method("OnEventClose", &Popup::OnEventClose);
  // PopupCommon and its three variants share one base and the same three text fields, so a generic
  // lambda registers them all; auto lets it accept the builder of each type. The PopupCommon
  // member pointers fit the variants as well, because C++ converts a pointer to a base member into
  // one for a derived class. The variants name Popup as base, not PopupCommon, so a field meant
  // for all four belongs in this lambda.
  auto common = [](auto builder) {
    // builder has a dependent type inside the generic lambda, so the word template is required:
    // without it the < after base would be read as less-than.
    builder.template base<Popup>()
        .field("TextButton", &PopupCommon::TextButton)
        .field("TextMessage", &PopupCommon::TextMessage)
        .field("TextTitle", &PopupCommon::TextTitle);
  };
  common(ComponentRegistry::type<PopupCommon>("PopupCommon"));
  common(ComponentRegistry::type<PopupCommonAlarm>("PopupCommonAlarm"));
  common(ComponentRegistry::type<PopupCommonInfo>("PopupCommonInfo"));
  common(ComponentRegistry::type<PopupCommonYesNo>("PopupCommonYesNo"));
  // PopupCombination sits directly on Popup and does not pass through common, so it brings its own
  // text entries. Title and description each have a keyText field and a str field, while a Text
  // field is registered for the description alone.
  ComponentRegistry::type<PopupCombination>("PopupCombination")
      .base<Popup>()
      .field("keyTextDesc", &PopupCombination::keyTextDesc)
      .field("keyTextTitle", &PopupCombination::keyTextTitle)
      .field("showBGImage", &PopupCombination::showBGImage)
      .field("showCloseButton", &PopupCombination::showCloseButton)
      .field("strDesc", &PopupCombination::strDesc)
      .field("strTitle", &PopupCombination::strTitle)
      .field("TextDesc", &PopupCombination::TextDesc);
  ComponentRegistry::type<PopupList>("PopupList")
      .field("listPopupType", &PopupList::listPopupType)
      .field("listPopupObject", &PopupList::listPopupObject);
  ComponentRegistry::type<PopupManager>("PopupManager")
      .field("TemplateCombinationBG", &PopupManager::TemplateCombinationBG)
      .field("TemplatePopupList", &PopupManager::TemplatePopupList)
      .field("PopupCamera", &PopupManager::PopupCamera)
      .field("ObjBackBlocking", &PopupManager::ObjBackBlocking)
      .field("EventTriggerBackBlocking", &PopupManager::EventTriggerBackBlocking)
      .field("ParentPopupGroup", &PopupManager::ParentPopupGroup)
      .field("popupCanvasScaler", &PopupManager::popupCanvasScaler);
}

// These components mostly stand alone: ButtonActiveObject is the one type here that names a base.
// Entries such as LocalizingImage, UIEffectScaler, AutoAdaptive and CroppedSprite have no fields;
// the bare type call still matters, since it is what ties the name to the class.
void registerTextsSoundAndWidgets() {
  ComponentRegistry::type<PlayScrollSound>("PlayScrollSound").field("speed", &PlayScrollSound::speed);
  ComponentRegistry::type<LocalizingText>("LocalizingText").field("StringKey", &LocalizingText::StringKey);
  ComponentRegistry::type<LocalizingImage>("LocalizingImage");
  ComponentRegistry::type<EffTranslate>("EffTranslate")
      .field("textObject", &EffTranslate::textObject)
      .field("cnSprite", &EffTranslate::cnSprite);
  ComponentRegistry::type<CPanel>("CPanel").field("hide", &CPanel::hide).field("show", &CPanel::show);
  // engine::Button is the only base named in this file that the file does not register itself.
  // Just the two state objects are listed here, so the button's own settings depend on that base's
  // registration.
  ComponentRegistry::type<ButtonActiveObject>("ButtonActiveObject")
      .base<engine::Button>()
      .field("ObjNormalState", &ButtonActiveObject::ObjNormalState)
      .field("ObjDisabledState", &ButtonActiveObject::ObjDisabledState);
  ComponentRegistry::type<ParticleEffect>("ParticleEffect")
      .field("killAfterLifetime", &ParticleEffect::killAfterLifetime)
      .field("sortingLayer", &ParticleEffect::sortingLayer)
      .field("sortingOrder", &ParticleEffect::sortingOrder);
  // The sorting fields are repeated because no base links this type to ParticleEffect.
  // killAfterLifetime is registered for ParticleEffect alone, so the two components do not share
  // the same set of names.
  ComponentRegistry::type<ParticleEffectIncChildren>("ParticleEffectIncChildren")
      .field("sortingLayer", &ParticleEffectIncChildren::sortingLayer)
      .field("sortingOrder", &ParticleEffectIncChildren::sortingOrder);
  ComponentRegistry::type<UIEffectScaler>("UIEffectScaler");
  ComponentRegistry::type<AdapterHelper>("AdapterHelper").field("value1", &AdapterHelper::value1).field("value2", &AdapterHelper::value2);
  ComponentRegistry::type<AutoAdaptive>("AutoAdaptive");
  ComponentRegistry::type<CroppedSprite>("CroppedSprite");
  ComponentRegistry::type<SupportNotchScreenAnchoredPosition>("SupportNotchScreenAnchoredPosition")
      .field("SupportOrientation", &SupportNotchScreenAnchoredPosition::SupportOrientation)
      .field("yPosition", &SupportNotchScreenAnchoredPosition::yPosition);
  ComponentRegistry::type<SupportNotchScreenCanvasScaler>("SupportNotchScreenCanvasScaler")
      .field("SupportOrientation", &SupportNotchScreenCanvasScaler::SupportOrientation)
      .field("matchWidthOrHeight", &SupportNotchScreenCanvasScaler::matchWidthOrHeight);
  // The registered name drops both namespaces and leaves the bare word "Gradient". Another class
  // called Gradient would need a different text, even though the two could live side by side in
  // C++.
  ComponentRegistry::type<Vizi2019::Tambrik::Gradient>("Gradient")
      .field("bottomColor", &Vizi2019::Tambrik::Gradient::bottomColor)
      .field("Offset", &Vizi2019::Tambrik::Gradient::Offset)
      .field("topColor", &Vizi2019::Tambrik::Gradient::topColor);
  ComponentRegistry::type<PromptController>("PromptController").field("prompt", &PromptController::prompt);
  ComponentRegistry::type<PromptView>("PromptView").field("infoText", &PromptView::infoText).field("duration", &PromptView::duration);
}

}  // namespace

// The helpers do not depend on the hook, which is assigned last. It is a lambda without captures,
// so a repeated call puts an equivalent function in place instead of adding a second one. Releases
// through GamePlayingPool::despawn get the behaviour below only once this has run.
void registerFoundationComponents() {
  registerTweenKit();
  registerScenes();
  registerPopups();
  registerTextsSoundAndWidgets();
  // Board effects go back to the level's pool once it exists.
  GamePlayingPool::despawn = [](engine::GameObject* effect) {
    // Looked up at each release, not captured, so an effect released before the level has its pool
    // is handled as well as one released later. The result can be null, which the next line tests
    // before using it.
    auto* pools = engine::PoolRegistry::currentOrNull();
    // The conditional operator binds looser than &&, so both tests together decide: a registry is
    // present and it contains kGamePlaying. PoolGamePlaying() is called only when both hold;
    // otherwise pool is null.
    engine::ObjectPool* pool = pools && pools->contains(PoolManager::kGamePlaying) ? PoolManager::PoolGamePlaying() : nullptr;
    // With no pool, || stops before despawn is called and the effect is destroyed. With a pool,
    // despawn is tried first, and a false result also leads to destroy. After a true result the
    // effect is left alone, because it now belongs to the pool again.
    if (!pool || !pool->despawn(effect)) engine::destroy(effect);
  };
}

}  // namespace game
