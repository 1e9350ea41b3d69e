/*
 * Switches panels on and off by name. Before the default page is shown, start indexes the child
 * panels and page lists, because ShowPage works from those two maps alone.
 */
#include "game/level/UIServer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/CPanel.h"

namespace game {

void UIServer::awake() { main = this; }

void UIServer::start() {
  ArraysConvertation();
  if (!defaultPage.empty()) ShowPage(defaultPage);
}

void UIServer::ArraysConvertation() {
  dPanels.clear();
  for (CPanel* panel : gameObject()->getComponentsInChildren<CPanel>(true)) dPanels[panel->gameObject()->name()] = panel;
  dPages.clear();
  for (const Page& page : pages) dPages[page.name].insert(page.panels.begin(), page.panels.end());
}

void UIServer::ShowPage(std::string p) {
  // Requests are dropped, not queued, while a panel animates.
  if (CPanel::uiAnimation > 0 || p == currentPage) return;
  previousPage = currentPage;
  currentPage = p;
  // An unknown page name gets an empty set here, which hides every panel.
  const std::set<std::string>& shown = dPages[p];
  for (auto& [name, panel] : dPanels) {
    if (shown.count("?" + name)) continue;
    panel->SetActive(shown.count(name) > 0);
  }
}

void UIServer::HideAll() {
  for (auto& [name, panel] : dPanels) panel->SetActive(false);
}

void UIServer::SetPause(bool pause) { engine::Time::setTimeScale(pause ? 0.0f : 1.0f); }

}  // namespace game
