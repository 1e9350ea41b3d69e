/*
 * Provides the value types for positions, rotations and matrices, with the arithmetic between
 * them. Products read right to left: in a * b, for quaternions and matrices alike, b acts first.
 * Quat turns angles into rotations and back, and Mat4::trs joins a translation, a rotation and a
 * scale into one matrix for transformPoint and transformVector. Rotations are expected to have
 * unit length; the operators don't renormalize their results.
 */
#pragma once
// Small vector, quaternion and matrix family used by transforms, cameras and tweens.
// Angles are degrees at the interface; Euler angles apply Z, then X, then Y.
#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison of each member; use approximately() on values that went through arithmetic.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float sqrLength() const { return x * x + y * y; }
  // A vector shorter than about 1e-6 gives zero instead of a division by almost nothing, so the
  // result isn't always of length 1.
  Vec2 normalized() const { float l = length(); return l > 1e-6f ? *this / l : Vec2{}; }
  static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  // t is not clamped: values outside 0 to 1 run past a or b.
  static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit on purpose of use: a Vec2 can be passed wherever a Vec3 is taken, with z = 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrLength() const { return x * x + y * y + z * z; }
  Vec3 normalized() const { float l = length(); return l > 1e-6f ? *this / l : Vec3{}; }
  static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: cross(x axis, y axis) is the z axis, and swapping the two flips the sign.
  static Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
};

struct Quat {
  // The default is the identity, which turns nothing.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static Quat axisAngle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about Z gives sin and cos of 45, so about (0,
    // 0, 0.707, 0.707). The axis may have any length above the zero limit of normalized().
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Z first, then X, then Y (rotation = Ry * Rx * Rz).
  static Quat euler(Vec3 deg) {
    return axisAngle({0, 1, 0}, deg.y) * axisAngle({1, 0, 0}, deg.x) * axisAngle({0, 0, 1}, deg.z);
  }
  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Gives q * v * inverse(q) with two cross products, for a unit quaternion. With 90 degrees about
  // Z and v = (1, 0, 0), t is (0, 1.414, 0), t * w is (0, 1, 0) and the last cross is (-1, 0, 0);
  // the sum is (0, 1, 0).
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
  }
  // Only flips the vector part, which is the true inverse just for unit length. Normalize first if
  // the value may have drifted.
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // An all-zero quaternion becomes the identity.
    return l > 0 ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Euler angles in [0, 360) for the Z-X-Y order used by euler().
  Vec3 eulerAngles() const {
    // Rotation matrix elements needed for the YXZ decomposition.
    float m12 = 2 * (y * z - w * x);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    // The limit lies at about 89.2 degrees of X. Beyond it the elements read below shrink towards
    // zero, and atan2 would work on rounding noise.
    if (std::fabs(sx) < 0.9999f) {
      float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
      float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
      ay = std::atan2(m02, m22);
      az = std::atan2(m10, m11);
    } else {
      // Gimbal lock: put the whole turn about the vertical axis on Y.
      float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
      ay = std::atan2(-m20, m00);
      // Y and Z turn about the same line here, so only their combination is known. The angles may
      // differ from those given to euler(), but the rotation matches closely.
      az = 0;
    }
    auto wrap = [](float d) {
      // fmod keeps the sign, so -30 stays -30 and then becomes 330. A tiny negative angle would
      // end up near 360; the last test reports it as 0.
      d = std::fmod(d, 360.0f);
      if (d < 0) d += 360.0f;
      if (d >= 359.9995f) d = 0;
      return d;
    };
    return {wrap(ax * kRad2Deg), wrap(ay * kRad2Deg), wrap(az * kRad2Deg)};
  }
};

// Column-major 4x4 matrix: m[col][row].
struct Mat4 {
  // Starts as the identity. trs and operator* fill in a fresh one.
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // Element (0, 3), the x translation, sits at 3 * 4 + 0 = 12.
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  static Mat4 identity() { return {}; }
  static Mat4 trs(Vec3 t, Quat r, Vec3 s) {
    Mat4 o;
    float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    // Each column is a rotated axis times its scale, so a point is scaled, then rotated, then
    // moved. With s = 2, 90 degrees about Z and t = (5, 0, 0), the point (1, 0, 0) goes to (2, 0,
    // 0), (0, 2, 0) and finally (5, 2, 0). The bottom row keeps its 0, 0, 0, 1.
    o.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    o.at(1, 0) = (2 * (xy + wz)) * s.x;
    o.at(2, 0) = (2 * (xz - wy)) * s.x;
    o.at(0, 1) = (2 * (xy - wz)) * s.y;
    o.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    o.at(2, 1) = (2 * (yz + wx)) * s.y;
    o.at(0, 2) = (2 * (xz + wy)) * s.z;
    o.at(1, 2) = (2 * (yz - wx)) * s.z;
    o.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    o.at(0, 3) = t.x;
    o.at(1, 3) = t.y;
    o.at(2, 3) = t.z;
    return o;
  }
  Mat4 operator*(const Mat4& b) const {
    Mat4 o;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(r, k) * b.at(k, c);
        o.at(r, c) = s;
      }
    return o;
  }
  // Ignores the bottom row and does no perspective divide, so it suits matrices such as those from
  // trs, not projections.
  Vec3 transformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }
  // Leaves out the translation, for directions and offsets; scale still changes the length.
  Vec3 transformVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }
  Mat4 inverse() const;
};

// Not clamped: lerp(0, 10, 1.5) is 15. Pass t through clamp01 to stay between the ends.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline bool approximately(float a, float b) {
  // The tolerance grows with the larger value but never falls below 1e-5: around 1000 it is 0.001,
  // and for magnitudes up to 10 the fixed limit applies.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

}  // namespace engine
