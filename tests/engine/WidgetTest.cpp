/*
 * Drives the interactive widgets the way a user would, with pointer, key and text input injected
 * into the engine's queue. A test wires up a widget, or loads one from a template, and runs a
 * frame before the first input. The press, move and release helpers run a frame each, so their
 * effect can be checked right away; injected text and keys need an explicit frames call. Results
 * are read from the widget itself and from lists that its listeners fill, which also shows how
 * often and in what order changes are reported.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

class WidgetTest : public ui_test::UiFixture {
 protected:
  std::vector<std::filesystem::path> assetRoots() const override {
    return {std::string(SWEETMATCH_TEST_DIR) + "/engine/fixtures"};
  }
  // Anchors at the parent's corners with a size delta of zero make the rectangle cover the parent
  // exactly and follow its size.
  RectTransform* stretch(GameObject* go) {
    RectTransform* r = rect(go);
    r->setAnchorMin({0, 0});
    r->setAnchorMax({1, 1});
    r->setSizeDelta({0, 0});
    r->setAnchoredPosition({0, 0});
    return r;
  }
  Text* label(GameObject* parent) {
    GameObject* go = GameObject::create("Label", parent);
    // Must come before stretch, which needs the object's transform to be a RectTransform and would
    // get a null pointer from the cast otherwise.
    go->addComponent<RectTransform>();
    stretch(go);
    return go->addComponent<Text>();
  }
};

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndReportsChanges) {
  GameObject* ui = canvas("UI");
  auto* group = ui->addComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // Centres lie at -150, 0 and 150, so a click on the screen's centre hits toggle 1 and no
    // other.
    GameObject* go = box(ui, "T" + std::to_string(i), {-150.0f + 150 * i, 0}, {100, 100});
    auto* t = go->addComponent<Toggle>();
    // The starting state is set silently and the listener added last, so the list records nothing
    // but the later clicks.
    t->setIsOnWithoutNotify(i == 0);
    t->setGroup(group);
    // The index is captured by value because the loop variable is gone by the time a click
    // arrives.
    t->onValueChanged.addListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  frames(1);
  click(kCenter);  // the middle one
  // The toggle that was on reports going off before the clicked one reports going on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());

  click(kCenter);  // the one on stays on: the group does not allow none
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(changes.size(), 2u);

  // With this allowed, the same click that did nothing before turns the last toggle off.
  group->setAllowSwitchOff(true);
  click(kCenter);
  EXPECT_FALSE(group->anyTogglesOn());
  EXPECT_EQ(changes.back(), "1-");
}

// The slider spans 120 to 520 on screen, so a value of 0.5 puts the handle's pivot at 320. The
// press at 350 is off the pivot by 30, and the slider has to keep that distance while dragging.
TEST_F(WidgetTest, GrabbingASliderHandleAwayFromItsPivotKeepsTheValueUntilItMoves) {
  GameObject* ui = canvas("UI");
  GameObject* slider = box(ui, "Slider", {0, 0}, {400, 40});
  GameObject* handle = box(slider, "Handle", {0, 0}, {40, 0});
  rect(handle)->setPivot({0, 0.5f});  // the handle hangs to the right of the value
  auto* s = slider->addComponent<Slider>();
  s->setHandleRect(rect(handle));
  s->setValue(0.5f);
  frames(1);
  press(kCenter + Vec2{30, 0});  // on the handle, 30 right of its pivot
  EXPECT_FLOAT_EQ(s->value(), 0.5f);
  moveTo(kCenter + Vec2{70, 0});
  release(kCenter + Vec2{70, 0});
  // The pointer ends at 390, and less the 30 kept from the press the pivot is at 360: (360 - 120)
  // / 400 = 0.6. Without the offset it would be 0.675.
  EXPECT_FLOAT_EQ(s->value(), 0.6f);
}

TEST_F(WidgetTest, SliderFollowsPressAndDragAndMovesFillAndHandle) {
  GameObject* ui = canvas("UI");
  GameObject* slider = box(ui, "Slider", {0, 0}, {400, 40});
  GameObject* fill = box(slider, "Fill", {0, 0}, {0, 0});
  GameObject* handle = box(slider, "Handle", {0, 0}, {40, 40});
  auto* s = slider->addComponent<Slider>();
  s->setFillRect(rect(fill));
  s->setHandleRect(rect(handle));
  std::vector<float> values;
  s->onValueChanged.addListener([&](float v) { values.push_back(v); });
  frames(1);

  // Outside the handle, which is still at the slider's low end, so the value jumps to the pointer:
  // (420 - 120) / 400 = 0.75.
  press(kCenter + Vec2{100, 0});  // three quarters along
  EXPECT_FLOAT_EQ(s->value(), 0.75f);
  EXPECT_FLOAT_EQ(rect(fill)->anchorMax().x, 0.75f);
  EXPECT_NEAR(rect(handle)->position().x, kCenter.x + 100, 0.01f);
  moveTo(kCenter + Vec2{-100, 0});  // no threshold for sliders: follows at once
  release(kCenter + Vec2{-100, 0});
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  // Two entries for press, move and release: letting go at the same point reports no further
  // change.
  EXPECT_EQ(values, (std::vector<float>{0.75f, 0.25f}));

  s->setMaxValue(10);
  s->setWholeNumbers(true);
  s->setValue(3.6f);
  EXPECT_FLOAT_EQ(s->value(), 4);
  s->setDirection(Slider::Direction::RightToLeft);
  // From right to left the fill hangs on the right side, so its left anchor is 1 - 4 / 10 = 0.6.
  EXPECT_FLOAT_EQ(rect(fill)->anchorMin().x, 0.6f);
  s->setValue(-5);
  // Clamped to the minimum.
  EXPECT_FLOAT_EQ(s->value(), 0);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextFilteredByItsContentType) {
  GameObject* ui = canvas("UI");
  GameObject* field = box(ui, "Field", {0, 0}, {300, 60});
  Text* shown = label(field);
  auto* input = field->addComponent<InputField>();
  input->setTextComponent(shown);
  std::vector<std::string> ended;
  input->onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
  frames(1);

  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
  };
  // The filter looks at position as well as at the character. A minus survives at the front of an
  // integer but not later, and a decimal number keeps its first point and drops the second.
  const Case cases[] = {
      {InputField::ContentType::Standard, "Hé 你好", "Hé 你好"},
      {InputField::ContentType::IntegerNumber, "-1a2-3", "-123"},
      {InputField::ContentType::DecimalNumber, "3.1.4", "3.14"},
      {InputField::ContentType::Alphanumeric, "ab_9!", "ab9"},
      {InputField::ContentType::EmailAddress, "a b@c.d", "ab@c.d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clears the last case's text without calling listeners, since new text is added to what the
    // field holds.
    input->setTextWithoutNotify("");
    input->setContentType(c.type);
    click(kCenter);
    EXPECT_TRUE(input->isFocused());
    Input::injectText(c.typed);
    frames(1);
    EXPECT_EQ(input->text(), c.kept);
    // Return ends the edit, which drops the focus and passes the filtered text to onEndEdit.
    Input::injectKeyPress(KeyCode::Return);
    frames(2);
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(ended.back(), c.kept);
  }

  input->setContentType(InputField::ContentType::Password);
  input->setCharacterLimit(4);
  input->setTextWithoutNotify("");
  click(kCenter);
  Input::injectText("secret");
  frames(1);
  // The limit cuts the typed text after four characters, and Backspace then leaves three.
  EXPECT_EQ(input->text(), "secr");
  Input::injectKeyPress(KeyCode::Backspace);
  frames(2);
  EXPECT_EQ(input->text(), "sec");
  // The mask exists in the shown label alone; text() still returns the real characters.
  EXPECT_EQ(shown->text().substr(0, 3), "***");
  click(kCenter + Vec2{0, 300});  // pressing elsewhere ends the edit
  EXPECT_FALSE(input->isFocused());
  EXPECT_EQ(ended.back(), "sec");

  // A text set by code with a cut UTF-8 sequence loses only the broken byte.
  input->setContentType(InputField::ContentType::Standard);
  input->setCharacterLimit(0);
  // C3 opens a two-byte character, but the bracket after it cannot continue one, so C3 goes and
  // the bracket stays. E4 BD are the first two bytes of a three-byte character that never ends,
  // and both go.
  input->setText("a\xC3(b\xE4\xBD");
  EXPECT_EQ(input->text(), "a(b");
}

TEST_F(WidgetTest, DropdownListsItsOptionsAndPicksOne) {
  GameObject* ui = canvas("UI");
  GameObject* dd = Templates::instantiate("test/Dropdown", ui);
  ASSERT_NE(dd, nullptr) << Templates::lastError();
  auto* d = dd->getComponent<Dropdown>();
  Text* caption = dd->find("Label")->getComponent<Text>();
  std::vector<int> picked;
  d->onValueChanged.addListener([&](int v) { picked.push_back(v); });
  frames(1);
  EXPECT_EQ(caption->text(), "Easy");

  click(kCenter + Vec2{0, 200});
  ASSERT_TRUE(d->isExpanded());
  GameObject* list = dd->findChild("Dropdown List");
  ASSERT_NE(list, nullptr);
  // Items are named by index and option text, so this path also checks the order of the options.
  GameObject* normal = list->find("Content/Item 1: Normal");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->find("Label")->getComponent<Text>()->text(), "Normal");
  // The item of the current value is shown as switched on when the list opens.
  EXPECT_TRUE(list->find("Content/Item 0: Easy")->getComponent<Toggle>()->isOn());

  // Item 1 sits one item height (60) below item 0, whose centre is 90 above the template's centre.
  click(kCenter + Vec2{0, 200 - 160 + 90 - 60});
  EXPECT_EQ(picked, (std::vector<int>{1}));
  EXPECT_EQ(caption->text(), "Normal");
  EXPECT_FALSE(d->isExpanded());
  // The dropdown counts as closed at once, but its list object is looked for after one more frame.
  frames(1);
  EXPECT_EQ(dd->findChild("Dropdown List"), nullptr);

  click(kCenter + Vec2{0, 200});
  ASSERT_TRUE(d->isExpanded());
  click(kCenter + Vec2{0, -400});  // the blocker: closes without a change
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(WidgetTest, CameraCanvasTakesPointersThroughItsCameraBelowOverlays) {
  GameObject* camGo = GameObject::create("Camera");
  auto* cam = camGo->addComponent<Camera>();
  // Half the screen height of 1136, which makes one world unit equal one pixel.
  cam->setOrthographicSize(568);
  camGo->transform().setPosition({0, 0, -10});
  GameObject* world = GameObject::create("WorldUI");
  world->addComponent<RectTransform>();
  auto* c = world->addComponent<Canvas>();
  c->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  c->setWorldCamera(cam);
  GameObject* far = box(world, "Far", {100, 0}, {100, 100});
  int clicks = 0;
  far->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  GameObject* over = canvas("Overlay");
  GameObject* cover = box(over, "Cover", {-100, 0}, {100, 100});
  // Made after the cover and at the same place, so the order of the hits cannot simply follow the
  // order of creation.
  GameObject* under = box(world, "Under", {-100, 0}, {100, 100});
  frames(1);

  EXPECT_EQ(c->eventCamera(), cam);
  click(kCenter + Vec2{100, 0});
  EXPECT_EQ(clicks, 1);
  auto hits = engine->events().raycastAll(kCenter + Vec2{-100, 0});
  // Both canvases report a hit at this point, and the overlay's comes first.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject, cover);
  EXPECT_EQ(hits[1].gameObject, under);
}

}  // namespace
