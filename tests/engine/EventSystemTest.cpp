/*
 * Plays pointer and touch input against small UI trees and checks which objects receive it. A test
 * builds canvases and boxes around kCenter, runs a frame, and then clicks, presses or moves at
 * screen points given as offsets from that centre. Results are read from raycast hits, from click
 * counters on buttons, or from the shared log, where journalled objects write entries such as
 * "Play:down" in the order the events reach them. Because the log keeps growing, tests clear it
 * before a step they want to see alone.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using ui_test::Journal;

namespace {

class EventSystemTest : public ui_test::UiFixture {
 protected:
  EventSystem& events() { return engine->events(); }
  // Relies on raycastAll() listing the topmost hit first. Null stands for no hit, so a table row
  // can expect nullptr for empty space.
  GameObject* topAt(Vec2 screen) {
    auto hits = events().raycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
  }
};

TEST_F(EventSystemTest, TopmostGraphicWinsWithinACanvasAndAcrossCanvases) {
  GameObject* low = canvas("Low", 1);
  GameObject* back = box(low, "Back", {0, 0}, {300, 300});
  // Front covers x from 0 to 100 and Back from -150 to 150, so the point 50 lies on both and -50
  // on Back alone.
  GameObject* front = box(low, "Front", {50, 0}, {100, 100});
  GameObject* high = canvas("High", 5);
  GameObject* badge = box(high, "Badge", {-100, 0}, {60, 60});
  GameObject* late = canvas("LateSameOrder", 5);
  GameObject* cover = box(late, "Cover", {-100, 100}, {60, 60});
  GameObject* early = canvas("EarlyHigherOrder", 9);
  GameObject* top = box(early, "Top", {-100, 100}, {60, 60});
  frames(1);

  struct Case {
    Vec2 offset;
    GameObject* expected;
  };
  const Case cases[] = {
      {{50, 0}, front},      // later sibling drawn over the earlier one
      {{-50, 0}, back},      // only the back one is there
      {{-100, 0}, badge},    // a higher sorting order beats an earlier canvas
      {{-100, 100}, top},    // sorting order first, then the order canvases came
      {{200, 200}, nullptr}, // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected ? c.expected->name() : "none");
    EXPECT_EQ(topAt(kCenter + c.offset), c.expected);
  }
  // Top and Cover fill the same square, so with Top inactive the next canvas down must answer,
  // without a frame in between.
  top->setActive(false);
  EXPECT_EQ(topAt(kCenter + Vec2{-100, 100}), cover);
  auto hits = events().raycastAll(kCenter + Vec2{50, 0});
  // An ASSERT, because hits[1] below must not be read from a shorter list.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].gameObject, back);
}

TEST_F(EventSystemTest, AFullScreenBlockerStopsClicksUnderItUnlessItLetsRaycastsThrough) {
  GameObject* ui = canvas("Game");
  GameObject* button = box(ui, "Play", {0, 0}, {200, 80});
  int clicks = 0;
  button->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  GameObject* popups = canvas("Popups", 10);
  GameObject* blocker = GameObject::create("Blocker", popups);
  auto* brt = blocker->addComponent<RectTransform>();
  // Anchors in opposite corners with a zero size delta stretch the blocker over its whole parent,
  // whatever the screen size.
  brt->setAnchorMin({0, 0});
  brt->setAnchorMax({1, 1});
  brt->setSizeDelta({0, 0});
  auto* shade = blocker->addComponent<Image>();
  shade->setColor(Color{0, 0, 0, 0.5f});
  frames(1);

  click(kCenter);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(topAt(kCenter), blocker);

  shade->setRaycastTarget(false);
  click(kCenter);
  EXPECT_EQ(clicks, 1);

  // The image catches raycasts again first, so that the group alone can be the reason the next
  // click gets through.
  shade->setRaycastTarget(true);
  blocker->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
  click(kCenter);
  EXPECT_EQ(clicks, 2);

  blocker->getComponent<CanvasGroup>()->setBlocksRaycasts(true);
  blocker->getComponent<CanvasGroup>()->setAlpha(0);  // invisible but still in the way
  click(kCenter);
  // The counter runs through the whole test, so a blocked click shows as an unchanged number: 0,
  // 1, 2 and still 2.
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, SwitchedOffItSendsNothingAndEndsAPressWithoutAClick) {
  GameObject* ui = canvas("Game");
  GameObject* button = box(ui, "Play", {0, 0}, {200, 80});
  journal(button);
  frames(1);

  events().setEnabled(false);
  click(kCenter);
  EXPECT_TRUE(log.empty());

  events().setEnabled(true);
  press(kCenter);
  EXPECT_EQ(log, (Journal{"Play:enter", "Play:down"}));
  events().setEnabled(false);  // a scene switch starts in the middle of a press
  // The closing up and exit are sent from within setEnabled(false): the log is compared before
  // another frame or input.
  EXPECT_EQ(log, (Journal{"Play:enter", "Play:down", "Play:up", "Play:exit"}));
  release(kCenter);
  events().setEnabled(true);
  frames(1);
  // The pointer still rests on the button, so switching on brings a fresh enter. The release made
  // while off must not turn into a late click.
  EXPECT_EQ(log.back(), "Play:enter");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Play:click"), 0);
}

// Switches the event system off (or destroys its own object at once) when told event arrives.
class StopsEvents : public Component, public PointerDownHandler, public PointerClickHandler, public BeginDragHandler {
 public:
  StopsEvents(std::string on, bool destroys) : on_(std::move(on)), destroys_(destroys) {}
  void onPointerDown(PointerEventData&) override { act("down"); }
  void onPointerClick(PointerEventData&) override { act("click"); }
  void onBeginDrag(PointerEventData&) override { act("beginDrag"); }

 private:
  // Runs inside the event's dispatch. destroyImmediate() takes this component along with its
  // object, so on_ and destroys_ are read before it and no member is touched after it.
  void act(const char* what) {
    if (on_ != what) return;
    if (destroys_)
      World::current().destroyImmediate(gameObject());
    else
      EventSystem::current()->setEnabled(false);
  }
  std::string on_;
  bool destroys_;
};

TEST_F(EventSystemTest, AHandlerThatSwitchesEventsOffOrDestroysItsObjectEndsThePointerCleanly) {
  struct Case {
    const char* on;
    bool destroys;
    // Three steps make 24 px, enough to pass the 10 px drag threshold; with 0 the pointer is
    // pressed and released on the spot.
    int moves;  // 8 px steps between press and release
    Journal expected;
  };
  const Case cases[] = {
      // A button that starts a scene switch: its press ends once, and nothing is entered again.
      {"click", false, 0, {"Play:enter", "Play:down", "Play:up", "Play:click", "Play:exit"}},
      {"down", false, 0, {"Play:enter", "Play:down", "Play:up", "Play:exit"}},
      {"beginDrag", false, 3, {"Play:enter", "Play:down", "Play:beginDrag", "Play:up", "Play:endDrag", "Play:exit"}},
      // A popup closed at once by its own button: the rest of the gesture goes to what is left under it.
      {"click", true, 0, {"Play:enter", "Play:down", "Play:up", "Play:click", "Back:enter"}},
      {"down", true, 3, {"Play:enter", "Play:down", "Back:enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.on) + (c.destroys ? " destroys" : " switches off"));
    log.clear();
    GameObject* ui = canvas("Game");
    // Back lies behind the button and is larger, so it is what the pointer finds once Play is
    // destroyed. It is a sibling, not a parent, so entering Play does not enter it.
    GameObject* back = box(ui, "Back", {0, 0}, {600, 600});
    journal(back, false);
    GameObject* button = box(ui, "Play", {0, 0}, {200, 80});
    journal(button);
    button->addComponent<StopsEvents>(c.on, c.destroys);
    frames(1);
    // The step count is kept at 1 or more, even for rows that do not move.
    dragPath(kCenter, kCenter + Vec2{8.0f * static_cast<float>(c.moves), 0}, std::max(c.moves, 1));
    frames(1);
    EXPECT_EQ(log, c.expected);
    // The rows share one engine, so each is undone here: events go back on first so that the final
    // move is handled, and the pointer ends in the corner, away from the next row's button.
    // Whatever this logs is dropped by the clear at the top of the loop.
    events().setEnabled(true);
    World::current().destroyImmediate(ui);
    moveTo({0, 0});
  }
}

TEST_F(EventSystemTest, ClickEnterAndExitFollowThePointerThroughTheHierarchy) {
  GameObject* ui = canvas("Game");
  GameObject* panel = box(ui, "Panel", {0, 0}, {400, 400});
  // Icon covers x from 50 to 150 inside Panel's -200 to 200, so offset 100 is over both and -100
  // over Panel alone.
  GameObject* icon = box(panel, "Icon", {100, 0}, {100, 100});
  journal(panel);
  journal(icon);
  frames(1);

  moveTo(kCenter + Vec2{-100, 0});
  EXPECT_EQ(log, (Journal{"Panel:enter"}));
  moveTo(kCenter + Vec2{100, 0});
  EXPECT_EQ(log, (Journal{"Panel:enter", "Icon:enter"}));  // the panel is still under the pointer
  log.clear();
  click(kCenter + Vec2{100, 0});
  EXPECT_EQ(log, (Journal{"Icon:down", "Icon:up", "Icon:click"}));
  log.clear();
  moveTo(kCenter + Vec2{300, 300});
  // Leaving runs from the child up to the parent, the reverse of entering.
  EXPECT_EQ(log, (Journal{"Icon:exit", "Panel:exit"}));

  // Released somewhere else: up, but no click.
  log.clear();
  press(kCenter + Vec2{100, 0});
  release(kCenter + Vec2{-100, 0});
  EXPECT_EQ(std::count(log.begin(), log.end(), "Icon:click"), 0);
  // Moving off the icon logs enters and exits too, so the test looks for single entries instead of
  // comparing the whole log.
  EXPECT_NE(std::find(log.begin(), log.end(), "Icon:up"), log.end());
}

TEST_F(EventSystemTest, AFingerPressesClicksAndLeavesWhenLifted) {
  GameObject* ui = canvas("Game");
  GameObject* button = box(ui, "Play", {0, 0}, {200, 80});
  journal(button);
  frames(1);
  Input::injectTouch(3, TouchPhase::Began, kCenter);
  Input::injectPointerDown(kCenter);  // the window's mouse that follows the finger
  frames(1);
  // Finger and mouse press the same spot, yet one enter and one down are logged: the mouse copy
  // must not count as a second pointer.
  EXPECT_EQ(log, (Journal{"Play:enter", "Play:down"}));
  Input::injectTouch(3, TouchPhase::Ended, kCenter);
  Input::injectPointerUp(kCenter);
  frames(1);
  EXPECT_EQ(log, (Journal{"Play:enter", "Play:down", "Play:up", "Play:click", "Play:exit"}));
  // Unlike a mouse, a lifted finger is nowhere: the button gets an exit and the pointer with id 3
  // is gone.
  EXPECT_EQ(events().pointer(3), nullptr);
}

TEST_F(EventSystemTest, PressesBubbleToTheNearestParentThatHandlesThem) {
  GameObject* ui = canvas("Game");
  GameObject* button = box(ui, "Button", {0, 0}, {200, 80});
  GameObject* label = box(button, "Label", {0, 0}, {150, 40});
  int clicks = 0;
  button->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  frames(1);
  // The label is what the ray hits, but it has no Button, so the click has to climb to its parent.
  EXPECT_EQ(topAt(kCenter), label);
  click(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsOnRelease) {
  GameObject* ui = canvas("Game");
  GameObject* card = box(ui, "Card", {0, 0}, {300, 300});
  auto* j = journal(card);
  frames(1);

  press(kCenter);
  moveTo(kCenter + Vec2{6, 0});  // under the 10 px threshold
  EXPECT_EQ(log, (Journal{"Card:enter", "Card:down"}));
  moveTo(kCenter + Vec2{20, 0});
  moveTo(kCenter + Vec2{35, 5});
  // The delta is measured from the previous move, not from the press: (35, 5) - (20, 0) = (15, 5).
  EXPECT_EQ(j->lastDelta, (Vec2{15, 5}));
  release(kCenter + Vec2{35, 5});
  // The move that crosses the threshold sends beginDrag and a drag at once, and the next move the
  // second drag. The click still comes because the card itself is both pressed and dragged.
  EXPECT_EQ(log, (Journal{"Card:enter", "Card:down", "Card:beginDrag", "Card:drag", "Card:drag", "Card:up",
                          "Card:click", "Card:endDrag"}));
}

TEST_F(EventSystemTest, DraggingAListUnderAButtonCancelsTheButtonsClick) {
  GameObject* ui = canvas("Game");
  GameObject* view = box(ui, "View", {0, 0}, {300, 400});
  view->addComponent<RectMask2D>();
  auto* scroll = view->addComponent<ScrollRect>();
  GameObject* content = GameObject::create("Content", view);
  auto* crt = content->addComponent<RectTransform>();
  crt->setSizeDelta({300, 1000});
  crt->setAnchorMin({0.5f, 1});
  crt->setAnchorMax({0.5f, 1});
  // Anchored and pivoted at its top edge, the content rests at y = 0 and its y grows as the list
  // scrolls up.
  crt->setPivot({0.5f, 1});
  crt->setAnchoredPosition({0, 0});
  scroll->setContent(crt);
  scroll->setHorizontal(false);
  GameObject* item = box(content, "Item", {0, 400}, {280, 80});  // 100 below the content's top
  int clicks = 0;
  item->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  frames(1);

  // The view's top is 200 above the centre and the item's middle 100 below that, which leaves 100
  // above the centre.
  Vec2 itemScreen = kCenter + Vec2{0, 100};
  click(itemScreen);
  EXPECT_EQ(clicks, 1);

  press(itemScreen);
  for (int step = 1; step <= 4; ++step) moveTo(itemScreen + Vec2{0, 30.0f * step});
  EXPECT_TRUE(scroll->isDragging());
  // Inside the bounds it follows the pointer from where the drag began (one 30 px step in).
  EXPECT_NEAR(crt->anchoredPosition().y, 90, 0.01f);
  release(itemScreen + Vec2{0, 120});
  // Still 1: the drag went to the list, so the button pressed at its start gets no click.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll->isDragging());
  float atRelease = crt->anchoredPosition().y;
  frames(5);
  EXPECT_GT(crt->anchoredPosition().y, atRelease);  // inertia carries it on

  // Pulled past the top, it stretches less than the pointer moved and then springs back.
  scroll->stopMovement();
  // Movement is stopped before the reset; leftover speed would carry the content away from 0
  // again.
  crt->setAnchoredPosition({0, 0});
  frames(1);
  dragPath(kCenter, kCenter + Vec2{0, -200}, 4);
  float stretched = crt->anchoredPosition().y;
  EXPECT_LT(stretched, -10);
  EXPECT_GT(stretched, -200);
  frames(60);
  EXPECT_NEAR(crt->anchoredPosition().y, 0, 0.5f);
}

TEST_F(EventSystemTest, MaskedOutPartsDoNotCatchThePointer) {
  GameObject* ui = canvas("Game");
  GameObject* window = box(ui, "Window", {0, 0}, {200, 200});
  window->addComponent<RectMask2D>();
  // Wide reaches 300 to either side but the window shows just 100, so offset 200 is on the box and
  // still outside the mask.
  GameObject* wide = box(window, "Wide", {0, 0}, {600, 100});
  frames(1);
  EXPECT_EQ(topAt(kCenter + Vec2{50, 0}), wide);
  EXPECT_EQ(topAt(kCenter + Vec2{200, 0}), nullptr);  // outside the window: clipped away
}

TEST_F(EventSystemTest, ANonInteractableGroupDisablesButtons) {
  GameObject* ui = canvas("Game");
  GameObject* panel = box(ui, "Panel", {0, 0}, {400, 400});
  GameObject* button = box(panel, "Button", {0, 0}, {200, 80});
  auto* b = button->addComponent<Button>();
  int clicks = 0;
  b->onClick.addListener([&] { ++clicks; });
  auto* group = panel->addComponent<CanvasGroup>();
  // The group sits on the parent, so the button has to take its disabled state from above.
  group->setInteractable(false);
  frames(1);
  click(kCenter);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_EQ(button->getComponent<Image>()->tint(), b->colors().disabledColor);
  group->setInteractable(true);
  click(kCenter);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
