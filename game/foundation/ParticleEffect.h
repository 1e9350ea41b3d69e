#pragma once
#include <string>

#include "engine/anim/ParticleSystem.h"

namespace game {

// Puts its particle system in the drawing order and, unless told otherwise, removes the object
// once its particles have lived out.
class ParticleEffect : public engine::Component {
 public:
  const char* typeName() const override { return "ParticleEffect"; }
  bool killAfterLifetime = true;
  engine::ParticleSystem* ps = nullptr;
  std::string sortingLayer;
  int sortingOrder = 0;

 protected:
  void start() override;

 private:
  engine::Routine KillAfter(float seconds);
};

}  // namespace game
