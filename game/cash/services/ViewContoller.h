#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/cash/services/ENUM_VIEWS.h"

namespace game {

class UIBaseView;

// Opens the cash-reward screens by view id: each id has a view template and a container; the open views form
// a stack of which only the top is shown, and a registry by id lets other code refresh or close a view. Once
// the cash layer is usable it refreshes all cash data every 300 s.
class ViewContoller : public engine::Component {
 public:
  using Parameters = std::map<std::string, std::any>;
  const char* typeName() const override { return "ViewContoller"; }
  static constexpr float kRefreshSeconds = 300;
  static constexpr float kLoadingSeconds = 10;

  // The controller; null until the launcher has made it.
  static inline engine::Ref<ViewContoller> _instance;
  static ViewContoller* instance() { return _instance.get(); }

  engine::GameObject* functionMask = nullptr;
  engine::RectTransform* bottomContainer = nullptr;
  engine::RectTransform* topContainer = nullptr;
  engine::RectTransform* centerContainer = nullptr;
  engine::GameObject* adjustObj = nullptr;
  engine::GameObject* loadingObject = nullptr;
  engine::GameObject* marquee = nullptr;
  static inline float canvasOrigialHeight = 0;

  std::map<ENUM_VIEWS, engine::Ref<UIBaseView>> dicViews;
  // The stack of open views; the last is the top and the only one shown.
  std::vector<engine::Ref<engine::GameObject>> views;

  // The template of a view id, "" for an id that has none; the second form is the other edition's.
  static std::string TemplateOf(ENUM_VIEWS id);
  static std::string OverseasTemplateOf(ENUM_VIEWS id);

  // Opens a view; null (and the shown view left as it is) when the id has no view.
  UIBaseView* CreateView(ENUM_VIEWS id, const Parameters* parameters = nullptr);
  UIBaseView* CreateView(ENUM_VIEWS id, const Parameters& parameters) { return CreateView(id, &parameters); }
  void CreateView(ENUM_VIEWS id, float delay, Parameters parameters);
  void OpenShopCityView() { CreateView(ENUM_VIEWS::MAIN_SHOP_CITY); }
  void Initialize();
  void InitInvokeHttp();
  void InvokeHttp();
  void OpenView(engine::GameObject* view);
  void CloseView(engine::GameObject* view);
  void ShowLoading();
  void StopLoading();
  void ShowShare();
  bool IsHaveOpenView() const { return !views.empty(); }
  bool initialized() const { return initialized_; }

  static engine::RectTransform* GetContainer();
  static void RefreshView(ENUM_VIEWS id);
  static bool IsContainView(ENUM_VIEWS id);
  // Drops the registry entry of that id; with a view given, only when that view is the one registered.
  static void RemoveDic(ENUM_VIEWS id, const UIBaseView* view = nullptr);
  static void CloseView(ENUM_VIEWS id);
  static void ShowMessageUI(const std::string& title, const std::string& content, int font, const std::string& tip,
                            std::function<void()> callback = nullptr);
  static void UpdateMessageTime(int interval);
  static bool IsNullView();
  static bool IsOpenRedpack() { return IsContainView(ENUM_VIEWS::OpenRedpack); }

 protected:
  void onDestroy() override;

 private:
  engine::Routine RedpackDataRequest();
  engine::Routine DelayAdjust();
  engine::Routine DelayCreateView(ENUM_VIEWS id, float delay, Parameters parameters);
  void ShowTop();
  UIBaseView* Registered(ENUM_VIEWS id) const;

  bool initialized_ = false;
  // Each ShowLoading's own hide only hides the indicator it showed.
  int loadingGeneration_ = 0;
};

}  // namespace game
