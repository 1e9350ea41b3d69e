#include "game/bridges/AppEventManager.h"

#include "game/bridges/AppEventTempBox.h"

namespace game {

AppEventTempBox AppEventManager::m_TempBox;

}  // namespace game
