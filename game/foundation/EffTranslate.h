#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Shows the Chinese picture of an effect's text on the Chinese channel.
class EffTranslate : public engine::Component {
 public:
  const char* typeName() const override { return "EffTranslate"; }
  engine::SpriteRenderer* textObject = nullptr;
  std::shared_ptr<engine::Sprite> cnSprite;

 protected:
  void start() override;
};

}  // namespace game
