/*
 * Ties names to C++ types, member pointers and handlers, so that templates can build the level's
 * popups, store rows and boosters by name. Each registration is a chain that starts with the type
 * and adds its base, fields and methods. One public function runs the three groups in turn.
 */
#include "game/level/ResultComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/Booster.h"
#include "game/level/BoosterCandyPack.h"
#include "game/level/BoosterHBomb.h"
#include "game/level/BoosterMagicHammer.h"
#include "game/level/BoosterShuffle.h"
#include "game/level/BoosterVBomb.h"
#include "game/level/ButtonBooster.h"
#include "game/level/CollectBlockByGameOver.h"
#include "game/level/InGameUIBoosterUsingGuide.h"
#include "game/level/ItemsInGameStore.h"
#include "game/level/PopupGameOver.h"
#include "game/level/PopupGameQuit.h"
#include "game/level/PopupGameStart.h"
#include "game/level/PopupInGameItemStore.h"

namespace game {

namespace {

using engine::ComponentRegistry;

// The strings and the member pointers are separate: renaming a member breaks the build here, but
// the string has to stay as the templates write it. Taking a member's address also needs access to
// it, so whatever is listed must be public in its class.
void registerResultPopups() {
  using S = PopupGameStart;
  // Only what a template lays out is listed. State that the popup sets while running, such as
  // m_Type, beforeStarIndex and the lists of star effects, is left out. The two effect entries are
  // template names held as strings, not objects.
  ComponentRegistry::type<S>("PopupGameStart")
      .base<Popup>()
      .field("MainView", &S::MainView)
      .field("TextLevel", &S::TextLevel)
      .field("targetRoot", &S::targetRoot)
      .field("TextGoal", &S::TextGoal)
      .field("TextScore", &S::TextScore)
      .field("textTitle", &S::textTitle)
      .field("textNext", &S::textNext)
      .field("starRoot", &S::starRoot)
      .field("ObjsStar", &S::ObjsStar)
      .field("TemplateStarIdleEffect", &S::TemplateStarIdleEffect)
      .field("TemplateGetStarEffect", &S::TemplateGetStarEffect)
      .field("buttonPlay", &S::buttonPlay)
      .field("groupNext", &S::groupNext)
      .method("OnPressNextByAD", &S::OnPressNextByAD)
      .method("OnEventButtonGamePlay", &S::OnEventButtonGamePlay);
  using O = PopupGameOver;
  // The tween time is a plain value among the object references, so a template can tune it without
  // a change in code.
  ComponentRegistry::type<O>("PopupGameOver")
      .base<Popup>()
      .field("BGRectArea", &O::BGRectArea)
      .field("ObjectMainView", &O::ObjectMainView)
      .field("ObjNormalButton", &O::ObjNormalButton)
      .field("ObjAdButton", &O::ObjAdButton)
      .field("PosButtonCancel", &O::PosButtonCancel)
      .field("TemplateCollect", &O::TemplateCollect)
      .field("TemplateCollectTreasure", &O::TemplateCollectTreasure)
      .field("TargetList", &O::TargetList)
      .field("TextCostValue", &O::TextCostValue)
      .field("textTitle", &O::textTitle)
      .field("textKeep", &O::textKeep)
      .field("tweenValueInTime", &O::tweenValueInTime)
      .method("WatchAd", &O::WatchAd);
  using C = CollectBlockByGameOver;
  // Declared without Popup as its base, unlike its neighbours here: it is a part with its own
  // image, check mark and texts, not a popup.
  ComponentRegistry::type<C>("CollectBlockByGameOver")
      .field("ImageTarget", &C::ImageTarget)
      .field("ObjCheck", &C::ObjCheck)
      .field("TextTargetCount", &C::TextTargetCount)
      .field("TextTreasureHeader", &C::TextTreasureHeader)
      .field("TextTreasureFooter", &C::TextTreasureFooter);
  using Q = PopupGameQuit;
  // Retry is the one handler named for this type; its other entries are fields.
  ComponentRegistry::type<Q>("PopupGameQuit")
      .base<Popup>()
      .field("BGRectArea", &Q::BGRectArea)
      .field("decreaseLife", &Q::decreaseLife)
      .field("ObjectMainView", &Q::ObjectMainView)
      .field("ObjQuitButton", &Q::ObjQuitButton)
      .field("ObjRetryButton", &Q::ObjRetryButton)
      .field("ObjRetryButtonResume", &Q::ObjRetryButtonResume)
      .field("ObjTextPos", &Q::ObjTextPos)
      .field("TextTitle", &Q::TextTitle)
      .field("textQuit", &Q::textQuit)
      .field("textRetry", &Q::textRetry)
      .field("tweenValueInTime", &Q::tweenValueInTime)
      .field("ImageBackBlocking", &Q::ImageBackBlocking)
      .method("OnPressButtonRetry", &Q::OnPressButtonRetry);
}

// The popup and its row are separate types: the popup holds a single laid-out row in ObjBaseItem,
// and SetPopup finds the ItemsInGameStore component on each copy of it.
void registerItemStore() {
  using P = PopupInGameItemStore;
  // listItems and boosterType are not declared, because SetPopup fills both each time the store is
  // set up.
  ComponentRegistry::type<P>("PopupInGameItemStore")
      .base<Popup>()
      .field("ObjBaseItem", &P::ObjBaseItem)
      .field("TextTitle", &P::TextTitle)
      .field("TextDesc", &P::TextDesc);
  using I = ItemsInGameStore;
  // The names starting with Objs stand for several objects each, while the buy handler is bound by
  // name like the popups' handlers.
  ComponentRegistry::type<I>("ItemsInGameStore")
      .field("ButtonBuy", &I::ButtonBuy)
      .field("ObjLabelEffect", &I::ObjLabelEffect)
      .field("ObjsBoosterIcon", &I::ObjsBoosterIcon)
      .field("ObjsMark", &I::ObjsMark)
      .field("ObjsMarkBG", &I::ObjsMarkBG)
      .field("TextCost", &I::TextCost)
      .field("TextCount", &I::TextCount)
      .field("TextDiscount", &I::TextDiscount)
      .field("textPopular", &I::textPopular)
      .field("textBest", &I::textBest)
      .method("OnPressBuyItem", &I::OnPressBuyItem);
}

// The five kinds of booster add no fields or methods of their own to the registry; each names only
// Booster as its base.
void registerBoosters() {
  ComponentRegistry::type<Booster>("Booster");
  ComponentRegistry::type<BoosterMagicHammer>("BoosterMagicHammer").base<Booster>();
  ComponentRegistry::type<BoosterCandyPack>("BoosterCandyPack").base<Booster>();
  ComponentRegistry::type<BoosterHBomb>("BoosterHBomb").base<Booster>();
  ComponentRegistry::type<BoosterVBomb>("BoosterVBomb").base<Booster>();
  ComponentRegistry::type<BoosterShuffle>("BoosterShuffle").base<Booster>();
  // ButtonBooster is declared without Booster as its base and offers a single handler.
  ComponentRegistry::type<ButtonBooster>("ButtonBooster").method("UseBoosterInterface", &ButtonBooster::UseBoosterInterface);
  using G = InGameUIBoosterUsingGuide;
  ComponentRegistry::type<G>("InGameUIBoosterUsingGuide")
      .field("bg", &G::bg)
      .field("boardTopLocalPositionAboutGuide", &G::boardTopLocalPositionAboutGuide)
      .field("boosterIcon", &G::boosterIcon)
      .field("boosterIconShadow", &G::boosterIconShadow)
      .field("circle", &G::circle)
      .field("textGuide", &G::textGuide);
}

}  // namespace

// The three helpers are local to this source, so this call is the only way to run them.
void registerResultComponents() {
  registerResultPopups();
  registerItemStore();
  registerBoosters();
}

}  // namespace game
