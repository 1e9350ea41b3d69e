/*
 * Turns sprites, quads and triangles into one growing batch of SDL vertices and sends it when
 * something forces a change. Drawing calls compute corners with y up, addQuad() picks the triangle
 * layout, and batch() flips y and appends. A new texture or blend mode, a clip or target change, a
 * clear, a plain fill or a read-back must flush first, because queued vertices are drawn with
 * whatever state SDL has at flush time. Clips are kept per target: each pushed target starts with
 * an empty clip stack, and popping it brings back the outer one.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr int kEllipseSegments = 32;

// Replace and Erase both switch blending off, so the written colour overwrites the pixels; they
// differ in that Erase writes transparent black.
SDL_BlendMode sdlBlend(BlendMode b) {
  switch (b) {
    case BlendMode::Normal: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::Replace:
    case BlendMode::Erase: return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

Vec2 mix(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Keeps the part of a convex polygon on the left of the line through c along dir (cross >= 0).
std::vector<Vec2> clipLeftOf(const std::vector<Vec2>& poly, Vec2 c, Vec2 dir) {
  std::vector<Vec2> out;
  // A cross product: positive on the left of the line, zero on it, negative on the right.
  auto side = [&](Vec2 p) { return dir.x * (p.y - c.y) - dir.y * (p.x - c.x); };
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    float sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    // The edge crosses the line, so the crossing point is added. With sa = 2 and sb = -6 it lies 2
    // / 8 = 0.25 of the way from a to b. Exactly one of the two is negative here, so the divisor
    // cannot be zero.
    if ((sa >= 0) != (sb >= 0)) out.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  return out;
}

// SDL's software renderer draws a textured quad that is an axis-aligned rectangle as a plain blit,
// which loses a quarter turn (texture x running up the screen) and, when the blit is scaled and cut
// by a clip rectangle, rounds the source away (a stretched one-pixel picture vanishes). Such quads
// go as a fan around their centre, which it draws as triangles.
bool transposed(const Vertex* q) {
  constexpr float eps = 1e-3f;
  // The first edge, along texture x, is vertical and the second horizontal. The last test leaves
  // out quads whose first edge has no length.
  return std::fabs(q[0].position.x - q[1].position.x) < eps && std::fabs(q[1].position.y - q[2].position.y) < eps &&
         std::fabs(q[0].position.y - q[1].position.y) >= eps;
}

// Index of the corner at (x, y) of an axis-aligned quad.
int corner(const Vertex* q, float x, float y) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(q[i].position.x - x) < 1e-3f && std::fabs(q[i].position.y - y) < 1e-3f) return i;
  return -1;
}

void appendQuad(std::vector<Vertex>& v, std::vector<int>& idx, const Vertex* q, bool asTriangles) {
  int base = static_cast<int>(v.size());
  v.insert(v.end(), q, q + 4);
  if (!asTriangles && !transposed(q)) {
    // The software renderer blits a quad fast only when its triangles run from the top-left corner
    // clockwise on screen; upright quads are handed over in that order.
    float x0 = std::min({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
    float x1 = std::max({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
    float y0 = std::min({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
    float y1 = std::max({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
    int tl = corner(q, x0, y1), tr = corner(q, x1, y1), br = corner(q, x1, y0), bl = corner(q, x0, y0);
    // Reached by rotated or skewed quads, whose corners miss the bounding box, and by collapsed
    // ones, where two box corners resolve to the same vertex. They keep their own corner order and
    // exact positions.
    if (tl < 0 || tr < 0 || br < 0 || bl < 0 || tl == tr || tl == bl) {
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
      // The blit cuts position and size to whole pixels apart, which opens one-pixel seams between
      // neighbours (9-slice pieces under a scale); corners on whole pixels make neighbours meet.
      for (int i = 0; i < 4; ++i) {
        Vec2& p = v[static_cast<size_t>(base + i)].position;
        // Only the copy in v is rounded; the caller's corners stay as they are.
        p = {std::round(p.x), std::round(p.y)};
      }
      idx.insert(idx.end(), {base + tl, base + tr, base + br, base + tl, base + br, base + bl});
    }
    return;
  }
  // The midpoint of one diagonal serves as the centre, which is exact for any parallelogram.
  // Position, colour and texture coordinate are averaged alike, so a picture is mapped as it would
  // be without the extra vertex.
  Vertex c{(q[0].position + q[2].position) * 0.5f, Color::lerp(q[0].color, q[2].color, 0.5f), (q[0].uv + q[2].uv) * 0.5f};
  v.push_back(c);
  int m = base + 4;
  idx.insert(idx.end(), {base, base + 1, m, base + 1, base + 2, m, base + 2, base + 3, m, base + 3, base, m});
}

Vec2 direction(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

// Centre (unit square) and the angle range [from, from + span] of a radial fill.
void radialFrame(FillMethod m, int origin, Vec2& centre, float& from, float& span) {
  // Wraps any origin into 0..3, negative ones included: -1 becomes 3, and 5 becomes 1.
  origin = ((origin % 4) + 4) % 4;
  if (m == FillMethod::Radial90) {
    static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Each start angle makes the quarter turn open into the square from its corner: from (0, 0) it
    // runs 0 to 90 degrees, from (0, 1) it runs 270 to 360.
    static const float starts[4] = {0, 270, 180, 90};
    centre = corners[origin];
    from = starts[origin];
    span = 90;
  } else if (m == FillMethod::Radial180) {
    static const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float starts[4] = {0, -90, 180, 90};
    centre = edges[origin];
    from = starts[origin];
    span = 180;
  } else {
    // Angles grow counter-clockwise with y up, so origins 0 to 3 start at the bottom, right, top
    // and left.
    static const float starts[4] = {270, 0, 90, 180};
    centre = {0.5f, 0.5f};
    from = starts[origin];
    span = 360;
  }
}
}  // namespace

Painter::Painter(RenderDevice& device) : device_(&device) {}

Painter::~Painter() = default;

void Painter::setDevice(RenderDevice& device) {
  // Queued vertices must reach the old device before the pointer changes, since flush() draws on
  // device_. The clip and target stacks are dropped, not carried over.
  flush();
  device_ = &device;
  clips_.clear();
  targets_.clear();
}

int Painter::targetWidth() const {
  // While a refused target is on top, the size reported is that of the device.
  if (!targets_.empty() && targets_.back().texture) return targets_.back().texture->width();
  return device_->width();
}

int Painter::targetHeight() const {
  if (!targets_.empty() && targets_.back().texture) return targets_.back().texture->height();
  return device_->height();
}

SDL_Texture* Painter::handleFor(const Texture* texture, bool grey) {
  if (!texture) return nullptr;
  // The grey variant is a texture of its own with its own handle, so mixing grey and coloured
  // draws of one picture splits the batch.
  if (grey) texture = &texture->grey();
  return texture->deviceHandle(*device_);
}

void Painter::batch(SDL_Texture* handle, BlendMode blend, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || clipEmpty()) return;
  if (!targets_.empty() && !targets_.back().texture) return;  // a refused target draws nothing
  if (handle != batchTexture_ || blend != batchBlend_) {
    // Must come before the two assignments: flush() draws the old vertices with the old texture
    // and blend mode still stored in these fields.
    flush();
    batchTexture_ = handle;
    batchBlend_ = blend;
  }
  // Positions are flipped when queued, not when sent: on a 600 pixel target y = 10 becomes 590.
  // This relies on target changes flushing the batch first.
  float h = static_cast<float>(targetHeight());
  int base = static_cast<int>(vertices_.size());
  for (const Vertex& v : vertices) {
    SDL_Vertex s;
    s.position = {v.position.x, h - v.position.y};
    if (blend == BlendMode::Erase) {
      // The vertex colour is ignored for Erase; with blending off, this writes fully transparent
      // pixels.
      s.color = {0, 0, 0, 0};
    } else {
      s.color = {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()};
    }
    // Texture coordinates have v = 0 at the bottom, while SDL has it at the top.
    s.tex_coord = {v.uv.x, 1.0f - v.uv.y};
    vertices_.push_back(s);
  }
  if (indices.empty()) {
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) indices_.push_back(base + i);
  } else {
    // Callers number vertices from 0 within their own call; base shifts them past what is already
    // queued.
    for (int i : indices) indices_.push_back(base + i);
  }
}

void Painter::flush() {
  if (vertices_.empty()) return;
  SDL_Renderer* r = device_->sdl();
  SDL_BlendMode mode = sdlBlend(batchBlend_);
  // Erase ignores the texture and clears the whole area of the triangles.
  SDL_Texture* tex = batchBlend_ == BlendMode::Erase ? nullptr : batchTexture_;
  // SDL takes the blend mode for geometry from the texture when there is one, and from the
  // renderer otherwise.
  if (tex)
    SDL_SetTextureBlendMode(tex, mode);
  else
    SDL_SetRenderDrawBlendMode(r, mode);
  if (SDL_RenderGeometry(r, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size())) != 0)
    Log::once("render-geometry", LogLevel::Error, std::string("drawing failed: ") + SDL_GetError());
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(indices_.size() / 3);
  // Emptied even when SDL reported an error, so a failed batch is dropped and not sent again with
  // the next one.
  vertices_.clear();
  indices_.clear();
}

void Painter::clear(const Color& c) {
  // Earlier draws go out first; left in the queue, they would land on top of the cleared picture.
  flush();
  SDL_Renderer* r = device_->sdl();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, c.r8(), c.g8(), c.b8(), c.a8());
  SDL_RenderClear(r);
  // Puts back the clip that was lifted above, since the clip stack itself has not changed.
  applyClip();
}

void Painter::fillRect(const Rect& rc, const Color& c, BlendMode blend) {
  if (rc.empty() || clipEmpty()) return;
  if (!targets_.empty() && !targets_.back().texture) return;
  // A plain rectangle fill: SDL's software renderer rasterises untextured triangles slowly.
  flush();
  SDL_Renderer* r = device_->sdl();
  Color fill = blend == BlendMode::Erase ? Color::clear() : c;
  SDL_SetRenderDrawBlendMode(r, sdlBlend(blend));
  SDL_SetRenderDrawColor(r, fill.r8(), fill.g8(), fill.b8(), fill.a8());
  // SDL wants the top edge measured downwards: on a 600 pixel target a rectangle from y = 100 to
  // 150 starts at 600 - 150 = 450.
  SDL_FRect f{rc.x, static_cast<float>(targetHeight()) - rc.yMax(), rc.width, rc.height};
  SDL_RenderFillRectF(r, &f);
  ++stats_.drawCalls;
}

bool Painter::crossesClip(const Vertex* q) const {
  const std::vector<Rect>& stack = targets_.empty() ? clips_ : targets_.back().clips;
  if (stack.empty()) return false;
  Rect c = stack.back();
  // A clip equal to the whole target counts as no clip, so quads hanging over the target's edge
  // can still take the fast blit.
  if (c == Rect{0, 0, static_cast<float>(targetWidth()), static_cast<float>(targetHeight())}) return false;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = q[i].position;
    // The half pixel of slack keeps quads that match the clip up to rounding from being split into
    // a fan.
    if (p.x < c.x - 0.5f || p.x > c.xMax() + 0.5f || p.y < c.y - 0.5f || p.y > c.yMax() + 0.5f) return true;
  }
  return false;
}

void Painter::addQuad(std::vector<Vertex>& v, std::vector<int>& idx, const Vertex* q) const {
  if (!recolor_) {
    appendQuad(v, idx, q, crossesClip(q));
    return;
  }
  // Recolouring works on a copy because the caller's vertices are const.
  Vertex c[4] = {q[0], q[1], q[2], q[3]};
  recolor_->recolor(c);
  appendQuad(v, idx, c, crossesClip(c));
}

void Painter::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            BlendMode blend) {
  batch(handleFor(texture, false), blend, vertices, indices);
}

void Painter::drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                       const std::array<Color, 4>& colors, BlendMode blend) {
  SDL_Texture* handle = handleFor(texture, false);
  // A texture without a handle draws nothing; going on with a null handle would paint a plain
  // coloured quad instead.
  if (texture && !handle) return;
  // Erasing with a texture clears the ellipse inside the quad, whatever the picture's shape;
  // erasing without one clears the full quad.
  if (blend == BlendMode::Erase && texture) {
    eraseEllipse(corners);
    return;
  }
  const Vertex q[4] = {{corners[0], colors[0], {uv.x, uv.y}},
                       {corners[1], colors[1], {uv.xMax(), uv.y}},
                       {corners[2], colors[2], {uv.xMax(), uv.yMax()}},
                       {corners[3], colors[3], {uv.x, uv.yMax()}}};
  std::vector<Vertex> v;
  std::vector<int> idx;
  addQuad(v, idx, q);
  batch(handle, blend, v, idx);
}

void Painter::drawTexture(const Texture& texture, const Affine2& m, const Rect& r, const Rect& uv, const Color& color,
                          BlendMode blend) {
  // The corners run from min along x, then up to max, then back to the left edge. drawQuad()
  // assigns texture coordinates in that same order.
  drawQuad(&texture, {m.apply(r.min()), m.apply({r.xMax(), r.y}), m.apply(r.max()), m.apply({r.x, r.yMax()})}, uv,
           {color, color, color, color}, blend);
}

void Painter::eraseEllipse(const std::array<Vec2, 4>& c) {
  Vec2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  // Half the quad's bottom and left edges act as the ellipse's axes, so it turns and skews with
  // the quad and touches the middle of each side.
  Vec2 ax = (c[1] - c[0]) * 0.5f, ay = (c[3] - c[0]) * 0.5f;
  std::vector<Vertex> v;
  v.push_back({centre, Color::clear(), {}});
  // The inclusive bound repeats the first rim point as the last one, giving 33 rim points after
  // the centre; the final triangle {0, 32, 33} then closes the ring.
  for (int i = 0; i <= kEllipseSegments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / kEllipseSegments;
    v.push_back({centre + ax * std::cos(a) + ay * std::sin(a), Color::clear(), {}});
  }
  std::vector<int> idx;
  for (int i = 1; i <= kEllipseSegments; ++i) idx.insert(idx.end(), {0, i, i + 1});
  batch(nullptr, BlendMode::Erase, v, idx);
}

void Painter::drawSprite(const Sprite& sprite, const Affine2& toTarget, const SpriteDraw& how) {
  drawSprite(sprite, toTarget, sprite.localBounds(), how);
}

void Painter::drawSprite(const Sprite& sprite, const Affine2& toTarget, const Rect& r, const SpriteDraw& how) {
  if (r.empty()) return;
  SDL_Texture* handle = handleFor(sprite.texture().get(), how.grey);
  if (!handle) return;
  // Flips mirror the local frame about the rectangle's centre.
  Affine2 m = toTarget;
  if (how.flipX || how.flipY) {
    Vec2 c = r.center();
    // Mirroring maps x to 2 * c.x - x: in a rectangle from 1 to 5 the centre is 3, so 1 goes to 5
    // and the rectangle keeps its place.
    Affine2 flip{how.flipX ? -1.0f : 1.0f, 0, 0, how.flipY ? -1.0f : 1.0f, how.flipX ? 2 * c.x : 0,
                 how.flipY ? 2 * c.y : 0};
    // The flip stands on the right, so it acts in local space before the move to the target.
    m = toTarget * flip;
  }
  // The order of these cases decides which option wins: Erase first, then slicing, then filling. A
  // sliced sprite with a border ignores its fill amount, while one without a border falls through
  // to the later cases.
  if (how.blend == BlendMode::Erase) {
    eraseEllipse({m.apply(r.min()), m.apply({r.xMax(), r.y}), m.apply(r.max()), m.apply({r.x, r.yMax()})});
    return;
  }
  if (how.sliced && sprite.border().any()) {
    drawSliced(sprite, handle, m, r, how);
    return;
  }
  if (how.filled && how.fillAmount < 1) {
    drawFilled(sprite, handle, m, r, how);
    return;
  }
  Rect uv = sprite.uvRect();
  const Vertex q[4] = {{m.apply(r.min()), how.color, {uv.x, uv.y}},
                       {m.apply({r.xMax(), r.y}), how.color, {uv.xMax(), uv.y}},
                       {m.apply(r.max()), how.color, {uv.xMax(), uv.yMax()}},
                       {m.apply({r.x, r.yMax()}), how.color, {uv.x, uv.yMax()}}};
  std::vector<Vertex> v;
  std::vector<int> idx;
  addQuad(v, idx, q);
  batch(handle, how.blend, v, idx);
}

void Painter::drawSliced(const Sprite& sprite, SDL_Texture* handle, const Affine2& m, const Rect& r,
                         const SpriteDraw& how) {
  SpriteBorder b = sprite.border();
  // Local units per texture pixel: at 100 pixels per unit and a scale of 1, a 10 pixel border is
  // 0.1 units wide.
  float unit = how.borderScale / sprite.pixelsPerUnit();
  float l = b.left * unit, rt = b.right * unit, bt = b.bottom * unit, tp = b.top * unit;
  // Borders wider than the rectangle shrink together, as they would on a small button.
  if (l + rt > r.width && l + rt > 0) {
    // With width 3 and borders of 2 and 4, k is 0.5 and they become 1 and 2, leaving no middle
    // column.
    float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bt + tp > r.height && bt + tp > 0) {
    float k = r.height / (bt + tp);
    bt *= k;
    tp *= k;
  }
  Rect uv = sprite.uvRect();
  float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
  const float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
  const float ys[4] = {r.y, r.y + bt, r.yMax() - tp, r.yMax()};
  // Texture cuts use the full border widths even if the borders were shrunk above, so a squeezed
  // border shows its whole picture, scaled down.
  const float us[4] = {uv.x, uv.x + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
  const float vs[4] = {uv.y, uv.y + b.bottom / th, uv.yMax() - b.top / th, uv.yMax()};
  std::vector<Vertex> v;
  std::vector<int> idx;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !how.fillCenter) continue;
      // Skips pieces without area, such as the column of a zero border or a middle that the
      // borders have used up.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      const Vertex q[4] = {{m.apply({xs[i], ys[j]}), how.color, {us[i], vs[j]}},
                           {m.apply({xs[i + 1], ys[j]}), how.color, {us[i + 1], vs[j]}},
                           {m.apply({xs[i + 1], ys[j + 1]}), how.color, {us[i + 1], vs[j + 1]}},
                           {m.apply({xs[i], ys[j + 1]}), how.color, {us[i], vs[j + 1]}}};
      addQuad(v, idx, q);
    }
  batch(handle, how.blend, v, idx);
}

void Painter::drawFilled(const Sprite& sprite, SDL_Texture* handle, const Affine2& m, const Rect& r,
                         const SpriteDraw& how) {
  float amount = clamp01(how.fillAmount);
  if (amount <= 0) return;
  // Work in the unit square of the rectangle, then map to local units and texture coordinates.
  std::vector<std::vector<Vec2>> polys;
  std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (how.fillMethod == FillMethod::Horizontal || how.fillMethod == FillMethod::Vertical) {
    bool horizontal = how.fillMethod == FillMethod::Horizontal;
    bool fromFar = how.fillOrigin == 1;
    // An amount of 0.25 fills 0 to 0.25, or 0.75 to 1 when the origin is 1. Any other origin
    // counts as the near side.
    float lo = fromFar ? 1 - amount : 0, hi = fromFar ? 1 : amount;
    if (horizontal)
      polys.push_back({{lo, 0}, {hi, 0}, {hi, 1}, {lo, 1}});
    else
      polys.push_back({{0, lo}, {1, lo}, {1, hi}, {0, hi}});
  } else {
    Vec2 c;
    float from, span;
    radialFrame(how.fillMethod, how.fillOrigin, c, from, span);
    float sweep = span * amount;
    // A clockwise fill grows back from the end of the range: half of a 0 to 90 degree corner
    // covers 45 to 90, and counter-clockwise it covers 0 to 45.
    float a0 = how.fillClockwise ? from + span - sweep : from;
    if (how.fillMethod == FillMethod::Radial360) a0 = how.fillClockwise ? from - sweep : from;
    // Sectors wider than a half turn are not convex: cut them in pieces of at most 180 degrees.
    for (float done = 0; done < sweep - 1e-4f; done += 180) {
      float s0 = a0 + done, s1 = a0 + std::min(sweep, done + 180);
      auto p = clipLeftOf(square, c, direction(s0));
      // Negating the end direction swaps the sides, so this keeps what lies to the right of the
      // end ray. Together the two cuts leave the sector between s0 and s1.
      p = clipLeftOf(p, c, -direction(s1));
      // A cut can leave only a point or an edge of the square, which has no area to draw.
      if (p.size() >= 3) polys.push_back(std::move(p));
    }
  }
  Rect uv = sprite.uvRect();
  std::vector<Vertex> v;
  std::vector<int> idx;
  for (auto& poly : polys) {
    std::vector<Vertex> pv;
    // One t gives both the position and the texture coordinate, so the picture stays in place and
    // is uncovered rather than stretched as the amount grows.
    for (Vec2 t : poly) pv.push_back({m.apply(mix(r.min(), r.max(), t)), how.color, mix(uv.min(), uv.max(), t)});
    if (pv.size() == 4) {
      addQuad(v, idx, pv.data());
      continue;
    }
    int base = static_cast<int>(v.size());
    v.insert(v.end(), pv.begin(), pv.end());
    // A fan from the first vertex is enough because cutting a square by straight lines leaves a
    // convex shape. Five corners give three triangles.
    for (int i = 1; i + 1 < static_cast<int>(pv.size()); ++i) idx.insert(idx.end(), {base, base + i, base + i + 1});
  }
  batch(handle, how.blend, v, idx);
}

void Painter::applyClip() {
  const std::vector<Rect>& stack = targets_.empty() ? clips_ : targets_.back().clips;
  SDL_Renderer* r = device_->sdl();
  if (stack.empty()) {
    SDL_RenderSetClipRect(r, nullptr);
    return;
  }
  const Rect& c = stack.back();
  int h = targetHeight();
  // Edges are rounded, not position and size, so clips sharing an edge meet without a gap. From
  // 10.4 to 15.6 gives 10 to 16, a width of 6, though 5.2 alone would round to 5.
  int x0 = static_cast<int>(std::lround(c.x)), x1 = static_cast<int>(std::lround(c.xMax()));
  int y0 = static_cast<int>(std::lround(c.y)), y1 = static_cast<int>(std::lround(c.yMax()));
  // An inverted clip becomes a zero size, since SDL widths must not go negative.
  SDL_Rect s{x0, h - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(r, &s);
}

void Painter::pushClip(const Rect& rc) {
  flush();
  std::vector<Rect>& stack = targets_.empty() ? clips_ : targets_.back().clips;
  // Stored already intersected with its parent, so a nested clip can shrink the visible area but
  // not widen it, and the top entry alone describes the clip in force.
  stack.push_back(stack.empty() ? rc : Rect::intersect(stack.back(), rc));
  applyClip();
}

void Painter::popClip() {
  flush();
  std::vector<Rect>& stack = targets_.empty() ? clips_ : targets_.back().clips;
  if (stack.empty()) {
    Log::once("clip-underflow", LogLevel::Error, "popClip without a matching pushClip");
    return;
  }
  stack.pop_back();
  applyClip();
}

Rect Painter::clip() const {
  const std::vector<Rect>& stack = targets_.empty() ? clips_ : targets_.back().clips;
  // Without a pushed clip the answer is the full target, so callers need no special case.
  if (stack.empty()) return {0, 0, static_cast<float>(targetWidth()), static_cast<float>(targetHeight())};
  return stack.back();
}

bool Painter::clipEmpty() const {
  const std::vector<Rect>& stack = targets_.empty() ? clips_ : targets_.back().clips;
  // An empty stack means unclipped, not empty; only a pushed rectangle without area stops drawing.
  return !stack.empty() && stack.back().empty();
}

void Painter::pushTarget(const Texture& target) {
  flush();
  SDL_Texture* handle = target.kind() == Texture::Kind::Target ? target.deviceHandle(*device_) : nullptr;
  if (!handle) {
    Log::once("bad-target:" + target.name(), LogLevel::Error,
              "'" + target.name() + "' is not a render target; drawing into it is skipped");
    // The null entry keeps the caller's popTarget() matched, and batch() and fillRect() test for
    // it to skip drawing.
    targets_.push_back({nullptr, {}});
    return;
  }
  SDL_SetRenderTarget(device_->sdl(), handle);
  // Only the address is kept, so the texture must stay alive until its popTarget().
  targets_.push_back({&target, {}});
  applyClip();
}

void Painter::popTarget() {
  flush();
  if (targets_.empty()) {
    Log::once("target-underflow", LogLevel::Error, "popTarget without a matching pushTarget");
    return;
  }
  targets_.pop_back();
  SDL_Texture* previous = nullptr;
  // Refused entries are skipped to find the nearest real target below. If there is none, null
  // selects the renderer's default target.
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
    if (it->texture) {
      previous = it->texture->deviceHandle(*device_);
      break;
    }
  SDL_SetRenderTarget(device_->sdl(), previous);
  // The stack's top has changed, so this restores the clip that was in force before the matching
  // pushTarget().
  applyClip();
}

SDL_Surface* Painter::readPixels() {
  // Without this, draws still waiting in the batch would be absent from the pixels read.
  flush();
  return device_->readPixels();
}

}  // namespace engine
