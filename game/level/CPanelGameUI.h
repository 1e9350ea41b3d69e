#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/board/SpawnStringEffectType.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/CPanel.h"
#include "game/gamedata/CollectBlockType.h"
#include "game/gamedata/MapData.h"
#include "game/level/Booster.h"

namespace engine {
class CanvasScaler;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

namespace Vizi2019::Tambrik {
class Gradient;
}
class InGameUIBoosterUsingGuide;
class InGameUIOrientationPortrait;

// The in-level display: level, moves, the counting-up score with its star gauges, the goal
// counters, the booster row, the option button and the board mask. The level controller pushes
// score, moves, goals and the end of each move into it; the board asks it where to stand and where
// the goal icons are; bought moves and boosters fly in and are credited when they land.
class CPanelGameUI : public CPanel {
 public:
  enum class GameCameraMaskingType { Brisella = 0, Digging = 1 };

  const char* typeName() const override { return "CPanelGameUI"; }

  static constexpr float MaskBoardOffsetValue = 312;

  // The display of the loaded game scene; found among the loaded objects when unset.
  static CPanelGameUI* Instance();

  engine::CanvasScaler* BGCanvasScaler = nullptr;
  engine::CanvasScaler* BGMaskCanvasScaler = nullptr;
  engine::Image* ImageBGMask = nullptr;
  engine::Image* ImageGameBG = nullptr;
  engine::Image* ImageGameMaskBG = nullptr;
  bool IsOrientationPortrait = true;
  bool isPlayingBoosterItem = false;
  float lerpScoreTimeDuration = 0;
  engine::GameObject* ObjBGMask = nullptr;
  engine::GameObject* ObjOptionButton = nullptr;
  engine::Tween optionButtonTweener;
  engine::Color orangeColor = engine::Color::rgba8(255, 164, 0, 255);
  engine::Color redColor = engine::Color::rgba8(255, 0, 0, 255);
  engine::Color yellowColor = engine::Color::rgba8(255, 255, 36, 255);
  std::array<float, 3> starPoint{};
  int targetScore = 0;
  int oldScore = 0;
  int stepScore = 0;
  Vizi2019::Tambrik::Gradient* portraitMoveCountGradient = nullptr;
  engine::GameObject* TestVersionWatermark = nullptr;
  InGameUIOrientationPortrait* varPortrait = nullptr;
  engine::Text* textMove = nullptr;
  engine::Text* textMission = nullptr;

  int currentMoveCount() const { return _currentMoveCount; }
  void currentMoveCount(int value);
  int currentScore() const { return _currentScore; }
  void currentScore(int value);

  // A level starts or restarts.
  void Reset(int startScore, int moveCount, const std::array<int, 3>& starScores,
             const std::array<MapDataCollectBlock, MapData::MaxCollect>& collectBlocks, int gid);
  void SetTargetScore(int score);
  void SetMoveCount(int moves);
  // A move has been played out: may open the cash layer's surprise view.
  void StepEnd();
  void UpdateCollect(CollectBlockType type, int count);
  // Where flying goal pieces go: in the display camera's world, and carried into the effect camera's.
  engine::Vec3 GetCollectObjectPosition(CollectBlockType type) const;
  engine::Vec3 GetCollectObjectGameCameraPosition(CollectBlockType type) const;
  // Where the board's slot group stands: the middle of the board window, in the main camera's world.
  engine::Vec3 GetBoardPosition() const;
  void ShowUITween();
  void HideUITween();
  void UpdateTextBoosterCount();
  // The overlay shown while a booster is selected (found among the display's children once).
  InGameUIBoosterUsingGuide* BoosterGuide();

  std::shared_ptr<engine::Sprite> InitGameCameraMasking(GameCameraMaskingType type);
  void EnableGameCameraMasking(GameCameraMaskingType type);
  void DisableGameCameraMasking();

  // Bought items fly from the screen's middle (or, on digging levels, from startPosition) to their
  // counter and are credited when they land.
  void ThrowPurchasedItemEffect(SpawnStringEffectType kind, int count);
  void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType kind, int count, engine::Vec3 startPosition);
  void ThrowPurchasedBoosterItemEffect(SpawnStringEffectType kind, Booster::BoosterType type, int count,
                                       AppEventManager::ItemEarnedBy rewardSource);

  // The sprite resource of a goal's icon, and the icon itself (null when there is none).
  static std::string GetCollectIconNormalBlockName(const std::string& blockTypeName);
  static std::shared_ptr<engine::Sprite> LoadCollectIcon(const std::string& blockTypeName);

  // A point of the display camera's world carried into the effect camera's world.
  engine::Vec3 GetGameCameraPosition(engine::Vec3 displayWorld) const;

  // The display turned to an orientation: its layout built and shown, the board placed again, the
  // goal counters' sparkles given back. Nothing in the game turns it yet.
  engine::Routine waitChangedOrientation(bool portrait);
  // The background's width-or-height match for the screen's shape.
  void SetBGCanvasScalar();

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Routine BuyEffect(SpawnStringEffectType kind, engine::Ref<engine::GameObject> target, int count,
                            AppEventManager::ItemEarnedBy rewardSource, std::optional<engine::Vec3> startPosition);
  // foundOnBoard: the items came from a cell of the board (only the digging fly-in starts there).
  void ApplyPurchase(SpawnStringEffectType kind, int count, AppEventManager::ItemEarnedBy rewardSource,
                     bool foundOnBoard);
  void ShowPurchaseLanding(engine::GameObject* target, int count);
  engine::Routine delayedSetBoardPositionAndBGScalar();

  engine::Ref<InGameUIBoosterUsingGuide> _boosterGuide;
  int _currentMoveCount = 0;
  int _currentScore = 0;
};

}  // namespace game
