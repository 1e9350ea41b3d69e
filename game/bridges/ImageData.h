#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

// Currency names and their pictures, for the offer wall's reward panel.
struct ImageDataProperty {
  std::string currencyName;
  std::shared_ptr<engine::Sprite> coinImage;
};

class ImageData {
 public:
  std::vector<ImageDataProperty> _ImageData;
  // The first picture of that currency; none when absent.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& currencyName) const {
    for (const auto& p : _ImageData)
      if (p.currencyName == currencyName) return p.coinImage;
    return nullptr;
  }
};

}  // namespace game
