/*
 * Gathers static helpers that keep no state between calls: side arithmetic, text for numbers and
 * times, JSON conversion, coroutines that wait or steer over several frames, and bulk changes to
 * an object's components. Some build on others: the side splitters read the offsets, the double
 * formatter hands what fits to the integer one, and the web form is filled from the dictionary.
 * Helpers given a GameObject do nothing when it is null.
 */
#include "game/foundation/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/UITweener.h"

namespace game {

const std::array<Side, 8> Utils::allSides = {Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                             Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
const std::array<Side, 4> Utils::straightSides = {Side::Top, Side::Bottom, Side::Right, Side::Left};
const std::array<Side, 4> Utils::slantedSides = {Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};

Side Utils::MirrorSide(Side s) {
  switch (s) {
    case Side::Top: return Side::Bottom;
    case Side::Bottom: return Side::Top;
    case Side::Right: return Side::Left;
    case Side::Left: return Side::Right;
    // A diagonal flips on both axes, not just one.
    case Side::TopRight: return Side::BottomLeft;
    case Side::BottomLeft: return Side::TopRight;
    case Side::TopLeft: return Side::BottomRight;
    case Side::BottomRight: return Side::TopLeft;
    default: return Side::Null;
  }
}

int Utils::SideOffsetX(Side s) {
  switch (s) {
    case Side::Right:
    case Side::TopRight:
    case Side::BottomRight: return 1;
    case Side::Left:
    case Side::TopLeft:
    case Side::BottomLeft: return -1;
    default: return 0;
  }
}

// Y grows towards Top, so BottomLeft gives -1 here as well as in SideOffsetX.
int Utils::SideOffsetY(Side s) {
  switch (s) {
    case Side::Top:
    case Side::TopRight:
    case Side::TopLeft: return 1;
    case Side::Bottom:
    case Side::BottomRight:
    case Side::BottomLeft: return -1;
    default: return 0;
  }
}

// Takes the horizontal part of a diagonal: TopLeft gives Left here and Top from SideVertical. Top
// and Bottom have no such part and give Null.
Side Utils::SideHorizontal(Side s) {
  int x = SideOffsetX(s);
  return x > 0 ? Side::Right : x < 0 ? Side::Left : Side::Null;
}

Side Utils::SideVertical(Side s) {
  int y = SideOffsetY(s);
  return y > 0 ? Side::Top : y < 0 ? Side::Bottom : Side::Null;
}

bool Utils::IsDiagonalSide(Side s) {
  return s == Side::TopRight || s == Side::TopLeft || s == Side::BottomRight || s == Side::BottomLeft;
}

namespace {
// Both tables are indexed by the number of the RescueGingerManSize value, so their order must
// match the enum. Index 0 is a filler, and neighbours hold one shape in both orientations: 3 is 2
// x 4 and 4 is 4 x 2.
constexpr int kGingerWidth[] = {0, 1, 2, 2, 4, 3, 6, 4, 8};
constexpr int kGingerHeight[] = {0, 2, 1, 4, 2, 6, 3, 8, 4};
}  // namespace

// Orientation matters: 1 x 2 finds entry 1 and 2 x 1 finds entry 2. A size not in the tables, such
// as 2 x 2, gives Null.
RescueGingerManSize Utils::GetRescueGingerManSize(int w, int h) {
  for (int i = 1; i <= 8; ++i)
    if (kGingerWidth[i] == w && kGingerHeight[i] == h) return static_cast<RescueGingerManSize>(i);
  return RescueGingerManSize::Null;
}

int Utils::GetRescueGingerManSizeWidth(RescueGingerManSize size) {
  int i = static_cast<int>(size);
  // The range check keeps Null and stray numbers from indexing outside the table.
  return i >= 1 && i <= 8 ? kGingerWidth[i] : 0;
}

int Utils::GetRescueGingerManSizeHeight(RescueGingerManSize size) {
  int i = static_cast<int>(size);
  return i >= 1 && i <= 8 ? kGingerHeight[i] : 0;
}

namespace {
// "1234567" as "1,234,567".
std::string groupDigits(const std::string& digits) {
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // Counted from the right: for "1234" the comma goes in once 4, 3 and 2 are placed, just before
    // the 1. The test for 0 prevents a trailing comma.
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  return out;
}
}  // namespace

std::string Utils::GetCurrencyNumberString(int64_t number) {
  // The magnitude in unsigned arithmetic: the 64-bit minimum has no positive twin.
  const uint64_t magnitude = number < 0 ? 0ULL - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  std::string out = groupDigits(std::to_string(magnitude));
  return number < 0 ? "-" + out : out;
}

std::string Utils::GetCurrencyNumberString(double number) {
  // What is no number shows as none.
  if (!std::isfinite(number)) return "0";
  // Away from zero at .5, as the number format does.
  const double rounded = std::round(number);
  // The upper bound is exclusive because 2^63 is a valid double but does not fit int64_t, where
  // the cast would be undefined. The lower limit would fit, yet takes the text path below with the
  // same digits.
  if (rounded > -9223372036854775808.0 && rounded < 9223372036854775808.0)
    return GetCurrencyNumberString(static_cast<int64_t>(rounded));
  // Beyond 64 bits a double is a whole number already; every digit of it is shown.
  char digits[400];
  // The largest double has 309 digits, so the buffer holds any finite value. The sign is left off
  // because groupDigits would count it as a digit.
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
  return (rounded < 0 ? "-" : "") + groupDigits(digits);
}

std::string Utils::GetTimeFormat(int64_t seconds) {
  // A time already past shows as none left.
  seconds = std::max<int64_t>(seconds, 0);
  char buf[48];
  // The form grows with the time: 125 gives "02:05", 3661 gives "01:01:01" and 90061 gives
  // "1d:01:01:01".
  if (seconds < 3600) {
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
  } else if (seconds < 86400) {
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
  } else {
    std::snprintf(buf, sizeof buf, "%lldd:%02lld:%02lld:%02lld", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds % 86400 / 3600), static_cast<long long>(seconds % 3600 / 60),
                  static_cast<long long>(seconds % 60));
  }
  return buf;
}

int64_t Utils::ConvertToTimestamp(const DateTime& time) { return time.UnixSeconds(); }

double Utils::ConvertToTimestampDouble(const DateTime& time) { return static_cast<double>(time.UnixSeconds()); }

DateTime Utils::UnixTimeStampToDateTime(double seconds) { return DateTime::FromUnixSeconds(seconds); }

std::string Utils::StringReplaceAt(const std::string& value, size_t index, char newchar) {
  // An index at or past the end returns the text unchanged, which covers the empty string too.
  if (index >= value.size()) return value;
  std::string out = value;
  out[index] = newchar;
  return out;
}

std::string Utils::GetResourcesStringFile(const std::string& fileName) { return engine::Resources::loadText(fileName); }

std::map<std::string, nlohmann::json> Utils::JsonToDict(const std::string& json) {
  // Malformed text throws here, and valid JSON that is not an object throws below; both errors
  // derive from nlohmann::json::exception.
  auto doc = nlohmann::json::parse(json);
  if (!doc.is_object()) throw nlohmann::json::type_error::create(302, "not a JSON object", &doc);
  std::map<std::string, nlohmann::json> out;
  for (auto& [k, v] : doc.items()) out[k] = v;
  return out;
}

engine::HttpForm Utils::JsonToWebForm(const std::string& json) {
  engine::HttpForm form;
  for (auto& [key, value] : JsonToDict(json)) {
    if (value.is_null()) continue;
    // Strings go in without their JSON quotes; other values go in as JSON text, so a nested object
    // becomes one field.
    form.addField(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  // An empty object, or one holding only nulls, still yields a form with one field.
  if (form.parts().empty()) form.addField("this post is null", "0");
  return form;
}

// A quadratic curve by repeated blending. At t = 0.5 it mixes a quarter of startPos, half of
// pointPos and a quarter of targetPos, so pointPos pulls the path without generally lying on it.
engine::Vec3 Utils::Bezier(float t, engine::Vec3 startPos, engine::Vec3 pointPos, engine::Vec3 targetPos) {
  engine::Vec3 a = engine::Vec3::lerp(startPos, pointPos, t);
  engine::Vec3 b = engine::Vec3::lerp(pointPos, targetPos, t);
  return engine::Vec3::lerp(a, b, t);
}

// Ends once the condition has held without a break for longer than delay, in unscaled time; one
// failing frame starts the count again.
engine::Routine Utils::WaitFor(std::function<bool()> condition, float delay) {
  float t = 0;
  for (;;) {
    // The comparison is strict, so a delay of 0 still needs the condition to hold once, while a
    // negative delay ends without asking it.
    if (t > delay) co_return;
    if (condition())
      t += engine::Time::unscaledDeltaTime();
    else
      t = 0;
    co_await engine::nextFrame();
  }
}

engine::Routine Utils::LookAtTarget(engine::GameObject* objThrowItem, float throwFlyingTime) {
  engine::Ref<engine::GameObject> obj(objThrowItem);
  float elapsed = 0;
  if (!obj) co_return;
  engine::Vec3 p = obj->transform().position();
  while (elapsed < throwFlyingTime) {
    co_await engine::nextFrame();
    // The object may be destroyed during the wait, so the Ref is checked again after each frame.
    if (!obj) co_return;
    float dt = engine::Time::deltaTime();
    elapsed += dt;
    // A frame in which game time stands still would divide by zero below.
    if (dt <= 0) continue;
    engine::Transform& t = obj->transform();
    engine::Vec3 v = (t.position() - p) / dt;
    engine::Vec3 local = t.inverseTransformPoint(t.position() + v);
    // The angle between the object's own up axis and its motion: local (1, 0) gives -90 degrees.
    // Turning by it points the up axis along the path.
    float angle = -std::atan2(local.x, local.y) * 57.29578f;
    t.rotate({0, 0, angle});
    p = t.position();
  }
}

void Utils::StartVibrate() { engine::Log::debug("vibrate"); }

bool Utils::IsEqualOrHighlIOSVersion(const std::string& targetVersion, const std::string& systemVersion) {
  auto parts = [](std::string v) {
    for (const char* word : {"iPhone OS ", "iOS "}) {
      size_t at;
      while ((at = v.find(word)) != std::string::npos) v.erase(at, std::char_traits<char>::length(word));
    }
    std::array<int, 3> out{0, 0, 0};
    // Parts that are not given stay 0, so "iOS 9.3" reads as 9, 3, 0.
    std::sscanf(v.c_str(), "%d.%d.%d", &out[0], &out[1], &out[2]);
    return out;
  };
  // Arrays compare number by number, so 10.0 ranks above 9.3, which a comparison of the texts
  // would reverse.
  return parts(systemVersion) >= parts(targetVersion);
}

void Utils::EnableAllSpriteRenderer(engine::GameObject* obj) {
  if (!obj) return;
  for (auto* r : obj->getComponentsInChildren<engine::SpriteRenderer>(true)) r->setEnabled(true);
}

void Utils::DisableAllSpriteRenderer(engine::GameObject* obj) {
  if (!obj) return;
  for (auto* r : obj->getComponentsInChildren<engine::SpriteRenderer>()) r->setEnabled(false);
}

void Utils::SetLayers(engine::GameObject* obj, int layer) {
  if (!obj) return;
  for (auto* t : obj->getComponentsInChildren<engine::Transform>()) t->gameObject()->layer = layer;
}

void Utils::ResetTweener(engine::GameObject* obj) {
  if (!obj) return;
  for (auto* t : obj->getComponents<UITweener>()) {
    // This also clears mStarted, so each tween waits out its delay again.
    t->ResetToBeginning();
    t->setEnabled(true);
  }
}

void Utils::PlayChildrenParticleSystem(engine::GameObject* obj) {
  if (!obj) return;
  for (auto* ps : obj->getComponentsInChildren<engine::ParticleSystem>()) ps->play(false);
}

void Utils::RestartChildrenParticleSystem(engine::GameObject* obj) {
  if (!obj) return;
  for (auto* ps : obj->getComponentsInChildren<engine::ParticleSystem>()) {
    // Cleared and rewound before playing, so that particles of the last run do not carry over.
    ps->clear(false);
    ps->simulate(0, false, true);
    ps->play(false);
  }
}

bool Utils::IsInterfaceHit(engine::Vec2 scrPos) {
  auto* events = engine::EventSystem::current();
  // A single hit is not enough: at least two are needed, and without an event system the answer is
  // false.
  return events && events->raycastAll(scrPos).size() > 1;
}

}  // namespace game
