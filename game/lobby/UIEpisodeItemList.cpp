/*
 * Drives one episode row: its captions, the opening and closing of its panel, and the level balls
 * inside it. A press moves tweenState from Close through Opening to Open and back through Closing;
 * presses during the two moving states are ignored. Balls are created when the row opens and
 * destroyed once it has finished closing, and their look comes from the player's current level,
 * stored stars and red packet records.
 */
#include "game/lobby/UIEpisodeItemList.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/StringFormat.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/LevelRedPackets.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UILevelBallButtonEvent.h"

namespace game {

namespace {
void showChild(engine::GameObject* ball, const char* name, bool on) {
  if (engine::GameObject* child = ball->findChild(name)) child->setActive(on);
}

int currentLevel() { return PlayerDataManager::Instance()->CurrentLevelNo; }
}  // namespace

void UIEpisodeItemList::awake() { TakeBaseSize(); }

void UIEpisodeItemList::start() { TakeBaseSize(); }

void UIEpisodeItemList::TakeBaseSize() {
  // The size is taken once, while the panel is still closed; taking it again from an open row
  // would make the open height the closed one.
  if (baseTaken_ || !RectPanel) return;
  baseSizeDelta = RectPanel->sizeDelta();
  baseTaken_ = true;
}

int UIEpisodeItemList::LastLevel() const {
  // With 45 levels, episode 3 ends at min(60, 45) = 45. If the table ends before the row starts,
  // the row still keeps its first level, so the range never runs backwards.
  return std::min(kLevelsPerEpisode * EpisodeNo, std::max(FirstLevel(), ServerDataTable::MAX_LEVEL));
}

void UIEpisodeItemList::SetData(int episodeNo) {
  EpisodeNo = episodeNo;
  if (TextEpisodeNo) TextEpisodeNo->setText(LocalizeUtil::GetText("Episode") + std::to_string(episodeNo));
  if (TextLevelRange)
    TextLevelRange->setText(StringFormat::Format("{0}~{1} ", FirstLevel(), LastLevel()) + LocalizeUtil::GetText("Levels"));
  if (ImageEpisodeState) ImageEpisodeState->setSprite(currentLevel() < FirstLevel() ? SpriteStateLock : SpriteStateNormal);
}

void UIEpisodeItemList::OnPressButton(bool doNotTween) {
  // A row is locked until the player reaches its first level: at level 20, episode 2 starting at
  // 21 does not open.
  if (currentLevel() < FirstLevel()) return;
  TakeBaseSize();
  engine::Ref<UIEpisodeItemList> self(this);
  if (tweenState == EpisodeItemTweenState::Open) {
    SoundSFX::Play(SFXIndex::ButtonClick);
    // The state is set before TweenSize, which calls done at once when there is no panel; set
    // afterwards, it would overwrite Close and the row would ignore presses for good.
    tweenState = EpisodeItemTweenState::Closing;
    if (ImageEpisodeState)
      engine::Tweens::localRotate(ImageEpisodeState->transform(), {0, 0, 0}, kArrowTime);
    TweenSize(baseSizeDelta, [self] {
      if (!self) return;
      // The balls stay until the panel has shrunk, and the list must be empty before the next
      // opening, as MakeBalls appends to it.
      self->DestroyBalls();
      self->tweenState = EpisodeItemTweenState::Close;
    });
  } else if (tweenState == EpisodeItemTweenState::Close) {
    SoundSFX::Play(SFXIndex::ButtonClick);
    MakeBalls();
    if (ImageEpisodeState) engine::Tweens::localRotate(ImageEpisodeState->transform(), {0, 0, 90}, kArrowTime);
    const engine::Vec2 open{baseSizeDelta.x, kOpenHeight};
    // Used by the lobby's show, which needs the final height at once to work out its scroll
    // position. Closing is animated whatever this flag says.
    if (doNotTween) {
      tweenState = EpisodeItemTweenState::Open;
      if (RectPanel) RectPanel->setSizeDelta(open);
    } else {
      tweenState = EpisodeItemTweenState::Opening;
      TweenSize(open, [self] {
        if (self) self->tweenState = EpisodeItemTweenState::Open;
      });
    }
  } else {
    return;
  }
  RefreshLevelBall();
}

void UIEpisodeItemList::TweenSize(engine::Vec2 to, std::function<void()> done) {
  if (!RectPanel) {
    done();
    return;
  }
  engine::Ref<engine::RectTransform> panel(RectPanel);
  engine::Tweens::to<engine::Vec2>([panel] { return panel ? panel->sizeDelta() : engine::Vec2{}; },
                                   [panel](engine::Vec2 v) {
                                     if (panel) panel->setSizeDelta(v);
                                   },
                                   to, kSizeTime)
      .setTarget(gameObject())
      .onComplete(std::move(done));
}

void UIEpisodeItemList::MakeBalls() {
  if (!PosLevelBallParent || TemplateLevelBall.empty()) return;
  for (int n = FirstLevel(); n <= LastLevel(); ++n) {
    engine::GameObject* ball = engine::Templates::instantiate(TemplateLevelBall, PosLevelBallParent);
    // Balls already made stay in the list, so closing still removes them.
    if (!ball) return;
    MarkBall(ball, n);
    listObjLevelBalls.emplace_back(ball);
  }
}

void UIEpisodeItemList::MarkBall(engine::GameObject* ball, int n) const {
  // The name is functional: the ball's press handler reads the level number back from it.
  ball->setName(std::to_string(n));
  if (engine::GameObject* number = ball->findChild("TextLevel"))
    if (auto* text = number->getComponent<engine::Text>()) text->setText(std::to_string(n));
  if (auto* event = ball->getComponent<UILevelBallButtonEvent>()) event->level = n;
  const int current = currentLevel();
  showChild(ball, "Current", n == current);
  showChild(ball, "Disabled", n > current);
  if (n < current) {
    if (auto* image = ball->getComponent<engine::Image>(); image && SpriteLevelBallCleared)
      image->setSprite(SpriteLevelBallCleared);
  }
  // Stars only where the stored progress holds them.
  const auto& stars = PlayerDataManager::Instance()->dicPlayedLevelStarPoint;
  auto it = stars.find(n);
  // Only levels below the current one show stars, and a stored value is held to 0 to 3. A count of
  // 2 lights children 0 and 1.
  const int count = n < current && it != stars.end() ? std::clamp(it->second, 0, 3) : 0;
  if (engine::GameObject* row = ball->findChild("Stars")) {
    row->setActive(count > 0);
    for (int s = 0; s < 3; ++s)
      if (engine::GameObject* star = row->child(static_cast<size_t>(s))) star->setActive(s < count);
  }
}

void UIEpisodeItemList::DestroyBalls() {
  for (auto& ball : listObjLevelBalls)
    if (ball) engine::destroy(ball.get());
  listObjLevelBalls.clear();
}

void UIEpisodeItemList::RefreshLevelBall() {
  const int current = currentLevel();
  for (auto& ball : listObjLevelBalls) {
    if (!ball) continue;
    auto* event = ball->getComponent<UILevelBallButtonEvent>();
    const LevelRedModule* record = event ? LevelRedPackets::BallRecord(event->level) : nullptr;
    // A ball without a record keeps its marker as the template has it; nothing here switches a
    // marker off.
    if (!record) continue;
    engine::GameObject* marker = ball->findChild("RedPacket");
    if (!marker) continue;
    marker->setActive(true);
    if (auto* button = marker->getComponent<engine::Button>())
      button->setInteractable(event->level < current && record->status == LevelRedPackets::kClaimable);
  }
}

}  // namespace game
