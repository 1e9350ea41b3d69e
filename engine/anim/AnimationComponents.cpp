/*
 * Fills the ComponentRegistry with what templates and clip events can reach in the animation
 * components: the names of enum values first, then the fields and methods of three component
 * types. A field is bound to a plain member or to a setter, and a setter does its work at once;
 * ClipPlayer::setClips, for one, loads the clips it is given. The quoted names are what templates
 * are written in, so a C++ member can be renamed freely, while a changed string breaks the
 * templates that use it.
 */
#include "engine/anim/AnimationComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Easing.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

void registerEnums() {
  // The ease names come from Easing itself, so the list is not repeated here.
  ComponentRegistry::enumeration<Ease>(Easing::names());
  // Each name is tied to its enumerator, not to a position, so reordering the enum changes nothing
  // here. A new enumerator has no name until a pair is added.
  ComponentRegistry::enumeration<LoopType>(
      {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
  // Default is a placeholder for clip states: ClipPlayer::play and crossFade replace it with the
  // player's own wrapMode when they start a state.
  ComponentRegistry::enumeration<WrapMode>({{"Default", WrapMode::Default},
                                            {"Once", WrapMode::Once},
                                            {"Loop", WrapMode::Loop},
                                            {"PingPong", WrapMode::PingPong},
                                            {"ClampForever", WrapMode::ClampForever}});
  ComponentRegistry::enumeration<TweenAnimation::Kind>({{"Move", TweenAnimation::Kind::Move},
                                                        {"LocalMove", TweenAnimation::Kind::LocalMove},
                                                        {"Scale", TweenAnimation::Kind::Scale},
                                                        {"Rotate", TweenAnimation::Kind::Rotate},
                                                        {"LocalRotate", TweenAnimation::Kind::LocalRotate},
                                                        {"Fade", TweenAnimation::Kind::Fade},
                                                        {"Color", TweenAnimation::Kind::Color},
                                                        {"Fill", TweenAnimation::Kind::Fill}});
}

}  // namespace

void registerAnimationComponents() {
  registerEnums();
  // controller goes through a setter that loads the file and resets the animator, so parameters go
  // back to their starting values. Of the parameter methods only the two for triggers are
  // declared; setBool stays with C++ callers.
  ComponentRegistry::type<Animator>("Animator")
      .field("controller", &Animator::setControllerName)
      .field("speed", &Animator::speed)
      .field("unscaledTime", &Animator::unscaledTime)
      .method("setTrigger", &Animator::setTrigger)
      .method("resetTrigger", &Animator::resetTrigger);
  // stop is overloaded, for all clips or for a named one, so the cast picks the version to bind.
  // An empty name given to play means the default clip.
  ComponentRegistry::type<ClipPlayer>("ClipPlayer")
      .field("clips", &ClipPlayer::setClips)
      .field("clip", &ClipPlayer::setDefaultClip)
      .field("playAutomatically", &ClipPlayer::playAutomatically)
      .field("wrapMode", &ClipPlayer::wrapMode)
      .field("unscaledTime", &ClipPlayer::unscaledTime)
      .method("play", static_cast<bool (ClipPlayer::*)(const std::string&)>(&ClipPlayer::play))
      .method("stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::stop));
  ComponentRegistry::type<TweenAnimation>("TweenAnimation")
      .field("kind", &TweenAnimation::kind)
      .field("target", &TweenAnimation::target)
      .field("to", &TweenAnimation::to)
      .field("toValue", &TweenAnimation::toValue)
      .field("toColor", &TweenAnimation::toColor)
      .field("duration", &TweenAnimation::duration)
      .field("delay", &TweenAnimation::delay)
      .field("ease", &TweenAnimation::ease)
      .field("loops", &TweenAnimation::loops)
      .field("loopType", &TweenAnimation::loopType)
      .field("relative", &TweenAnimation::relative)
      .field("beyond360", &TweenAnimation::beyond360)
      .field("unscaledTime", &TweenAnimation::unscaledTime)
      .field("autoPlay", &TweenAnimation::autoPlay)
      .field("id", &TweenAnimation::id)
      .method("play", &TweenAnimation::play)
      .method("restart", &TweenAnimation::restart)
      .method("pause", &TweenAnimation::pause)
      .method("complete", &TweenAnimation::complete)
      .method("kill", &TweenAnimation::kill);
}

}  // namespace engine
