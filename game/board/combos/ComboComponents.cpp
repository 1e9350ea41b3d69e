/*
 * Binds text names to the combination effect classes, to the Powerup values and to the few members
 * that templates may set. It is one flat run of registrations that keeps no state of its own. The
 * effects are declared with Chip as their base, while ComboBeam is a plain component without one.
 */
#include "game/board/combos/ComboComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/board/combos/ComboBeam.h"
#include "game/board/combos/HVBombMixEffect.h"
#include "game/board/combos/RainbowBombMixEffect.h"
#include "game/board/combos/RainbowChipMixEffect.h"
#include "game/board/combos/RainbowRainbowMixEffect.h"
#include "game/board/combos/SimpleHBombMixEffect.h"
#include "game/board/combos/SimpleSimpleMixEffect.h"
#include "game/board/combos/SimpleVBombMixEffect.h"
#include "game/board/combos/LargeCandyMixEffect.h"
#include "game/board/combos/SmallCandyHVBombMixEffect.h"
#include "game/board/combos/SmallCandyMixEffect.h"
#include "game/board/combos/SmallCandyRainbowBombMixEffect.h"
#include "game/board/combos/SmallCandySimpleBombMixEffect.h"

namespace game {

void registerComboComponents() {
  using engine::ComponentRegistry;
  // The string is the name a template has to use, so changing it cuts off the templates that still
  // carry the old one. It is kept equal to what the class returns from typeName().
  ComponentRegistry::type<SimpleSimpleMixEffect>("SimpleSimpleMixEffect").base<Chip>();
  ComponentRegistry::type<HVBombMixEffect>("HVBombMixEffect").base<Chip>();
  ComponentRegistry::type<SimpleHBombMixEffect>("SimpleHBombMixEffect").base<Chip>();
  ComponentRegistry::type<SimpleVBombMixEffect>("SimpleVBombMixEffect").base<Chip>();
  ComponentRegistry::type<RainbowChipMixEffect>("RainbowChipMixEffect").base<Chip>();
  // Pairs each name with its enum value. RainbowBombMixEffect::targetBomb, registered next, is of
  // this type; a Powerup value left out of the list has no name here for a template to use.
  ComponentRegistry::enumeration<Powerup>({{"None", Powerup::None},
                                           {"SimpleBomb", Powerup::SimpleBomb},
                                           {"CrossBomb", Powerup::CrossBomb},
                                           {"RainbowBomb", Powerup::RainbowBomb},
                                           {"ColorHBomb", Powerup::ColorHBomb},
                                           {"ColorVBomb", Powerup::ColorVBomb},
                                           {"ColorDiagonalRBomb", Powerup::ColorDiagonalRBomb},
                                           {"ColorDiagonalLBomb", Powerup::ColorDiagonalLBomb},
                                           {"ColorRandomLineBomb", Powerup::ColorRandomLineBomb},
                                           {"Plus5Move", Powerup::Plus5Move},
                                           {"CandyChip", Powerup::CandyChip},
                                           {"BringDownObject", Powerup::BringDownObject},
                                           {"Chameleon", Powerup::Chameleon},
                                           {"OreoCracker", Powerup::OreoCracker}});
  // targetBomb decides which special the plain candies are turned into and which specials already
  // on the board go off with them.
  ComponentRegistry::type<RainbowBombMixEffect>("RainbowBombMixEffect")
      .base<Chip>()
      .field("targetBomb", &RainbowBombMixEffect::targetBomb);
  ComponentRegistry::type<RainbowRainbowMixEffect>("RainbowRainbowMixEffect").base<Chip>();
  ComponentRegistry::type<SmallCandyMixEffect>("SmallCandyMixEffect").base<Chip>();
  ComponentRegistry::type<SmallCandyHVBombMixEffect>("SmallCandyHVBombMixEffect").base<Chip>();
  ComponentRegistry::type<SmallCandySimpleBombMixEffect>("SmallCandySimpleBombMixEffect").base<Chip>();
  ComponentRegistry::type<SmallCandyRainbowBombMixEffect>("SmallCandyRainbowBombMixEffect")
      .base<Chip>()
      .field("TemplateRollingEffect", &SmallCandyRainbowBombMixEffect::TemplateRollingEffect);
  // No field is offered here: the effect's onSpawned sets size back to 3 and clears its roll state
  // at every spawn.
  ComponentRegistry::type<LargeCandyMixEffect>("LargeCandyMixEffect").base<Chip>();
  // The type name differs from the template name in ComboBeam::kTemplate. width is not reset in
  // onSpawned, so a value set by the template holds through reuse, and lateUpdate scales it for
  // the flare and fade.
  ComponentRegistry::type<ComboBeam>("ComboBeam").field("width", &ComboBeam::width);
}

}  // namespace game
