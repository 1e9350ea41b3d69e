#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A button that can be pressed only while its offer-wall placement has content.
class TapjoyButtonScript : public engine::Component {
 public:
  const char* typeName() const override { return "TapjoyButtonScript"; }
  std::string PlacementName = "Offerwall";
  engine::Text* FreeText = nullptr;
  engine::Button* button = nullptr;

  void OnClickShowTapjoy(const std::string& placementName);

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
