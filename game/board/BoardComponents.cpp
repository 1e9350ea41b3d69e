/*
 * Ties text names to the board's component classes, and to those of their fields, enum values and
 * methods that can be reached by name, in the engine's ComponentRegistry. One function does it all
 * in a single run: chips and their enums first, then the assistants, effects and idle-animation
 * pieces. Combos and blockers are handed to registration functions of their own. The strings are
 * separate from the C++ identifiers, so renaming a member leaves its registered name as it was,
 * and data that uses a name must match the string.
 */
#include "game/board/BoardComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/AnimationBoardLine.h"
#include "game/board/AnimationBringdownEntry.h"
#include "game/board/AnimationBringdownExit.h"
#include "game/board/AnimationBrisellaExit.h"
#include "game/board/AnimationGingermanUnderTile.h"
#include "game/board/AnimationMilk.h"
#include "game/board/AnimationRailPortal.h"
#include "game/board/BringDownChip.h"
#include "game/board/CandyChip.h"
#include "game/board/ChipAnimationEvent.h"
#include "game/board/ColorHBomb.h"
#include "game/board/ColorVBomb.h"
#include "game/board/ContentAssistant.h"
#include "game/board/ControlAssistant.h"
#include "game/board/Lightning.h"
#include "game/board/OreoCracker.h"
#include "game/board/RainbowBomb.h"
#include "game/board/SimpleBomb.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/Wall.h"
#include "game/board/blockers/BlockerComponents.h"
#include "game/board/combos/ComboComponents.h"
#include "game/level/ScoreEffect.h"

namespace game {

void registerBoardComponents() {
  using engine::ComponentRegistry;
  // The board's flying effects and texts are drawn by a camera of their own; their templates name its layer.
  engine::Layers::define(9, "GameEffect");
  // Each string spells its enumerator exactly, ChamelonChip included, so data must use that same
  // spelling. A new ChipType value needs a line here before it can be given by name.
  ComponentRegistry::enumeration<ChipType>({{"None", ChipType::None},
                                            {"SimpleChip", ChipType::SimpleChip},
                                            {"BringDown", ChipType::BringDown},
                                            {"SimpleBomb", ChipType::SimpleBomb},
                                            {"RainbowBomb", ChipType::RainbowBomb},
                                            {"CrossBomb", ChipType::CrossBomb},
                                            {"HBomb", ChipType::HBomb},
                                            {"VBomb", ChipType::VBomb},
                                            {"DiagonalRBomb", ChipType::DiagonalRBomb},
                                            {"DiagonalLBomb", ChipType::DiagonalLBomb},
                                            {"MouseChip", ChipType::MouseChip},
                                            {"CandyChip", ChipType::CandyChip},
                                            {"ChamelonChip", ChipType::ChamelonChip},
                                            {"OreoCracker", ChipType::OreoCracker},
                                            {"NumberChocolate", ChipType::NumberChocolate},
                                            {"Empty", ChipType::Empty}});
  // Only these three flags are exposed. The x, y and block that BlockInterface relies on are not
  // set by name through this entry.
  ComponentRegistry::type<Slot>("Slot")
      .field("gravity", &Slot::gravity)
      .field("canBeCrush", &Slot::canBeCrush)
      .field("canBeControl", &Slot::canBeControl);
  // Registered by name alone, with no fields to set.
  ComponentRegistry::type<SlotForChip>("SlotForChip");
  ComponentRegistry::type<SlotGravity>("SlotGravity");
  // Besides its fields, Chip exposes EndOfClickAnimation as a method, so it can be called by its
  // name as well as from code.
  ComponentRegistry::type<Chip>("Chip")
      .field("chipType", &Chip::chipType)
      .field("id", &Chip::id)
      .field("powerId", &Chip::powerId)
      .field("destroyable", &Chip::destroyable)
      .method("EndOfClickAnimation", &Chip::EndOfClickAnimation);
  // Naming Chip as the base lets this entry list only what SimpleChip adds; chipType, id, powerId
  // and destroyable are described once, under Chip.
  ComponentRegistry::type<SimpleChip>("SimpleChip")
      .base<Chip>()
      .field("increaseMoveCount", &SimpleChip::increaseMoveCount);
  // The enum is nested in BringDownChip and gives the spriteType field below its text values: Hat,
  // Bag and Shoes.
  ComponentRegistry::enumeration<BringDownChip::BringDownSpriteType>({{"Hat", BringDownChip::BringDownSpriteType::Hat},
                                                                     {"Bag", BringDownChip::BringDownSpriteType::Bag},
                                                                     {"Shoes", BringDownChip::BringDownSpriteType::Shoes}});
  ComponentRegistry::type<BringDownChip>("BringDownChip")
      .base<Chip>()
      .field("spriteType", &BringDownChip::spriteType);
  // From here to CandyChip the chips add no named fields of their own and are tied only to their
  // Chip base.
  ComponentRegistry::type<OreoCracker>("OreoCracker").base<Chip>();
  ComponentRegistry::type<SimpleBomb>("SimpleBomb").base<Chip>();
  ComponentRegistry::type<ColorHBomb>("ColorHBomb").base<Chip>();
  ComponentRegistry::type<ColorVBomb>("ColorVBomb").base<Chip>();
  ComponentRegistry::type<RainbowBomb>("RainbowBomb").base<Chip>();
  ComponentRegistry::type<CandyChip>("CandyChip").base<Chip>();
  // Combo types are added by their own function, so a new combo belongs there rather than in this
  // list.
  registerComboComponents();
  // Uses a setter instead of a member pointer: the registry deals in a plain Camera pointer, and
  // the assignment turns it into whatever controlCamera holds.
  ComponentRegistry::type<ControlAssistant>("ControlAssistant")
      .field<engine::Camera*>("controlCamera", [](ControlAssistant& c, engine::Camera* cam) { c.controlCamera = cam; });
  ComponentRegistry::type<AnimationAssistant>("AnimationAssistant")
      .field("forceSwap", &AnimationAssistant::forceSwap)
      .field("swapDuration", &AnimationAssistant::swapDuration);
  // Exposes a method and no fields, so the component offers a call by name but nothing to
  // configure.
  ComponentRegistry::type<ChipAnimationEvent>("ChipAnimationEvent")
      .method("PlayAnimation", &ChipAnimationEvent::PlayAnimation);
  // A record rather than a type, because ContentAssistantItem is a plain value with an item and a
  // category, not a component placed on an object.
  ComponentRegistry::record<ContentAssistant::ContentAssistantItem>("ContentAssistantItem")
      .field("item", &ContentAssistant::ContentAssistantItem::item)
      .field("category", &ContentAssistant::ContentAssistantItem::category);
  ComponentRegistry::type<ContentAssistant>("ContentAssistant").field("cItems", &ContentAssistant::cItems);
  ComponentRegistry::type<Wall>("Wall").field("h", &Wall::h).field("x", &Wall::x).field("y", &Wall::y);
  ComponentRegistry::type<Lightning>("Lightning")
      .field("bend", &Lightning::bend)
      .field("frequency", &Lightning::frequency)
      .field("sortingLayer", &Lightning::sortingLayer)
      .field("sortingOrder", &Lightning::sortingOrder);
  ComponentRegistry::type<ScoreEffect>("ScoreEffect")
      .field("TweenPosYValue", &ScoreEffect::TweenPosYValue)
      .field("digitOverlap", &ScoreEffect::digitOverlap);
  // The idle pieces do not list aniType, because each class sets its own in awake and a value
  // given by name would be overwritten there.
  ComponentRegistry::type<AnimationBoardLine>("AnimationBoardLine");
  ComponentRegistry::type<AnimationBringdownEntry>("AnimationBringdownEntry");
  ComponentRegistry::type<AnimationBringdownExit>("AnimationBringdownExit");
  ComponentRegistry::type<AnimationBrisellaExit>("AnimationBrisellaExit");
  ComponentRegistry::type<AnimationGingermanUnderTile>("AnimationGingermanUnderTile");
  // The milk reference is the one field among these pieces. Left unset, AnimationMilk::start skips
  // the extra freeze and only the base start applies.
  ComponentRegistry::type<AnimationMilk>("AnimationMilk").field("milk", &AnimationMilk::milk);
  ComponentRegistry::type<AnimationRailPortal>("AnimationRailPortal");
  // Blocker types are likewise registered by a function of their own, which is the place to add a
  // new one.
  registerBlockerComponents();
}

}  // namespace game
