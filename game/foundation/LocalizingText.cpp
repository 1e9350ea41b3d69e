#include "game/foundation/LocalizingText.h"

#include "engine/ui/Text.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

void LocalizingText::Refresh() {
  auto* text = getComponent<engine::Text>();
  if (!text) return;
  std::string value = ServerDataTable::Instance()->GetLangValue(StringKey);
  // An empty game text keeps the widget's own.
  if (!value.empty()) text->setText(value);
  text->setLineSpacing(0.8f);
}

}  // namespace game
