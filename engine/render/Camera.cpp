/*
 * Keeps the list of enabled cameras and converts points between world, screen pixels and viewport.
 * The enable, disable and destroy hooks and the destructor maintain the list, so it holds no
 * pointer to a dead camera. Each conversion builds on pixelRect() and the camera's transform, and
 * nothing is cached, so a changed rect, size or target counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
std::vector<Camera*>& cameras() {
  static std::vector<Camera*> c;
  return c;
}
}  // namespace

Camera::~Camera() { std::erase(cameras(), this); }

void Camera::onEnable() {
  // The search keeps a camera from being listed twice if it is enabled again without a disable in
  // between.
  if (std::find(cameras().begin(), cameras().end(), this) == cameras().end()) cameras().push_back(this);
}

void Camera::onDisable() { std::erase(cameras(), this); }

void Camera::onDestroy() { std::erase(cameras(), this); }

Camera* Camera::main() {
  for (Camera* c : cameras())
    if (c->gameObject()->tag == "MainCamera" && c->isActiveAndEnabled()) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return cameras(); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(target_ ? target_->width() : Screen::width());
  float h = static_cast<float>(target_ ? target_->height() : Screen::height());
  // Both edges are clamped, not the size: x = -0.25 with width 1 covers 0 to 0.75, which is 600
  // pixels of an 800 pixel target. A negative size ends up as zero, not as a flipped rectangle.
  float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
  return Rect::minMax(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  return Mat4::trs(t.position(), t.rotation(), Vec3::one()).inverse();
}

float Camera::viewDepth(Vec3 world) const { return viewMatrix().transformPoint(world).z; }

Mat4 Camera::worldToScreenMatrix() const {
  Rect r = pixelRect();
  // The floor keeps the divisions below finite for a zero or negative size. With size 5 on
  // 800x600, halfW is 6.67 and both axes get 60 pixels per unit.
  float halfH = size_ > 0 ? size_ : 1e-6f;
  float halfW = halfH * aspect();
  // Camera space to pixels: x' = rx + (x / (2 halfW) + 0.5) rw, likewise y.
  Mat4 proj;
  proj.at(0, 0) = r.width / (2 * halfW);
  proj.at(0, 3) = r.x + 0.5f * r.width;
  proj.at(1, 1) = r.height / (2 * halfH);
  proj.at(1, 3) = r.y + 0.5f * r.height;
  return proj * viewMatrix();
}

Affine2 Camera::localToScreen(const Transform& t) const {
  return Affine2::fromMatrix(worldToScreenMatrix() * t.localToWorldMatrix());
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return worldToScreenMatrix().transformPoint(world); }

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return worldToScreenMatrix().inverse().transformPoint(screen); }

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const { return screenToViewportPoint(worldToScreenPoint(world)); }

Vec3 Camera::viewportToWorldPoint(Vec3 v) const { return screenToWorldPoint(viewportToScreenPoint(v)); }

int Camera::addPostRenderListener(std::function<void()> fn) {
  int id = nextListener_++;
  postRender_.emplace_back(id, std::move(fn));
  return id;
}

void Camera::removePostRenderListener(int id) {
  std::erase_if(postRender_, [&](auto& p) { return p.first == id; });
}

void Camera::notifyPostRender() {
  // Iterating over a copy lets a listener add or remove listeners while it runs; one removed
  // during the round is still called in that round.
  auto copy = postRender_;
  for (auto& [id, fn] : copy) fn();
}

}  // namespace engine
