/*
 * Fills the quit confirmation with its texts, dims the view behind it and arranges its buttons;
 * the retry button is handed on to GameMain.
 */
#include "game/level/PopupGameQuit.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include <tuple>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/GameMain.h"

namespace game {

void PopupGameQuit::start() {
  if (ImageBackBlocking) {
    ImageBackBlocking->gameObject()->setActive(true);
    ImageBackBlocking->setColor({0, 0, 0, 0});
    // With tweenValueInTime at its default 2 the dimming waits 1 second, then takes half a second
    // to reach 0.7 alpha from the clear colour set above.
    engine::Tweens::fade(*ImageBackBlocking, 0.7f, 0.5f).setDelay(tweenValueInTime * 0.5f);
  }
  if (!DontDestroy) Popup::start();
  SetQuitButton(decreaseLife);
  if (TextTitle) TextTitle->setText(LocalizeUtil::GetText("QuitTitle"));
  if (textRetry) textRetry->setText(LocalizeUtil::GetText("Retry"));
  if (textQuit) textQuit->setText(LocalizeUtil::GetText("Quit"));
}

void PopupGameQuit::SetQuitButton(bool decrease) {
  if (ObjTextPos) ObjTextPos->transform().setLocalPosition({0, -47, 0});
  if (ObjRetryButtonResume) ObjRetryButtonResume->setActive(false);
  if (ObjRetryButton) ObjRetryButton->setActive(true);
  // Without decrease the text stays at -47 and the quit button is not moved; with it the text goes
  // up to 47 and the quit button to (-110, -92).
  if (!decrease) return;
  if (ObjTextPos) ObjTextPos->transform().setLocalPosition({0, 47, 0});
  if (ObjQuitButton) ObjQuitButton->transform().setLocalPosition({-110, -92, 0});
}

void PopupGameQuit::update() { std::tie(resizePosMin, resizePosMax) = FitBackgroundWidth(BGRectArea, 128, -100); }

void PopupGameQuit::OnPressButtonRetry() {
  if (BoardManager* bm = BoardManager::main.get()) bm->RemoveTutorialOutlineEffect();
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (GameMain* gm = GameMain::main.get()) gm->OnEventGameRetry();
}

}  // namespace game
