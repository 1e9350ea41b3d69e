/*
 * Places, queues, draws and hit-tests a canvas with the graphics below it. An enabled canvas joins
 * a shared list and, by its root's mode, either the render queue of the cameras or the screen
 * queue; it joins neither when it is drawn as part of a canvas above. updateRootPlacement
 * refreshes that choice and then sizes the root rectangle. Drawing and raycasting both run
 * CanvasWalk with a mapping to pixels and a set of callbacks, so hits follow the drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Built on first use, so it exists before the first canvas is enabled, whatever the order of
// static setup.
std::vector<Canvas*>& canvasList() {
  static std::vector<Canvas*> l;
  return l;
}
}  // namespace

const std::vector<Canvas*>& Canvas::all() { return canvasList(); }

void Canvas::onEnable() {
  canvasList().push_back(this);
  updateRootPlacement();
}

void Canvas::onDisable() {
  // Everything is undone by hand here, because refreshQueues returns early for a canvas that is
  // not active.
  std::erase(canvasList(), this);
  leaveRenderQueue();
  leaveScreenQueue();
}

void Canvas::setRenderMode(RenderMode m) {
  mode_ = m;
  refreshQueues();
}

void Canvas::setWorldCamera(Camera* c) {
  camera_ = c;
  refreshQueues();
}

void Canvas::setOverrideSorting(bool v) {
  overrideSorting_ = v;
  refreshQueues();
}

// Only enabled canvases above count, so disabling a parent canvas turns the one below it into a
// root.
bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
  return true;
}

// The walk does not stop at the first canvas found: the last match, the topmost enabled one, wins.
// Without a match the canvas is its own root.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
  return root;
}

bool Canvas::drawsItself() const { return isRootCanvas() || overrideSorting_; }

bool Canvas::isOverlay() const {
  // The root's mode and camera decide, not this canvas's own. The const_cast is there because
  // rootCanvas is not const; nothing is changed through it.
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  return root->mode_ == RenderMode::ScreenSpaceOverlay ||
         (root->mode_ == RenderMode::ScreenSpaceCamera && !root->camera_.get());
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (isOverlay()) return nullptr;
  // A world-space canvas needs no camera of its own for drawing, but pointer positions need one,
  // so the main camera stands in.
  if (root->mode_ == RenderMode::WorldSpace && !root->camera_.get()) return Camera::main();
  return root->camera_.get();
}

Affine2 Canvas::toScreen(const Transform& t) const {
  if (Camera* cam = eventCamera()) return cam->localToScreen(t);
  // Overlay canvases are laid out in screen pixels.
  return Affine2::fromMatrix(t.localToWorldMatrix());
}

// Leaves an enabled canvas in one queue at most, so it is not drawn twice. A nested canvas that
// does not override sorting leaves both, as its root's walk draws it.
void Canvas::refreshQueues() {
  if (!isActiveAndEnabled()) return;
  bool self = drawsItself();
  bool overlay = isOverlay();
  if (self && overlay)
    joinScreenQueue();
  else
    leaveScreenQueue();
  if (self && !overlay)
    joinRenderQueue();
  else
    leaveRenderQueue();
}

void Canvas::updateRootPlacement() {
  // Comes before the root test, so nested canvases are refreshed too. The setters refresh only
  // their own canvas; one below that overrides sorting picks up a new root mode here.
  refreshQueues();
  if (!isRootCanvas() || mode_ == RenderMode::WorldSpace) return;
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt) rt = gameObject()->addComponent<RectTransform>();
  Camera* cam = eventCamera();
  Rect pixels = cam ? cam->pixelRect() : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  auto* scaler = gameObject()->getComponent<CanvasScaler>();
  // A disabled scaler resets the factor to 1, while a canvas without a scaler keeps the factor set
  // by hand.
  if (scaler) scaleFactor_ = scaler->isActiveAndEnabled() ? scaler->scaleFor(pixels.size()) : 1.0f;
  float s = scaleFactor_;
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({0, 0});
  rt->setPivot({0.5f, 0.5f});
  // With both anchors at one point, the size delta is the full size. A 1920 by 1080 screen at
  // factor 2 gives 960 by 540 units, which the scale of 2 below stretches back over the screen.
  rt->setSizeDelta(pixels.size() / s);
  Vec3 scale, position;
  Quat rotation;
  if (cam) {
    // One canvas unit covers s pixels of the camera's view.
    float unitsPerPixel = pixels.height > 0 ? 2 * cam->orthographicSize() / pixels.height : 1;
    // The orthographic size is half the view's height: size 5 over 1080 pixels is 10 / 1080 world
    // units per pixel. At factor 2 the canvas is 540 units tall, and 540 * 2 * 10 / 1080 = 10
    // fills the view.
    float k = unitsPerPixel * s;
    scale = {k, k, k};
    const Transform& ct = cam->transform();
    position = ct.position() + ct.forward() * planeDistance_;
    rotation = ct.rotation();
  } else {
    scale = {s, s, s};
    // The pivot is the centre, so the centre of the screen puts the lower corner at 0, 0.
    position = {pixels.width * 0.5f, pixels.height * 0.5f, 0};
  }
  // Scale, position and rotation are set only when they differ, so a canvas already in place does
  // not touch them each frame.
  if (rt->localScale() != scale) rt->setLocalScale(scale);
  if (rt->position() != position) rt->setPosition(position);
  Quat r = rt->rotation();
  if (r.x != rotation.x || r.y != rotation.y || r.z != rotation.z || r.w != rotation.w) rt->setRotation(rotation);
}

bool Canvas::drawableVisible() const { return isActiveAndEnabled() && drawsItself() && !isOverlay(); }

// Names a camera only for camera mode. A world-space canvas returns null even when it has a camera
// set, as that one serves pointer events.
Camera* Canvas::drawableCamera() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  return root->mode_ == RenderMode::ScreenSpaceCamera ? root->camera_.get() : nullptr;
}

bool Canvas::screenVisible() const { return isActiveAndEnabled() && drawsItself() && isOverlay(); }

void Canvas::draw(Painter& painter, const Camera& camera) { render(painter, &camera); }

void Canvas::drawScreen(Painter& painter) { render(painter, nullptr); }

void Canvas::render(Painter& painter, const Camera* camera) {
  // The camera's matrix once per walk, not once per node.
  const Mat4 toPixels = camera ? camera->worldToScreenMatrix() : Mat4::identity();
  CanvasWalk::Mapping map = [camera, &toPixels](const Transform& t) {
    return camera ? Affine2::fromMatrix(toPixels * t.localToWorldMatrix()) : Affine2::fromMatrix(t.localToWorldMatrix());
  };
  // Counts the open clips, so that the painter is asked about an empty clip only while one is
  // open.
  int clips = 0;
  CanvasWalk::Visitor v;
  v.pushClip = [&](const Rect& r) {
    painter.pushClip(r);
    ++clips;
  };
  v.popClip = [&] {
    painter.popClip();
    --clips;
  };
  v.graphic = [&](Graphic& g, const Affine2& m, float alpha, bool, bool drawn) {
    if (!drawn || alpha <= 0 || (clips > 0 && painter.clipEmpty())) return;
    g.draw(painter, m, alpha);
  };
  CanvasWalk::walk(*this, map, v);
}

void Canvas::raycast(Vec2 screen, std::vector<RaycastResult>& out) {
  Camera* cam = eventCamera();
  // A point outside the camera's part of the screen cannot hit anything this canvas shows.
  if (cam && !cam->pixelRect().contains(screen)) return;
  // toScreen(t) for every node, with the camera looked up and its matrix made once per raycast.
  const Mat4 toPixels = cam ? cam->worldToScreenMatrix() : Mat4::identity();
  CanvasWalk::Mapping map = [cam, &toPixels](const Transform& t) {
    return cam ? Affine2::fromMatrix(toPixels * t.localToWorldMatrix()) : Affine2::fromMatrix(t.localToWorldMatrix());
  };
  std::vector<Rect> clips;
  std::vector<RaycastResult> hits;
  int depth = 0;
  CanvasWalk::Visitor v;
  // Each entry is already cut down by those around it, so testing the last one covers the whole
  // stack.
  v.pushClip = [&](const Rect& r) { clips.push_back(clips.empty() ? r : Rect::intersect(clips.back(), r)); };
  v.popClip = [&] { clips.pop_back(); };
  v.graphic = [&](Graphic& g, const Affine2& m, float, bool blocks, bool) {
    // Counted before any test, so the depth is the place in the walk and not among the hits: if
    // only the first and third graphics are hit, their depths are 0 and 2.
    int d = depth++;
    if (!blocks || !g.raycastTarget()) return;
    if (!clips.empty() && !clips.back().contains(screen)) return;
    // A graphic scaled to nothing (a popup button about to pop in) covers no point.
    if (m.a * m.d - m.b * m.c == 0) return;
    // The hit test runs in the graphic's own units, so rotation and scale need no special case
    // there.
    Vec2 local = m.inverse().apply(screen);
    if (!g.raycastHit(local)) return;
    RaycastResult r;
    r.gameObject = g.gameObject();
    r.graphic = &g;
    r.canvas = this;
    r.screenPosition = screen;
    r.worldPosition = g.transform().transformPoint(Vec3{local.x, local.y, 0});
    r.depth = d;
    hits.push_back(r);
  };
  CanvasWalk::walk(*this, map, v);
  // The walk meets graphics from back to front, so reversing puts the topmost first. Results are
  // appended, which leaves the hits of other canvases in out as they are.
  std::reverse(hits.begin(), hits.end());
  out.insert(out.end(), hits.begin(), hits.end());
}

}  // namespace engine
