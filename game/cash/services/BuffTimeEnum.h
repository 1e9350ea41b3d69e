#pragma once

namespace game {

// The kinds of timed buffs; kinds below 100 also run down while the application is away.
enum class BuffTimeEnum {
  SuppleSign = 1,
  AdCooldDownSeconds = 2,
  FlyPackRest = 3,
  BuadAdCooldown = 23,
  GDTAdCooldown = 24,
  RedPackRain = 25,
};

}  // namespace game
