#pragma once

namespace paint {

class SpriteTable;

// Each group adds its rows to the table; a new sprite is one more row in its group.
void addBoardSprites(SpriteTable& t);
void addCandySprites(SpriteTable& t);
void addUiSprites(SpriteTable& t);
void addIconSprites(SpriteTable& t);
void addDigitSprites(SpriteTable& t);
void addBoardPieceSprites(SpriteTable& t);
void addKitSprites(SpriteTable& t);
// Drawn from earlier groups' sprites, so added after them.
void addHudSprites(SpriteTable& t);
void addEffectSprites(SpriteTable& t);
void addLobbySprites(SpriteTable& t);
// Blockers draw candies on their labels and goal icons of themselves.
void addBlockerSprites(SpriteTable& t);
// The combinations of two specials (drawn from the candy colours).
void addComboSprites(SpriteTable& t);
// The rolling candies of the candy chips.
void addRollingSprites(SpriteTable& t);
void addDigSprites(SpriteTable& t);
void addResultSprites(SpriteTable& t);
void addTutorialSprites(SpriteTable& t);

}  // namespace paint
