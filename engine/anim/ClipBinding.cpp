/*
 * Maps each clip property to an array of four floats and back, so that curves and blending can
 * treat a position, a colour and an on/off switch alike. read and write share one layout, and
 * channels tells how many slots of it count. ClipPlayer blends by reading the present value,
 * changing some slots and writing the result, and apply does the same for a single curve.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TweenTargets.h"

namespace engine {

namespace {

std::array<float, 4> of(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec3 vec(const std::array<float, 4>& a) { return {a[0], a[1], a[2]}; }

}  // namespace

// ClipPlayer::sample blends this many slots, so a new property with several channels needs its own
// case; the default covers only slot 0.
int ClipBinding::channels(ClipProperty p) {
  switch (p) {
    case ClipProperty::LocalPosition:
    case ClipProperty::LocalScale:
    case ClipProperty::LocalEulerAngles: return 3;
    case ClipProperty::Color: return 4;
    default: return 1;
  }
}

GameObject* ClipBinding::resolve(GameObject& root, const std::string& path) {
  return path.empty() ? &root : root.find(path);
}

std::array<float, 4> ClipBinding::read(GameObject& go, ClipProperty p) {
  Transform& t = go.transform();
  switch (p) {
    case ClipProperty::LocalPosition: return of(t.localPosition());
    case ClipProperty::LocalScale: return of(t.localScale());
    case ClipProperty::LocalEulerAngles: return of(t.localEulerAngles());
    case ClipProperty::Active: return {go.activeSelf() ? 1.0f : 0.0f};
    // An object without a colour target reads as opaque white, and write skips it, so a curve for
    // it has no effect. Alpha and Fill follow the same pattern.
    case ClipProperty::Color:
      if (auto* c = go.getComponent<ColorTarget>()) {
        Color v = c->color();
        return {v.r, v.g, v.b, v.a};
      }
      return {1, 1, 1, 1};
    case ClipProperty::Alpha:
      if (auto* a = go.getComponent<AlphaTarget>()) return {a->alpha()};
      return {1};
    case ClipProperty::Fill:
      if (auto* f = go.getComponent<FillTarget>()) return {f->fillAmount()};
      return {1};
  }
  return {};
}

void ClipBinding::write(GameObject& go, ClipProperty p, const std::array<float, 4>& v) {
  Transform& t = go.transform();
  switch (p) {
    case ClipProperty::LocalPosition: t.setLocalPosition(vec(v)); break;
    case ClipProperty::LocalScale: t.setLocalScale(vec(v)); break;
    case ClipProperty::LocalEulerAngles: t.setLocalEulerAngles(vec(v)); break;
    // Values between 0 and 1 can arrive here; 0.5 and above switches the object on.
    case ClipProperty::Active: go.setActive(v[0] >= 0.5f); break;
    case ClipProperty::Color:
      if (auto* c = go.getComponent<ColorTarget>()) c->setColor(Color(v[0], v[1], v[2], v[3]));
      break;
    case ClipProperty::Alpha:
      if (auto* a = go.getComponent<AlphaTarget>()) a->setAlpha(v[0]);
      break;
    case ClipProperty::Fill:
      if (auto* f = go.getComponent<FillTarget>()) f->setFillAmount(v[0]);
      break;
  }
}

void ClipBinding::apply(GameObject& root, const ClipCurve& curve, const std::array<float, 4>& value) {
  GameObject* go = resolve(root, curve.path);
  if (!go) return;  // a clip may animate children this copy does not have
  if (curve.channel < 0) {
    write(*go, curve.property, value);
    return;
  }
  // Reads all channels and replaces one: value 5 on channel 1 of position (1, 2, 3) writes (1, 5,
  // 3). Such a curve carries its value in slot 0.
  auto now = read(*go, curve.property);
  now[curve.channel] = value[0];
  write(*go, curve.property, now);
}

}  // namespace engine
