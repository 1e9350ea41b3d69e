/*
 * Turns clip XML into keyframed curves and timed events, and plays them onto a GameObject. Parsing
 * is all or nothing: the first bad value makes a helper return false with a reason, and parse adds
 * the source name and returns null. For playback, wrapTime folds a running time into the clip and
 * sample applies the curves there, while fireEvents takes the unfolded times, since it has to
 * count the loops between them. Keys and events must stay sorted by time, because evaluate
 * searches the keys and fireEvents walks the events in order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/AnimFile.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateText.h"

namespace engine {

namespace {

// A frame that runs past many loops fires the events of the last few only.
constexpr int kMaxCyclesPerStep = 4;

struct PropertyName {
  const char* name;
  ClipProperty property;
};
constexpr PropertyName kProperties[] = {
    {"localPosition", ClipProperty::LocalPosition}, {"localScale", ClipProperty::LocalScale},
    {"localEulerAngles", ClipProperty::LocalEulerAngles}, {"active", ClipProperty::Active},
    {"color", ClipProperty::Color}, {"alpha", ClipProperty::Alpha}, {"fill", ClipProperty::Fill},
};

// Splits the text at the first dot: "localPosition.y" sets channel 1, "color.a" channel 3, and
// plain "color" leaves channel at -1 for the whole property.
bool parseProperty(std::string_view text, ClipCurve& c, std::string& err) {
  std::string_view base = text, part;
  if (size_t dot = text.find('.'); dot != std::string_view::npos) {
    base = text.substr(0, dot);
    part = text.substr(dot + 1);
  }
  auto it = std::find_if(std::begin(kProperties), std::end(kProperties), [&](auto& p) { return base == p.name; });
  if (it == std::end(kProperties)) {
    err = "unknown property '" + std::string(text) + "'";
    return false;
  }
  c.property = it->property;
  if (part.empty()) return true;
  static const std::string xyz = "xyz", rgba = "rgba";
  const std::string& parts = c.property == ClipProperty::Color ? rgba : xyz;
  size_t idx = part.size() == 1 ? parts.find(part[0]) : std::string::npos;
  // A property with a single channel takes no suffix at all, and a suffix of several letters, such
  // as "xy", has already become npos.
  if (ClipBinding::channels(c.property) == 1 || idx == std::string::npos) {
    err = "property '" + std::string(text) + "' has no such channel";
    return false;
  }
  c.channel = static_cast<int>(idx);
  return true;
}

// A missing attribute reads as empty text and means Once. nullopt is kept for unknown words, so
// parse can tell them from Default.
std::optional<WrapMode> parseWrap(std::string_view w) {
  if (w.empty() || w == "Once") return WrapMode::Once;
  if (w == "Loop") return WrapMode::Loop;
  if (w == "PingPong") return WrapMode::PingPong;
  if (w == "ClampForever") return WrapMode::ClampForever;
  if (w == "Default") return WrapMode::Default;
  return std::nullopt;
}

// Needs c's property and channel already set, as they decide how many numbers are expected. A
// single-channel value goes into slot 0, whichever channel it drives; unused slots stay 0.
bool parseKeyValue(std::string_view text, const ClipCurve& c, std::array<float, 4>& out) {
  if (c.property == ClipProperty::Active) {
    auto b = TemplateText::toBool(text);
    if (!b) return false;
    out[0] = *b ? 1.0f : 0.0f;
    return true;
  }
  auto v = TemplateText::toFloats(text);
  if (!v || static_cast<int>(v->size()) != c.channels()) return false;
  std::copy(v->begin(), v->end(), out.begin());
  return true;
}

bool parseCurve(const pugi::xml_node& n, ClipCurve& c, std::string& err) {
  c.path = n.attribute("path").as_string();
  if (!parseProperty(n.attribute("property").as_string(), c, err)) return false;
  std::string interp = n.attribute("interp").as_string("linear");
  if (interp != "linear" && interp != "step") {
    err = "interp is linear or step, not '" + interp + "'";
    return false;
  }
  // Active is on or off, so it steps whatever interp says; blending would give values between 0
  // and 1.
  c.step = interp == "step" || c.property == ClipProperty::Active;
  for (pugi::xml_node k : n.children("key")) {
    ClipKey key;
    auto t = TemplateText::toDouble(k.attribute("t").as_string());
    if (!t || *t < 0) {
      err = "a key needs a time t >= 0";
      return false;
    }
    key.time = static_cast<float>(*t);
    if (!parseKeyValue(k.attribute("v").as_string(), c, key.value)) {
      err = "key at " + std::to_string(key.time) + ": value '" + k.attribute("v").as_string() + "' needs " +
            std::to_string(c.channels()) + " number(s)";
      return false;
    }
    if (auto e = k.attribute("ease")) {
      auto ease = Easing::parse(e.as_string());
      if (!ease) {
        err = std::string("unknown ease '") + e.as_string() + "'";
        return false;
      }
      key.ease = *ease;
    }
    c.keys.push_back(key);
  }
  // parse reads keys.back() of each curve, so an empty one must be refused here.
  if (c.keys.empty()) {
    err = "curve '" + c.path + "' has no keys";
    return false;
  }
  // The stable sort keeps keys of equal time in file order, which allows a jump: with keys 5 and
  // then 9 both at t = 1 in mid-curve, the value heads for 5 before 1 and is 9 from 1 on.
  std::stable_sort(c.keys.begin(), c.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

bool parseEvent(const pugi::xml_node& n, ClipEvent& e, std::string& err) {
  auto t = TemplateText::toDouble(n.attribute("t").as_string());
  e.function = n.attribute("function").as_string();
  if (!t || *t < 0 || e.function.empty()) {
    err = "an event needs a time t >= 0 and a function";
    return false;
  }
  e.time = static_cast<float>(*t);
  e.argument = n.attribute("arg").as_string();
  // An arg without a type counts as a string; with neither, the event carries no argument.
  std::string type = n.attribute("type").as_string(n.attribute("arg") ? "string" : "");
  static const std::map<std::string, ClipEvent::Type> types = {{"", ClipEvent::Type::None},
                                                                {"string", ClipEvent::Type::String},
                                                                {"int", ClipEvent::Type::Int},
                                                                {"float", ClipEvent::Type::Float},
                                                                {"bool", ClipEvent::Type::Bool}};
  auto it = types.find(type);
  if (it == types.end()) {
    err = "event type is string, int, float or bool, not '" + type + "'";
    return false;
  }
  e.type = it->second;
  return true;
}

// The text isn't checked against its type when the clip is parsed, so an argument that can't be
// read as its number or bool becomes 0 or false here.
CallArgument argumentOf(const ClipEvent& e) {
  switch (e.type) {
    case ClipEvent::Type::None: return {};
    case ClipEvent::Type::String: return e.argument;
    case ClipEvent::Type::Int: return static_cast<int>(TemplateText::toInt(e.argument).value_or(0));
    case ClipEvent::Type::Float: return static_cast<float>(TemplateText::toDouble(e.argument).value_or(0));
    case ClipEvent::Type::Bool: return TemplateText::toBool(e.argument).value_or(false);
  }
  return {};
}

}  // namespace

int ClipCurve::channels() const { return channel >= 0 ? 1 : ClipBinding::channels(property); }

// Outside the keys the first or last value holds. Between them the earlier key's ease shapes the
// blend: linear keys of 0 at t = 0 and 10 at t = 2 give u = 0.25 and 2.5 at t = 0.5.
std::array<float, 4> ClipCurve::evaluate(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave time strictly between the first and last key, so next is neither
  // begin nor end and next - 1 exists.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  if (step) return a.value;
  float span = b.time - a.time;
  float u = span > 0 ? Easing::evaluate(a.ease, (time - a.time) / span) : 1.0f;
  std::array<float, 4> out{};
  for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
  return out;
}

std::shared_ptr<AnimationClip> AnimationClip::parse(const pugi::xml_node& n, const std::string& source,
                                                    std::string& error) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = n.attribute("name").as_string();
  auto wrap = parseWrap(n.attribute("wrap").as_string());
  if (!wrap) {
    error = source + ": wrap is Once, Loop, PingPong or ClampForever, not '" + n.attribute("wrap").as_string() + "'";
    return nullptr;
  }
  clip->wrapMode = *wrap == WrapMode::Default ? WrapMode::Once : *wrap;
  float last = 0;
  for (pugi::xml_node c : n.children("curve")) {
    ClipCurve curve;
    std::string why;
    if (!parseCurve(c, curve, why)) {
      error = source + ": " + why;
      return nullptr;
    }
    last = std::max(last, curve.keys.back().time);
    clip->curves.push_back(std::move(curve));
  }
  for (pugi::xml_node e : n.children("event")) {
    ClipEvent ev;
    std::string why;
    if (!parseEvent(e, ev, why)) {
      error = source + ": " + why;
      return nullptr;
    }
    last = std::max(last, ev.time);
    clip->events.push_back(std::move(ev));
  }
  clip->length = last;
  // Without this attribute the clip ends at its latest key or event. A longer length holds the
  // final values until the end; a shorter one cuts off later keys and events in playback.
  if (auto l = n.attribute("length")) {
    auto v = TemplateText::toDouble(l.as_string());
    if (!v || *v < 0) {
      error = source + ": length must be a number >= 0";
      return nullptr;
    }
    clip->length = static_cast<float>(*v);
  }
  clip->sortEvents();
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::parseText(const std::string& xml, const std::string& source,
                                                        std::string& error) {
  pugi::xml_document doc;
  pugi::xml_node root = AnimFile::root(doc, xml, source, "clip", error);
  // The clip copies what it needs out of the nodes, so doc may die on return. A null root has
  // already set error.
  return root ? parse(root, source, error) : nullptr;
}

std::shared_ptr<const AnimationClip> AnimationClip::load(const std::string& name) {
  return AnimFile::load<AnimationClip>(name, "animation clip", "clip-missing:",
                                       [&](const std::string& text, const std::string& source, std::string& error) {
                                         auto clip = parseText(text, source, error);
                                         // dispatch puts the clip's name in its warning and its
                                         // log key, so an unnamed clip takes its file name before
                                         // the cache makes it const.
                                         if (clip && clip->name.empty()) clip->name = name;
                                         return clip;
                                       });
}

// Clips still held elsewhere live on through their shared_ptr. Cached failures are dropped too, so
// those files are tried again.
void AnimationClip::clearCache() { AnimFile::cache<AnimationClip>().clear(); }

void AnimationClip::sortEvents() {
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void AnimationClip::sample(GameObject& root, float time) const {
  // Applying a curve may end in root's destruction, so the reference is used only while this Ref
  // still holds.
  Ref<GameObject> alive(&root);
  for (const ClipCurve& c : curves) {
    if (!alive) return;
    ClipBinding::apply(root, c, c.evaluate(time));
  }
}

// With length 1, Loop maps 2.5 to 0.5 and -0.25 to 0.75, and PingPong maps 1.25 to 0.75. The
// remaining modes all clamp. A zero length returns early, as fmod by 0 gives NaN.
float AnimationClip::wrapTime(double time, WrapMode mode) const {
  if (length <= 0) return 0;
  double len = length;
  switch (mode) {
    case WrapMode::Loop: {
      double t = std::fmod(time, len);
      return static_cast<float>(t < 0 ? t + len : t);
    }
    case WrapMode::PingPong: {
      double t = std::fmod(time, 2 * len);
      if (t < 0) t += 2 * len;
      return static_cast<float>(t <= len ? t : 2 * len - t);
    }
    default: return static_cast<float>(std::clamp(time, 0.0, len));
  }
}

void AnimationClip::dispatch(GameObject& target, const ClipEvent& e) const {
  Ref<GameObject> alive(&target);
  bool taken = false;
  std::vector<Ref<Component>> comps;
  // Handlers may add or remove components, so the loop runs over a copy of weak references instead
  // of the live list.
  for (auto& c : target.components()) comps.emplace_back(c.get());
  // The call stands before "|| taken" so that short-circuiting doesn't skip the components after
  // the first taker.
  for (auto& r : comps)
    if (Component* c = r.get()) taken = c->receiveMessage(e.function, e.argument) || taken;
  if (alive && ComponentRegistry::sendMessage(target, e.function, argumentOf(e))) taken = true;
  if (!taken)
    Log::once("clip-event:" + name + "/" + e.function, LogLevel::Warning,
              "clip '" + name + "': no component of '" + target.name() + "' takes the event '" + e.function + "'");
}

void AnimationClip::fireEvents(GameObject& target, double from, double to, WrapMode mode) const {
  if (events.empty() || to < from) return;
  Ref<GameObject> alive(&target);
  const double len = length;
  // Forwards covers times after a up to and including b, so adjoining frames don't fire an event
  // twice; inclusiveStart adds a itself. Backwards runs from just below a down to b, latest event
  // first. The 1e-6 margin absorbs rounding between float event times and double running times.
  auto fire = [&](double a, double b, bool inclusiveStart, bool backwards) {
    if (!backwards) {
      for (const ClipEvent& e : events)
        if ((e.time > a + 1e-6 || (inclusiveStart && e.time >= a - 1e-6)) && e.time <= b + 1e-6 && alive)
          dispatch(target, e);
    } else {
      for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->time < a - 1e-6 && it->time >= b - 1e-6 && alive) dispatch(target, *it);
    }
  };
  bool repeats = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0;
  if (!repeats) {
    if (from > len + 1e-6) return;
    // Starting at 0 includes the start, or an event at t = 0 would be lost.
    fire(from, std::min(to, len), from <= 1e-9, false);
    return;
  }
  // With length 1, going from 0.9 to 1.2 covers cycles 0 and 1: first the events after 0.9 up to
  // 1, then those from 0 to 0.2.
  long k0 = static_cast<long>(std::floor(from / len)), k1 = static_cast<long>(std::floor(to / len));
  if (std::fmod(to, len) < 1e-9 && k1 > k0) --k1;  // landing on a loop's end belongs to that loop
  // Going from 0 to 100 with length 1 leaves k1 at 99 and raises k0 to 95, so five cycles fire.
  k0 = std::max(k0, k1 - kMaxCyclesPerStep);
  for (long k = k0; k <= k1 && alive; ++k) {
    double a = std::max(0.0, from - k * len), b = std::min(len, to - k * len);
    // A ping-pong's turn at 0 was fired by the backward pass.
    bool inclusive = from - k * len <= 1e-9 && !(mode == WrapMode::PingPong && k > 0);
    // Odd ping-pong cycles play in reverse, so elapsed times are mirrored: from 1.2 to 1.5 with
    // length 1 fires events from below 0.8 down to 0.5. The turn at the end belongs to the forward
    // pass before it.
    if (mode == WrapMode::PingPong && k % 2 == 1)
      fire(len - a, len - b, false, true);
    else
      fire(a, b, inclusive, false);
  }
}

}  // namespace engine
