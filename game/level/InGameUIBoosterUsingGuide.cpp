/*
 * Guides the player while a booster is in use. Buttons are registered first, and their place in
 * the list is the index by which one of them is later singled out. Enabling the overlay hides the
 * count badges and fits its height to the board's top; disabling it hides the ring, frees the
 * buttons and brings back the badges that have a stock to show.
 */
#include "game/level/InGameUIBoosterUsingGuide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {

void SetActive(engine::GameObject* obj, bool on) {
  if (obj) obj->setActive(on);
}

engine::GameObject* CountBadge(engine::Button* b) { return b ? b->gameObject()->find("Button_number") : nullptr; }

}  // namespace

void InGameUIBoosterUsingGuide::RegistBoosterButton(engine::Button* button) {
  // A repeated button is dropped so that indexes stay steady: registering A, B, A leaves A at 0
  // and B at 1.
  if (!button || std::find(boosterButtons.begin(), boosterButtons.end(), button) != boosterButtons.end()) return;
  boosterButtons.push_back(button);
  registComplete = true;
}

void InGameUIBoosterUsingGuide::TurnOnOnlyOneBoosterUI(int uiIndex) {
  SetIconOn();
  // A one-thousandth nudge, alternating, so the text is laid out afresh.
  if (textGuide) {
    engine::Vec3 p = textGuide->transform().localPosition();
    p.x += 0.001f * static_cast<float>(tempDir);
    textGuide->transform().setLocalPosition(p);
    // The sign flips each time, so the nudges of +0.001 and -0.001 cancel out and the text does
    // not drift.
    tempDir = -tempDir;
  }
  for (size_t i = 0; i < boosterButtons.size(); ++i)
    if (boosterButtons[i]) boosterButtons[i]->setInteractable(static_cast<int>(i) == uiIndex);
  // An index outside the list, such as -1, leaves no button in reach and the ring as it was.
  if (circle && uiIndex >= 0 && static_cast<size_t>(uiIndex) < boosterButtons.size() && boosterButtons[uiIndex]) {
    circle->setActive(true);
    circle->transform().setPosition(boosterButtons[static_cast<size_t>(uiIndex)]->transform().position());
  }
}

void InGameUIBoosterUsingGuide::SetIconImage(Booster::BoosterType type) {
  auto sprite = engine::Sprites::find(Booster::IconSpriteName(type));
  // When no sprite is found, both images keep their former picture.
  for (engine::Image* icon : {boosterIcon, boosterIconShadow})
    if (icon && sprite) icon->setSprite(sprite);
}

void InGameUIBoosterUsingGuide::SetGuideText(const std::string& text) {
  if (textGuide) textGuide->setText(text);
}

void InGameUIBoosterUsingGuide::SetIconOn() {
  if (boosterIcon) SetActive(boosterIcon->gameObject(), true);
  if (boosterIconShadow) SetActive(boosterIconShadow->gameObject(), true);
}

void InGameUIBoosterUsingGuide::SetIconOff() {
  if (boosterIcon) SetActive(boosterIcon->gameObject(), false);
  if (boosterIconShadow) SetActive(boosterIconShadow->gameObject(), false);
}

void InGameUIBoosterUsingGuide::SetBackGroundOn() {
  if (bg) SetActive(bg->gameObject(), true);
}

void InGameUIBoosterUsingGuide::SetBackGroundOff() {
  if (bg) SetActive(bg->gameObject(), false);
}

void InGameUIBoosterUsingGuide::onEnable() {
  if (boosterButtons.empty()) return;
  for (engine::Button* b : boosterButtons) SetActive(CountBadge(b), false);
  // The anchor's y may be negative, so its size is used: -240 gives a height delta of 240.
  if (boardTopLocalPositionAboutGuide)
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&transform()))
      rt->setSizeDelta({0, std::abs(boardTopLocalPositionAboutGuide->localPosition().y)});
}

void InGameUIBoosterUsingGuide::onDisable() {
  if (circle) circle->setActive(false);
  for (engine::Button* b : boosterButtons) {
    if (!b) continue;
    b->setInteractable(true);
    // A badge shows a stock; with none the buy sign stands in its place.
    const Booster* booster = b->gameObject()->getComponent<Booster>();
    // A button without a Booster component gets its badge back regardless of stock.
    SetActive(CountBadge(b), !booster || booster->Stock() > 0);
  }
}

}  // namespace game
