/*
 * Binds the names used in templates to the C++ members they fill, for the level display, its
 * popups and the game scene. registerLevelComponents runs the three local groups and then the
 * result components. Each type is declared with its string name, its base where it has one, and a
 * chain of fields; lists that land in fixed arrays go through CopyInto. The strings are the link
 * to the templates, so renaming one here without the template breaks the match, whatever the
 * member is called.
 */
#include "game/level/LevelComponents.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/AnimationController.h"
#include "game/board/BoardManager.h"
#include "game/level/Booster.h"
#include "game/level/BoosterButton.h"
#include "game/level/ButtonBooster.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/CollectBlockOnlyIcon.h"
#include "game/level/GameMain.h"
#include "game/level/InGameTextDepth.h"
#include "game/level/InGameUICollectBlock.h"
#include "game/level/InGameUICollectBlockTreasure.h"
#include "game/level/InGameUIScoreTarget.h"
#include "game/level/InGameUIOrientationLandscape.h"
#include "game/level/InGameUIOrientationPortrait.h"
#include "game/level/PopupGameMessageClear.h"
#include "game/level/PopupGameMessageStart.h"
#include "game/level/PopupLiteTutorial.h"
#include "game/level/ResultComponents.h"
#include "game/level/RotationCheckGameCamera.h"
#include "game/level/SceneGame.h"
#include "game/level/UIServer.h"

namespace game {

namespace {

using engine::ComponentRegistry;

// Copies a list of any length into a fixed array. The array is cleared first, so a short list
// leaves empty slots rather than old values, and the smaller size bounds the copy. For three
// slots, two entries fill slots 0 and 1 and leave slot 2 null, while five entries keep the first
// three.
template <class T, size_t N>
void CopyInto(std::array<T, N>& to, const std::vector<T>& from) {
  to.fill(T{});
  std::copy_n(from.begin(), std::min(N, from.size()), to.begin());
}

// Declares the two layouts, their shared base, the goal counters, the score target and the panel
// that holds them.
void registerDisplay() {
  using V = InGameUIOrientationVariable;
  // The enumerators are bound by name, so a template can write the word and need not know the
  // number behind it.
  ComponentRegistry::enumeration<OrientationType>(
      {{"Portrait", OrientationType::Portrait}, {"Landscape", OrientationType::Landscape}});
  // Holds the fields both layouts share. Values set while playing, such as boosterUI,
  // dicCollectObjs and isShowUITween, are left out. The star gauges and full-star effects arrive
  // as lists and need setters because their members are arrays of exactly three.
  ComponentRegistry::type<V>("InGameUIOrientationVariable")
      .field("boosterRoot", &V::boosterRoot)
      .field("enableCreateCollectEffect", &V::enableCreateCollectEffect)
      .field("ObjCollectParent", &V::ObjCollectParent)
      .field("TemplateCollect", &V::TemplateCollect)
      .field("TextLevel", &V::TextLevel)
      .field("TextMoveCount", &V::TextMoveCount)
      .field("TextScore", &V::TextScore)
      .field("textStep", &V::textStep)
      .field("textTweenTime", &V::textTweenTime)
      .field("throwEffectTime", &V::throwEffectTime)
      .field("throwingTarget", &V::throwingTarget)
      .field("TweenValueBoosterButton", &V::TweenValueBoosterButton)
      .field("TweenValueOption", &V::TweenValueOption)
      .field<std::vector<engine::Slider*>>("starGauges", [](V& v, std::vector<engine::Slider*> s) { CopyInto(v.starGauges, s); })
      .field<std::vector<engine::GameObject*>>(
          "FullStarEffects", [](V& v, std::vector<engine::GameObject*> s) { CopyInto(v.FullStarEffects, s); });
  using P = InGameUIOrientationPortrait;
  // Names the shared layout as its base and lists only what portrait adds: two board anchors, the
  // top position and four separate blocks to slide.
  ComponentRegistry::type<P>("InGameUIOrientationPortrait")
      .base<V>()
      .field("AnchorBoardPositionTop", &P::AnchorBoardPositionTop)
      .field("AnchorBoardPositionBottom", &P::AnchorBoardPositionBottom)
      .field("PositionTopInfo", &P::PositionTopInfo)
      .field("TweenValueCollectInfo", &P::TweenValueCollectInfo)
      .field("TweenValueLevelInfo", &P::TweenValueLevelInfo)
      .field("TweenValueMoveInfo", &P::TweenValueMoveInfo)
      .field("TweenValueScoreInfo", &P::TweenValueScoreInfo);
  using L = InGameUIOrientationLandscape;
  // Landscape needs one board anchor and one main block where portrait has several.
  ComponentRegistry::type<L>("InGameUIOrientationLandscape")
      .base<V>()
      .field("AnchorBoardPosition", &L::AnchorBoardPosition)
      .field("TweenValueMainInfo", &L::TweenValueMainInfo);
  using C = InGameUICollectBlock;
  // Must stay in step with the treasure counter below, which builds on these three fields.
  ComponentRegistry::type<C>("InGameUICollectBlock")
      .field("ImageTarget", &C::ImageTarget)
      .field("ObjCheck", &C::ObjCheck)
      .field("TextTargetCount", &C::TextTargetCount);
  using TC = InGameUICollectBlockTreasure;
  // Adds the treasure parts to the plain counter. The sprite lists are indexed by grade, so the
  // order in the template matters, and a grade beyond the end of a list keeps a null sprite.
  ComponentRegistry::type<TC>("InGameUICollectBlockTreasure")
      .base<C>()
      .field("ObjBaseTreasure", &TC::ObjBaseTreasure)
      .field<std::vector<std::shared_ptr<engine::Sprite>>>(
          "SpriteTreasuresByGrade", [](TC& t, std::vector<std::shared_ptr<engine::Sprite>> s) { CopyInto(t.SpriteTreasuresByGrade, s); })
      .field<std::vector<std::shared_ptr<engine::Sprite>>>(
          "SpriteTreasuresDisableByGrade",
          [](TC& t, std::vector<std::shared_ptr<engine::Sprite>> s) { CopyInto(t.SpriteTreasuresDisableByGrade, s); })
      .field("SpriteTreasure", &TC::SpriteTreasure);
  using ST = InGameUIScoreTarget;
  // Only the two widgets come from the template. The targets, rewards and current index are filled
  // by SetData when the score target is set up.
  ComponentRegistry::type<ST>("InGameUIScoreTarget")
      .field("ImageRewardItemTarget", &ST::ImageRewardItemTarget)
      .field("TextTargetScore", &ST::TextTargetScore);
  ComponentRegistry::type<InGameTextDepth>("InGameTextDepth")
      .field("SpritesNumberFont", &InGameTextDepth::SpritesNumberFont)
      .field("SRCurrentNumber", &InGameTextDepth::SRCurrentNumber)
      .field("SRMaxNumber", &InGameTextDepth::SRMaxNumber);
  using D = CPanelGameUI;
  // The portrait layout is the only one of the two bound to the panel by a field here.
  ComponentRegistry::type<D>("CPanelGameUI")
      .base<CPanel>()
      .field("BGCanvasScaler", &D::BGCanvasScaler)
      .field("BGMaskCanvasScaler", &D::BGMaskCanvasScaler)
      .field("ImageBGMask", &D::ImageBGMask)
      .field("ImageGameBG", &D::ImageGameBG)
      .field("ImageGameMaskBG", &D::ImageGameMaskBG)
      .field("IsOrientationPortrait", &D::IsOrientationPortrait)
      .field("ObjBGMask", &D::ObjBGMask)
      .field("ObjOptionButton", &D::ObjOptionButton)
      .field("TestVersionWatermark", &D::TestVersionWatermark)
      .field("varPortrait", &D::varPortrait)
      .field("textMove", &D::textMove)
      .field("textMission", &D::textMission);
}

// Declares the message popups, the icon used for a goal without a count, and the tutorial popup.
void registerPopups() {
  using M = PopupGameMessage;
  // Adds the fields common to the message popups to whichever builder it is given. It is generic
  // because each registered type has its own builder type, and the members are named through
  // PopupGameMessage so that derived popups share them.
  auto message = [](auto builder) {
    // The template keyword is required here: the builder's type depends on the lambda's parameter,
    // and without it the angle bracket would parse as a comparison.
    builder.template base<Popup>()
        .field("BGRectArea", &M::BGRectArea)
        .field("ObjectMainView", &M::ObjectMainView)
        .field("TextMessage", &M::TextMessage)
        .field("tweenValueInTime", &M::tweenValueInTime)
        .field("tweenValueOutTime", &M::tweenValueOutTime)
        .field("tweenValueShowingTime", &M::tweenValueShowingTime);
    // Handing the builder back lets the start message continue the chain with its own fields.
    return builder;
  };
  message(ComponentRegistry::type<M>("PopupGameMessage"));
  message(ComponentRegistry::type<PopupGameMessageClear>("PopupGameMessageClear"));
  using S = PopupGameMessageStart;
  // The start message has the shared fields plus its goal list, the counter template for it, the
  // treasure count and two captions.
  message(ComponentRegistry::type<S>("PopupGameMessageStart"))
      .field("TemplateCollect", &S::TemplateCollect)
      .field("TargetList", &S::TargetList)
      .field("TextTreasureCountForDailyBonusLevel", &S::TextTreasureCountForDailyBonusLevel)
      .field("textTitle", &S::textTitle)
      .field("textGoals", &S::textGoals);
  ComponentRegistry::type<CollectBlockOnlyIcon>("CollectBlockOnlyIcon")
      .field("ImageTarget", &CollectBlockOnlyIcon::ImageTarget);
  using T = PopupLiteTutorial;
  ComponentRegistry::type<T>("PopupLiteTutorial")
      .base<Popup>()
      .field("ObjTutorailGroups", &T::ObjTutorailGroups)
      .field("TextTutorialTitle", &T::TextTutorialTitle)
      .field("TextTutorialDesc", &T::TextTutorialDesc)
      .field("textClose", &T::textClose);
}

// Declares the scene, the page server with its buttons, the level controller and the two board
// components.
void registerScene() {
  ComponentRegistry::type<SceneGame>("SceneGame")
      .base<SceneClass>()
      .field("ObjPoolGameCharacterEffectDovode", &SceneGame::ObjPoolGameCharacterEffectDovode)
      .field("ObjPoolGameCharacterEffectWitch", &SceneGame::ObjPoolGameCharacterEffectWitch)
      .field("TemplateGamePlayingPool", &SceneGame::TemplateGamePlayingPool);
  // A page is a plain record rather than a component, and is declared ahead of the server whose
  // pages list holds it.
  ComponentRegistry::record<UIServer::Page>("UIServerPage")
      .field("name", &UIServer::Page::name)
      .field("panels", &UIServer::Page::panels);
  ComponentRegistry::type<UIServer>("UIServer").field("defaultPage", &UIServer::defaultPage).field("pages", &UIServer::pages);
  // Comes before the button, whose type field uses these names.
  ComponentRegistry::enumeration<BoosterButton::BoosterButtonType>(
      {{"Page", BoosterButton::BoosterButtonType::Page}, {"Message", BoosterButton::BoosterButtonType::Message}});
  ComponentRegistry::type<BoosterButton>("BoosterButton")
      .field("button", &BoosterButton::button)
      .field("type", &BoosterButton::type)
      .field("value", &BoosterButton::value);
  // Has no fields to fill, but still needs its name declared for a template to refer to it.
  ComponentRegistry::type<RotationCheckGameCamera>("RotationCheckGameCamera");
  // These setters take raw pointers and leave any conversion to the assignment, so the members
  // need not be raw pointers themselves.
  ComponentRegistry::type<GameMain>("GameMain")
      .field<engine::Camera*>("UIGameCamera", [](GameMain& g, engine::Camera* c) { g.UIGameCamera = c; })
      .field<engine::Camera*>("GameEffectCamera", [](GameMain& g, engine::Camera* c) { g.GameEffectCamera = c; })
      .field<engine::Image*>("UIGameBG", [](GameMain& g, engine::Image* i) { g.UIGameBG = i; });
  // The board declares its own pieces; these two it leaves to the scene that holds them.
  ComponentRegistry::type<BoardManager>("BoardManager");
  ComponentRegistry::type<AnimationController>("AnimationController");
}

}  // namespace

// A new group of level components has to be called from here, as the group functions above are
// local to this file.
void registerLevelComponents() {
  registerDisplay();
  registerPopups();
  registerScene();
  registerResultComponents();
}

}  // namespace game
