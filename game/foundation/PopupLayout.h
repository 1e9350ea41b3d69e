#pragma once
#include "engine/render/Rect.h"
#include "game/foundation/LayoutType.h"

namespace engine {
class GameObject;
}

namespace game {

// One object of a popup layout: shown for its type, and placed when posAndScale is not all zeros
// (x, y of the local position, then width and height of the rectangle).
struct PopupLayout {
  engine::GameObject* obj = nullptr;
  engine::Rect posAndScale;
  LayoutType type = LayoutType::None;
};

}  // namespace game
