#pragma once
#include <memory>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A whole texture (or the uvRect part of it) in the rectangle: a render target, a downloaded picture.
class RawImage : public Graphic {
 public:
  const char* typeName() const override { return "RawImage"; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  Rect uvRect() const { return uv_; }
  void setUvRect(const Rect& r) { uv_ = r; }
  void setNativeSize();

  void drawGraphic(Painter& painter, const Affine2& toTarget, float alpha) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
