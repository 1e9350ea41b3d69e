#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// Puts every particle system among its active children in one drawing layer and order.
class ParticleEffectIncChildren : public engine::Component {
 public:
  const char* typeName() const override { return "ParticleEffectIncChildren"; }
  std::string sortingLayer;
  int sortingOrder = 0;

 protected:
  void start() override;
};

}  // namespace game
