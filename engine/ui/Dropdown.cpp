/*
 * Keeps a chosen option index and its caption in step, and opens a temporary list for changing it.
 * Opening clones the template, clones its toggle item once per option and adds an invisible
 * blocker behind. The item toggles and the blocker's button call back into the dropdown to close
 * the list. list_ and blocker_ hold the open state, which hide() clears, also when the component
 * is disabled.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
// The list's canvas sorts at this order and the blocker's at one less, which keeps the items above
// the blocker.
constexpr int kListOrder = 30000;

// Names from ancestor down to go, "" when go is the ancestor, nullopt when it is not below it.
std::optional<std::string> pathFrom(const GameObject* ancestor, const GameObject* go) {
  std::string path;
  for (const GameObject* g = go; g; g = g->parent()) {
    if (g == ancestor) return path;
    // Climbing from C through B to the ancestor A gives "B/C"; the ancestor's own name is left
    // out.
    path = path.empty() ? g->name() : g->name() + "/" + path;
  }
  return std::nullopt;
}

RectTransform* rectOf(GameObject* go) { return go ? dynamic_cast<RectTransform*>(&go->transform()) : nullptr; }
}  // namespace

void Dropdown::onEnable() {
  Selectable::onEnable();
  refreshShownValue();
}

void Dropdown::onDisable() {
  hide();
  Selectable::onDisable();
}

void Dropdown::setOptions(std::vector<OptionData> o) {
  options_ = std::move(o);
  refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options_.push_back({t, nullptr});
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::setCaptionText(Text* t) {
  captionText_ = t;
  refreshShownValue();
}

void Dropdown::setCaptionImage(Image* i) {
  captionImage_ = i;
  refreshShownValue();
}

// Clamps to the options, or to 0 when there are none: with three options, 7 becomes 2. An
// unchanged value returns early, so listeners hear only real changes, and the caption is already
// up to date when they run.
void Dropdown::set(int v, bool notify) {
  int last = static_cast<int>(options_.size()) - 1;
  v = last < 0 ? 0 : std::clamp(v, 0, last);
  if (v == value_) return;
  value_ = v;
  refreshShownValue();
  if (notify) onValueChanged.invoke(value_);
}

void Dropdown::refreshShownValue() {
  // value_ can lie outside the options: it is 0 when there are none, and setOptions leaves it as
  // it was. The caption is then blank and its image switched off.
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* t = captionText_.get()) t->setText(o ? o->text : "");
  if (Image* i = captionImage_.get()) {
    i->setSprite(o ? o->image : nullptr);
    i->setEnabled(o && o->image);
  }
}

void Dropdown::onPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  show();
}

void Dropdown::show() {
  if (!isActiveAndEnabled() || !isInteractable() || list_ || !template_.get()) return;
  GameObject* tpl = template_->gameObject();
  Toggle* patternToggle = tpl->getComponentInChildren<Toggle>(true);
  auto itemPath = patternToggle ? pathFrom(tpl, patternToggle->gameObject()) : std::nullopt;
  // An empty path means the toggle sits on the template root itself, where copying it per option
  // would copy the whole list.
  if (!itemPath || itemPath->empty()) {
    Log::warning("dropdown '" + gameObject()->name() + "': its template has no toggle item below it");
    return;
  }
  GameObject* list = Templates::instantiate(tpl, tpl->parent());
  if (!list) return;
  list->setName("Dropdown List");
  auto* canvas = list->addComponent<Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(kListOrder);
  GameObject* item = list->find(*itemPath);
  RectTransform* itemRt = rectOf(item);
  if (!itemRt) {
    // list_ is not set yet, so hide() could not find this half-built copy later.
    World::current().destroyImmediate(list);
    return;
  }
  float h = itemRt->rect().height;
  Vec2 base = itemRt->anchoredPosition();
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* copy = Templates::instantiate(item, item->parent());
    if (!copy) continue;
    copy->setName("Item " + std::to_string(i) + ": " + options_[i].text);
    copy->setActive(true);
    // Items stack downwards by the pattern's height: with h 30 and base y -5, option 2 lands at
    // -65.
    if (RectTransform* r = rectOf(copy)) r->setAnchoredPosition({base.x, base.y - h * static_cast<float>(i)});
    fillItem(*copy, *itemPath, options_[i], static_cast<int>(i));
  }
  // This copy served only as the pattern for the items, so it is hidden rather than shown as an
  // extra row.
  item->setActive(false);
  if (RectTransform* content = rectOf(item->parent()))
    content->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h * static_cast<float>(options_.size()));
  blocker_ = makeBlocker();
  list->setActive(true);
  list_ = list;
}

// itemText_ and itemImage_ point into the template, so each one's path below the template's item
// is worked out and followed in the copy. A reference outside that item has no such path and is
// skipped.
void Dropdown::fillItem(GameObject& item, const std::string& itemPath, const OptionData& option, int index) {
  GameObject* patternItem = template_->gameObject()->find(itemPath);
  if (Text* t = itemText_.get())
    if (auto p = pathFrom(patternItem, t->gameObject()))
      if (GameObject* g = item.find(*p))
        if (auto* text = g->getComponent<Text>()) text->setText(option.text);
  if (Image* im = itemImage_.get())
    if (auto p = pathFrom(patternItem, im->gameObject()))
      if (GameObject* g = item.find(*p))
        if (auto* image = g->getComponent<Image>()) {
          image->setSprite(option.image);
          image->setEnabled(static_cast<bool>(option.image));
        }
  if (auto* toggle = item.getComponent<Toggle>()) {
    // Set silently and before the listener is added: marking the current option must not count as
    // a pick.
    toggle->setIsOnWithoutNotify(index == value_);
    Ref<Dropdown> self(this);
    // The toggle's new state is ignored, so one going off selects its index and closes the list
    // just like one going on.
    toggle->onValueChanged.addListener([self, index](bool) {
      if (Dropdown* d = self.get()) d->select(index);
    });
  }
}

GameObject* Dropdown::makeBlocker() {
  Canvas* c = getComponentInParent<Canvas>();
  GameObject* root = c ? c->rootCanvas()->gameObject() : nullptr;
  GameObject* blocker = GameObject::create("Blocker", root);
  auto* rt = blocker->addComponent<RectTransform>();
  // Anchors at opposite corners with no size delta stretch the blocker over its whole parent.
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  rt->setAnchoredPosition({0, 0});
  auto* canvas = blocker->addComponent<Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(kListOrder - 1);
  blocker->addComponent<Image>()->setColor(Color::clear());
  Ref<Dropdown> self(this);
  blocker->addComponent<Button>()->onClick.addListener([self] {
    if (Dropdown* d = self.get()) d->hide();
  });
  return blocker;
}

// Listeners run while the list is still open. Picking the current value notifies nobody but still
// closes it.
void Dropdown::select(int index) {
  setValue(index);
  hide();
}

// Harmless when nothing is open. Resetting list_ is what lets show() open a new list, since it
// returns early while one is held.
void Dropdown::hide() {
  if (GameObject* l = list_.get()) destroy(l);
  if (GameObject* b = blocker_.get()) destroy(b);
  list_.reset();
  blocker_.reset();
}

}  // namespace engine
