/*
 * Keeps the open popups as a stack whose last entry is the one on top. Open copies a template,
 * pushes its popup and makes it current; Close hides the current one, pops the stack and brings
 * back the one below, or resets to the empty state. CurrentPopup, CurrentPopupType and the end of
 * the stack must agree, because Close hides the first but pops the last. One shared blocker object
 * serves the whole stack, and blockerArmed_ tells whether a click on it may close the top.
 */
#include "game/foundation/PopupManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/PopupCommon.h"
#include "game/foundation/UITweenList.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

void PopupManager::awake() {
  if (!TemplatePopupList.empty()) {
    if (auto* list = engine::Templates::instantiate(TemplatePopupList, gameObject()))
      m_PopupList = list->getComponent<PopupList>();
    if (!m_PopupList) engine::Log::error("popup list template '" + TemplatePopupList + "' has no PopupList");
  }
  MonoSingleton<PopupManager>::awake();
  if (EventTriggerBackBlocking) {
    if (EventTriggerBackBlocking->triggers.empty()) EventTriggerBackBlocking->entry(engine::EventTriggerType::PointerClick);
    engine::Ref<PopupManager> self(this);
    // One listener serves every popup; blockerArmed_ is tested at the click, so opening and
    // closing need not add or remove listeners.
    blockerListener_ = EventTriggerBackBlocking->triggers.front().callback.addListener([self] {
      if (self && self->blockerArmed_) self->OnPressBlocker();
    });
  }
}

void PopupManager::start() { SetBlocker(false); }

// A kind that is still set beside a null CurrentPopup marks a popup lost elsewhere; in the empty
// state the kind is PopupNone, so Close is not repeated each frame.
void PopupManager::update() {
  // A top popup destroyed by other code leaves the blocker up with nothing that could close it.
  if (CurrentPopupType != PopupType::PopupNone && !CurrentPopup) Close();
}

void PopupManager::SetBlocker(bool on) {
  if (ObjBackBlocking) ObjBackBlocking->setActive(on);
}

void PopupManager::RefreshCanvasScaler() {
  // The new top is laid out for the screen as it is now.
  if (!popupCanvasScaler) return;
  popupCanvasScaler->setEnabled(false);
  popupCanvasScaler->setEnabled(true);
}

Popup* PopupManager::Open(PopupType type, bool enableBackCloseButton, Action actionCloseEvent, Action actionEvent,
                          Action actionNegativeEvent, bool holdEventOK, bool holdEventNegative, bool /*isReserve*/,
                          bool enableOverlapPopup, bool disableBackKey, bool enableBlocking) {
  // Asking for the kind already on top returns that popup, and the new actions and flags are
  // dropped. A kind whose popup has been destroyed can be opened again.
  if (type == CurrentPopupType && CurrentPopup) return CurrentPopup.get();

  const std::string* templateName = m_PopupList ? m_PopupList->TemplateOf(type) : nullptr;
  if (!templateName) {
    engine::Log::warning("no popup template for kind " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  engine::GameObject* parent = ParentPopupGroup ? ParentPopupGroup : gameObject();
  engine::GameObject* copy = engine::Templates::instantiate(*templateName, parent);
  if (!copy) return nullptr;
  if (!copy->activeSelf()) copy->setActive(true);
  Popup* popup = copy->getComponent<Popup>();
  RefreshCanvasScaler();
  if (!popup) {
    engine::Log::error("popup template '" + *templateName + "' has no Popup");
    return nullptr;
  }

  popup->EnableOverlapPopup = enableOverlapPopup;
  popup->DisableBackKey = disableBackKey;
  copy->transform().setLocalPosition(engine::Vec3::zero());
  // Popup::Open also records the kind in the popup, where Close reads it when this one becomes the
  // top again.
  popup->Open(type, std::move(actionEvent), std::move(actionNegativeEvent), std::move(actionCloseEvent), holdEventOK,
              holdEventNegative);
  IsActive = true;

  // Moves the blocker just before the new popup, to index 4 for a popup at 5, so that among shared
  // siblings it covers the popups opened earlier.
  if (enableOverlapPopup && ObjBackBlocking)
    ObjBackBlocking->transform().setSiblingIndex(copy->transform().siblingIndex() - 1);

  listOpenedPopupObject.emplace_back(popup);
  popup->enableBackBlockingClose = enableBackCloseButton;
  CurrentPopup = popup;
  CurrentPopupType = type;
  popup->SoundPlayShow();
  blockerArmed_ = popup->enableBackBlockingClose;
  // Without enableBlocking the blocker keeps its state, so one raised for a popup below stays up.
  if (enableBlocking) SetBlocker(true);

  if (auto* list = copy->getComponent<UITweenList>()) list->PlayTweenListOpen();
  return popup;
}

PopupCommon* PopupManager::OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                                           Action actionCloseEvent, Action actionEvent, Action actionNegativeEvent,
                                           bool enableBackCloseButton, bool disableBackKey, bool enableBlocking) {
  // Both hold flags are false, so the base OK and negative handlers close the popup before running
  // their actions.
  Popup* popup = Open(type, enableBackCloseButton, std::move(actionCloseEvent), std::move(actionEvent),
                      std::move(actionNegativeEvent), false, false, false, false, disableBackKey, enableBlocking);
  // Null means that nothing opened or that the popup is not a PopupCommon; in the second case it
  // is open all the same.
  auto* common = dynamic_cast<PopupCommon*>(popup);
  if (common) common->SetText(title, message);
  return common;
}

void PopupManager::OpenPopupShopCoin() {
  auto* player = PlayerDataManager::Instance();
  if (player->EnabledDoubleShopCoin) {
    AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
    Open(PopupType::PopupCoinDoubleShop, true);
  } else {
    Open(PopupType::PopupShopCoin, true);
  }
}

void PopupManager::PruneDeadEntries() {
  std::erase_if(listOpenedPopupObject, [](const engine::Ref<Popup>& p) { return !p; });
}

// Also works when the top is already destroyed: the hiding is skipped, but its entry is still
// popped and the one below restored.
void PopupManager::Close() {
  if (Popup* top = CurrentPopup.get()) {
    // An overlapping popup had pulled the blocker up to itself; this sends it back beneath its
    // siblings.
    if (top->EnableOverlapPopup && ObjBackBlocking) ObjBackBlocking->transform().setAsFirstSibling();
    top->SoundPlayHide();
    top->gameObject()->setActive(false);
    if (!top->DontDestroy) engine::destroy(top->gameObject());
  }
  // With A, a destroyed B and C on top, this pops C, the pruning drops B, and A comes back.
  if (!listOpenedPopupObject.empty()) listOpenedPopupObject.pop_back();
  // Entries whose popup went elsewhere would keep the stack non-empty for good.
  PruneDeadEntries();

  if (!listOpenedPopupObject.empty()) {
    // Needs no null test, since the pruning has just removed the dead entries.
    Popup* next = listOpenedPopupObject.back().get();
    next->gameObject()->setActive(true);
    CurrentPopup = next;
    CurrentPopupType = next->m_PopupType;
    RefreshCanvasScaler();
    // The blocker follows the new top's own setting, not that of the popup just closed.
    blockerArmed_ = next->enableBackBlockingClose;
  } else {
    IsActive = false;
    SetBlocker(false);
    CurrentPopupType = PopupType::PopupNone;
    CurrentPopup = nullptr;
  }
}

// Closes from the top down until the stack is empty, so a popup opened by one of the close actions
// is closed as well.
void PopupManager::CloseAllPopup(bool UseCloseEvent) {
  while (!listOpenedPopupObject.empty()) {
    engine::Ref<Popup> top = listOpenedPopupObject.back();
    // Copied before Close, which may destroy the popup that holds it.
    Action closeAction = top ? top->eventClose : Action{};
    try {
      Close();
      if (UseCloseEvent && closeAction) closeAction();
    } catch (const std::exception& e) {
      engine::Log::error(std::string("closing a popup failed: ") + e.what());
      // Its entry goes anyway, or the same close would be tried for ever; the next close takes the one below.
      if (!listOpenedPopupObject.empty() && listOpenedPopupObject.back() == top) listOpenedPopupObject.pop_back();
      CurrentPopup = listOpenedPopupObject.empty() ? engine::Ref<Popup>() : listOpenedPopupObject.back();
    }
  }
  // Repeats the reset for a close that threw before reaching it, and for a stack that was empty
  // from the start.
  listOpenedPopupObject.clear();
  IsActive = false;
  SetBlocker(false);
  CurrentPopupType = PopupType::PopupNone;
  CurrentPopup = nullptr;
}

// Goes through OnEventClose, so a click on the blocker runs the popup's close action like its
// close button does.
void PopupManager::OnPressBlocker() {
  if (Popup* p = CurrentPopup.get(); p && p->UseClosingByBlocker) p->OnEventClose();
}

void PopupManager::OnOffBackBlocker(bool isOn) { SetBlocker(isOn); }

engine::Transform* PopupManager::GetBackBlockingTransform() const {
  return ObjBackBlocking ? &ObjBackBlocking->transform() : nullptr;
}

// Counts live popups only, so an entry whose popup was destroyed does not report one as open
// before it is pruned.
bool PopupManager::IsOpenPopupNow() const {
  return std::any_of(listOpenedPopupObject.begin(), listOpenedPopupObject.end(),
                     [](const engine::Ref<Popup>& p) { return static_cast<bool>(p); });
}

// Searches the whole stack, so a popup covered by another is found too.
bool PopupManager::IsOpendPopupObject(PopupType type) const {
  return std::any_of(listOpenedPopupObject.begin(), listOpenedPopupObject.end(),
                     [type](const engine::Ref<Popup>& p) { return p && p->m_PopupType == type; });
}

}  // namespace game
