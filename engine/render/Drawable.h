#pragma once
// Something a camera draws (sprites, particles, lines, trails, a UI canvas in camera mode).
// Each camera draws the visible drawables whose object layer is in its culling mask (or, for those
// naming a camera, only that camera), sorted by sorting layer, then sorting order, then distance
// from the camera (farther first), then the order they joined the queue.
//
// A component implements it by passing itself to the constructor, overriding draw(), and calling
// joinRenderQueue() in onEnable and leaveRenderQueue() in onDisable.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class Painter;

class Drawable {
 public:
  explicit Drawable(Component* owner = nullptr) : owner_(owner) {}
  virtual ~Drawable();
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;

  const std::string& sortingLayerName() const { return layerName_; }
  void setSortingLayerName(std::string name);
  int sortingLayerID() const;
  void setSortingLayerID(int id);
  int sortingOrder() const { return order_; }
  void setSortingOrder(int order) { order_ = order; }

  // What the renderer asks. The defaults read the owner component.
  virtual bool drawableVisible() const;
  virtual int drawableLayer() const;
  // World position used for the distance sort.
  virtual Vec3 drawablePosition() const;
  // Non-null: only this camera draws it, whatever its culling mask says.
  virtual Camera* drawableCamera() const { return nullptr; }
  // Drawn only inside a rectangle of another object's z = 0 plane (its bounding box on screen), so
  // the rectangle follows that object as it moves, scales or turns; once the object is gone nothing clips.
  void setClip(GameObject* frame, const Rect& localRect);
  void clearClip();
  bool clipped() const { return static_cast<bool>(clipFrame_); }
  // The clip in the camera's target pixels, or none.
  std::optional<Rect> clipOnScreen(const Camera& camera) const;
  // Draw in the camera's target pixels (camera.localToScreen / worldToScreenMatrix give the frame).
  virtual void draw(Painter& painter, const Camera& camera) = 0;

  bool inRenderQueue() const { return queued_; }
  uint64_t queueSequence() const { return sequence_; }

 protected:
  void joinRenderQueue();
  void leaveRenderQueue();
  Component* owner() const { return owner_; }

 private:
  friend class RenderQueue;
  Component* owner_;
  std::string layerName_ = "Default";
  mutable int layerId_ = 0;
  mutable unsigned layerVersion_ = 0;
  int order_ = 0;
  Ref<GameObject> clipFrame_;
  Rect clipRect_;
  bool queued_ = false;
  uint64_t sequence_ = 0;
};

}  // namespace engine
