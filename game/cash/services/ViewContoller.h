#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cash/services/ENUM_VIEWS.h"

namespace game {

class UIBaseView;

// Opens the cash-reward screens by view id. Only the calls the game makes are here so far; the
// view templates come with the cash screens.
class ViewContoller : public engine::Component {
 public:
  using Parameters = std::map<std::string, std::any>;
  const char* typeName() const override { return "ViewContoller"; }

  // The controller; null until it has been made.
  static inline engine::Ref<ViewContoller> _instance;
  static ViewContoller* instance() { return _instance.get(); }

  std::map<ENUM_VIEWS, engine::Ref<UIBaseView>> dicViews;
  // The stack of open views; the last is the top.
  std::vector<engine::Ref<engine::GameObject>> views;

  // Opens the view of that id over the current screen; null when the id has no view yet.
  UIBaseView* CreateView(ENUM_VIEWS id, const Parameters* parameters = nullptr);
  bool IsHaveOpenView() const { return !views.empty(); }
  // The cash message view (title and content texts, font size, tip text); nothing without a controller.
  static void ShowMessageUI(const std::string& title, const std::string& content, int font, const std::string& tip,
                            std::function<void()> callback = {});
  // A count-down in seconds for the open message view.
  static void UpdateMessageTime(int interval);

 protected:
  void awake() override { _instance = this; }
};

}  // namespace game
