/*
 * Describes the blocker classes to the ComponentRegistry, so that templates can name a type and
 * set its fields. Every entry pairs a type name with the class, and where needed with a base and
 * the settable members. State that a blocker works out at run time is left out of the entries.
 */
#include "game/board/blockers/BlockerComponents.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/board/NumberChocolateChip.h"
#include "game/board/RockCandy.h"
#include "game/board/blockers/CandyFactory.h"
#include "game/board/blockers/ChocolateJail.h"
#include "game/board/blockers/ConnectionObj.h"
#include "game/board/blockers/Crow.h"
#include "game/board/blockers/Crunky.h"
#include "game/board/blockers/Dig.h"
#include "game/board/blockers/DigBlank.h"
#include "game/board/blockers/GreenSlimeChild.h"
#include "game/board/blockers/GreenSlimeParent.h"
#include "game/board/blockers/MagicalCrow.h"
#include "game/board/blockers/MilkCarton.h"
#include "game/board/blockers/NumberChocolateBlock.h"
#include "game/board/blockers/PastryBag.h"
#include "game/board/blockers/Pocket.h"
#include "game/board/blockers/RescueFriend.h"
#include "game/board/blockers/Ribbon.h"
#include "game/board/blockers/SpriteDrink.h"
#include "game/board/blockers/Yarn.h"

namespace game {

void registerBlockerComponents() {
  using engine::ComponentRegistry;
  using engine::SpriteRenderer;
  // CrushPoolObjectTemplate is declared once here, on the base that most entries below name,
  // instead of being repeated for every blocker.
  ComponentRegistry::type<BlockInterface>("BlockInterface")
      .field("CrushPoolObjectTemplate", &BlockInterface::CrushPoolObjectTemplate);
  // The quoted names are what templates refer to. Renaming the C++ member leaves the string as it
  // is, and changing the string cuts off templates that still use the old one.
  ComponentRegistry::type<Crunky>("Crunky").base<BlockInterface>().field("level", &Crunky::level);
  ComponentRegistry::type<ChocolateJail>("ChocolateJail").base<BlockInterface>();
  ComponentRegistry::type<Dig>("Dig").base<BlockInterface>().field("level", &Dig::level);
  // The renderer is set through a lambda that receives a raw pointer and assigns it to the member,
  // while levelSprites is bound directly by member pointer.
  ComponentRegistry::type<SpriteDrink>("SpriteDrink")
      .base<BlockInterface>()
      .field<SpriteRenderer*>("spriteRenderer", [](SpriteDrink& d, SpriteRenderer* r) { d.spriteRenderer = r; })
      .field("levelSprites", &SpriteDrink::levelSprites);
  // Types without settable fields of their own still need an entry to be known by name.
  ComponentRegistry::type<MilkCarton>("MilkCarton").base<BlockInterface>();
  ComponentRegistry::type<NumberChocolateBlock>("NumberChocolateBlock")
      .base<BlockInterface>()
      .field<SpriteRenderer*>("spriteRenderer",
                              [](NumberChocolateBlock& b, SpriteRenderer* r) { b.spriteRenderer = r; })
      .field("deactiveBlockSprites", &NumberChocolateBlock::deactiveBlockSprites);
  // A chip rather than a blocker: its base is Chip, which is not declared in this function.
  ComponentRegistry::type<NumberChocolateChip>("NumberChocolateChip")
      .base<Chip>()
      .field<SpriteRenderer*>("spriteRenderer", [](NumberChocolateChip& c, SpriteRenderer* r) { c.spriteRenderer = r; })
      .field("activeBlockSprites", &NumberChocolateChip::activeBlockSprites);
  ComponentRegistry::type<GreenSlimeParent>("GreenSlimeParent")
      .base<BlockInterface>()
      .field("IdleAnimationName", &GreenSlimeParent::IdleAnimationName);
  ComponentRegistry::type<GreenSlimeChild>("GreenSlimeChild").base<BlockInterface>();
  ComponentRegistry::type<PastryBag>("PastryBag").base<BlockInterface>();
  ComponentRegistry::type<Yarn>("Yarn").base<BlockInterface>();
  // needCreateCandyCount is not offered as a field because CandyFactory::Initialize overwrites it
  // with CreateCount: a template with CreateCount 4 starts with four hits to go.
  ComponentRegistry::type<CandyFactory>("CandyFactory")
      .base<BlockInterface>()
      .field("CreateCount", &CandyFactory::CreateCount)
      .field("SpewCandyCount", &CandyFactory::SpewCandyCount)
      .field("SpewCandyID", &CandyFactory::SpewCandyID);
  ComponentRegistry::type<RescueFriend>("RescueFriend").base<BlockInterface>();
  ComponentRegistry::type<ConnectionObj>("ConnectionObj").base<BlockInterface>();
  ComponentRegistry::type<Pocket>("Pocket").base<BlockInterface>();
  ComponentRegistry::type<Crow>("Crow").base<BlockInterface>().field<engine::GameObject*>(
      "ObjHide", [](Crow& c, engine::GameObject* go) { c.ObjHide = go; });
  // Names Crow as its base, not BlockInterface, so ObjHide is declared for Crow alone.
  ComponentRegistry::type<MagicalCrow>("MagicalCrow").base<Crow>();
  ComponentRegistry::type<Ribbon>("Ribbon").base<BlockInterface>();
  ComponentRegistry::type<DigBlank>("DigBlank").base<BlockInterface>();
  // Declared without a base, unlike the entries above that build on BlockInterface or Chip.
  ComponentRegistry::type<RockCandy>("RockCandy")
      .field("effSpeed", &RockCandy::effSpeed)
      .field<SpriteRenderer*>("effSr", [](RockCandy& r, SpriteRenderer* s) { r.effSr = s; })
      .field("sprites", &RockCandy::sprites)
      .field<SpriteRenderer*>("mainRenderer", [](RockCandy& r, SpriteRenderer* s) { r.mainRenderer = s; });
}

}  // namespace game
