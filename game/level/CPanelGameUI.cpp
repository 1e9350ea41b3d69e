/*
 * Runs the in-level display: score, moves, goal counters, booster buttons, board mask and the
 * flight of gained items. Reset sets the starting values; afterwards SetTargetScore gives a goal
 * that update counts the shown score towards, while StepEnd compares that shown score with the one
 * at the previous step. Most widgets belong to varPortrait, so methods check it before use. Gained
 * items go through BuyEffect, which credits them on landing through ApplyPurchase. Points pass
 * between the display, effect and main cameras by way of viewport coordinates.
 */
#include "game/level/CPanelGameUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/SpawnStringEffect.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/foundation/Vizi2019/Tambrik/Gradient.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"
#include "game/level/InGameUIBoosterUsingGuide.h"
#include "game/level/InGameUICollectBlock.h"
#include "game/level/InGameUIOrientationPortrait.h"
#include "game/level/UiPulse.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {

engine::Ref<CPanelGameUI> gInstance;

constexpr int kSurpriseTaskId = 52003;

// A point of one camera's world in another camera's world, through their viewports.
engine::Vec3 Carry(const engine::Camera* from, const engine::Camera* to, engine::Vec3 world) {
  // The middle of one view, viewport 0.5 by 0.5, lands in the middle of the other whatever their
  // places or sizes. If either camera is absent the origin comes back.
  if (!from || !to) return engine::Vec3::zero();
  engine::Vec3 p = to->viewportToWorldPoint(from->worldToViewportPoint(world));
  p.z = 0;
  return p;
}

engine::Camera* DisplayCamera() {
  GameMain* gm = GameMain::main.get();
  return gm ? gm->UIGameCamera.get() : nullptr;
}

engine::Camera* EffectCamera() {
  GameMain* gm = GameMain::main.get();
  return gm ? gm->GameEffectCamera.get() : nullptr;
}

// Sprite names are lower_snake: "O2.1" gives "o2_1".
std::string SnakeName(const std::string& code) {
  std::string out;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char c : code) out += c == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

CPanelGameUI* CPanelGameUI::Instance() {
  if (CPanelGameUI* p = gInstance.get()) return p;
  // Without a display (the board alone) every score change asks: look through the objects once a frame.
  static uint64_t lastMiss = UINT64_MAX;
  // Only a miss is remembered, and only for its frame, so a panel created later is found by a call
  // in a later frame.
  if (engine::Time::frameCount() == lastMiss) return nullptr;
  auto* world = engine::World::currentOrNull();
  if (CPanelGameUI* found = world ? world->findObjectOfType<CPanelGameUI>() : nullptr) gInstance = found;
  if (!gInstance) lastMiss = engine::Time::frameCount();
  return gInstance.get();
}

void CPanelGameUI::awake() {
  gInstance = this;
  if (varPortrait && varPortrait->TextMoveCount)
    portraitMoveCountGradient = varPortrait->TextMoveCount->getComponent<Vizi2019::Tambrik::Gradient>();
}

void CPanelGameUI::onDestroy() {
  // A newer panel may already have put itself here in awake; an old one going away must not clear
  // it.
  if (gInstance.get() == this) gInstance.reset();
}

void CPanelGameUI::start() {
  if (TestVersionWatermark) TestVersionWatermark->setActive(false);
  if (textMission) textMission->setText(LocalizeUtil::GetText("Mission"));
  if (textMove) textMove->setText(LocalizeUtil::GetText("Moves"));
}

void CPanelGameUI::update() {
  CPanel::update();
  if (oldScore >= targetScore) return;
  const float t = std::clamp(lerpScoreTimeDuration, 0.0f, 1.0f);
  // The count-up takes about a quarter of a second, as t grows by 4 per second. From 1000 to 1500,
  // t = 0.5 shows 1250, and the clamp at 1 makes the last value land on the target.
  currentScore(static_cast<int>(static_cast<float>(oldScore) + static_cast<float>(targetScore - oldScore) * t));
  lerpScoreTimeDuration += 4 * static_cast<float>(engine::Time::deltaTime());
  if (varPortrait) varPortrait->UpdateStarPoint(_currentScore);
  // The count-up is over once the target shows.
  if (_currentScore >= targetScore) oldScore = targetScore;
}

void CPanelGameUI::currentScore(int value) {
  _currentScore = value;
  if (varPortrait && varPortrait->TextScore) varPortrait->TextScore->setText(Utils::GetCurrencyNumberString(int64_t{value}));
}

void CPanelGameUI::currentMoveCount(int value) {
  _currentMoveCount = value;
  engine::Text* text = varPortrait ? varPortrait->TextMoveCount : nullptr;
  if (!text) return;
  text->setText(std::to_string(value));
  GameMain* gm = GameMain::main.get();
  // Low moves pulse at each update: 6 does not, 5 does. Bonus time is left out.
  if (value <= 5 && !(gm && gm->isBonusTime)) UiPulse::Pulse(text->transform(), 0.2f, 0.2f);
}

void CPanelGameUI::Reset(int startScore, int moveCount, const std::array<int, 3>& starScores,
                         const std::array<MapDataCollectBlock, MapData::MaxCollect>& collectBlocks, int gid) {
  // With start and target equal, update has nothing to count, so the new level's score shows at
  // once. stepScore moves too, or the first StepEnd would measure from the old level.
  oldScore = stepScore = targetScore = startScore;
  lerpScoreTimeDuration = 0;
  currentScore(startScore);
  currentMoveCount(moveCount);
  if (varPortrait) varPortrait->Reset(collectBlocks, starScores, gid);
}

void CPanelGameUI::SetTargetScore(int score) {
  lerpScoreTimeDuration = 0;
  // Counting restarts from what is shown, not from the old target. If 1250 shows on the way to
  // 1500 and 2000 arrives, the display goes on from 1250 without a jump.
  oldScore = _currentScore;
  targetScore = score;
}

void CPanelGameUI::SetMoveCount(int moves) { currentMoveCount(moves); }

void CPanelGameUI::StepEnd() {
  RedPacketData* cash = RedPacketData::Instance.get();
  if (cash) {
    const auto& table = cash->scoreProbability;
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
      // Each entry, taken from the back of the table, gets its own draw and passes if the draw is
      // below its probability and the step gained at least its score. For an entry of 500 with
      // 0.2, a gain of 600 and a draw of 0.1 pass; a draw of 0.3 moves on to the next entry.
      const float r = engine::Random::range(0.0f, 1.0f);
      if (!(r < it->second && _currentScore - stepScore >= it->first)) continue;
      const RedPacketTaskModel* task = cash->GetTaskData(kSurpriseTaskId);
      if (task && task->status != 1)
        if (ViewContoller* views = ViewContoller::instance()) views->CreateView(ENUM_VIEWS::Surprise);
      // The first entry that passes ends the search even if the task kept the view from opening,
      // so one step opens at most one.
      break;
    }
  }
  stepScore = _currentScore;
}

void CPanelGameUI::UpdateCollect(CollectBlockType type, int count) {
  if (varPortrait) varPortrait->UpdateCollect(type, count);
}

engine::Vec3 CPanelGameUI::GetCollectObjectPosition(CollectBlockType type) const {
  if (!varPortrait) return engine::Vec3::zero();
  // The icon is preferred, then the counter itself, then the counters' parent. The point is in the
  // display camera's world; effects need GetCollectObjectGameCameraPosition instead.
  if (InGameUICollectBlock* counter = varPortrait->CollectObject(type)) {
    engine::GameObject* icon = counter->ImageTarget ? counter->ImageTarget->gameObject() : counter->gameObject();
    return icon->transform().position();
  }
  return varPortrait->ObjCollectParent ? varPortrait->ObjCollectParent->transform().position() : engine::Vec3::zero();
}

engine::Vec3 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType type) const {
  return GetGameCameraPosition(GetCollectObjectPosition(type));
}

engine::Vec3 CPanelGameUI::GetGameCameraPosition(engine::Vec3 displayWorld) const {
  return Carry(DisplayCamera(), EffectCamera(), displayWorld);
}

engine::Vec3 CPanelGameUI::GetBoardPosition() const {
  if (!varPortrait || !varPortrait->AnchorBoardPositionTop || !varPortrait->AnchorBoardPositionBottom)
    return engine::Vec3::zero();
  engine::Vec3 top = varPortrait->AnchorBoardPositionTop->position();
  // Only the height is averaged, x stays the top anchor's. Anchors at 4 and -6 give -1, which is
  // then carried into the main camera's world.
  top.y = (top.y + varPortrait->AnchorBoardPositionBottom->position().y) * 0.5f;
  return Carry(DisplayCamera(), engine::Camera::main(), top);
}

engine::Routine CPanelGameUI::delayedSetBoardPositionAndBGScalar() {
  co_await engine::nextFrame();
  if (BoardManager* board = BoardManager::main.get(); board && board->slotGroup)
    board->slotGroup->transform().setPosition(GetBoardPosition());
}

engine::Routine CPanelGameUI::waitChangedOrientation(bool portrait) {
  // The layout is held by reference and checked after the wait, since it may be destroyed while it
  // is still being built.
  engine::Ref<InGameUIOrientationPortrait> layout(varPortrait);
  if (!layout) co_return;
  layout->gameObject()->setActive(true);
  const bool builtAlready = layout->IsInit;
  while (layout && !layout->IsInit) co_await engine::nextFrame();
  if (!layout) co_return;
  // A layout that was built before this call is not animated in again.
  if (!builtAlready) ShowUITween();
  IsOrientationPortrait = portrait;
  UpdateTextBoosterCount();
  startRoutine(delayedSetBoardPositionAndBGScalar());
  for (auto& [type, counter] : layout->dicCollectObjs) {
    if (!counter) continue;
    engine::GameObject* icon = counter->ImageTarget ? counter->ImageTarget->gameObject() : counter->gameObject();
    // Effects still attached to the icons go back to the pool. Going from the last child down
    // keeps the remaining indices valid if a despawn detaches its child.
    for (size_t i = icon->childCount(); i-- > 0;) BoardPools::Despawn(BoardPools::kGameEffect, icon->child(i));
  }
}

void CPanelGameUI::SetBGCanvasScalar() {
  const float w = static_cast<float>(std::max(1, engine::Screen::width()));
  const float h = static_cast<float>(engine::Screen::height());
  // A 1080 by 1920 screen gives 1.78 / 1.5, clamped to 1; a 1920 by 1080 one gives 0.5625 / 1.5 =
  // 0.375.
  if (BGCanvasScaler) BGCanvasScaler->setMatchWidthOrHeight(std::clamp(h / w / 1.5f, 0.0f, 1.0f));
}

void CPanelGameUI::ShowUITween() {
  if (varPortrait) varPortrait->ShowUITween();
}

void CPanelGameUI::HideUITween() {
  if (varPortrait) varPortrait->HideUITween();
}

void CPanelGameUI::UpdateTextBoosterCount() {
  if (!varPortrait) return;
  for (Booster* b : varPortrait->boosterUI)
    if (b) b->UpdateTextBoosterCount();
}

InGameUIBoosterUsingGuide* CPanelGameUI::BoosterGuide() {
  // Searched for on first need and then kept; as long as none is found, the next call searches
  // again.
  if (!_boosterGuide)
    if (auto found = gameObject()->getComponentsInChildren<InGameUIBoosterUsingGuide>(true); !found.empty())
      _boosterGuide = found.front();
  return _boosterGuide.get();
}

std::string CPanelGameUI::GetCollectIconNormalBlockName(const std::string& blockTypeName) {
  return "UI/CollectIcon/" + blockTypeName;
}

std::shared_ptr<engine::Sprite> CPanelGameUI::LoadCollectIcon(const std::string& blockTypeName) {
  // The painted icons carry the resource's last part in sprite-name form.
  const std::string resource = GetCollectIconNormalBlockName(blockTypeName);
  // For "O2.1" the resource is "UI/CollectIcon/O2.1", the part after the last slash is "O2.1", and
  // the sprite looked up is "icon_collect_o2_1".
  return engine::Sprites::find("icon_collect_" + SnakeName(resource.substr(resource.rfind('/') + 1)));
}

// ---- board mask ----

std::shared_ptr<engine::Sprite> CPanelGameUI::InitGameCameraMasking(GameCameraMaskingType type) {
  const int w = std::max(1, engine::Screen::width());
  const int h = std::max(1, engine::Screen::height());
  float top = 0, bottom = 0, left = 0, right = 0;
  engine::Camera* main = engine::Camera::main();
  if (type == GameCameraMaskingType::Digging) {
    // The window is laid around the board's centre in world units, then turned into pixels. It
    // reaches one unit less to the top and right: an offset of 5 spans -5 to 4 on both axes.
    engine::Vec3 p = BoardManager::main && BoardManager::main->slotGroup ? BoardManager::main->slotGroup->transform().position()
                                                                         : engine::Vec3::zero();
    auto vp = [&](engine::Vec3 q) { return main ? main->worldToViewportPoint(q) : engine::Vec3::zero(); };
    top = vp(p + engine::Vec3{0, MaskBoardOffsetValue - 1, 0}).y * static_cast<float>(h);
    bottom = vp(p - engine::Vec3{0, MaskBoardOffsetValue, 0}).y * static_cast<float>(h);
    left = vp(p - engine::Vec3{MaskBoardOffsetValue, 0, 0}).x * static_cast<float>(w);
    right = vp(p + engine::Vec3{MaskBoardOffsetValue - 1, 0, 0}).x * static_cast<float>(w);
  } else if (w < h) {
    engine::Camera* display = DisplayCamera();
    if (display && varPortrait && varPortrait->AnchorBoardPositionTop && varPortrait->AnchorBoardPositionBottom) {
      const float topVp = display->worldToViewportPoint(varPortrait->AnchorBoardPositionTop->position()).y;
      const float bottomVp = display->worldToViewportPoint(varPortrait->AnchorBoardPositionBottom->position()).y;
      top = topVp * static_cast<float>(h);
      bottom = top - (topVp - bottomVp) * static_cast<float>(h);
    }
    left = 0;
    right = static_cast<float>(w);
  } else {
    const float e = main && BoardManager::main && BoardManager::main->slotGroup
                        ? main->worldToViewportPoint(BoardManager::main->slotGroup->transform().position()).x
                        : 0.5f;
    // A square as wide as the screen is high, moved with the board. At 1600 by 900 with the board
    // at viewport x 0.5, left is 0.21875 * 1600 = 350 and right 1250; a board at 0.6 moves both by
    // 160.
    left = ((1 - static_cast<float>(h) / static_cast<float>(w)) * 0.5f - (0.5f - e)) * static_cast<float>(w);
    right = left + static_cast<float>(h);
    bottom = 0;
    top = static_cast<float>(h);
  }
  // No stencil in the engine: the mask itself carries the background's colours outside the window.
  std::shared_ptr<engine::Sprite> bg = ImageGameBG ? ImageGameBG->sprite() : nullptr;
  auto texture = engine::Texture::create(w, h, "board_mask");
  for (int y = 0; y < h; ++y) {
    engine::Color c = engine::Color::white();
    if (bg && bg->texture()) {
      const auto& t = *bg->texture();
      // One colour per row, from the middle column of the background. With h = 900 and a texture
      // 450 high, row 600 reads texel row 300.
      c = t.getPixel(t.width() / 2, std::clamp(y * t.height() / h, 0, t.height() - 1));
    }
    for (int x = 0; x < w; ++x) {
      const bool window = static_cast<float>(y) >= bottom && static_cast<float>(y) <= top && static_cast<float>(x) >= left &&
                          static_cast<float>(x) <= right;
      c.a = window ? 0.0f : 1.0f;
      texture->setPixel(x, y, c);
    }
  }
  auto sprite = engine::Sprite::create(texture, {0, 0}, 1.0f);
  // Kept in UIManager so that EnableGameCameraMasking can use it again without filling a
  // screen-sized texture pixel by pixel.
  UIManager::Instance()->spriteBGMaskPortrait = sprite;
  return sprite;
}

void CPanelGameUI::EnableGameCameraMasking(GameCameraMaskingType type) {
  auto sprite = UIManager::Instance()->spriteBGMaskPortrait;
  // The type matters only when no mask is kept yet; a kept one is used whatever type is asked for.
  if (!sprite) sprite = InitGameCameraMasking(type);
  if (ImageBGMask) ImageBGMask->setSprite(sprite);
  if (ImageGameMaskBG && ImageGameBG) ImageGameMaskBG->setSprite(ImageGameBG->sprite());
  // Both canvases must scale alike, or the background copy on the mask would not line up with the
  // real one.
  if (BGMaskCanvasScaler && BGCanvasScaler) BGMaskCanvasScaler->setMatchWidthOrHeight(BGCanvasScaler->matchWidthOrHeight());
  if (ObjBGMask) ObjBGMask->setActive(true);
}

void CPanelGameUI::DisableGameCameraMasking() {
  if (ObjBGMask) ObjBGMask->setActive(false);
  if (ImageGameMaskBG) ImageGameMaskBG->setSprite(nullptr);
}

// ---- fly-in of bought items ----

void CPanelGameUI::ThrowPurchasedItemEffect(SpawnStringEffectType kind, int count) {
  engine::GameObject* target = varPortrait ? varPortrait->throwingTarget : nullptr;
  startRoutine(BuyEffect(kind, target, count, AppEventManager::ItemEarnedBy::Other_Reward, std::nullopt));
}

void CPanelGameUI::ThrowPurchasedItemEffectForDigging(SpawnStringEffectType kind, int count,
                                                      engine::Vec3 startPosition) {
  engine::GameObject* target = varPortrait ? varPortrait->throwingTarget : nullptr;
  // Passing a start position also marks the item as found on the board, so five moves gained this
  // way do not trigger the continue in ApplyPurchase.
  startRoutine(BuyEffect(kind, target, count, AppEventManager::ItemEarnedBy::Other_Reward, startPosition));
}

void CPanelGameUI::ThrowPurchasedBoosterItemEffect(SpawnStringEffectType kind, Booster::BoosterType type, int count,
                                                   AppEventManager::ItemEarnedBy rewardSource) {
  engine::GameObject* target = nullptr;
  if (varPortrait && !varPortrait->boosterUI.empty()) {
    // A negative index is raised to 0, so the item then flies to the first button. Without a
    // usable button the target stays null, but the item is still credited.
    const int index = std::max(0, PlayerDataManager::Instance()->GetBoosterUiIndexesFromBoosterType(type, true));
    if (static_cast<size_t>(index) < varPortrait->boosterUI.size() && varPortrait->boosterUI[static_cast<size_t>(index)])
      target = varPortrait->boosterUI[static_cast<size_t>(index)]->gameObject();
  }
  startRoutine(BuyEffect(kind, target, count, rewardSource, std::nullopt));
}

void CPanelGameUI::ApplyPurchase(SpawnStringEffectType kind, int count, AppEventManager::ItemEarnedBy rewardSource,
                                 bool foundOnBoard) {
  GameMain* gm = GameMain::main.get();
  auto booster = [&](Booster::BoosterType type) {
    PlayerDataManager::Instance()->IncreaseBoosterData(type, count, static_cast<int>(rewardSource));
  };
  switch (kind) {
    case SpawnStringEffectType::SuccessBuyMove:
      // Without a level controller there is nowhere to add moves, so they are dropped; boosters go
      // to the player's data and do not need one.
      if (!gm) break;
      gm->IncreaseMoveCount(count);
      // Five bought moves are the continue after running out of moves. Five a digging board gives are
      // not: continuing there would undo a decided level (and hand play back under a board motion).
      if (count == 5 && !foundOnBoard) gm->DoGameContinue();
      break;
    case SpawnStringEffectType::SuccessBuyMagicHammer:
      booster(Booster::BoosterType::Hammer);
      break;
    case SpawnStringEffectType::SuccessBuyCandyPack:
      booster(Booster::BoosterType::CandyPack);
      break;
    case SpawnStringEffectType::SuccessBuyBoosterHBomb:
      booster(Booster::BoosterType::HBomb);
      break;
    case SpawnStringEffectType::SuccessBuyBoosterVBomb:
      booster(Booster::BoosterType::VBomb);
      break;
    default:
      break;
  }
  UpdateTextBoosterCount();
}

void CPanelGameUI::ShowPurchaseLanding(engine::GameObject* target, int count) {
  if (!target) return;
  const float textTime = varPortrait ? varPortrait->textTweenTime : 1.2f;
  if (engine::GameObject* glow = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::UIEffectAddMove)) {
    glow->transform().setParent(&target->transform(), false);
    glow->transform().setLocalPosition({0, 0, -10});
    Utils::SetLayers(glow, target->layer);
    BoardPools::Despawn(BoardPools::kGameEffect, glow, 1.0f);
  }
  if (engine::GameObject* text = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::TextEffectAddStuffs)) {
    if (auto* label = text->getComponentInChildren<engine::Text>()) label->setText("+" + std::to_string(count));
    // Parenting comes first because the position and scale set next are relative to the target.
    text->transform().setParent(&target->transform(), false);
    text->transform().setLocalPosition(engine::Vec3::zero());
    text->transform().setLocalScale(engine::Vec3::one());
    Utils::SetLayers(text, target->layer);
    BoardPools::Despawn(BoardPools::kGameEffect, text, textTime);
    // The rise lasts as long as the text lives, so it is despawned as the move ends; OutBack
    // overshoots a little before settling.
    engine::Tweens::localMoveY(text->transform(), 30, textTime).setEase(engine::Ease::OutBack);
  }
}

engine::Routine CPanelGameUI::BuyEffect(SpawnStringEffectType kind, engine::Ref<engine::GameObject> target, int count,
                                        AppEventManager::ItemEarnedBy rewardSource,
                                        std::optional<engine::Vec3> startPosition) {
  engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(kind);
  if (!effect) {
    // Nothing to fly: the purchase still counts, at once.
    ApplyPurchase(kind, count, rewardSource, startPosition.has_value());
    co_return;
  }
  BusyHold flying;
  // The claim is a local of the routine, so it is given back when the body ends or the routine is
  // destroyed midway. It is still held while ApplyPurchase runs, so the counter drops only after
  // the item has been credited.
  flying.Raise(&GameMain::throwingMoveEffectCount);
  const float flight = varPortrait ? varPortrait->throwEffectTime : 1.5f;
  engine::Vec3 from = engine::Vec3::zero();
  if (engine::Camera* main = engine::Camera::main()) from = {main->transform().position().x, main->transform().position().y, 0};
  // A given start position is used only on digging levels; elsewhere the item starts from the main
  // camera's centre.
  if (startPosition && MapData::main && MapData::main->target == GoalTarget::Digging) from = *startPosition;
  effect->transform().setPosition(from);
  effect->transform().setLocalScale(engine::Vec3::zero());
  if (auto* renderer = effect->getComponentInChildren<engine::SpriteRenderer>())
    Utils::SetLayers(renderer->gameObject(), engine::Layers::nameToLayer("GameEffect"));
  engine::Tweens::scale(effect->transform(), 1.0f, 0.5f);
  // The lifetime covers the half second of growing plus the flight: 2 seconds with the default of
  // 1.5.
  BoardPools::Despawn(BoardPools::kGameEffect, effect, flight + 0.5f);
  SoundSFX::Play(SFXIndex::BuyBooster);
  co_await engine::seconds(0.5);

  engine::Ref<engine::GameObject> flyer(effect);
  if (flyer) {
    // The target sits in the display camera's world but the item flies in the effect camera's. If
    // the target has gone during the wait, the item stays where it started.
    const engine::Vec3 to = target ? GetGameCameraPosition(target->transform().position()) : from;
    const engine::Ease xEase = IsOrientationPortrait ? engine::Ease::InOutBack : engine::Ease::InOutCubic;
    const engine::Ease yEase = IsOrientationPortrait ? engine::Ease::InOutCubic : engine::Ease::InOutBack;
    engine::Tweens::moveX(flyer->transform(), to.x, flight).setEase(xEase);
    engine::Tweens::moveY(flyer->transform(), to.y, flight).setEase(yEase);
    // The size reached by the growing is the base: the item swells by 18 percent in the first half
    // of the flight and shrinks to 0.5 in the second.
    const engine::Vec3 s = flyer->transform().localScale();
    engine::Tweens::sequence()
        .append(engine::Tweens::scale(flyer->transform(), s * 1.18f, flight * 0.5f))
        .append(engine::Tweens::scale(flyer->transform(), 0.5f, flight * 0.5f))
        .setTarget(flyer.get());
  }
  co_await engine::seconds(flight);

  SoundSFX::Play(SFXIndex::IncreaseBooster);
  // Credited only on landing, so the counts change as the item arrives. This does not depend on
  // the target or the flying object still being there.
  ApplyPurchase(kind, count, rewardSource, startPosition.has_value());
  ShowPurchaseLanding(target.get(), count);
}

}  // namespace game
