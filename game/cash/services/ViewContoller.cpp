#include "game/cash/services/ViewContoller.h"

#include "engine/core/Log.h"

namespace game {

UIBaseView* ViewContoller::CreateView(ENUM_VIEWS id, const Parameters*) {
  engine::Log::warning("cash view " + std::to_string(static_cast<int>(id)) + " has no view yet");
  return nullptr;
}

void ViewContoller::ShowMessageUI(const std::string& title, const std::string& content, int font,
                                  const std::string& tip, std::function<void()>) {
  // The message view comes with the cash screens; until then its text goes to the log.
  engine::Log::info("cash message view (title '" + title + "', text '" + content + "', size " + std::to_string(font) +
                    (tip.empty() ? "" : ", tip '" + tip + "'") + ") not shown: no message view yet");
}

void ViewContoller::UpdateMessageTime(int) {}

}  // namespace game
