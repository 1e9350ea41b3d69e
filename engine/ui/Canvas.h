#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Affine2.h"
#include "engine/render/Drawable.h"
#include "engine/render/ScreenDrawable.h"

namespace engine {

class Camera;
class Transform;
struct RaycastResult;

// The root of a user interface: draws the graphics below it in hierarchy order.
// Screen-space overlay: drawn over every camera, its units scaled screen pixels. Screen-space camera:
// placed planeDistance in front of its camera and drawn by it (as overlay when it has no camera).
// World space: drawn by the cameras that see its layer, where its transform puts it.
// A screen-space root canvas sizes its own rectangle to the screen divided by its scale factor
// (the CanvasScaler on it sets that factor). A canvas below another one is part of it, unless it
// overrides sorting: then it draws (and takes pointer raycasts) on its own with its sorting order.
class Canvas : public Component, public Drawable, public ScreenDrawable {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  Canvas() : Drawable(this) {}
  const char* typeName() const override { return "Canvas"; }

  RenderMode renderMode() const { return mode_; }
  void setRenderMode(RenderMode m);
  Camera* worldCamera() const { return camera_.get(); }
  void setWorldCamera(Camera* c);
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float d) { planeDistance_ = d; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool v);
  // Set by hand, or every frame by a CanvasScaler on the same object.
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float s) { scaleFactor_ = s > 0 ? s : scaleFactor_; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Draws on its own (a root canvas, or one that overrides sorting).
  bool drawsItself() const;
  // Drawn over the cameras in screen pixels (overlay, or camera mode without a camera).
  bool isOverlay() const;
  // The camera that draws it and maps pointer positions to it; null for overlay canvases.
  Camera* eventCamera() const;
  // A transform's local units to screen (or the camera's target) pixels.
  Affine2 toScreen(const Transform& t) const;

  // Lays the root rectangle over the screen with the current scale (the UI module calls it each frame).
  void updateRootPlacement();
  // Graphics under a screen point, topmost first within this canvas.
  void raycast(Vec2 screen, std::vector<RaycastResult>& out);

  // Enabled canvases in the order they were enabled.
  static const std::vector<Canvas*>& all();

  bool drawableVisible() const override;
  Camera* drawableCamera() const override;
  void draw(Painter& painter, const Camera& camera) override;
  bool screenVisible() const override;
  int screenSortingOrder() const override { return sortingOrder(); }
  void drawScreen(Painter& painter) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  bool receivesFrameCalls() const override { return false; }

 private:
  void render(Painter& painter, const Camera* camera);
  void refreshQueues();

  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  float planeDistance_ = 100;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
};

}  // namespace engine
