/*
 * Runs one button of the booster row from press to booked use. SelectTargeted gates the press,
 * lights the button and starts SelectionRoutine, which looks for a tap frame by frame and hands an
 * accepted slot to the kind's Act. An action such as LineBombAction holds the level by clearing
 * GameMain::isPlaying, then calls CompleteUseBooster to take one from the stock and FinishAction
 * to let play go on. The stock itself lives in PlayerDataManager, not in the button.
 */
#include "game/level/Booster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Layers.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/ControlAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/IRVManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/foundation/PopupManager.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"
#include "game/level/InGameUIBoosterUsingGuide.h"
#include "game/level/PopupInGameItemStore.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/ServerItemIndex.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {

void SetFrameRate(int fps) { engine::Runtime::current().setTargetFrameRate(fps); }

// Kinds outside the five stocked ones, such as Move5, have no item here and give None.
ServerItemIndex ItemCodeOf(Booster::BoosterType type) {
  switch (type) {
    case Booster::BoosterType::Hammer:
      return ServerItemIndex::BoosterHammer;
    case Booster::BoosterType::CandyPack:
      return ServerItemIndex::BoosterCandyPack;
    case Booster::BoosterType::Shuffle:
      return ServerItemIndex::BoosterShuffle;
    case Booster::BoosterType::HBomb:
      return ServerItemIndex::BoosterHBomb;
    case Booster::BoosterType::VBomb:
      return ServerItemIndex::BoosterVBomb;
    default:
      return ServerItemIndex::None;
  }
}

void SetActive(engine::GameObject* obj, bool on) {
  if (obj) obj->setActive(on);
}

}  // namespace

const char* Booster::IconSpriteName(BoosterType type) {
  switch (type) {
    case BoosterType::Hammer:
      return "icon_booster_hammer";
    case BoosterType::CandyPack:
      return "icon_booster_candy_pack";
    case BoosterType::Shuffle:
      return "icon_booster_shuffle";
    case BoosterType::HBomb:
      return "icon_booster_hbomb";
    case BoosterType::VBomb:
      return "icon_booster_vbomb";
    default:
      return "";
  }
}

// The names end up in saved preference keys through BoughtPackKey, for example
// "BuyBoosterV2Hammer". Changing one would make a pack already bought look unbought to
// OpenWayToBuy.
const char* Booster::NameOf(BoosterType type) {
  switch (type) {
    case BoosterType::Hammer:
      return "Hammer";
    case BoosterType::CandyPack:
      return "CandyPack";
    case BoosterType::Shuffle:
      return "Shuffle";
    case BoosterType::HBomb:
      return "HBomb";
    case BoosterType::VBomb:
      return "VBomb";
    default:
      return "NONE";
  }
}

std::string Booster::BoughtPackKey(BoosterType type) { return std::string("BuyBoosterV2") + NameOf(type); }

// Max bounds the stocked kinds: VBomb (4) is looked up, while Move5 (6) and NONE (8) give 0
// instead of indexing past the counts.
int Booster::Stock() const {
  const int index = static_cast<int>(boosterType);
  if (index < 0 || index >= static_cast<int>(BoosterType::Max)) return 0;
  return PlayerDataManager::Instance()->BoosterCount[static_cast<size_t>(index)];
}

engine::Button* Booster::button() const { return gameObject()->getComponent<engine::Button>(); }

// The parts are found by child name, so the names here must match those in the button's object
// tree. A missing part leaves its pointer null, and the methods below test for that before use.
void Booster::Caching() {
  engine::GameObject* go = gameObject();
  if (engine::GameObject* bg = go->find("bg")) {
    bgImage = bg->getComponent<engine::Image>();
    CenterPosition = &bg->transform();
  }
  buttonAdObj = go->find("ButtonAd");
  buttonBuy = go->find("Button_buy");
  highLight = go->find("Image_highlight");
  frameBgObj = go->find("frame_bg");
  buttonNumberObj = go->find("Button_number");
  if (engine::GameObject* item = go->find("Item")) itemImage = item->getComponent<engine::Image>();
  selectEffect = go->find("Eff_Item_use");
  selectFail = go->find("Eff_Itemuse_fail");
  if (engine::GameObject* count = go->find("Button_number/Text")) TextBoosterCount = count->getComponent<engine::Text>();
}

// Caching has to come first, since the later steps work on the pointers it fills.
// UpdateTextBoosterCount comes last and has the final say on buttonBuy, which is hidden at first
// and shown again when the stock is 0.
void Booster::ForceStart() {
  Caching();
  SetImage();
  SetActive(buttonAdObj, false);
  SetActive(buttonBuy, false);
  if (CPanelGameUI* display = CPanelGameUI::Instance()) guide = display->BoosterGuide();
  if (guide) {
    if (engine::Button* b = button()) guide->RegistBoosterButton(b);
    guide->gameObject()->setActive(false);
  }
  FitSelectEffect();
  engine::GameObject* parent = gameObject()->parent();
  // Only a button whose parent is on the UIInGame layer listens for the shared cancel event. A
  // non-zero cancelSubscription_ means it already listens, so a repeated start adds no second
  // listener.
  if (parent && parent->layer == engine::Layers::nameToLayer("UIInGame") && !cancelSubscription_)
    if (UIManager* ui = UIManager::Instance())
      cancelSubscription_ = ui->AddEventCancelBooster([self = engine::Ref<Booster>(this)] {
        // The ref is empty once the button is destroyed. CancelBooster is virtual, so the kind's
        // own cancel runs.
        if (self) self->CancelBooster();
      });
  SetActive(highLight, false);
  SetActive(frameBgObj, false);
  if (buttonNumberObj) {
    buttonNumberObj->transform().setLocalPosition({30, -21, 0});
    SetActive(buttonNumberObj->find("ImageGreen"), false);
    SetActive(buttonNumberObj->find("ImageYellow"), true);
  }
  if (TextBoosterCount) TextBoosterCount->setOutlineColor(colorDarkBrown);
  UpdateTextBoosterCount();
}

void Booster::FitSelectEffect() {
  if (!selectEffect) return;
  engine::GameObject* parent = gameObject()->parent();
  const int layer = parent ? parent->layer : gameObject()->layer;
  std::vector<engine::GameObject*> objs{selectEffect};
  for (auto* ps : selectEffect->getComponentsInChildren<engine::ParticleSystem>(true)) objs.push_back(ps->gameObject());
  // Each particle object carries its own layer, so setting it on selectEffect alone would leave
  // the children where they were.
  for (engine::GameObject* o : objs) o->layer = layer;
  if (layer == engine::Layers::nameToLayer("UIInGame"))
    for (auto* ps : selectEffect->getComponentsInChildren<engine::ParticleSystem>(true))
      ps->transform().setLocalScale(ps->transform().localScale() * 1.6f);
  SetActive(selectEffect->find("Check"), false);
  selectEffect->setActive(false);
}

// Drops the listener taken in ForceStart. The manager may already be gone when a scene is torn
// down, hence the null test.
void Booster::onDestroy() {
  if (cancelSubscription_)
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->RemoveEventCancelBooster(cancelSubscription_);
  cancelSubscription_ = 0;
}

void Booster::update() {
  // The phone's back key cancels the selected booster and refreshes the row.
  if (engine::Input::getKeyDown(engine::KeyCode::Escape)) CancelBooster();
}

// The UI manager's reward sprite wins when its table is filled. With no manager, an empty table or
// no sprite for the kind, the painted icon is looked up by name. The result can still be null,
// which SetImage allows for.
std::shared_ptr<engine::Sprite> Booster::GetItemSprite() const {
  std::shared_ptr<engine::Sprite> sprite;
  if (UIManager* ui = UIManager::InstanceOrNull())
    if (!ui->SpriteRewardItemType.empty()) sprite = ui->GetServerRewardItemTypeSprite(static_cast<int>(ItemCodeOf(boosterType)));
  return sprite ? sprite : engine::Sprites::find(IconSpriteName(boosterType));
}

void Booster::SetImage() {
  if (itemImage)
    if (auto sprite = GetItemSprite()) {
      itemImage->setSprite(sprite);
      itemImage->setNativeSize();
      // The scale comes on top of the native size: a sprite 100 units wide is shown at 80.
      itemImage->transform().setLocalScale({0.8f, 0.8f, 1});
    }
  if (bgImage) bgImage->setEnabled(false);
}

void Booster::SetLockImage() {
  if (itemImage)
    if (UIManager* ui = UIManager::InstanceOrNull(); ui && ui->sprLock) {
      itemImage->setSprite(ui->sprLock);
      itemImage->setNativeSize();
      // Back to full scale, undoing the 0.8 that SetImage puts on the same image.
      itemImage->transform().setLocalScale(engine::Vec3::one());
    }
  if (frameBgObj)
    if (auto* frame = frameBgObj->getComponent<engine::Image>()) frame->setColor({1, 1, 1, 0.76f});
}

// The common part of a press: it changes the frame rate and marks the panel as busy with a
// booster. CancelBooster and CompleteUseBooster each undo both, so one of them has to follow.
// mIsTutorial is kept for the analytics of the finished use.
void Booster::UseBooster(bool isTutorial) {
  mIsTutorial = isTutorial;
  SetFrameRate(GlobalSetting::FPS);
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->isPlayingBoosterItem = true;
  if (isTutorial) onSelect = false;
}

void Booster::CancelBooster() {
  SetFrameRate(GlobalSetting::LOW_FPS);
  if (CPanelGameUI* display = CPanelGameUI::Instance()) {
    display->isPlayingBoosterItem = false;
    display->UpdateTextBoosterCount();
  }
}

void Booster::OrientationChange() {
  if (onSelect) CancelBooster();
}

void Booster::UpdateTextBoosterCount() {
  const int stock = Stock();
  SetActive(buttonBuy, stock == 0);
  // At 0 the "+" of the buy button stands where the count would.
  SetActive(buttonNumberObj, stock > 0);
  if (TextBoosterCount) TextBoosterCount->setText(std::to_string(stock));
}

void Booster::ShowSelection(bool on) {
  SetActive(selectEffect, on);
  if (guide) guide->gameObject()->setActive(on);
}

// A missing GameMain counts as no. The booster actions clear isPlaying while they run, so a second
// booster cannot pass this test during one.
bool Booster::LevelTakesBooster() {
  GameMain* gm = GameMain::main.get();
  return gm && gm->isPlaying && gm->CanIWait() && !gm->isGameResult && gm->currentTurn != VSTurn::CPU &&
         !gm->isConnectedBrisella;
}

// A tutorial skips the level test but still needs at least one in stock. A refusal by the level
// test is silent, while one for lack of stock goes through OpenWayToBuy.
bool Booster::CheckEnableBooster(bool isTutorial) {
  if (!isTutorial && !LevelTakesBooster()) return false;
  if (Stock() > 0) return true;
  OpenWayToBuy();
  return false;
}

// The same tests as CheckEnableBooster, but an empty stock opens the connection-lost popup instead
// of a shop.
bool Booster::CheckEnableBoosterForPreBooster(bool isTutorial) {
  if (!isTutorial && !LevelTakesBooster()) return false;
  if (Stock() > 0) return true;
  if (PopupManager* popups = PopupManager::InstanceOrNull()) popups->Open(PopupType::PopupConnectionLost);
  return false;
}

// Offline, this ends with the connection-lost popup. Online, a kind whose pack is not yet bought
// opens its own pack popup; a bought pack, or a kind without a pack popup such as Shuffle, leads
// to the item store.
void Booster::OpenWayToBuy() {
  PopupManager* popups = PopupManager::InstanceOrNull();
  if (!popups) return;
  if (IRVManager::CurrentNetStatus() == IRVManager::NetStatus::Offline) {
    popups->Open(PopupType::PopupConnectionLost);
    return;
  }
  const auto* prefs = engine::PreferenceStore::currentOrNull();
  const bool bought = prefs && prefs->getInt(BoughtPackKey(boosterType), 0) != 0;
  PopupType pack = PopupType::PopupInGameItemStore;
  if (!bought) {
    switch (boosterType) {
      case BoosterType::Hammer:
        pack = PopupType::PopupBoosterPackHammer;
        break;
      case BoosterType::CandyPack:
        pack = PopupType::PopupBoosterPackCandyPack;
        break;
      case BoosterType::HBomb:
        pack = PopupType::PopupBoosterPackHBomb;
        break;
      case BoosterType::VBomb:
        pack = PopupType::PopupBoosterPackVBomb;
        break;
      default:
        break;
    }
  }
  Popup* popup = popups->Open(pack);
  // Only the item store is told the kind; for the other popups the cast gives null.
  if (auto* store = dynamic_cast<PopupInGameItemStore*>(popup)) store->SetPopup(boosterType, false);
}

// Books the use first and reports it after: the stock is lowered and saved and the count redrawn
// before the analytics begin. The early returns further down therefore skip only the analytics,
// and a missing shop table leaves the booking intact.
void Booster::CompleteUseBooster() {
  if (GameMain* gm = GameMain::main.get()) {
    gm->IsGettingItem = true;
    gm->IsUseBooster = true;
  }
  SetFrameRate(GlobalSetting::LOW_FPS);
  AppEventManager::m_TempBox.listUsedBoosterOrder.push_back(boosterType);
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->isPlayingBoosterItem = false;
  PlayerDataManager* player = PlayerDataManager::Instance();
  const int index = static_cast<int>(boosterType);
  // Read before the decrement because the events report the stock as it was: with 3 in stock, 2 is
  // saved and 3 is sent. A stock of 0 stays 0.
  const int before = Stock();
  if (index >= 0 && index < static_cast<int>(BoosterType::Max)) {
    player->BoosterCount[static_cast<size_t>(index)] = std::max(0, before - 1);
    player->SaveBoosterData();
  }
  UpdateTextBoosterCount();
  if (GameMain* gm = GameMain::main.get()) gm->EventCounter();

  // The use's analytics, priced by the booster's first shop pack.
  const ServerDataTable* tables = ServerDataTable::InstanceOrNull();
  auto list = player->dicBoosterItemList.find(ServerDataTable::GetBoosterItemIndex(index));
  if (!tables || list == player->dicBoosterItemList.end() || list->second.empty()) return;
  auto first = tables->m_dicTableItemShop.find(list->second.front());
  if (first == tables->m_dicTableItemShop.end()) return;
  GameMain* gm = GameMain::main.get();
  const int gid = MapData::main ? MapData::main->gid : 0;
  const int moves = gm ? gm->moveCount : 0;
  std::vector<int> goals;
  if (gm) goals.assign(gm->countOfEachTargetCount.begin(), gm->countOfEachTargetCount.end());
  AppEventManager* events = AppEventManager::Instance();
  events->SendAppEventInGameItemUsed(gid, first->second.normal_price, before, index, 0, moves, goals);
  // A tutorial use sends both events, the ordinary one above and this one.
  if (mIsTutorial) events->SendAppEventFreeInGameItemUsed(gid, before, index, 0, moves, goals);
}

// selectFail stays as the template and each refusal shows a copy, so flashes from quick taps can
// overlap. A copy lives half a second and is placed at z 0 whatever the depth of the given point.
void Booster::EffectSelectFail(engine::Vec3 at) {
  if (!selectFail) return;
  engine::GameObject* flash = engine::Templates::instantiate(selectFail, selectFail->parent());
  if (!flash) return;
  flash->setActive(true);
  flash->transform().setPosition({at.x, at.y, 0});
  engine::destroy(flash, 0.5f);
}

// ---- the targeted kinds ----

void Booster::SelectTargeted(SFXIndex clickSound, const char* guideKey) {
  // A press on a selected booster also goes through this gate and lights the button again; the
  // onSelect test below then cancels it. While the level is busy, such a press does nothing.
  if (!CheckEnableBooster(false)) return;
  // The qualified name calls the base method. A virtual call would reach the kind's override,
  // which comes back to SelectTargeted, and would recurse without end.
  Booster::UseBooster(false);
  ShowSelection(true);
  if (guide) {
    guide->TurnOnOnlyOneBoosterUI(uiIndex);
    guide->SetGuideText(LocalizeUtil::GetText(guideKey));
    guide->SetIconImage(boosterType);
  }
  if (onSelect) {
    CancelBooster();
    return;
  }
  SoundSFX::Play(clickSound);
  startRoutine(SelectionRoutine());
}

// Does nothing by default; the co_return makes the body a coroutine that simply finishes.
engine::Routine Booster::Act(engine::Ref<Slot> /*slot*/) { co_return; }

// Named waits, not temporaries of the co_await (see GameMain::waitPlayResult).
engine::Routine Booster::SelectionRoutine() {
  SelectionRunning(true);
  // Set before the first wait, so a cancel during that wait is noticed: onSelect is false by then
  // and the loop is never entered.
  onSelect = true;
  engine::Routine idle = Utils::WaitFor([] { return GameMain::main && GameMain::main->CanIWait(); }, 0.1f);
  co_await std::move(idle);
  while (onSelect) {
    GameMain* gm = GameMain::main.get();
    // Tested on each pass, because the level can get busy, pass the turn to the CPU or go away
    // between frames. The booster is then cancelled rather than left armed.
    if (!gm || !gm->CanIWait() || gm->currentTurn == VSTurn::CPU) {
      CancelBooster();
      break;
    }
    // A mouse counts when pressed, a touch when released. Without either, the board is not asked
    // for a slot and the target stays null.
    const bool tapped = engine::Input::getMouseButtonDown(0) ||
                        (engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended);
    ControlAssistant* control = ControlAssistant::main.get();
    Slot* target = tapped && control ? control->GetSlotFromTouch() : nullptr;
    if (!target) {
      // The loop has to give up the frame before it tries again; without this wait it would spin
      // and no new input would ever arrive.
      co_await engine::nextFrame();
      continue;
    }
    if (!TakesTarget(*target)) {
      EffectSelectFail(target->transform().position());
      if (control) control->ReleasePressedChip();
      co_await engine::nextFrame();
      continue;
    }
    // Taken: the booster is no longer selected (a later press selects it anew).
    onSelect = false;
    engine::Routine action = Act(engine::Ref<Slot>(target));
    co_await std::move(action);
    break;
  }
  // Both an accepted tap and a cancel end the loop and come here, so the SelectionRunning(true) at
  // the top gets its matching false.
  if (ControlAssistant* control = ControlAssistant::main.get()) control->ReleasePressedChip();
  SelectionRunning(false);
}

// The base method is named outright because a kind's CancelBooster calls this one, and a virtual
// call would recurse. Clearing onSelect is what ends SelectionRoutine, on its next pass. The back
// key brings unselected buttons here too, so this must work with nothing selected.
void Booster::CancelTargeted() {
  Booster::CancelBooster();
  if (ControlAssistant* control = ControlAssistant::main.get()) control->ReleasePressedChip();
  onSelect = false;
  ShowSelection(false);
}

// The chip lives on without a slot, so the caller has to keep it and give it to PutBack later, or
// it stays off the board.
Chip* Booster::SetAside(Slot& slot) {
  Chip* chip = slot.GetChip();
  if (!chip) return nullptr;
  chip->ParentRemove();
  return chip;
}

// A blocker is hit before the chip is taken out, and a chip that had a blocker over it is set
// aside, not destroyed. The ref is empty for an empty cell or a destroyed chip, so the caller can
// hand the result to PutBack in each case.
engine::Ref<Chip> Booster::ClearTarget(Slot& slot) {
  BoardManager* bm = BoardManager::main.get();
  if (slot.GetBlock()) {
    if (bm) bm->BlockCrush(slot.x, slot.y, false, -1, -1);
    return engine::Ref<Chip>(SetAside(slot));
  }
  Chip* chip = slot.GetChip();
  if (!chip) return {};
  if (chip->chipType == ChipType::BringDown) return engine::Ref<Chip>(SetAside(slot));
  chip->DestroyChip(-1, Side::Null, false);
  return {};
}

// An empty ref means there is nothing to restore and is accepted. Zeroing the local position
// centres the chip on its slot again.
void Booster::PutBack(Slot& slot, engine::Ref<Chip> chip) {
  if (!chip || !slot.slotForChip) return;
  slot.slotForChip->SetChip(chip.get());
  chip->transform().setLocalPosition(engine::Vec3::zero());
}

// The action cleared isPlaying at its start. It is set again before the turn is judged, and while
// it stayed false LevelTakesBooster would refuse the next booster.
void Booster::FinishAction() {
  if (ControlAssistant* control = ControlAssistant::main.get()) control->ReleasePressedChip();
  if (GameMain* gm = GameMain::main.get()) {
    gm->isPlaying = true;
    gm->TurnEndAfterUsingBooster();
  }
}

engine::Routine Booster::LineBombAction(engine::Ref<Slot> slot, bool horizontal) {
  if (GameMain* gm = GameMain::main.get()) gm->isPlaying = false;
  ShowSelection(false);
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  if (slot && BoardManager::main) {
    // The candy's colour, unless a blocker stands over it.
    const Chip* chip = slot->GetBlock() ? nullptr : slot->GetChip();
    // Taken before ClearTarget, which may destroy the chip. An id of 3 gives colour 3; a negative
    // id, an empty cell or a blocked one gives 0.
    const int colour = chip ? std::max(0, chip->id) : 0;
    engine::Ref<Chip> aside = ClearTarget(*slot);
    engine::GameObject* bomb = horizontal ? SpawnStringBlock::GetSpawnBlockObjectHBomb(colour)
                                          : SpawnStringBlock::GetSpawnBlockObjectVBomb(colour);
    // Without a bomb or a place to put it the firing is skipped, but the use still completes
    // below, so the level is not left on hold.
    if (Chip* fired = bomb ? bomb->getComponent<Chip>() : nullptr; fired && slot->slotForChip) {
      slot->slotForChip->SetChip(fired);
      fired->transform().setLocalPosition(engine::Vec3::zero());
      // The blocker took the booster's hit above; a blocker that outlives it (a cracker with points
      // left, a bag, a number chocolate) would take this destroy too and leave the bomb unfired in its
      // cell, so the bomb goes off whatever stands there.
      fired->DestroyChip(-1, Side::Null, true);
    }
    // Only after the bomb has been fired, because both use the same place in the slot.
    PutBack(*slot, aside);
  }
  // Booked before FinishAction, so that GameMain's use flags and the saved stock are in place when
  // the turn is judged.
  CompleteUseBooster();
  FinishAction();
  co_return;
}

}  // namespace game
