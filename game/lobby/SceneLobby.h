#pragma once
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/SceneClass.h"

namespace game {

class UIEpisodeItemList;

// The lobby scene's root: the world map as a vertical list of episode rows, the start button, the
// daily spin button, and on every show the current episode opened and scrolled to.
class SceneLobby : public SceneClass {
 public:
  const char* typeName() const override { return "SceneLobby"; }

  static constexpr float kRowStep = 142;
  static constexpr int kBackgroundBands = 4;

  engine::RawImage* ImageVantorraCrossPromotionButtonIcon = nullptr;
  engine::ScrollRect* LevelBallScrollRect = nullptr;
  UIEpisodeItemList* BaseEpisodeListItem = nullptr;
  engine::GameObject* ObjNoAdsButton = nullptr;
  engine::GameObject* FreeButton = nullptr;
  engine::GameObject* TapBttton = nullptr;
  engine::RectTransform* RTLevelBallScrollPanel = nullptr;
  std::vector<engine::Ref<UIEpisodeItemList>> listObj;
  engine::Image* ImageBackground = nullptr;
  engine::Text* TextStartButton = nullptr;

  // Episode rows: MAX_LEVEL / 20 rounded up, the last one short when the table ends inside it.
  static int EpisodeCount();
  // The row of the current level, within the rows there are.
  static int CurrentRowIndex();

  engine::Routine OnSceneShow() override;
  void OnSceneHideEnd() override;
  void OnPressDailySpin();
  void FreeBtnClick();
  void FreeBtnClick2();
  void OnPressVantorraPromotion();
  void OnPressNoAds() {}
  void OnPressEpisodeListItem(engine::GameObject* obj);
  void OnPressStartLevel();
  void SetLevelBallScrollView(bool fullScreen);
  void SetLevelBall(engine::GameObject* obj, int level);
  void BuildEpisodeList();
  engine::Routine ShowWall();

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void RefreshCrossPromotionIcon();
  void ShowBackgroundBand();
};

}  // namespace game
