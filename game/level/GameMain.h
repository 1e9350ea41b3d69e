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
#include "game/board/SpawnStringEffectType.h"
#include "game/foundation/PopupType.h"
#include "game/gamedata/CollectBlockType.h"
#include "game/level/BusyHold.h"
#include "game/level/GameFailResultReason.h"
#include "game/level/VSTurn.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class Chip;
class MapBoardData;
class MapData;
class MapDataMovingSlot;
class MapDataRotationSlot;
class Slot;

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
  // Stores the score and hands it to the display's count-up.
  void Score(int value);
  int MoveCount() const { return moveCount; }
  // Stores max(0, value) and shows it.
  void MoveCount(int value);
  VSTurn CurrentTurn() const { return currentTurn; }
  int ComboCount() const { return comboCount_; }
  void ComboCount(int value) { comboCount_ = value; }

  // --- Level start and play loop ---
  // A level by its id (a new MapData made the current one), or a level model as it stands.
  void StartProto(int level);
  void StartProto(std::shared_ptr<MapData> mapData);
  // Starts the level's routines; sessionType is the level's goal, limitationType is not used.
  void StartSession(int sessionType, int limitationType);
  // Close action of the goal message.
  void OnMessageStartCompleted();
  // Play begins: the first jelly, the first pass of the board's own parts, the tutorial.
  void ProcessAfterOnMessageStartCompleted();
  void PlayGameBGM();
  // Counts one started game (the rewarded continue of the level is offered again).
  static void CompleteGameStart();
  void SkipTutorial();
  std::vector<Chip*> FindPowerups() const;
  int GetDailyBonusLevelRewardTreasureCount() const;
  // Level start: clears the counters of the level controller in `main` (none: nothing).
  static void Reset();
  static void ResetBoard();
  // Changes with every Reset; busy holds taken before it are not given back after it.
  uint64_t ResetEpoch() const { return resetEpoch_; }

  // --- Level result, continue, quit and retry ---
  // A level reaches one result: a win sets failReason to Clear and runs the festival, then the clear
  // popup; a loss sets its reason and offers the continue. A continue clears the result again.
  void ResultGameWin();
  void ResultGameLose(GameFailResultReason reason);
  bool IsGameWin() const { return isGameResult && failReason == GameFailResultReason::Clear; }
  void IncreaseMoveCount(int count) { MoveCount(moveCount + count); }
  void AddExtraMoves();
  void Continue();
  // The bought or earned moves have landed: play goes on.
  void DoGameContinue();
  // Test play from the level editor: every result path hands the level back to the editor.
  static bool IsTestPlay();
  // The out-of-moves popup for the reason, with the give-up as its close action.
  void PopupFiveMoveMore(GameFailResultReason reason);
  PopupType GetGameOverPoupupType() const;
  // Close action of the out-of-moves popup: the level is lost.
  void PopupOpenLose();
  void AppEventGameFail();
  // The analytics of a level not won: its failure, the unmatched moves' reason, specials and shuffles.
  void SendFailEvents(GameFailResultReason reason);
  void DoGameResultProcess(bool isSuccess, GameFailResultReason reason);
  void OpenClearPopup();
  void ProcessGameLose();
  void OpenFailPopup();
  // After the festival: the bookkeeping of a win, then the clear popup.
  void PopupOpenWin();
  // OK and close actions of the clear popup.
  void OnEventWinPopupNext();
  void OnEventWinPopupClose();
  void OnEventLosePopupClose();
  void OnEventBonusLevelClearPopupOK();
  // The quit popup (exit button, settings, back key), its quit and its retry.
  void OnPressButtonExit();
  void OnEventExitYes();
  void OnEventGameRetry();
  void ProcessGameQuit(bool IsExitRetry);
  void ForceQuitProgress(bool IsExitRetry);
  void GotoGameToLobby(bool isWin);
  static void BackToMapTool();
  void WaitNetworkGameExitRetry();
  // The rating request's link, from the store settings (http or https only).
  static std::string RatingURL();

  // --- Sweet festival ---
  void DoStartSweetFestival();
  engine::Routine ProcessSweetFestival();

  // --- The board contract ---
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
  // A booster's effect has been applied: the board's own turn, without using a move.
  void TurnEndAfterUsingBooster();
  void SetBestMovesNull() { bestMove.reset(); }
  // One of the board text effects (five moves left, shuffle, sweet party), shown over the board.
  engine::Routine ShowTextEffect(SpawnStringEffectType effectTextType);
  // The board's own turn after a move (firstMove: the level's first pass).
  engine::Routine waitDynamicBoard(bool firstMove, float delayTime);
  engine::Routine waitDynamicBoardCommon(bool moveBoardForce);

  // --- Blocker turns ---
  // The crows' turn: every crow walks (a magical crow pecks a special first) while play is held.
  engine::Routine DoMoveCrow();
  // The pastry bags' turn: each bag counts the turn and may shoot a chocolate jail.
  engine::Routine DoShotPastryBag();
  // The slimes' turn: each green-slime parent starts its breeding.
  engine::Routine DoBreedingSlime();
  // Reveals the number chocolates that carry this number.
  void ActiveNumberChocolate(int inOrder);
  engine::Routine DoMatchEndProcess();
  // Lets the charged candy factories spread, one after another, and waits for them all.
  engine::Routine DoBombCandyFactory();
  engine::Routine DoChameleonChangeColor();
  engine::Routine ShowChangeTurnUI(int newTurnPlayer);
  // Frees the ginger man lying under the cell once none of his cells is covered.
  void CheckRescueGingerMan(int x, int y);
  engine::Routine AnimateRescueGingerManObject(engine::Ref<engine::GameObject> objBear, int size);
  // The blocker turns' state at a level start.
  static void ResetBlockerTurns();

  // --- Match search, hints and shuffle ---
  // Every possible move of the board: swaps of neighbours that make a match, pairs that combine.
  std::vector<Move> FindMoves(bool cpuAI);
  // Swaps the chips of the move's two cells in their holders (twice leaves the board as it was).
  void AnalizSwap(const Move& move);
  bool IsCanMixMoves() const;
  bool IsExistCandyChipOrRainbowChip() const;
  // The moves of the first hint rule that has any (five in a row; a crossing or four; the best
  // worth above 3; any), in search order.
  std::vector<Move> HintCandidates(const std::vector<Move>& moves) const;
  // The hint's own choice among the moves: the tutorial move, else by the rules above.
  std::optional<Move> ChooseHintMove(const std::vector<Move>& moves) const;
  void ShowHint();
  void ShowHintLookAtMeEffect(int x, int y);
  void ShowHintFlashingEffect(int x, int y);
  void ShowHintCloseToYouEffect(int x, int y, engine::Vec3 dir);
  // The dead-board check and shuffle (f forces a shuffle).
  engine::Routine Shuffle(bool f);
  engine::Routine ShuffleBooster();
  void AddSolution(const Solution& s) { solutions.push_back(s); }

  // --- Match resolution ---
  // Every match standing on the board now.
  std::vector<Solution> FindSolutions();
  void MatchSolution(const Solution& solution);
  void IncCombo();

  // --- Goal counting and collect flights ---
  bool IsGameSuccess(bool isPreValueCheck);
  // The same check without noting the result in reachedTheTarget.
  bool GoalsMet(bool isPreValueCheck) const;
  void PrevThrowCollectItem(CollectBlockType type);
  void DecreaseCollect(CollectBlockType type, bool countPrevValue);
  void DecreaseCollectCandy(engine::Vec3 startPos, int id);
  void DecreaseCollectMakeSpecialBlock(CollectBlockType type, engine::Vec3 startPos, int id);
  // Flies a piece to its goal icon and counts it there; pool names where it goes back ("" destroys).
  void ThrowCollectItem(engine::GameObject* objThrowItem, CollectBlockType type, float startDelay,
                        const std::string& pool);
  static float CalculateThrowingTime(engine::Vec3 startPos, engine::Vec3 targetPos);
  void RemoveThrowCollectItem(engine::GameObject* objThrowItem, const std::string& pool);

  // --- Dynamic boards: rails, moving and rotating groups, their turn in the board pass ---
  // The board's own turn of motion: the digging scroll, then rails, moving groups, rotation groups.
  engine::Routine DoDynamicBoardMotion(bool firstMove);
  engine::Routine DoMoveBoard(bool firstMove);
  // The cell moves of a moving group, leading edge first, so no moved slot lands on one still to move.
  std::vector<FromToCoordinate> GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot) const;
  engine::Routine DoRotationBoard(bool firstMove);
  engine::Routine DoRotationBoardEachBoard(int groupIndex, bool firstMove);
  engine::Routine DoMoveRailBoard();
  // The start-of-level pulse of a group (only when onFirstAction is set).
  engine::Routine DoScaleMovingBoard(int groupIndex);
  engine::Routine DoScaleRotationBoard(int groupIndex);
  // After a board move or turn: the ginger men whose cells moved out from under their covers.
  void CheckRescueGingerManEverywhere();

  // --- Milk road, ginger-man rescue and digging scroll ---
  engine::Routine BrisellaRoutine();
  // The milk search from a cell: true when the milk reaches an exit with no friend left on the board.
  bool CheckBrisella(int x, int y);
  bool RemainCheckBrisella();
  // Spreads the milk one step; true when no dry cell borders the milk any more.
  bool CheckRemainSlotHaveToFillMilk();
  engine::Routine waitConnectedBrisella();
  // Asked before each digging scroll: whether the board should scroll a line (and how fast).
  bool CheckDiggingCondition();

 private:
  engine::Routine PulseSlots(std::vector<engine::Ref<Slot>> members, engine::Vec3 at);

 public:

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Routine GamePlaySession();
  engine::Routine SoundConnectDelay(float delay);
  engine::Routine firstDyanmicBoard(float delay);
  engine::Routine playWithBuffItems(int buffID, int rewardCount);
  engine::Routine waitPlayResult();
  engine::Routine waitPlayResultAfterUsingBooster(bool firstMove);
  engine::Routine ShowingHintRoutine();
  engine::Routine FindingSolutionsRoutine();
  engine::Routine ThrowFlight(engine::Ref<engine::GameObject> item, CollectBlockType type, float startDelay,
                              std::string pool);
  void StartCameraTween();
  void SetUpGoals();
  void PlayStartJingle();
  // The level's short tutorial, when it has one.
  void OpenTutorial();
  // One dead-board pass: pairs holders at random and swaps their plain candies.
  void ShufflePass();
  engine::Routine GatherAndScatter(bool gather);
  bool ShuffleNeeded(bool force);
  void ShowMove(const Move& move);
  void ClearCounters();
  void WatchBusyCounters(float dt);
  std::string BusyCountersText() const;

  int comboCount_ = 0;
  uint64_t resetEpoch_ = 0;
  int frameHook_ = 0;
  float busyFor_ = 0;
  bool busyReported_ = false;
  int hintOrder_ = 0;
  uint64_t throwingFrame_ = 0;
};

}  // namespace game
