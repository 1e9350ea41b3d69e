#pragma once
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/Popup.h"
#include "game/foundation/PopupList.h"

namespace game {

class PopupCommon;

// Opens popups by kind from their templates and keeps them on a stack (top = last), with one
// shared blocker under them that catches taps outside and may close the top popup.
class PopupManager : public MonoSingleton<PopupManager> {
 public:
  using Action = Popup::Action;
  const char* typeName() const override { return "PopupManager"; }

  bool IsActive = false;
  // Templates of the combination popups' shared background and of the popup list.
  std::string TemplateCombinationBG;
  std::string TemplatePopupList;
  engine::Ref<PopupList> m_PopupList;
  PopupType CurrentPopupType = PopupType::PopupNone;
  engine::Ref<Popup> CurrentPopup;
  engine::Camera* PopupCamera = nullptr;
  engine::GameObject* ObjBackBlocking = nullptr;
  engine::EventTrigger* EventTriggerBackBlocking = nullptr;
  engine::GameObject* ParentPopupGroup = nullptr;
  float blurFadeInTime = 1.5f;
  float blurFadeOutTime = 1.5f;
  std::vector<engine::Ref<Popup>> listOpenedPopupObject;
  engine::CanvasScaler* popupCanvasScaler = nullptr;

  Popup* Open(PopupType type, bool enableBackCloseButton = true, Action actionCloseEvent = {}, Action actionEvent = {},
              Action actionNegativeEvent = {}, bool holdEventOK = false, bool holdEventNegative = false,
              bool isReserve = false, bool enableOverlapPopup = false, bool disableBackKey = false,
              bool enableBlocking = true);
  PopupCommon* OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                               Action actionCloseEvent = {}, Action actionEvent = {}, Action actionNegativeEvent = {},
                               bool enableBackCloseButton = true, bool disableBackKey = false,
                               bool enableBlocking = true);
  void OpenPopupShopCoin();
  // Closes the top popup.
  void Close();
  void CloseAllPopup(bool UseCloseEvent);

  void OnPressBlocker();
  void EnableBackCloseEvent() { blockerArmed_ = true; }
  void DisableBackCloseEvent() { blockerArmed_ = false; }
  bool IsBackCloseEventEnabled() const { return blockerArmed_; }
  void OnOffBackBlocker(bool isOn);
  engine::Transform* GetBackBlockingTransform() const;
  // Whether any popup is open (popups destroyed elsewhere do not count).
  bool IsOpenPopupNow() const;
  bool IsOpendPopupObject(PopupType type) const;

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void RefreshCanvasScaler();
  void SetBlocker(bool on);
  void PruneDeadEntries();

  bool blockerArmed_ = false;
  int blockerListener_ = 0;
};

}  // namespace game
