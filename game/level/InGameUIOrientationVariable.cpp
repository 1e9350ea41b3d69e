/*
 * Holds what the layouts share: the booster row, the slide-in of the side blocks, the star gauges
 * and the goal counters. start builds the row from the player's enabled boosters. Reset prepares a
 * level by setting the gauge ranges, rebuilding the counters and registering their goal
 * animations. During play, UpdateCollect finds a counter by goal type through dicCollectObjs, and
 * UpdateStarPoint feeds the score to the gauges. Derived layouts extend InitUITween and
 * ShowUITween with their own blocks.
 */
#include "game/level/InGameUIOrientationVariable.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/AnimationController.h"
#include "game/board/BoardPools.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/Utils.h"
#include "game/level/Booster.h"
#include "game/level/ButtonBooster.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"
#include "game/level/InGameUICollectBlock.h"
#include "game/level/UiPulse.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {
constexpr const char* kButtonBooster = "Game/ButtonBooster";
constexpr float kSlideTime = 0.6f;
constexpr float kSlideDelay = 0.8f;
constexpr const char* kRoadIcon = "Brisella";
}  // namespace

void InGameUIOrientationVariable::start() { BuildBoosterRow(); }

void InGameUIOrientationVariable::BuildBoosterRow() {
  IsInit = true;
  const auto& kinds = PlayerDataManager::Instance()->enableBoosterIndexes;
  // One place per kind, filled or null, so an index here matches the same index in
  // enableBoosterIndexes even when a button could not be made.
  boosterUI.assign(kinds.size(), nullptr);
  for (size_t i = 0; i < kinds.size(); ++i) {
    engine::GameObject* button = engine::Templates::instantiate(kButtonBooster);
    auto* holder = button ? button->getComponent<ButtonBooster>() : nullptr;
    if (!holder) {
      // An instance without a ButtonBooster would otherwise stay behind as a stray object.
      if (button) engine::destroy(button);
      continue;
    }
    // The holder gets its kind first; its booster is read only afterwards.
    holder->ForceStart(kinds[i]);
    Booster* booster = holder->booster;
    boosterUI[i] = booster;
    if (boosterRoot) button->transform().setParent(boosterRoot, false);
    // Scale and position are set after the parent because both are local to it.
    button->transform().setLocalScale({1.2f, 1.2f, 1});
    button->transform().setLocalPosition(engine::Vec3::zero());
    booster->ForceStart();
    booster->SetUiIndex(static_cast<int>(i));
  }
  for (Booster* b : boosterUI)
    if (b) b->gameObject()->setActive(true);
  // A pass of its own, so the counts are written once the whole row is active.
  for (Booster* b : boosterUI)
    if (b) b->UpdateTextBoosterCount();
}

engine::Tween InGameUIOrientationVariable::SlideX(engine::RectTransform& rt, float to, float duration) {
  // The tween may outlive the block, so it holds a Ref: once the block is gone the getter gives 0
  // and SetX ignores the null pointer.
  engine::Ref<engine::RectTransform> ref(&rt);
  return engine::Tweens::to<float>([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                                   [ref](float x) { SetX(ref.get(), x); }, to, duration)
      .setTarget(rt.gameObject())
      .setSnapping();
}

engine::Tween InGameUIOrientationVariable::SlideY(engine::RectTransform& rt, float to, float duration) {
  engine::Ref<engine::RectTransform> ref(&rt);
  return engine::Tweens::to<float>([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                                   [ref](float y) { SetY(ref.get(), y); }, to, duration)
      .setTarget(rt.gameObject())
      .setSnapping();
}

void InGameUIOrientationVariable::SetX(engine::RectTransform* rt, float x) {
  if (rt) rt->setAnchoredPosition({x, rt->anchoredPosition().y});
}

void InGameUIOrientationVariable::SetY(engine::RectTransform* rt, float y) {
  if (rt) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

// Remembers the option block's laid-out x before parking it at -41. The booster block's target is
// fixed at -320 instead of being read from the layout.
void InGameUIOrientationVariable::InitUITween() {
  if (TweenValueOption) {
    tweenValueOptionStartX = TweenValueOption->anchoredPosition().x;
    SetX(TweenValueOption, -41);
  }
  SetX(TweenValueBoosterButton, 320);
  tweenValueBoosterButtonStartX = -320;
}

void InGameUIOrientationVariable::ShowUITween() {
  // Stands before the early return, so each call switches the camera object on, not just the
  // first.
  if (GameMain* gm = GameMain::main.get(); gm && gm->UIGameCamera) gm->UIGameCamera->gameObject()->setActive(true);
  // A second InitUITween would take wherever the blocks are at that time for their laid-out
  // places.
  if (isShowUITween) return;
  isShowUITween = true;
  InitUITween();
  CPanelGameUI* panel = CPanelGameUI::Instance();
  if (TweenValueOption && !(panel && panel->optionButtonTweener.isPlaying())) {
    // The handle is kept in the panel, where the test above can see that an option slide is still
    // playing and leave it alone.
    engine::Tween slide =
        SlideX(*TweenValueOption, tweenValueOptionStartX, kSlideTime).setEase(engine::Ease::OutBack).setDelay(kSlideDelay);
    if (panel) panel->optionButtonTweener = slide;
  }
  if (TweenValueBoosterButton)
    SlideX(*TweenValueBoosterButton, tweenValueBoosterButtonStartX, kSlideTime)
        .setEase(engine::Ease::OutBack)
        .setDelay(kSlideDelay);
}

// Slides the blocks out to -41 and 320, the same places InitUITween parks them at.
void InGameUIOrientationVariable::HideUITween() {
  constexpr float kOutTime = 0.4f;
  if (TweenValueOption) SlideX(*TweenValueOption, -41, kOutTime).setSnapping(false);
  if (TweenValueBoosterButton) SlideX(*TweenValueBoosterButton, 320, kOutTime).setSnapping(false);
}

void InGameUIOrientationVariable::Reset(const std::array<MapDataCollectBlock, MapData::MaxCollect>& collectBlocks,
                                        const std::array<int, 3>& starScores, int gid) {
  if (TextLevel) TextLevel->setText("Lv. " + std::to_string(gid));
  ResetStarGauges(starScores);
  // Must precede the goal list below, which admits only types that now have a counter.
  RebuildCollectObjects(collectBlocks);
  if (AnimationController* animations = AnimationController::InstanceOrNull()) {
    // In the order the counters stand in the panel.
    std::vector<CollectBlockType> goals;
    for (const MapDataCollectBlock& goal : collectBlocks) {
      const CollectBlockType type = goal.GetCollectBlockType();
      // Each type is listed once, at its first place: goals A, B, A give A, B.
      if (dicCollectObjs.count(type) && std::find(goals.begin(), goals.end(), type) == goals.end()) goals.push_back(type);
    }
    animations->RegistGoalAnimation(goals);
  }
}

void InGameUIOrientationVariable::ResetStarGauges(const std::array<int, 3>& starScores) {
  for (size_t i = 0; i < starScores.size(); ++i) {
    if (engine::Slider* gauge = starGauges[i]) {
      // Each gauge starts where the one before it ends. Scores of 100, 250 and 400 give the ranges
      // 0 to 100, 100 to 250 and 250 to 400, each starting at its minimum.
      gauge->setMinValue(i == 0 ? 0.0f : static_cast<float>(starScores[i - 1]));
      gauge->setMaxValue(static_cast<float>(starScores[i]));
      gauge->setValue(gauge->minValue());
    }
    if (FullStarEffects[i]) FullStarEffects[i]->setActive(false);
  }
}

void InGameUIOrientationVariable::RebuildCollectObjects(
    const std::array<MapDataCollectBlock, MapData::MaxCollect>& collectBlocks) {
  for (auto& [type, counter] : dicCollectObjs)
    if (counter) engine::destroy(counter->gameObject());
  // Drops the pointers to the counters just destroyed, so that CollectObject cannot return one.
  dicCollectObjs.clear();
  // Counters that stayed without data (no icon) are children too.
  if (ObjCollectParent)
    for (size_t i = ObjCollectParent->childCount(); i-- > 0;)
      if (engine::GameObject* child = ObjCollectParent->child(i); child->getComponent<InGameUICollectBlock>())
        engine::destroy(child);
  int created = 0;
  // A road level's goal is its road: no goal code names it, the board reports it by itself.
  const bool road = MapData::main && MapData::main->target == GoalTarget::Brisella;
  // Added ahead of the other goals, so the road's counter is created first.
  if (road && AddCollectObject(CollectBlockType::BrisellaConnect, 1, kRoadIcon)) ++created;
  for (const MapDataCollectBlock& goal : collectBlocks) {
    if (goal.blockType.empty() || goal.count <= 0) continue;
    if (AddCollectObject(goal.GetCollectBlockType(), goal.count, goal.blockType)) ++created;
  }
  // Counters without data are included in created, so a lone goal with an unknown icon also
  // enlarges the row.
  if (created == 1 && orientationType == OrientationType::Landscape && ObjCollectParent)
    ObjCollectParent->transform().setLocalScale({1.5f, 1.5f, 1.5f});
}

// A counter from the template; it stays without data when its kind or its icon is unknown.
bool InGameUIOrientationVariable::AddCollectObject(CollectBlockType type, int count, const std::string& iconName) {
  if (TemplateCollect.empty()) return false;
  engine::GameObject* obj = engine::Templates::instantiate(TemplateCollect, ObjCollectParent);
  auto* counter = obj ? obj->getComponent<InGameUICollectBlock>() : nullptr;
  if (!counter) return false;
  if (type == CollectBlockType::Null) return true;
  auto sprite = CPanelGameUI::LoadCollectIcon(iconName);
  if (!sprite) return true;
  counter->SetData(type, count, sprite);
  // Only counters with data are entered, which keeps UpdateCollect away from the empty ones.
  dicCollectObjs[type] = counter;
  return true;
}

InGameUICollectBlock* InGameUIOrientationVariable::CollectObject(CollectBlockType type) const {
  auto it = dicCollectObjs.find(type);
  return it == dicCollectObjs.end() ? nullptr : it->second;
}

// The number and the icon's pulse follow each update; only the sparkle is held back, by one flag
// shared among the counters of this layout.
void InGameUIOrientationVariable::UpdateCollect(CollectBlockType type, int count) {
  InGameUICollectBlock* counter = CollectObject(type);
  if (!counter) return;
  counter->UpdateTargetCount(count);
  if (counter->ImageTarget) UiPulse::Pulse(counter->ImageTarget->transform(), 0.2f, 0.4f);
  if (!gameObject()->activeInHierarchy() || !enableCreateCollectEffect) return;
  // At most one sparkle per 0.1 seconds: for updates at 0, 0.05 and 0.12 seconds, the first and
  // the third get one.
  enableCreateCollectEffect = false;
  // Held through a Ref because the layout may be destroyed before the delay is over.
  invoke([self = engine::Ref<InGameUIOrientationVariable>(this)] {
    if (self) self->SetEnableCreateCollectEffect(true);
  }, 0.1f);
  SpawnCollectSparkle(*counter);
}

void InGameUIOrientationVariable::SpawnCollectSparkle(InGameUICollectBlock& counter) {
  // A counter without an icon image carries the sparkle on its own object.
  engine::GameObject* icon = counter.ImageTarget ? counter.ImageTarget->gameObject() : counter.gameObject();
  engine::GameObject* sparkle = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownUIEffectDecrease);
  if (!sparkle) return;
  sparkle->transform().setParent(&icon->transform(), false);
  sparkle->transform().setLocalPosition({0, 0, -10});
  // The sparkle takes the icon's layer, so that it is drawn along with the icon.
  Utils::SetLayers(sparkle, icon->layer);
  BoardPools::Despawn(BoardPools::kGameEffect, sparkle, 0.9f);
}

// Hands the same score to each gauge. With goals of 100, 250 and 400, a score of 300 lights the
// first two stars and leaves StarPoint at 2.
void InGameUIOrientationVariable::UpdateStarPoint(int score) {
  for (size_t i = 0; i < starGauges.size(); ++i) {
    engine::Slider* gauge = starGauges[i];
    if (!gauge) continue;
    gauge->setValue(static_cast<float>(score));
    engine::GameObject* full = FullStarEffects[i];
    // A star already lit is passed over, so StarPoint is written once per star until
    // ResetStarGauges turns the effects off.
    if (full && !full->activeSelf() && static_cast<float>(score) >= gauge->maxValue()) {
      if (GameMain* gm = GameMain::main.get()) gm->StarPoint = static_cast<int>(i) + 1;
      full->setActive(true);
    }
  }
}

}  // namespace game
