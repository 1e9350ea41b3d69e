#pragma once

namespace engine {
class GameObject;
}

namespace game {

// A child of a popup that pops in during the open animation, after its delay.
struct TweeningPopupObject {
  float delay = 0.25f;
  float duration = 0.26f;
  engine::GameObject* obj = nullptr;
};

}  // namespace game
