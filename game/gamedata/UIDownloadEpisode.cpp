/*
 * Runs the download of one episode bundle and shows its state. SetData fills the view and starts
 * DownloadRoutine, which waits for the cache, asks BundleManager for the bundle and then either
 * closes the view or offers a retry. The buttons stop that routine before they restart it or close
 * the view. The result is left in isDone and isCancel.
 */
#include "game/gamedata/UIDownloadEpisode.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/SFXIndex.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/StringFormat.h"
#include "game/gamedata/BundleCache.h"
#include "game/gamedata/BundleManager.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/UIManager.h"

namespace game {

void UIDownloadEpisode::SetData(int episodeNo, const std::string& bundleName, bool showCloseButton) {
  downloadBundleName = bundleName;
  ServerDataTable* table = ServerDataTable::Instance();
  std::string title = table->GetLangValue("EPISODE_NAME_" + std::to_string(episodeNo));
  if (title.empty()) title = "Episode " + std::to_string(episodeNo);
  if (auto* text = TextEpisodeNo.get()) text->setText(title);
  BundleManager* manager = BundleManager::instance.get();
  // The count is the bundle itself plus its dependencies, so 3 dependencies give 4 files. Without
  // a ready manager it keeps its earlier value, initially 1. It must be set before SetProgress(0)
  // below, which prints it.
  if (manager && manager->isReady())
    totalDependencyFileCount = 1 + static_cast<int>(manager->Manifest()->GetAllDependencies(bundleName).size());
  if (auto* close = ObjCloseButton.get()) close->setActive(showCloseButton);
  ShowRetryState(false);
  SetProgress(0);
  UIManager::Instance()->HideLoading();
  startRoutine(DownloadRoutine());
}

engine::Routine UIDownloadEpisode::DownloadRoutine() {
  while (!BundleCache::ready()) co_await engine::nextFrame();
  BundleManager* manager = BundleManager::instance.get();
  if (manager) {
    // Gives the manager access to this view while it loads. The pointer is cleared on success,
    // before the view is destroyed.
    manager->uiDownloadEpsiode = this;
    // Named, not a temporary: GCC 12 mishandles temporaries with destructors inside co_await.
    const engine::RoutineHandle loading = manager->LoadBundle(downloadBundleName);
    co_await loading;
  }
  // The manager is fetched again because frames may have passed during the wait and the earlier
  // pointer may be stale. No manager counts as a failed download and leads to the retry state.
  manager = BundleManager::instance.get();
  if (manager && manager->IsBundleLoaded(downloadBundleName)) {
    manager->uiDownloadEpsiode = nullptr;
    co_await engine::seconds(1);
    // Set before the delayed destroy, so code that polls isDone has half a second to read it while
    // the view still exists.
    isDone = true;
    engine::destroy(gameObject(), 0.5f);
    co_return;
  }
  ShowRetryState(true);
}

void UIDownloadEpisode::ShowRetryState(bool retry) {
  if (auto* button = ObjRetryButton.get()) button->setActive(retry);
  if (auto* text = TextMessage.get())
    text->setText(
        ServerDataTable::Instance()->GetLangValue(retry ? "Popup_ResoureceDown_Des2" : "Popup_ResoureceDown_Des1"));
}

// The percentage is rounded down, so 100 appears only once value reaches 1. For 0.456 in the
// second of 4 files the text is "45 %(2/4)"; with a single file the part in brackets is left out.
void UIDownloadEpisode::SetProgress(float value) {
  std::string progress = StringFormat::Format("{0} %", static_cast<int64_t>(std::floor(value * 100.0f)));
  if (totalDependencyFileCount > 1)
    progress += StringFormat::Format("({0}/{1})", currentDownloadBundleIndex + 1, totalDependencyFileCount);
  if (auto* text = TextProgress.get()) text->setText(progress);
  if (auto* icon = ImageEpisodeIcon.get()) icon->setFillAmount(value);
}

void UIDownloadEpisode::OnPressButtonCancel() {
  PlayButtonSound();
  // Stopping the routine first keeps it from going on to report success or show the retry state
  // after the cancel.
  stopAllRoutines();
  isCancel = true;
  isDone = true;
  engine::destroy(gameObject());
}

void UIDownloadEpisode::OnPressButtonRetry() {
  PlayButtonSound();
  // Ends any earlier run, so that two copies of DownloadRoutine never work on this view at once.
  stopAllRoutines();
  startRoutine(DownloadRoutine());
}

void UIDownloadEpisode::PlayButtonSound() { SoundSFX::Play(SFXIndex::ButtonClick); }

}  // namespace game
