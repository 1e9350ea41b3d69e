/*
 * Describes the particle, line and trail components to the ComponentRegistry, so that text fields
 * can fill them. The value types, enumerations and key records are declared first, then the
 * components whose fields use them. Particle fields mostly go through small setters, since the
 * settings sit in nested modules, while the line and trail fields bind straight to members or
 * setter methods.
 */
#include "engine/anim/EffectComponents.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateText.h"

namespace engine {

namespace {
// Curve keys as templates write them: <keys><item t="0" v="1"/>...</keys>.
struct SizeKey {
  // A key with nothing set means full size at birth, since the value multiplies the particle's
  // start size.
  float t = 0, v = 1;
};
// The curves store pairs, but a record binds named members, so keys are read into these structs
// and copied over in registerParticles.
struct ColorKey {
  float t = 0;
  Color color = Color::white();
};

void registerValues() {
  // "2" is a constant, "1,3" picks between the two.
  ComponentRegistry::valueType<ParticleRange>([](const std::string& text, ParticleRange& out, std::string& err) {
    // Text that does not parse, an empty list and more than two numbers are all refused; err then
    // quotes the text and out keeps its old value.
    auto v = TemplateText::toFloats(text);
    if (!v || v->empty() || v->size() > 2) {
      err = "a range is \"value\" or \"min,max\", not '" + text + "'";
      return false;
    }
    // "2" gives equal ends, which pick returns as they are. "3,1" is accepted too, because pick
    // puts the ends in order.
    out = v->size() == 1 ? ParticleRange((*v)[0]) : ParticleRange((*v)[0], (*v)[1]);
    return true;
  });
  // These strings are the spellings used in template files, so renaming one breaks the templates
  // that use it, while the enumerators can be renamed freely.
  ComponentRegistry::enumeration<ParticleShape>({{"Cone", ParticleShape::Cone}, {"Circle", ParticleShape::Circle}});
  ComponentRegistry::enumeration<ParticleSpace>({{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
  ComponentRegistry::enumeration<BlendMode>({{"Normal", BlendMode::Normal},
                                             {"Additive", BlendMode::Additive},
                                             {"Multiply", BlendMode::Multiply}});
  // The time counts from the start of each cycle, so a looping system fires the burst again every
  // time round.
  ComponentRegistry::record<ParticleBurst>("ParticleBurst")
      .field("time", &ParticleBurst::time)
      .field("count", &ParticleBurst::count);
  ComponentRegistry::record<SizeKey>("SizeKey").field("t", &SizeKey::t).field("v", &SizeKey::v);
  ComponentRegistry::record<ColorKey>("ColorKey").field("t", &ColorKey::t).field("color", &ColorKey::color);
}

void registerParticles() {
  using P = ParticleSystem;
  // The type is spelled out in field<...> wherever a lambda does the storing. Sprite, blend and
  // the sorting fields need no lambda, as they are direct members or setters inherited from
  // Drawable.
  ComponentRegistry::type<P>("ParticleSystem")
      .field<float>("duration", [](P& p, float v) { p.main.duration = v; })
      .field<bool>("looping", [](P& p, bool v) { p.main.looping = v; })
      .field<bool>("playOnAwake", [](P& p, bool v) { p.main.playOnAwake = v; })
      .field<float>("startDelay", [](P& p, float v) { p.main.startDelay = v; })
      .field<ParticleRange>("startLifetime", [](P& p, ParticleRange v) { p.main.startLifetime = v; })
      .field<ParticleRange>("startSpeed", [](P& p, ParticleRange v) { p.main.startSpeed = v; })
      .field<ParticleRange>("startSize", [](P& p, ParticleRange v) { p.main.startSize = v; })
      .field<ParticleRange>("startRotation", [](P& p, ParticleRange v) { p.main.startRotation = v; })
      .field<Color>("startColor", [](P& p, Color v) { p.main.startColor = p.main.startColorMax = v; })
      .field<Color>("startColorMax", [](P& p, Color v) {
        // startColor writes both ends of the colour range, so this field has to be applied after
        // it to keep its own value.
        p.main.startColorMax = v;
        // emitOne blends the two colours only when this is set; with startColor alone it keeps its
        // default of false and particles start in that one colour.
        p.main.randomColor = true;
      })
      .field<float>("gravity", [](P& p, float v) { p.main.gravity = v; })
      .field<ParticleSpace>("simulationSpace", [](P& p, ParticleSpace v) { p.main.simulationSpace = v; })
      .field<int>("maxParticles", [](P& p, int v) { p.main.maxParticles = v; })
      .field<bool>("useUnscaledTime", [](P& p, bool v) { p.main.useUnscaledTime = v; })
      .field<bool>("emission", [](P& p, bool v) { p.emission.enabled = v; })
      .field<float>("rateOverTime", [](P& p, float v) { p.emission.rateOverTime = v; })
      .field<std::vector<ParticleBurst>>("bursts", [](P& p, std::vector<ParticleBurst> v) { p.emission.bursts = v; })
      .field<ParticleShape>("shape", [](P& p, ParticleShape v) { p.shape.shape = v; })
      .field<float>("shapeAngle", [](P& p, float v) { p.shape.angle = v; })
      .field<float>("shapeRadius", [](P& p, float v) { p.shape.radius = v; })
      .field<std::vector<SizeKey>>("sizeOverLifetime",
                                   [](P& p, std::vector<SizeKey> keys) {
                                     // An empty list turns the curve off, and sizeAt then answers
                                     // 1.
                                     p.sizeOverLifetime.enabled = !keys.empty();
                                     // The module starts with two default keys at life 0 and 1;
                                     // left in place, they would come before the template's keys
                                     // and hide them.
                                     p.sizeOverLifetime.keys.clear();
                                     // Keys are kept in the order written, and the lookup expects
                                     // t to rise. Items (0, 1) and (1, 0) shrink a particle
                                     // steadily, to half size at mid-life.
                                     for (auto& k : keys) p.sizeOverLifetime.keys.emplace_back(k.t, k.v);
                                   })
      .field<std::vector<ColorKey>>("colorOverLifetime",
                                    [](P& p, std::vector<ColorKey> keys) {
                                      // Same rules as for the size keys; when off, colorAt answers
                                      // white, which leaves the start colour unchanged by the
                                      // multiplication in draw.
                                      p.colorOverLifetime.enabled = !keys.empty();
                                      p.colorOverLifetime.keys.clear();
                                      for (auto& k : keys) p.colorOverLifetime.keys.emplace_back(k.t, k.color);
                                    })
      .field("sprite", &P::sprite)
      .field("blend", &P::blend)
      .field("sortingLayerName", &Drawable::setSortingLayerName)
      .field("sortingOrder", &Drawable::setSortingOrder);
}

// Positions go through setPositions, which replaces the whole list; the points are private, unlike
// the other line settings.
void registerLinesAndTrails() {
  ComponentRegistry::type<LineRenderer>("LineRenderer")
      .field("positions", &LineRenderer::setPositions)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("loop", &LineRenderer::loop)
      .field("sprite", &LineRenderer::sprite)
      .field("blend", &LineRenderer::blend)
      .field("sortingLayerName", &Drawable::setSortingLayerName)
      .field("sortingOrder", &Drawable::setSortingOrder);
  // Shares the width, colour, sprite and sorting names with the line, so both are written alike in
  // templates; a trail has no positions field.
  ComponentRegistry::type<TrailRenderer>("TrailRenderer")
      .field("time", &TrailRenderer::time)
      .field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .field("startWidth", &TrailRenderer::startWidth)
      .field("endWidth", &TrailRenderer::endWidth)
      .field("startColor", &TrailRenderer::startColor)
      .field("endColor", &TrailRenderer::endColor)
      .field("emitting", &TrailRenderer::emitting)
      .field("sprite", &TrailRenderer::sprite)
      .field("blend", &TrailRenderer::blend)
      .field("sortingLayerName", &Drawable::setSortingLayerName)
      .field("sortingOrder", &Drawable::setSortingOrder);
}
}  // namespace

// The one entry point: value types go in ahead of the component fields that refer to them.
void registerEffectComponents() {
  registerValues();
  registerParticles();
  registerLinesAndTrails();
}

}  // namespace engine
