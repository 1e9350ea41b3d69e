#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "game/board/AnimationProperty.h"
#include "game/foundation/MonoSingleton.h"
#include "game/gamedata/CollectBlockType.h"

namespace game {

// Plays the board's goal pieces' idle animations in an endless cycle once the board has been quiet
// for a second. The loop queue only marks the kinds whose animations run freely.
class AnimationController : public MonoSingleton<AnimationController> {
 public:
  enum class IdleAnimationType {
    None = 0,
    Pause = 1,
    Crow = 2,
    MagicalCrow = 3,
    ChocolateJail = 4,
    PastryBag = 5,
    RescueFriend = 6,
    Chameleon = 7,
    ColorHVBomb = 8,
    SimpleBomb = 9,
    Rainbow = 10,
    SmallCandy = 11,
    GingermanUnderTile = 12,
    MIlk = 13,
    BrisellaExit = 14,
    BringdownEntryExit = 15,
    RailPortal = 16,
    BoardLine = 17,
    Hint = 18,
  };
  enum class QueueType { Loop = 0, Goal = 1 };
  using Entry = std::pair<IdleAnimationType, std::shared_ptr<AnimationProperty>>;

  static constexpr const char* IdleAnimationName = "SetIdle";
  static constexpr const char* IdleStopAnimationName = "StopIdle";
  static constexpr const char* NoAnimationName = "NoMotion";
  static constexpr float AnimationTerm = 0.1f;
  static constexpr float hintTime = 2.4f;
  static constexpr float waitingNextAnimationTime = 3;

  std::deque<Entry> animationQueueGoal;
  std::deque<Entry> animationQueueLoop;
  std::map<IdleAnimationType, float> dicAnimationTimeOfType;
  std::vector<IdleAnimationType> listLoopAnimation;

  AnimationController();
  const char* typeName() const override { return "AnimationController"; }

  void RegistAnimation(IdleAnimationType aniType, QueueType queuetype, int count, float pauseTIme, int numOfAniObj);
  // The goal queue of a level, from the collect goals the display shows, in its order.
  void RegistGoalAnimation(const std::vector<CollectBlockType>& goals);
  void ProcessAnimation();
  engine::Routine ProcessAnimationByQueueOrder(QueueType queueType);
  void PlayAnimation(const Entry& entry);
  std::deque<Entry>& GetQueueByOrder(QueueType queueType);
  bool IsRegistedLoopAnimation(IdleAnimationType type);
  // The loop kinds are registered on the first frame; earlier askers see them too.
  void RegisterLoopKinds();

 protected:
  void start() override;

 private:
  bool loopKindsRegistered_ = false;
};

}  // namespace game
