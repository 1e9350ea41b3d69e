/*
 * Turns a polyline into two vertices per point, offset to either side along the join direction,
 * and two triangles per segment, then draws them with an optional sprite.
 */
#include "engine/anim/LineStrip.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// A sharp corner reaches at most this many half widths from its point.
constexpr float kMiterLimit = 3;
Vec2 perpendicular(Vec2 d) { return {-d.y, d.x}; }
}  // namespace

void LineStrip::build(const std::vector<LinePoint>& pts, bool loop, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  size_t n = pts.size();
  if (n < 2) return;
  // Indices start after vertices already in the list, so several strips can share it.
  int base = static_cast<int>(vertices.size());
  Vec2 lastNormal{0, 1};
  for (size_t i = 0; i < n; ++i) {
    bool first = i == 0, last = i == n - 1;
    Vec2 prev = first ? (loop ? pts[n - 1].position : pts[i].position) : pts[i - 1].position;
    Vec2 next = last ? (loop ? pts[0].position : pts[i].position) : pts[i + 1].position;
    Vec2 in = (pts[i].position - prev).normalized(), out = (next - pts[i].position).normalized();
    // An open end or a repeated point has no direction on one side and borrows the other's.
    if (in.sqrLength() == 0) in = out;
    if (out.sqrLength() == 0) out = in;
    Vec2 n0 = perpendicular(in), n1 = perpendicular(out);
    Vec2 miter = (n0 + n1).normalized();
    // The normals cancel when the line doubles back.
    if (miter.sqrLength() == 0) miter = n0.sqrLength() > 0 ? n0 : lastNormal;
    // Dividing by this keeps the width even through a bend: a right angle gives 0.707, so 1.414
    // half widths.
    float cosHalf = std::max(Vec2::dot(miter, n1.sqrLength() > 0 ? n1 : miter), 1.0f / kMiterLimit);
    float len = pts[i].halfWidth / cosHalf;
    lastNormal = miter;
    vertices.push_back({pts[i].position + miter * len, pts[i].color, {pts[i].u, 1}});
    vertices.push_back({pts[i].position - miter * len, pts[i].color, {pts[i].u, 0}});
  }
  size_t segments = loop ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    // The modulo joins a loop's last point to its first: with three points, segment 2 runs from
    // vertex 4 to vertex 0.
    int a = base + static_cast<int>(2 * s), b = base + static_cast<int>(2 * ((s + 1) % n));
    indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

float LineStrip::pixelsPerUnit(const Camera& camera) {
  return camera.orthographicSize() > 0 ? camera.pixelRect().height / (2 * camera.orthographicSize()) : 1;
}

void LineStrip::draw(Painter& painter, const std::vector<LinePoint>& points, bool loop, const Sprite* sprite,
                     BlendMode blend) {
  std::vector<Vertex> v;
  std::vector<int> idx;
  build(points, loop, v, idx);
  if (sprite) {
    Rect uv = sprite->uvRect();
    for (Vertex& x : v) x.uv = {uv.x + x.uv.x * uv.width, uv.y + x.uv.y * uv.height};
  }
  painter.drawTriangles(sprite ? sprite->texture().get() : nullptr, v, idx, blend);
}

}  // namespace engine
