#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/audio/SoundHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BoardPosition.h"
#include "game/gamedata/CollectBlockType.h"
#include "game/level/GameFailResultReason.h"
#include "game/level/VSTurn.h"

namespace engine {
class Camera;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The level controller of the game scene: the busy counters and the predicates the board asks
// before it animates, matches or lets candies fall, the event and movement ids, moves, score and
// goal counters. The board raises and lowers the counters (through BusyHold); a level start (Reset)
// clears them.
class GameMain : public engine::Component {
 public:
  // One line match through a cell, as the chip holder's analysis finds it.
  struct Solution {
    int aiBackStoneCount = 0;
    int aiBackStoneIncludeRescueGingerManCount = 0;
    int aiBackStoneNullCount = 0;
    int boxCombinationCount = 0;
    std::array<bool, 4> boxCombinationPos{};
    int color = 0;
    int count = 0;
    bool h = false;
    int itemBlock33Count = 0;
    int itemBlock41Count = 0;
    int itemBlock51Count = 0;
    int negH = 0;
    int negV = 0;
    int posH = 0;
    int posV = 0;
    int potential = 0;
    bool v = false;
    int x = 0;
    int y = 0;

    bool IsCreateItemBlock() const {
      return boxCombinationCount > 0 || itemBlock33Count > 0 || itemBlock41Count > 0 || itemBlock51Count > 0;
    }
  };

  // One possible swap: the first cell, its right or upper neighbour, and what the swap is worth.
  // Without a solution it is a swap of two pieces that combine.
  struct Move {
    int fromX = 0;
    int fromY = 0;
    int potencial = 0;
    std::optional<Solution> solution;
    int toX = 0;
    int toY = 0;
  };

  // One cell move of a moving slot group.
  struct FromToCoordinate {
    int FromX = 0;
    int FromY = 0;
    int ToX = 0;
    int ToY = 0;
  };

  static constexpr int kCollectKinds = static_cast<int>(CollectBlockType::Max);
  static constexpr int kBoosterKinds = 5;

  static inline engine::Ref<GameMain> main;
  static constexpr float BounceTweenTime = 0.3f;
  static constexpr float BlockDropDelayTime = 0.15f;
  static inline bool rewardMove3ByADStart = false;
  static inline bool onFirstAction = false;
  static constexpr float throwFlyingTime = 0.5f;
  static constexpr float CrowMovingTime = 0.583f;
  static constexpr float waitingTimeMovingBoardByOne = 0.4f;
  // A board busy this long (game time) is reported once, with the counters that hold it.
  static constexpr float kBusyWatchdogSeconds = 30;
  static inline int DefaultSortingLayerID = 0;
  static inline int GameEffectSortingLayerID = 0;

  std::vector<Solution> solutions;
  engine::Ref<engine::Camera> UIGameCamera;      // the display's camera
  engine::Ref<engine::Camera> GameEffectCamera;  // the camera effects fly in
  engine::Ref<engine::Image> UIGameBG;           // the level background
  std::shared_ptr<engine::Sprite> SpriteFilledMilk;  // a milk-filled cell (road levels)
  bool doingStartCameraTween = false;
  int animate = 0;
  int matching = 0;
  int rolling = 0;
  int gravity = 0;
  int lastMovementId = 0;
  int swapEvent = 0;
  float timeLeft = 0;
  int eventCount = 0;
  bool IsMovingNextMap = false;
  bool isPlaying = false;
  bool isBonusTime = false;
  bool isGameResult = false;
  bool isLockDrop = false;
  bool reachedTheTarget = false;
  bool firstChipGeneration = false;
  bool isTurnResultEnd = true;
  // Set by any generator that dropped a piece this frame; cleared at the start of every frame.
  bool isJustGenerateChip = false;
  int fillingMilkEffectCount = 0;
  int throwingMoveEffectCount = 0;
  bool isFirstBoardSetting = false;
  int targetBringDownCount = 0;
  int createdBringDownCount = 0;
  int targetBringDownRemainCount = 0;
  bool isCollectMode = false;
  bool waitContinue = false;
  std::array<int, kCollectKinds> countOfEachTargetCount{};
  std::array<int, kCollectKinds> countOfEachTargetCountPreValue{};
  bool IsUseBooster = false;
  std::array<int, kBoosterKinds> UsedBoosterCountForSync{};
  std::array<int, kBoosterKinds> UsedBoosterCount{};
  int remainMoveCount = 0;
  GameFailResultReason failReason = GameFailResultReason::None;
  int ObsPauseTurnCount = 0;
  std::string TemplateTutorialOutlineEffect = "Board/TutorialOutlineEffect";
  std::string TemplateTutorialGuideCursor = "Board/TutorialGuideCursor";
  int shuffleOccurredCount = 0;
  int targetOreoMilkHeight = 0;
  int curOreoMilkHeight = -1;
  bool canMakeOreoCracker = false;
  bool IsGettingItem = false;
  int CreatedTokenCount = 0;
  bool outOfGame = false;
  int score = 0;
  int StarPoint = 0;
  bool PauseControl = false;
  VSTurn currentTurn = VSTurn::Player;
  bool dirtyChangeTurn = false;
  int moveCount = 0;
  bool isRecvLevelFailBonus = false;
  float TestValueRadius = 0;
  float TestValueForce = 0;
  bool isStarting = false;
  float movingSlotTime = 1;
  engine::Ease movingSlotEase = engine::Ease::Linear;
  int throwingCollectItemCount = 0;
  int throwingIntervalCount = 0;
  float throwingIntervalTime = 0.2f;
  int magicalCrowHitCount = 0;
  float MoveRailAnimationDuration = 0.4f;
  float waitingTimeOfMoveBoard = 0.2f;
  std::map<BoardPosition, BoardPosition> moveGeneratorPosition;
  float RoationBoardAnimationDuration = 0.5f;
  bool canBombCandyFactory = false;
  bool completeBombCandyFactory = true;
  bool canMakeChocolateJail = false;
  int chameleonColorChanged = 0;
  engine::Vec3 CPUCursorOffset{25, -25, 0};
  int shuffleOrder = 0;
  // Cells visited by the milk-road search, index x * MaxHeight + y.
  std::array<bool, 81> isChecked{};
  bool isConnectedBrisella = false;
  bool isConnectedOnlyBrisella = false;
  engine::SoundHandle endSound;
  int SpewingCandyFactoryCount = 0;
  std::array<int, 4> findBoxCombinationOffsetX = {-1, 1, 1, -1};
  std::array<int, 4> findBoxCombinationOffsetY = {1, -1, 1, -1};
  // The move the hint chose, kept until the board changes.
  std::optional<Move> bestMove;
  float showTextEffectBaseDelayTime = 0.9f;

  const char* typeName() const override { return "GameMain"; }

  int Score() const { return score; }
  void Score(int value);
  int MoveCount() const { return moveCount; }
  void MoveCount(int value);
  VSTurn CurrentTurn() const { return currentTurn; }
  int ComboCount() const { return comboCount_; }
  void ComboCount(int value) { comboCount_ = value; }

  // Level start: clears the counters of the level controller in `main` (none: nothing).
  static void Reset();
  static void ResetBoard();
  // Changes with every Reset; busy holds taken before it are not given back after it.
  uint64_t ResetEpoch() const { return resetEpoch_; }

  // The predicates of the board contract.
  bool CanIAnimate() const;
  bool CanIMatch() const;
  bool CanINextTurn() const;
  bool CanIShuffle() const;
  bool CanIGravity() const;
  bool CanIWait() const;
  bool IsCompletedThrowCollectItem() const { return throwingCollectItemCount == 0; }
  bool CanMoveBoard() const { return fillingMilkEffectCount == 0; }
  bool CanISpewCandyFactory() const { return SpewingCandyFactoryCount == 0; }

  void EventCounter() { ++eventCount; }
  int GetMovementID() { return ++lastMovementId; }
  void StartCombo() { comboCount_ = 0; }

  // A move begins (swap, candy roll, end of a booster turn).
  void TurnStart();
  // The player's move has been made; passToBossTurn is not used.
  void TurnEnd(bool passToBossTurn);
  void IncreaseMoveCount(int count) { MoveCount(moveCount + count); }

  // Goal counters.
  bool IsGameSuccess(bool isPreValueCheck);
  void PrevThrowCollectItem(CollectBlockType type);
  void DecreaseCollect(CollectBlockType type, bool countPrevValue);
  void DecreaseCollectCandy(engine::Vec3 startPos, int id);

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Routine waitPlayResult();
  void ClearCounters();
  void WatchBusyCounters(float dt);
  std::string BusyCountersText() const;

  int comboCount_ = 0;
  uint64_t resetEpoch_ = 0;
  int frameHook_ = 0;
  float busyFor_ = 0;
  bool busyReported_ = false;
};

}  // namespace game
