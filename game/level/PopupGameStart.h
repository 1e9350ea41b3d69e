#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/Popup.h"
#include "game/gamedata/GoalTarget.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The popup that closes a won level: the score counts up, the stars are awarded one after another,
// and Next leads on (the next level by a rewarded advertisement with three extra moves, or the lobby
// by the close button). A start form (level, goal text, play button) is kept though nothing opens it.
class PopupGameStart : public Popup {
 public:
  enum class PoupGameStartType { GameStart = 0, GameRetry = 1, GameResult = 2 };
  using AdStep = AppEventManager::AdCompletedStepReached;
  const char* typeName() const override { return "PopupGameStart"; }

  static inline AppEventManager::AdAccessedBy accessedBy = AppEventManager::AdAccessedBy::Levelball_from_Lobby;
  // The score count-up's pace: the share of the score shown grows by this per second.
  static constexpr float kCountUpRate = 0.8f;

  engine::RectTransform* MainView = nullptr;
  engine::Text* TextLevel = nullptr;
  engine::GameObject* targetRoot = nullptr;
  engine::Text* TextGoal = nullptr;
  engine::Text* TextScore = nullptr;
  engine::Text* textTitle = nullptr;
  engine::Text* textNext = nullptr;
  engine::GameObject* starRoot = nullptr;
  std::vector<engine::GameObject*> ObjsStar;
  std::vector<engine::Ref<engine::GameObject>> objStarIdleEffect;
  std::vector<engine::Ref<engine::GameObject>> objGetStarEffect;
  std::vector<engine::Ref<engine::GameObject>> objStarIdleEffectForAdd;
  std::vector<engine::Ref<engine::GameObject>> objGetStarEffectForAdd;
  std::string TemplateStarIdleEffect;
  std::string TemplateGetStarEffect;
  engine::GameObject* buttonPlay = nullptr;
  engine::GameObject* groupNext = nullptr;
  PoupGameStartType m_Type = PoupGameStartType::GameResult;
  int nStartLevel = 0;
  engine::SoundHandle GameClearLoopSound;
  AdStep adCompletedStepReached = AdStep::None;
  AdStep adCompletedStepReachedForGuestAds = AdStep::None;
  int beforeStarIndex = 0;

  // The result form: score, level, goal, stars earned (at least one), social login, form.
  void SetPopupLevelSuccess(int score, int gid, GoalTarget goal, int starCount, bool isLoggedIn,
                            PoupGameStartType type);
  // The start form: level, goal text, the play button.
  void SetPopupLevelStart(int gid, GoalTarget goal, int starCount, PoupGameStartType type, bool isHardLevel);
  void OnEventOK() override;
  void OnEventClose() override;
  // Next with three extra moves, paid by a rewarded advertisement.
  void OnPressNextByAD();
  void VideoCompleted2();
  // The start form's play button.
  void OnEventButtonGamePlay(bool force);
  void SetAdCompletedStepReached(AdStep step) { adCompletedStepReached = step; }
  void SetAdCompletedStepReachedForGuestBonus(AdStep step) { adCompletedStepReachedForGuestAds = step; }
  virtual void SendAppEventAdWatchingFunnel(int prevLife, int step);
  void SendAppEventAdWatchingFunnelForGuestBonus(int prevLife, int step);
  void SendAppEventAdWatchingFunnelForPreBooster(int prevLife, int step);
  void SendAppEventAdWatchingFunnelForStar(int prevLife, int step);
  // The stars above beforeStarIndex awarded on top of those shown.
  void StartAddStars(int starCount);
  engine::Routine waitPopupOpenCompletely(engine::Ref<engine::GameObject> obj);
  // The goal text key of the start form ("" for none).
  static std::string GoalTextKey(GoalTarget goal, bool collectsMadeSpecials);

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update() override;

 private:
  engine::Routine GameClearScoreAnimation(int score);
  engine::Routine waitGetStarEffect(float delay, int starCount);
  engine::Routine waitGetStarEffectForAdd(float delay, int starCount);
  engine::Routine waitIdleStarEffectForAdd(int starCount);
  void CreateStarIdleEffect(int starCount, std::vector<engine::Ref<engine::GameObject>>& into, int from);
  engine::GameObject* MakeEffectUnder(const std::string& templateName, engine::GameObject* star);
  void RemoveStarEffect();
  void TurnOffAllObject();
  void StopLoopSound();
  void SendFunnel(int prevLife, int step, AppEventManager::AdRewardType reward, AppEventManager::AdAccessedBy from);
};

}  // namespace game
