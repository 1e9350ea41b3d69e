/*
 * Declares the episode row together with its sizes, timings and open or closed state. SetData must
 * give the row its episode number before it is pressed, because the level range, the lock and the
 * balls are all derived from that number.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"

namespace game {

// One episode row of the world map: its number and level range, and when open its 20 level balls.
class UIEpisodeItemList : public engine::Component {
 public:
  // Opening and Closing last while the panel's size is tweened; a press counts only in Open or
  // Close.
  enum class EpisodeItemTweenState { Opening = 0, Closing = 1, Open = 2, Close = 3 };
  const char* typeName() const override { return "UIEpisodeItemList"; }

  static constexpr int kLevelsPerEpisode = 20;
  static constexpr float kOpenHeight = 670;
  static constexpr float kArrowTime = 0.4f;
  static constexpr float kSizeTime = 0.5f;

  int EpisodeNo = 1;
  engine::RectTransform* RectPanel = nullptr;
  engine::Text* TextEpisodeNo = nullptr;
  engine::Text* TextLevelRange = nullptr;
  engine::Image* ImageEpisodeState = nullptr;
  engine::GameObject* PosLevelBallParent = nullptr;
  std::string TemplateLevelBall;
  std::shared_ptr<engine::Sprite> SpriteStateLock;
  std::shared_ptr<engine::Sprite> SpriteStateNormal;
  std::shared_ptr<engine::Sprite> SpriteLevelBallCleared;
  EpisodeItemTweenState tweenState = EpisodeItemTweenState::Close;
  // Filled while the row is open and emptied when closing ends.
  std::vector<engine::Ref<engine::GameObject>> listObjLevelBalls;
  // The panel's closed size, which closing returns to; opening changes only the height.
  engine::Vec2 baseSizeDelta{};

  // Episode 1 gives 20 - 19 = 1, episode 3 gives 60 - 19 = 41.
  int FirstLevel() const { return kLevelsPerEpisode * EpisodeNo - (kLevelsPerEpisode - 1); }
  // The last level of the row: a short last row ends at the table's last level.
  int LastLevel() const;

  void SetData(int episodeNo);
  void OnPressButton(bool doNotTween);
  void OnPressRow() { OnPressButton(false); }
  void RefreshLevelBall();

 protected:
  void awake() override;
  void start() override;

 private:
  void MakeBalls();
  void DestroyBalls();
  void MarkBall(engine::GameObject* ball, int level) const;
  void TakeBaseSize();
  // Calls done at once when there is no panel.
  void TweenSize(engine::Vec2 to, std::function<void()> done);
  bool baseTaken_ = false;
};

}  // namespace game
