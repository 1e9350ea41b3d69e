#pragma once

namespace game {

// How a scene switch is covered: not at all, or by fading through a coloured panel (panel 0 of the overlay).
enum class SceneChangeEffect { None = -1, Color = 0 };

}  // namespace game
