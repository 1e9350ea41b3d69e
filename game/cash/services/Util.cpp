/*
 * Sets pictures and grey looks on images and buttons, ignoring null ones, and formats a score as
 * money.
 */
#include "game/cash/services/Util.h"

#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/LocalizeUtil.h"

namespace game {

void Util::RestImg(engine::Image* image, const std::string& path) {
  if (!image) return;
  auto sprite = engine::Sprites::find(path);
  if (!sprite) {
    engine::Log::error("纹理不存在" + path);
    return;
  }
  image->setSprite(sprite);
}

void Util::SetUIGray(engine::Image* image) {
  if (image) image->setGrey(true);
}

void Util::Recovery(engine::Image* image) {
  if (image) image->setGrey(false);
}

void Util::SetButtonGray(engine::Button* button, bool flag) {
  if (!button) return;
  if (auto* image = button->getComponent<engine::Image>()) image->setGrey(flag);
  button->setInteractable(!flag);
}

std::string Util::SetRmbFormat(int score) {
  // Dividing by 10000.0 keeps the fraction: 100 gives 0.01 with the first text, 250 gives 0.025
  // with the second.
  return LocalizeUtil::GetText(score <= 100 ? "Text_exchange_rmb2" : "Text_exchange_rmb", score / 10000.0);
}

}  // namespace game
