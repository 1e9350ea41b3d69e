#pragma once

namespace game {

// The calendar events with a pack of their own.
enum class PeriodEvent { None = 0, Christmas = 1 };

}  // namespace game
