/*
 * Declares a component that is driven by one SetData call and then reports through public flags.
 * The owner polls isDone to learn that the view has finished, and reads isCancel to tell a cancel
 * from a completed download.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The episode download view: title, progress (icon fill and percent text), retry and close buttons.
class UIDownloadEpisode : public engine::Component {
 public:
  // Counts from 0; SetProgress shows it plus one.
  int currentDownloadBundleIndex = 0;
  std::string downloadBundleName;
  engine::Ref<engine::Image> ImageEpisodeIcon;
  bool isCancel = false;
  // Set after a successful load and also on cancel, so alone it does not prove that the bundle is
  // loaded.
  bool isDone = false;
  bool isNetError = false;
  engine::Ref<engine::GameObject> ObjCloseButton;
  engine::Ref<engine::GameObject> ObjRetryButton;
  engine::Ref<engine::Text> TextEpisodeNo;
  engine::Ref<engine::Text> TextProgress;
  engine::Ref<engine::Text> TextMessage;
  // Includes the main bundle, hence the start value of 1. File numbers are shown only above 1.
  int totalDependencyFileCount = 1;

  const char* typeName() const override { return "UIDownloadEpisode"; }

  void SetData(int episodeNo, const std::string& bundleName, bool showCloseButton);
  void OnPressButtonCancel();
  void OnPressButtonRetry();
  // value in 0..1.
  void SetProgress(float value);

 private:
  engine::Routine DownloadRoutine();
  void ShowRetryState(bool retry);
  static void PlayButtonSound();
};

}  // namespace game
