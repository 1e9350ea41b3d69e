#pragma once
// An orthographic camera looking along its +z axis. orthographicSize is half the visible height in
// world units; rect is the viewport in 0..1 of the screen (or of targetTexture when set).
// Screen points are pixels from the lower-left corner, z = distance in front of the camera;
// viewport points are 0..1 over the camera's rect.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Layers.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;
class Transform;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  ~Camera() override;
  const char* typeName() const override { return "Camera"; }

  float orthographicSize() const { return size_; }
  void setOrthographicSize(float s) { size_ = s; }
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  Rect rect() const { return rect_; }
  void setRect(const Rect& r) { rect_ = r; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(const Color& c) { background_ = c; }
  uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(uint32_t m) { cullingMask_ = m; }
  // Draw into a render target instead of the screen (Texture::createTarget).
  const std::shared_ptr<Texture>& targetTexture() const { return target_; }
  void setTargetTexture(std::shared_ptr<Texture> t) { target_ = std::move(t); }

  // Pixels of the screen (or target) this camera covers.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 viewport) const;
  // Distance in front of the camera along its view axis.
  float viewDepth(Vec3 world) const;

  // World to target pixels (z row: view depth).
  Mat4 worldToScreenMatrix() const;
  // A transform's z = 0 plane to target pixels: what drawers pass to the Painter.
  Affine2 localToScreen(const Transform& t) const;

  // Called after this camera has drawn each frame.
  int addPostRenderListener(std::function<void()> fn);
  void removePostRenderListener(int id);
  void notifyPostRender();

  // The first enabled camera tagged "MainCamera".
  static Camera* main();
  // Enabled cameras in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  bool receivesFrameCalls() const override { return false; }

 private:
  Mat4 viewMatrix() const;

  float size_ = 5;
  float depth_ = 0;
  Rect rect_{0, 0, 1, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color background_ = Color::rgba8(49, 77, 121);
  uint32_t cullingMask_ = Layers::kEverything;
  std::shared_ptr<Texture> target_;
  std::vector<std::pair<int, std::function<void()>>> postRender_;
  int nextListener_ = 1;
};

}  // namespace engine
