/*
 * Handles presses on a level ball: the ball itself starts its level, its red packet opens the
 * claim view. The ball press takes the level from the object's name, while the red packet uses the
 * level field, so whoever creates a ball must set both to the same number.
 */
#include "game/lobby/UILevelBallButtonEvent.h"

#include <any>
#include <charconv>

#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"
#include "game/lobby/LevelRedPackets.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {
std::optional<int> levelOfName(const std::string& name) {
  int value = 0;
  auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole name must be a number: "12" gives 12, while "12a" or an empty name gives nothing and
  // the press is ignored.
  if (err != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value;
}
}  // namespace

void UILevelBallButtonEvent::start() {
  if (textLevel) textLevel->setText(LocalizeUtil::GetText("Level"));
}

void UILevelBallButtonEvent::StartLevel(int gid) {
  auto* player = PlayerDataManager::Instance();
  // The level model is in place before the game scene is asked for.
  MapData::main = std::make_shared<MapData>(gid);
  player->lastPlayedLevel = gid;
  SoundSFX::Play(SFXIndex::ButtonClick);
  SceneControlManager::Instance()->LoadScene(SceneType::Game, SceneChangeEffect::Color);
  GameMain::CompleteGameStart();
}

void UILevelBallButtonEvent::OnPressLevelBallButton() {
  auto number = levelOfName(gameObject()->name());
  if (!number) return;
  // The current level itself can be played, as can earlier ones; only higher numbers are locked.
  if (*number > PlayerDataManager::Instance()->CurrentLevelNo) return;
  StartLevel(*number);
}

void UILevelBallButtonEvent::OnPressRedpacket() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  const LevelRedModule* record = LevelRedPackets::BallRecord(level);
  // The status is checked again at the press, so an unclaimable packet opens nothing even if its
  // button was left interactable.
  if (!record || record->status != LevelRedPackets::kClaimable) return;
  ViewContoller* views = ViewContoller::instance();
  if (!views) return;
  ViewContoller::Parameters params{{"score", std::any(record->prize)},
                                   {"btnStr", std::any(LocalizeUtil::GetText("sign_label_1"))}};
  views->CreateView(ENUM_VIEWS::GainRedpack, &params);
}

}  // namespace game
