#pragma once

namespace game {

// The in-level display's layouts.
enum class OrientationType { Portrait = 0, Landscape = 1 };

}  // namespace game
