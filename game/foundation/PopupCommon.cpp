/*
 * Writes each text only when it is non-empty and its widget is set, so a template may lack some
 * widgets.
 */
#include "game/foundation/PopupCommon.h"

namespace game {

void PopupCommon::SetText(const std::string& title, const std::string& message, const std::string& button) {
  if (!title.empty() && TextTitle) TextTitle->setText(title);
  if (!message.empty() && TextMessage) TextMessage->setText(message);
  if (!button.empty() && TextButton) TextButton->setText(button);
}

}  // namespace game
