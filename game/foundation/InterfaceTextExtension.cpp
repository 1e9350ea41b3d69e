/*
 * Hands the widget and key unchanged to ServerDataTable's instance, keeping no state itself.
 */
#include "game/foundation/InterfaceTextExtension.h"

#include "game/gamedata/ServerDataTable.h"

namespace game {

void InterfaceTextExtension::SetLangValue(engine::Text* text, const std::string& key) {
  ServerDataTable::Instance()->SetLangValue(text, key);
}

}  // namespace game
