/*
 * Keeps two lists, one of camera-drawn drawables and one of screen drawables, and turns them into
 * drawing order on request. Joining sets a queued flag and hands out a rising sequence number;
 * leaving or destruction clears the entry again. The collect functions filter a list by visibility
 * and sort a copy of the pointers, so the lists themselves stay in joining order. The Drawable
 * members here supply the sort keys and the clip rectangle that drawing uses.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Layers.h"
#include "engine/render/ScreenDrawable.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
// Created on first use, so a drawable joining during static initialisation still finds a
// constructed list.
std::vector<Drawable*>& worldList() {
  static std::vector<Drawable*> l;
  return l;
}
std::vector<ScreenDrawable*>& screenList() {
  static std::vector<ScreenDrawable*> l;
  return l;
}
uint64_t gSequence = 1;
}  // namespace

// --- Drawable ---

Drawable::~Drawable() { RenderQueue::remove(this); }

// Zeroing the cached version makes sortingLayerID look the new name up instead of returning the
// old id.
void Drawable::setSortingLayerName(std::string name) {
  layerName_ = name.empty() ? "Default" : std::move(name);
  layerVersion_ = 0;
}

// The id is cached against the SortingLayers version, so the name is resolved again only after
// that version changes.
int Drawable::sortingLayerID() const {
  if (layerVersion_ != SortingLayers::version()) {
    layerId_ = SortingLayers::idOf(layerName_);
    layerVersion_ = SortingLayers::version();
  }
  return layerId_;
}

void Drawable::setSortingLayerID(int id) { setSortingLayerName(SortingLayers::nameOf(id)); }

bool Drawable::drawableVisible() const { return owner_ && owner_->isActiveAndEnabled(); }

int Drawable::drawableLayer() const { return owner_ && owner_->gameObject() ? owner_->gameObject()->layer : 0; }

Vec3 Drawable::drawablePosition() const { return owner_ ? owner_->transform().position() : Vec3{}; }

void Drawable::setClip(GameObject* frame, const Rect& localRect) {
  clipFrame_ = frame;
  clipRect_ = localRect;
}

void Drawable::clearClip() { clipFrame_.reset(); }

// Gives the upright box around the four transformed corners, so a turned frame clips more loosely
// than its own outline: a 100x100 square rotated by 45 degrees yields a box about 141 wide. No
// frame means no clip.
std::optional<Rect> Drawable::clipOnScreen(const Camera& camera) const {
  GameObject* frame = clipFrame_.get();
  if (!frame) return std::nullopt;
  const Affine2 toScreen = camera.localToScreen(frame->transform());
  const Rect& r = clipRect_;
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : {r.min(), r.max(), Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMin()}}) {
    const Vec2 p = toScreen.apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::minMax(lo.x, lo.y, hi.x, hi.y);
}

void Drawable::joinRenderQueue() { RenderQueue::add(this); }

void Drawable::leaveRenderQueue() { RenderQueue::remove(this); }

// --- ScreenDrawable ---

ScreenDrawable::~ScreenDrawable() { RenderQueue::remove(this); }

void ScreenDrawable::joinScreenQueue() { RenderQueue::add(this); }

void ScreenDrawable::leaveScreenQueue() { RenderQueue::remove(this); }

// --- RenderQueue ---

void RenderQueue::add(Drawable* d) {
  if (!d || d->queued_) return;
  d->queued_ = true;
  d->sequence_ = gSequence++;
  worldList().push_back(d);
}

// The flag makes a second call harmless, as when a drawable leaves the queue and is then
// destroyed.
void RenderQueue::remove(Drawable* d) {
  if (!d || !d->queued_) return;
  d->queued_ = false;
  std::erase(worldList(), d);
}

void RenderQueue::add(ScreenDrawable* d) {
  if (!d || d->queued_) return;
  d->queued_ = true;
  d->sequence_ = gSequence++;
  screenList().push_back(d);
}

void RenderQueue::remove(ScreenDrawable* d) {
  if (!d || !d->queued_) return;
  d->queued_ = false;
  std::erase(screenList(), d);
}

const std::vector<Drawable*>& RenderQueue::drawables() { return worldList(); }

const std::vector<ScreenDrawable*>& RenderQueue::screenDrawables() { return screenList(); }

// Order is sorting layer, then order in layer, then greater view depth first, so nearer things
// cover farther ones. In one layer, order 0 at depth 5 draws before order 1 at depth 10, because
// depth counts only between equal orders. The returned pointers are not owned.
std::vector<Drawable*> RenderQueue::collect(const Camera& camera) {
  struct Entry {
    Drawable* d;
    int layer;
    int order;
    float depth;
  };
  std::vector<Entry> entries;
  entries.reserve(worldList().size());
  uint32_t mask = camera.cullingMask();
  for (Drawable* d : worldList()) {
    if (!d->drawableVisible()) continue;
    Camera* only = d->drawableCamera();
    // A drawable tied to a camera is drawn by that camera alone and skips the mask; the others go
    // by their layer.
    if (only ? only != &camera : !Layers::inMask(d->drawableLayer(), mask)) continue;
    entries.push_back({d, d->sortingLayerID(), d->sortingOrder(), camera.viewDepth(d->drawablePosition())});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    // std::sort does not keep equal elements in place, so the sequence settles full ties and stops
    // them swapping between frames.
    return a.d->queueSequence() < b.d->queueSequence();
  });
  std::vector<Drawable*> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(e.d);
  return out;
}

std::vector<ScreenDrawable*> RenderQueue::collectScreen() {
  std::vector<ScreenDrawable*> out;
  for (ScreenDrawable* d : screenList())
    if (d->screenVisible()) out.push_back(d);
  // Screen drawables equal in both keys keep their joining order, which is why the sort must be
  // stable.
  std::stable_sort(out.begin(), out.end(), [](ScreenDrawable* a, ScreenDrawable* b) {
    if (a->screenSortingOrder() != b->screenSortingOrder()) return a->screenSortingOrder() < b->screenSortingOrder();
    return a->screenTieBreak() < b->screenTieBreak();
  });
  return out;
}

}  // namespace engine
