#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "game/gamedata/CollectBlockType.h"
#include "game/gamedata/MapData.h"
#include "game/level/OrientationType.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Booster;
class InGameUICollectBlock;

// Base of the in-level display's layouts: owns the widgets (level, moves, score, star gauges, goal
// counters, booster row, option button) and their slide-in at the level's start.
class InGameUIOrientationVariable : public engine::Component {
 public:
  const char* typeName() const override { return "InGameUIOrientationVariable"; }

  bool IsInit = false;
  engine::Transform* boosterRoot = nullptr;
  std::vector<Booster*> boosterUI;
  bool enableCreateCollectEffect = true;
  std::map<CollectBlockType, InGameUICollectBlock*> dicCollectObjs;
  engine::GameObject* ObjCollectParent = nullptr;
  OrientationType orientationType = OrientationType::Portrait;
  std::string TemplateCollect;
  engine::Text* TextLevel = nullptr;
  engine::Text* TextMoveCount = nullptr;
  engine::Text* TextScore = nullptr;
  engine::Text* textStep = nullptr;
  float textTweenTime = 1.2f;
  float throwEffectTime = 1.5f;
  engine::GameObject* throwingTarget = nullptr;
  bool isShowUITween = false;
  engine::RectTransform* TweenValueBoosterButton = nullptr;
  float tweenValueBoosterButtonStartX = -320;
  engine::RectTransform* TweenValueOption = nullptr;
  float tweenValueOptionStartX = 0;
  std::array<engine::Slider*, 3> starGauges{};
  std::array<engine::GameObject*, 3> FullStarEffects{};

  virtual void InitUITween();
  virtual void ShowUITween();
  virtual void HideUITween();
  // A level starts: its level id, star thresholds and goal counters.
  virtual void Reset(const std::array<MapDataCollectBlock, MapData::MaxCollect>& collectBlocks,
                     const std::array<int, 3>& starScores, int gid);

  // A goal counter changed: its number, a pulse of its icon and at most one sparkle per 0.1 s.
  void UpdateCollect(CollectBlockType type, int count);
  // The gauges follow the shown score; a gauge that fills earns its star.
  void UpdateStarPoint(int score);
  void SetEnableCreateCollectEffect(bool on) { enableCreateCollectEffect = on; }
  // The goal counter of that kind, or null.
  InGameUICollectBlock* CollectObject(CollectBlockType type) const;

  // Slides of a laid-out block along one axis, in whole units.
  static engine::Tween SlideX(engine::RectTransform& rt, float to, float duration);
  static engine::Tween SlideY(engine::RectTransform& rt, float to, float duration);
  static void SetX(engine::RectTransform* rt, float x);
  static void SetY(engine::RectTransform* rt, float y);

 protected:
  // Builds the booster row.
  void start() override;

 private:
  void ResetStarGauges(const std::array<int, 3>& starScores);
  void RebuildCollectObjects(const std::array<MapDataCollectBlock, MapData::MaxCollect>& collectBlocks);
  bool AddCollectObject(CollectBlockType type, int count, const std::string& iconName);
  void SpawnCollectSparkle(InGameUICollectBlock& counter);
  void BuildBoosterRow();
};

}  // namespace game
