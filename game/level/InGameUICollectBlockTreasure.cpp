/*
 * Lays out a row of treasure icons and lights them as treasures are found. SetData orders the
 * icons by grade, and UpdateTargetCount relies on that order to work out which icon to light from
 * the number still left.
 */
#include "game/level/InGameUICollectBlockTreasure.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "game/level/UiPulse.h"

namespace game {

engine::Image* InGameUICollectBlockTreasure::Icon(size_t index) {
  return index < listImageTreasures.size() ? listImageTreasures[index] : nullptr;
}

void InGameUICollectBlockTreasure::SetData(int g1, int g2, int g3) {
  g1Count = g1;
  g2Count = g2;
  g3Count = g3;
  allCollectCount = g1 + g2 + g3;
  listImageTreasures.clear();
  if (!ObjBaseTreasure) return;
  engine::GameObject* parent = ObjBaseTreasure->parent();
  for (int i = 0; i < allCollectCount; ++i) {
    // The base object itself serves as the first icon; only the later ones are copies.
    engine::GameObject* icon = ObjBaseTreasure;
    if (i > 0) {
      icon = engine::Templates::instantiate(ObjBaseTreasure, parent);
      if (!icon) break;
      icon->setName(std::to_string(i));
      icon->transform().setLocalScale(engine::Vec3::one());
      icon->transform().setLocalPosition(engine::Vec3::zero());
    }
    listImageTreasures.push_back(icon->getComponent<engine::Image>());
  }
  // Grade 3 first, then grade 2, then grade 1, each not yet found.
  for (size_t i = 0; i < listImageTreasures.size(); ++i) {
    // With g3 = 1, g2 = 2 and g1 = 1, index 0 is grade 3, indexes 1 and 2 are grade 2 and index 3
    // is grade 1.
    const int grade = static_cast<int>(i) < g3 ? 3 : static_cast<int>(i) < g3 + g2 ? 2 : 1;
    if (engine::Image* image = Icon(i)) image->setSprite(SpriteTreasuresDisableByGrade[static_cast<size_t>(grade - 1)]);
  }
}

void InGameUICollectBlockTreasure::UpdateTargetCount(int remaining, int grade) {
  int index = 0;
  // Icons of a grade light from left to right. With g3 = 1 and g2 = 2, a grade 2 find with 1
  // remaining gives 1 + 2 - 1 - 1 = index 1, and the last one gives index 2.
  if (grade == 3) index = g3Count - remaining - 1;
  if (grade == 2) index = g3Count + g2Count - remaining - 1;
  if (grade == 1) index = g3Count + g2Count + g1Count - remaining - 1;
  if (index < 0) return;
  engine::Image* image = Icon(static_cast<size_t>(index));
  if (!image) return;
  if (grade >= 1 && grade <= 3) image->setSprite(SpriteTreasuresByGrade[static_cast<size_t>(grade - 1)]);
  UiPulse::Pulse(image->transform(), 0.2f, 0.2f);
}

}  // namespace game
