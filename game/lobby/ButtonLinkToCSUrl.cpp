/*
 * Opens the support address held in the server data table; with an empty address a press does
 * nothing.
 */
#include "game/lobby/ButtonLinkToCSUrl.h"

#include "engine/core/Application.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

void ButtonLinkToCSUrl::OnPressButton() {
  const std::string& url = ServerDataTable::Instance()->faqCsUrl;
  if (!url.empty()) engine::Application::openURL(url);
}

}  // namespace game
