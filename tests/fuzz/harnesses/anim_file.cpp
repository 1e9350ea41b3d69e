// An animation clip or animator file: read, then a clip sampled and its events fired over a run, an
// animator driven through its states with every trigger and bool.
#include "FuzzEngine.h"
#include "FuzzHarness.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"

namespace {
void runClip(engine::Engine& eng, const engine::AnimationClip& clip) {
  engine::GameObject* go = engine::GameObject::create("Clip");
  engine::GameObject::create("child", go);
  // Covers the start, a point inside, the exact end and a time past it: a clip of length 3 is
  // evaluated at 0, 1, 3 and 7.
  for (float t : {0.0f, clip.length / 3, clip.length, clip.length * 2 + 1})
    for (const auto& c : clip.curves) (void)c.evaluate(t);
  for (auto mode : {engine::WrapMode::Once, engine::WrapMode::Loop, engine::WrapMode::PingPong,
                    engine::WrapMode::ClampForever}) {
    (void)clip.wrapTime(clip.length * 2.5, mode);
    // The span runs past the end in every mode: with length 2 it goes from 0 to 5, two full passes
    // and half of a third.
    clip.fireEvents(*go, 0, clip.length * 2.5, mode);
  }
  clip.sample(*go, clip.length / 2);
  // The engine is shared by all inputs of the process, so the object must not outlive this one.
  engine::destroy(go);
  eng.frame();
}

void runAnimator(engine::Engine& eng, std::shared_ptr<const engine::AnimatorController> controller) {
  engine::GameObject* go = engine::GameObject::create("Animated");
  auto* animator = go->addComponent<engine::Animator>();
  animator->setController(controller);
  for (int i = 0; i < 3; ++i) eng.frame();
  for (const auto& p : controller->parameters) {
    // Whatever is not a trigger goes through the bool calls. Values are not put back, so each
    // frame runs with the changes made so far.
    if (p.type == engine::AnimatorController::ParameterType::Trigger) animator->setTrigger(p.name);
    else animator->setBool(p.name, !animator->getBool(p.name));
    eng.frame();
  }
  // Only layers 0 to 3 are played, which bounds the frames a file with many layers can cost.
  for (size_t layer = 0; layer < controller->layers.size() && layer < 4; ++layer)
    for (const auto& state : controller->layers[layer].states) {
      animator->play(state.name, static_cast<int>(layer), 0.5f);
      eng.frame();
    }
  engine::destroy(go);
  eng.frame();
}
}  // namespace

SWEETMATCH_FUZZ_HARNESS(anim_file) {
  engine::Engine& eng = fuzz::FuzzEngine::get();
  const std::string text(input);
  std::string error;
  // Both parsers get the same text, and a null result just skips that run: rejecting malformed
  // input is a normal outcome, so the error text goes unread.
  if (auto clip = engine::AnimationClip::parseText(text, "anim/Fuzz", error)) runClip(eng, *clip);
  if (auto controller = engine::AnimatorController::parseText(text, "anim/Fuzz", error))
    runAnimator(eng, std::move(controller));
}
