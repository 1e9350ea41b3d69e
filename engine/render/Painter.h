#pragma once
// The low-level drawing API every drawer uses (sprite renderers, particles, lines, UI canvases, text).
// Coordinates are pixels of the current target with (0, 0) at its LOWER-LEFT corner and y up, the
// same convention as Input and Camera screen points. Local frames come in as an Affine2 from the
// drawer's own units to target pixels, so rotation and scale need no special cases.
// Consecutive draws with the same texture and blend mode are batched into one SDL_RenderGeometry call.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class RenderDevice;
class Sprite;
class Texture;

struct Vertex {
  Vec2 position;  // target pixels, y up
  Color color = Color::white();
  Vec2 uv;        // 0..1, v = 0 at the bottom of the texture
};

// Replace writes the colour as it is, alpha included (clearing part of a target).
// Erase writes transparent pixels (into a render target: the scratch card). For textured draws it
// clears the ellipse inscribed in the quad, because our brushes are round and SDL's software
// renderer has no blend mode that subtracts a texture's alpha.
enum class BlendMode { Normal, Additive, Multiply, Replace, Erase };

// Image fills: Horizontal origin 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 lower-left,
// 1 upper-left, 2 upper-right, 3 lower-right corner; Radial180 0 bottom, 1 left, 2 top, 3 right edge;
// Radial360 0 bottom, 1 right, 2 top, 3 left, sweeping around the centre.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Changes the corner colours of every quad drawn while it is set (a graphic's mesh effects).
// Corners come lower-left, lower-right, upper-right, upper-left in the drawer's local frame.
class QuadRecolor {
 public:
  virtual ~QuadRecolor() = default;
  virtual void recolor(Vertex* quad) const = 0;
};

struct SpriteDraw {
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  // 9-slice with the sprite's border; border size in local units = border pixels / pixels per unit * borderScale.
  bool sliced = false;
  bool fillCenter = true;
  float borderScale = 1;
  // Partial fill (Image fill amount); ignored when sliced.
  bool filled = false;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  // The desaturated picture (disabled look).
  bool grey = false;
  BlendMode blend = BlendMode::Normal;
};

class Painter {
 public:
  explicit Painter(RenderDevice& device);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  RenderDevice& device() const { return *device_; }
  void setDevice(RenderDevice& device);
  // Size of the current target (the screen, or the pushed texture).
  int targetWidth() const;
  int targetHeight() const;

  // The whole current target, ignoring the clip.
  void clear(const Color& c);
  void fillRect(const Rect& r, const Color& c, BlendMode blend = BlendMode::Normal);
  // Triangles: every three indices (or every three vertices when indices is empty). texture may be null.
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices = {},
                     BlendMode blend = BlendMode::Normal);
  // A quad with arbitrary corners (lower-left, lower-right, upper-right, upper-left) and per-corner colours.
  void drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                const std::array<Color, 4>& colors, BlendMode blend = BlendMode::Normal);
  // A texture region over a local rectangle.
  void drawTexture(const Texture& texture, const Affine2& toTarget, const Rect& localRect, const Rect& uv,
                   const Color& color, BlendMode blend = BlendMode::Normal);
  // A sprite over a local rectangle (simple, sliced or filled as `how` says).
  void drawSprite(const Sprite& sprite, const Affine2& toTarget, const Rect& localRect, const SpriteDraw& how);
  // A sprite at its natural size around its pivot (localBounds).
  void drawSprite(const Sprite& sprite, const Affine2& toTarget, const SpriteDraw& how);

  // Quads drawn from now on go through r first (null: none); the caller clears it after drawing.
  void setRecolor(const QuadRecolor* r) { recolor_ = r; }
  const QuadRecolor* recolor() const { return recolor_; }

  // Clip rectangles in target pixels; each push intersects with the one before (nested masks).
  void pushClip(const Rect& r);
  void popClip();
  Rect clip() const;
  bool clipEmpty() const;

  // Draw into a target texture until the matching pop; targets nest.
  void pushTarget(const Texture& target);
  void popTarget();
  bool drawingToTexture() const { return !targets_.empty(); }

  // The current target's pixels (RGBA32, the caller frees); flushes first.
  SDL_Surface* readPixels();
  // Sends the pending batch to SDL.
  void flush();

  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };
  const Stats& stats() const { return stats_; }
  void resetStats() { stats_ = {}; }

 private:
  struct TargetEntry {
    const Texture* texture;
    std::vector<Rect> clips;
  };
  SDL_Texture* handleFor(const Texture* texture, bool grey);
  void batch(SDL_Texture* handle, BlendMode blend, std::span<const Vertex> vertices, std::span<const int> indices);
  void applyClip();
  // Whether a quad reaches outside a clip rectangle that is smaller than the target.
  bool crossesClip(const Vertex* q) const;
  void eraseEllipse(const std::array<Vec2, 4>& corners);
  // Adds one quad to a pending list, recoloured when a recolor is set.
  void addQuad(std::vector<Vertex>& v, std::vector<int>& idx, const Vertex* q) const;
  void drawSliced(const Sprite& sprite, SDL_Texture* handle, const Affine2& toTarget, const Rect& r, const SpriteDraw& how);
  void drawFilled(const Sprite& sprite, SDL_Texture* handle, const Affine2& toTarget, const Rect& r, const SpriteDraw& how);

  RenderDevice* device_;
  std::vector<Rect> clips_;
  std::vector<TargetEntry> targets_;
  // Pending batch.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  BlendMode batchBlend_ = BlendMode::Normal;
  const QuadRecolor* recolor_ = nullptr;
  Stats stats_;
};

}  // namespace engine
