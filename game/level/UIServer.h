#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CPanel;

// Shows named sets of panels: a page lists the panels it shows; "?" before a panel's name leaves
// that panel as it is.
class UIServer : public engine::Component {
 public:
  struct Page {
    std::string name;
    std::vector<std::string> panels;
  };

  const char* typeName() const override { return "UIServer"; }

  // The switcher made last.
  static inline engine::Ref<UIServer> main;

  std::string currentPage;
  std::string previousPage;
  std::string defaultPage;
  std::vector<Page> pages;
  std::map<std::string, std::set<std::string>> dPages;
  std::map<std::string, CPanel*> dPanels;

  // By value: the previous page's name may be what is asked for.
  void ShowPage(std::string p);
  void ShowPreviousPage() { ShowPage(previousPage); }
  void HideAll();
  void SetPause(bool pause);

 protected:
  void awake() override;
  void start() override;

 private:
  void ArraysConvertation();
};

}  // namespace game
