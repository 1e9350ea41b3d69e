/*
 * Builds a controller from XML and refuses transitions, defaults and next states that name
 * something the layer lacks, so an Animator can look these up without finding gaps. parse reads
 * the parameters first, then for each layer the states, the default and next names, and last the
 * transitions; each step looks up names read before it. The first error ends the parse with a null
 * result and a message that starts with the source. load gives the finished controller its name.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimFile.h"
#include "engine/scene/TemplateText.h"

namespace engine {

namespace {

// Takes length and loop from the clip first and lets the attributes override them. Returns false
// with err set at the first bad value; s may be half filled by then, and parse drops it.
bool parseState(const pugi::xml_node& n, const std::string& source, AnimatorController::State& s, std::string& err) {
  s.name = n.attribute("name").as_string();
  if (s.name.empty()) {
    err = "a state needs a name";
    return false;
  }
  // A clip written inside the state wins, and the clip attribute is then not read.
  if (pugi::xml_node inline_ = n.child("clip")) {
    auto clip = AnimationClip::parse(inline_, source + " state '" + s.name + "'", err);
    if (!clip) return false;
    // An inline clip may go unnamed and then takes the name of its state.
    if (clip->name.empty()) clip->name = s.name;
    s.clip = clip;
  } else if (auto c = n.attribute("clip")) {
    s.clip = AnimationClip::load(c.as_string());
    if (!s.clip) {
      err = "state '" + s.name + "': clip '" + c.as_string() + "' cannot be loaded";
      return false;
    }
  }
  // Without a clip a state lasts 1 second and does not loop, so it can serve as a pause before its
  // next state. With a clip of length 0.8 it lasts 0.8, unless a length attribute says otherwise.
  s.length = s.clip ? s.clip->length : 1;
  s.loop = s.clip && s.clip->wrapMode == WrapMode::Loop;
  if (auto l = n.attribute("length")) {
    auto v = TemplateText::toDouble(l.as_string());
    // Length 0 is allowed: the animator moves such a state on to its next one at once, provided it
    // does not loop.
    if (!v || *v < 0) {
      err = "state '" + s.name + "': length must be a number >= 0";
      return false;
    }
    s.length = static_cast<float>(*v);
  }
  if (auto l = n.attribute("loop")) {
    auto b = TemplateText::toBool(l.as_string());
    if (!b) {
      err = "state '" + s.name + "': loop is true or false, not '" + l.as_string() + "'";
      return false;
    }
    s.loop = *b;
  }
  if (auto sp = n.attribute("speed")) {
    auto v = TemplateText::toDouble(sp.as_string());
    if (!v) {
      err = "state '" + s.name + "': speed must be a number, not '" + sp.as_string() + "'";
      return false;
    }
    s.speed = static_cast<float>(*v);
  }
  // Not checked yet, because next may name a state further down; parse checks it once all states
  // of the layer are read.
  s.next = n.attribute("next").as_string();
  return true;
}

// Needs the layer's states and the parameters of c to be complete, since each name is checked
// against them.
bool parseTransition(const pugi::xml_node& n, const AnimatorController& c, const AnimatorController::Layer& layer,
                     AnimatorController::Transition& t, std::string& err) {
  t.from = n.attribute("from").as_string();
  // A missing from and the word any both become the empty string. A state called any can therefore
  // not be named as a source.
  if (t.from == "any") t.from.clear();
  t.to = n.attribute("to").as_string();
  if (!layer.find(t.to) || (!t.from.empty() && !layer.find(t.from))) {
    err = "transition '" + t.from + "' -> '" + t.to + "' names a state the layer does not have";
    return false;
  }
  t.trigger = n.attribute("trigger").as_string();
  if (!t.trigger.empty()) {
    auto* p = c.parameter(t.trigger);
    // The type matters as much as the name: firing a transition clears its trigger, which would
    // switch off a bool.
    if (!p || p->type != AnimatorController::ParameterType::Trigger) {
      err = "transition to '" + t.to + "': '" + t.trigger + "' is no trigger parameter";
      return false;
    }
  }
  // Bool conditions come as child elements, as the bool attribute for short, or as both, and then
  // all of them must hold. A missing value means true.
  for (pugi::xml_node b : n.children("bool")) {
    std::string name = b.attribute("name").as_string();
    auto* p = c.parameter(name);
    if (!p || p->type != AnimatorController::ParameterType::Bool) {
      err = "transition to '" + t.to + "': '" + name + "' is no bool parameter";
      return false;
    }
    t.bools.emplace_back(name, b.attribute("value").as_bool(true));
  }
  if (auto b = n.attribute("bool")) {
    std::string name = b.as_string();
    auto* p = c.parameter(name);
    if (!p || p->type != AnimatorController::ParameterType::Bool) {
      err = "transition to '" + t.to + "': '" + name + "' is no bool parameter";
      return false;
    }
    t.bools.emplace_back(name, n.attribute("value").as_bool(true));
  }
  // With no condition the animator would take the transition on the first update that reached it,
  // so the source state would hardly be seen.
  if (t.trigger.empty() && t.bools.empty()) {
    err = "transition to '" + t.to + "' has no condition";
    return false;
  }
  return true;
}

}  // namespace

// The first of several equal names wins. The pointer leads into states and is valid only while
// that vector is left unchanged; Animator keeps such pointers for as long as it holds the
// controller.
const AnimatorController::State* AnimatorController::Layer::find(const std::string& state) const {
  for (auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

const AnimatorController::Parameter* AnimatorController::parameter(const std::string& n) const {
  for (auto& p : parameters)
    if (p.name == n) return &p;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const pugi::xml_node& root, const std::string& source,
                                                              std::string& error) {
  auto c = std::make_shared<AnimatorController>();
  // Callers add the inner context, so a message reads: source, then layer 'base', then state
  // 'run', then the reason.
  auto fail = [&](const std::string& why) {
    error = source + ": " + why;
    return nullptr;
  };
  for (pugi::xml_node p : root.children("parameter")) {
    Parameter par;
    par.name = p.attribute("name").as_string();
    std::string type = p.attribute("type").as_string();
    if (par.name.empty() || (type != "trigger" && type != "bool"))
      return fail("a parameter needs a name and the type trigger or bool");
    par.type = type == "bool" ? ParameterType::Bool : ParameterType::Trigger;
    // A default on a trigger is accepted here, but Animator::reset gives it no effect.
    par.defaultValue = p.attribute("default").as_bool(false);
    c->parameters.push_back(par);
  }
  for (pugi::xml_node l : root.children("layer")) {
    Layer layer;
    layer.name = l.attribute("name").as_string();
    for (pugi::xml_node s : l.children("state")) {
      State st;
      std::string why;
      if (!parseState(s, source, st, why)) return fail("layer '" + layer.name + "': " + why);
      layer.states.push_back(std::move(st));
    }
    // Has to come before the default is read, because front() needs at least one state.
    if (layer.states.empty()) return fail("layer '" + layer.name + "' has no states");
    // Without a default attribute the layer starts in the first state of the file.
    layer.defaultState = l.attribute("default").as_string(layer.states.front().name.c_str());
    if (!layer.find(layer.defaultState)) return fail("layer '" + layer.name + "': no default state '" + layer.defaultState + "'");
    for (auto& s : layer.states)
      if (!s.next.empty() && !layer.find(s.next))
        return fail("state '" + s.name + "': next state '" + s.next + "' is not in the layer");
    for (pugi::xml_node t : l.children("transition")) {
      Transition tr;
      std::string why;
      if (!parseTransition(t, *c, layer, tr, why)) return fail("layer '" + layer.name + "': " + why);
      layer.transitions.push_back(std::move(tr));
    }
    c->layers.push_back(std::move(layer));
  }
  if (c->layers.empty()) return fail("an animator needs at least one layer");
  return c;
}

std::shared_ptr<AnimatorController> AnimatorController::parseText(const std::string& xml, const std::string& source,
                                                                  std::string& error) {
  // root is only a handle into doc, so doc has to live until parse has copied what it needs into
  // strings and vectors.
  pugi::xml_document doc;
  pugi::xml_node root = AnimFile::root(doc, xml, source, "animator", error);
  return root ? parse(root, source, error) : nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& name) {
  return AnimFile::load<AnimatorController>(name, "animator", "animator-missing:",
                                            [&](const std::string& text, const std::string& source, std::string& error) {
                                              auto made = parseText(text, source, error);
                                              // parse leaves the name empty. Animator uses it in
                                              // the keys of its warnings, to tell controllers
                                              // apart.
                                              if (made) made->name = name;
                                              return made;
                                            });
}

// Animators that already hold a controller keep it through their shared_ptr.
void AnimatorController::clearCache() { AnimFile::cache<AnimatorController>().clear(); }

}  // namespace engine
