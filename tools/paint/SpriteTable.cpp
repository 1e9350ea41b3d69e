/*
 * Collects sprite definitions under unique names, checking a row completely before storing it, so
 * a refused row leaves the table unchanged. Groups may look up earlier rows while adding their
 * own, which makes the order in standard() matter: the blocker group needs its candy pictures
 * present.
 */
#include "tools/paint/SpriteTable.h"

#include <stdexcept>

#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

SpriteTable SpriteTable::standard() {
  SpriteTable t;
  addBoardSprites(t);
  addCandySprites(t);
  addUiSprites(t);
  addIconSprites(t);
  addDigitSprites(t);
  addBoardPieceSprites(t);
  addKitSprites(t);
  addHudSprites(t);
  addEffectSprites(t);
  addLobbySprites(t);
  addBlockerSprites(t);
  addComboSprites(t);
  addRollingSprites(t);
  addDigSprites(t);
  addResultSprites(t);
  addTutorialSprites(t);
  return t;
}

void SpriteTable::add(SpriteDef def) {
  auto refuse = [&](const std::string& why) { throw std::invalid_argument("sprite \"" + def.name + "\": " + why); };
  if (!validName(def.name)) {
    refuse("name must be lower_snake (a-z, 0-9, _), starting with a letter");
  }
  if (find(def.name)) {
    refuse("name is already in the table");
  }
  if (def.width <= 0 || def.height <= 0) {
    refuse("size must be positive");
  }
  for (double p : def.pivot) {
    if (p < 0 || p > 1) {
      refuse("pivot must lie in 0..1");
    }
  }
  for (double b : def.border) {
    if (b < 0) {
      refuse("borders must not be negative");
    }
  }
  // The sums must stay below the size: 10 + 10 on a width of 20 is refused.
  if (def.border[0] + def.border[2] >= def.width || def.border[1] + def.border[3] >= def.height) {
    refuse("borders must leave a middle to stretch");
  }
  if (!def.draw) {
    refuse("no draw function");
  }
  sprites_.push_back(std::move(def));
}

// Returns null for an unknown name. The pointer holds only until the next add, which may move the
// rows.
const SpriteDef* SpriteTable::find(std::string_view name) const {
  for (const auto& s : sprites_) {
    if (s.name == name) {
      return &s;
    }
  }
  return nullptr;
}

bool SpriteTable::validName(std::string_view name) {
  // The empty test must come first, since front() needs a character.
  if (name.empty() || name.front() < 'a' || name.front() > 'z' || name.back() == '_') {
    return false;
  }
  char prev = 0;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok || (c == '_' && prev == '_')) {
      return false;
    }
    prev = c;
  }
  return true;
}

}  // namespace paint
