#include "game/cash/services/ViewContoller.h"

#include "engine/core/Log.h"

namespace game {

UIBaseView* ViewContoller::CreateView(ENUM_VIEWS id, const Parameters*) {
  engine::Log::warning("cash view " + std::to_string(static_cast<int>(id)) + " has no view yet");
  return nullptr;
}

}  // namespace game
