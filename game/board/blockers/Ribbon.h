#pragma once
#include <map>
#include <string>

#include "engine/audio/SoundHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/board/SpawnStringEffectType.h"
#include "game/foundation/Side.h"

namespace engine {
class GameObject;
}

namespace game {

// One link of a ribbon chain lying over a cell, with an optional knot of 1-3 levels. Hits take knot
// levels; when the chain's last knot is gone the whole chain is cut away link by link, a roller
// running along it. The picture name tells the piece: "H", "V", the corners "BL", "TL", "TR", "BR"
// (named by their two open sides) and the end pieces "S" + the side of their cap.
class Ribbon : public BlockInterface {
 public:
  static constexpr int kMaxKnot = 3;
  static constexpr float kEdge = 34;
  static constexpr float kEffectDepth = -10;
  static constexpr float kStartTime = 1.167f;
  static constexpr float kKnotLastTime = 1;
  static constexpr float kKnotTime = 0.75f;
  static constexpr float kEndTime = 0.5f;
  static constexpr float kStepTime = 0.233f;
  static constexpr float kRollingEndTime = 0.5f;

  bool CanRemoveRibbon = false;
  bool checkRemove = false;
  std::string curRibbonName;
  std::map<int, engine::Ref<engine::GameObject>> dicKnot;
  int knotLevel = 0;
  engine::SoundHandle loopSound;
  engine::Ref<Ribbon> nextRibbon;
  engine::Ref<Ribbon> prevRibbon;
  Side startDir = Side::Null;

  const char* typeName() const override { return "Ribbon"; }
  bool EnableBoosterHammer() const override { return knotLevel > 0; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return knotLevel > 0; }
  void Initialize() override {}
  void Initialize(const std::string& ribbonName);
  void CreateKnot(int level, const std::string& ribbonName);
  Ribbon* GetOtherRibbon(const Ribbon* startRibbon) const;
  // The side of this ribbon as seen from `target`.
  Side GetDirectionStartEffect(const Slot* target) const;
  void BlockCrush(int fromCrushId, int subId) override;
  void RemoveNextRibbon();
  void RemoveCurrentRibbon();

  // An end piece of its chain ("S" + the side of its cap).
  bool IsEndPiece() const { return curRibbonName.find('S') != std::string::npos; }
  // The sprite that shows a piece.
  static std::string PictureOf(const std::string& ribbonName);

 private:
  engine::Routine RemoveKnotEffect();
  engine::Routine RemoveRibbonEffect();
  engine::GameObject* PlaceEffect(SpawnStringEffectType type, float life);
  void ShowPicture(bool show);
  void RotateKnot(engine::GameObject* go) const;
  void RotateRibbonEffect(engine::GameObject* go) const;
  void RotateRoller(engine::GameObject* go) const;
  void DoMoveRoller(engine::GameObject* roller, float time);
};

}  // namespace game
