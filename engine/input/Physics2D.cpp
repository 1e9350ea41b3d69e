/*
 * Finds the colliders under a point and orders them topmost first. Both public routes end in
 * sortedHits, which filters by activity and layer mask, tests the shape, ranks each hit and sorts;
 * the single-result calls take the front or return null.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

namespace {
struct Candidate {
  Collider2D* collider;
  int layer;
  int order;
  float z;
};

Candidate rank(Collider2D* c, const Camera* camera) {
  // INT_MIN puts an object without a visible drawable below those that have one.
  Candidate k{c, INT_MIN, INT_MIN, 0};
  for (auto& comp : c->gameObject()->components())
    if (auto* d = dynamic_cast<Drawable*>(comp.get()); d && d->drawableVisible()) {
      k.layer = d->sortingLayerID();
      k.order = d->sortingOrder();
      // The first visible drawable in component order decides; later ones are ignored.
      break;
    }
  Vec3 p = c->transform().position();
  // Without a camera, plain world z stands in for depth.
  k.z = camera ? camera->viewDepth(p) : p.z;
  return k;
}

std::vector<Collider2D*> sortedHits(Vec2 world, uint32_t mask, const Camera* camera) {
  std::vector<Candidate> hits;
  for (Collider2D* c : Collider2D::all()) {
    if (!c->isActiveAndEnabled() || !Layers::inMask(c->gameObject()->layer, mask)) continue;
    if (c->overlapPoint(world)) hits.push_back(rank(c, camera));
  }
  std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
    // Layer outweighs order: layer 1 with order 0 comes before layer 0 with order 50.
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    // Sequence numbers are unique, so no two hits tie and the result does not vary.
    return a.collider->enableSequence() > b.collider->enableSequence();
  });
  std::vector<Collider2D*> out;
  for (auto& h : hits) out.push_back(h.collider);
  return out;
}
}  // namespace

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 world, uint32_t layerMask) {
  return sortedHits(world, layerMask, nullptr);
}

Collider2D* Physics2D::overlapPoint(Vec2 world, uint32_t layerMask) {
  auto hits = sortedHits(world, layerMask, nullptr);
  return hits.empty() ? nullptr : hits.front();
}

Collider2D* Physics2D::pointTest(const Camera& camera, Vec2 screen) { return pointTest(camera, screen, camera.cullingMask()); }

Collider2D* Physics2D::pointTest(const Camera& camera, Vec2 screen, uint32_t layerMask) {
  Vec3 world = camera.screenToWorldPoint({screen.x, screen.y, 0});
  auto hits = sortedHits(world.xy(), layerMask, &camera);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
