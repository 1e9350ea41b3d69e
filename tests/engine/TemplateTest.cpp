/*
 * Loads XML templates from the test asset folder and checks the object trees they build: field
 * values, references, nested instances, hook order, bound events, error reports and copies of live
 * objects. TestWidget is the probe; declareTestTypes() registers it with its enum and record, so
 * that templates can set its fields and call its methods by name. Its awake() writes what it sees
 * into the fixture's journal through gJournal, which is how a test learns about state that exists
 * only at wake time. The fixture must therefore register the types and hook up the journal before
 * a test instantiates anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };

// Used as the element type of TestWidget::rewards, so filling it takes a list of records in which
// each entry can hold an object reference of its own.
struct Reward {
  int count = 0;
  std::string item;
  GameObject* icon = nullptr;
};

// Points at the running fixture's journal, because a component built by the template code has no
// other way to reach the fixture. Null between tests, and awake() then writes nothing.
std::vector<std::string>* gJournal = nullptr;

// Carries one field of every kind templates can write, and notes what it sees when it wakes.
class TestWidget : public Component {
 public:
  const char* typeName() const override { return "TestWidget"; }
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string label;
  Mood mood = Mood::Calm;
  Vec2 size;
  Color tint;
  GameObject* target = nullptr;
  // Unlike the plain pointers around it, this is a Ref to a component, so tests compare it through
  // get().
  Ref<TestWidget> peer;
  RectTransform* frame = nullptr;
  std::vector<GameObject*> buttons;
  std::vector<int> numbers;
  std::vector<Reward> rewards;
  Signal<> onTap;
  // Counters and last values written by Close() and SetScore(), so a test can tell whether a call
  // arrived, how often, and on which widget.
  int closed = 0;
  int score = 0;
  // Copied inside awake(), since the position read after instantiate() returns could not show
  // whether it was set before or after the hook.
  Vec3 positionAtAwake;

  // Registered as the "label" field instead of the member itself, so label values from a template
  // arrive through a setter function.
  void setLabel(const std::string& s) { label = s; }
  void Close() { ++closed; }
  void SetScore(int s) { score = s; }

 protected:
  // The entry records target and child count as they stand at this moment. A reference resolved
  // too late would show as "target=-", and children attached too late as "children=0".
  void awake() override {
    positionAtAwake = transform().position();
    if (gJournal)
      gJournal->push_back("awake " + gameObject()->name() + " label=" + label + " target=" +
                          (target ? target->name() : "-") + " children=" + std::to_string(gameObject()->childCount()));
  }
};

// Runs again for each test through SetUp(), so registering the same names repeatedly has to work.
// The strings given here are the names templates use and the ones the error texts in the
// broken-file test quote.
void declareTestTypes() {
  // Declared as Calm, Angry, yet the BadEnum case expects the message to list "Angry, Calm"; the
  // message does not follow this order.
  ComponentRegistry::enumeration<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  ComponentRegistry::record<Reward>("Reward")
      .field("count", &Reward::count)
      .field("item", &Reward::item)
      .field("icon", &Reward::icon);
  ComponentRegistry::type<TestWidget>("TestWidget")
      .field("count", &TestWidget::count)
      .field("speed", &TestWidget::speed)
      .field("on", &TestWidget::on)
      .field("label", &TestWidget::setLabel)
      .field("mood", &TestWidget::mood)
      .field("size", &TestWidget::size)
      .field("tint", &TestWidget::tint)
      .field("target", &TestWidget::target)
      .field("peer", &TestWidget::peer)
      .field("frame", &TestWidget::frame)
      .field("buttons", &TestWidget::buttons)
      .field("numbers", &TestWidget::numbers)
      .field("rewards", &TestWidget::rewards)
      .field("onTap", &TestWidget::onTap)
      .method("Close", &TestWidget::Close)
      .method("SetScore", &TestWidget::SetScore);
}

class TemplateTest : public testing_support::EngineFixture {
 protected:
  // The base fixture comes first, then the types, which must be known before a template names
  // them. Clearing the cache keeps a template loaded by an earlier test from being reused here.
  void SetUp() override {
    EngineFixture::SetUp();
    declareTestTypes();
    Templates::clearCache();
    gJournal = &journal;
  }
  void TearDown() override {
    // Reset before the base class tears down, so a component waking during teardown does not write
    // to the journal, and the pointer does not outlive the fixture member it refers to.
    gJournal = nullptr;
    EngineFixture::TearDown();
  }
  std::vector<std::filesystem::path> assetRoots() const override {
    return {std::string(SWEETMATCH_TEST_DIR) + "/engine/fixtures"};
  }
  // Gives null both when the path finds no object and when the object has no TestWidget. Tests
  // that dereference the result at once rely on the template holding that path.
  TestWidget* widget(GameObject* root, const char* path) {
    GameObject* g = root->find(path);
    return g ? g->getComponent<TestWidget>() : nullptr;
  }
  std::vector<std::string> journal;
};

TEST_F(TemplateTest, InstantiateSetsEveryKindOfFieldAndResolvesReferences) {
  GameObject* parent = GameObject::create("Canvas");
  // Gives the popup a parent with a rectangle of its own, so the RectTransform values below are
  // checked under a sized canvas.
  parent->addComponent<RectTransform>()->setSizeDelta({640, 1136});
  GameObject* popup = Templates::instantiate("test/Popup", parent);
  // An ASSERT, because the lines below dereference popup; the loader's own message is printed when
  // it fails.
  ASSERT_NE(popup, nullptr) << Templates::lastError();
  EXPECT_EQ(popup->parent(), parent);
  EXPECT_EQ(popup->layer, 5);
  EXPECT_EQ(popup->tag, "PopupTag");

  auto* w = popup->getComponent<TestWidget>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->count, 7);
  EXPECT_FLOAT_EQ(w->speed, 2.5f);
  EXPECT_TRUE(w->on);
  EXPECT_EQ(w->label, "Hello");
  EXPECT_EQ(w->mood, Mood::Angry);
  EXPECT_EQ(w->size, (Vec2{3, 4}));
  EXPECT_EQ(w->tint, Color::rgba8(255, 128, 0, 128));
  EXPECT_EQ(w->target, popup->find("Body/Title"));
  EXPECT_EQ(w->peer.get(), widget(popup, "Body/OK"));
  // frame is typed as a RectTransform, so this also needs Body's transform to be one; the
  // comparison is of addresses, not of values.
  EXPECT_EQ(w->frame, &popup->find("Body")->transform());
  // The path list must resolve entry by entry and keep its order: OK first, then Cancel.
  EXPECT_EQ(w->buttons, (std::vector<GameObject*>{popup->find("Body/OK"), popup->find("Body/Cancel")}));
  EXPECT_EQ(w->numbers, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(w->rewards.size(), 2u);
  EXPECT_EQ(w->rewards[0].count, 5);
  EXPECT_EQ(w->rewards[0].item, "coin");
  // References inside list records resolve against the same tree as top-level fields, and the
  // second record's icon is null.
  EXPECT_EQ(w->rewards[0].icon, popup->find("Body/Title"));
  EXPECT_EQ(w->rewards[1].icon, nullptr);
  EXPECT_EQ(widget(popup, "Body/Title")->label, "Line one\nline two");

  // The transform is the popup's single placement component, so the cast proves that the template
  // gave the root a RectTransform and not a plain Transform.
  auto* rt = dynamic_cast<RectTransform*>(&popup->transform());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->sizeDelta(), (Vec2{400, 300}));
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{10, -20}));
  auto* title = dynamic_cast<RectTransform*>(&popup->find("Body/Title")->transform());
  EXPECT_EQ(title->rect().width, 380);  // stretched across the body, which is 20 narrower than the popup
}

TEST_F(TemplateTest, NestedInstancesTakeTheirOverridesAndKeepTheirOwnReferences) {
  GameObject* popup = Templates::instantiate("test/Popup", nullptr);
  ASSERT_NE(popup, nullptr) << Templates::lastError();
  GameObject* ok = popup->find("Body/OK");
  GameObject* cancel = popup->find("Body/Cancel");
  // Cancel is found here although it is inactive, as the last check shows: find() on an object
  // does not skip inactive children.
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->layer, 5);
  EXPECT_EQ(widget(popup, "Body/OK")->count, 2);                     // overridden
  EXPECT_EQ(widget(popup, "Body/OK")->label, "button");              // kept from the nested file
  EXPECT_EQ(widget(popup, "Body/OK/Label")->label, "OK");            // override of a descendant
  EXPECT_EQ(widget(popup, "Body/Cancel/Label")->label, "label");
  EXPECT_EQ(widget(popup, "Body/OK")->target, ok->find("Label"));    // the nested file's own path
  EXPECT_EQ(widget(popup, "Body/Cancel")->target, popup);            // the outer file's "." is its root
  EXPECT_EQ(dynamic_cast<RectTransform&>(ok->transform()).sizeDelta(), (Vec2{120, 40}));
  // Size and position are both checked on the nested root, so placing the button in the popup must
  // not lose its 120 by 40 size.
  EXPECT_EQ(dynamic_cast<RectTransform&>(ok->transform()).anchoredPosition(), (Vec2{-70, -100}));
  EXPECT_FALSE(cancel->activeSelf());
}

TEST_F(TemplateTest, HooksRunOnceTheWholeTreeExistsAndInactiveObjectsWait) {
  GameObject* popup = Templates::instantiate("test/Popup", nullptr);
  ASSERT_NE(popup, nullptr) << Templates::lastError();
  // The root wakes first, already seeing its resolved references and its children.
  ASSERT_FALSE(journal.empty());
  // children=1 is Body. Had the root woken while the tree was still being built, the count or the
  // target name would differ.
  EXPECT_EQ(journal.front(), "awake Popup label=Hello target=Title children=1");
  for (auto& line : journal) {
    EXPECT_EQ(line.find("awake Cancel"), std::string::npos) << "an inactive object woke";
    EXPECT_EQ(line.find("label=hidden"), std::string::npos) << "an inactive object woke";
  }
  // Exactly one more entry is expected: activating Hidden wakes its widget once, and nothing that
  // woke earlier wakes again.
  size_t before = journal.size();
  popup->find("Body/Hidden")->setActive(true);
  EXPECT_EQ(journal.size(), before + 1);
}

TEST_F(TemplateTest, BoundEventCallsReachTheirTargets) {
  GameObject* popup = Templates::instantiate("test/Popup", nullptr);
  ASSERT_NE(popup, nullptr) << Templates::lastError();
  auto* w = popup->getComponent<TestWidget>();
  int codeListener = 0;
  w->onTap.addListener([&] { ++codeListener; });
  // Counts only the calls bound in the template. The listener added from code just above is not
  // included, otherwise this would be 4.
  EXPECT_EQ(w->onTap.templateCallCount(), 3u);
  // One invoke has to reach three different targets, seen as Close on the root (closed 1),
  // SetScore with its stored argument on OK (score 42), and Hidden becoming active.
  w->onTap.invoke();
  EXPECT_EQ(w->closed, 1);
  EXPECT_EQ(widget(popup, "Body/OK")->score, 42);
  EXPECT_TRUE(popup->find("Body/Hidden")->activeSelf());
  EXPECT_EQ(codeListener, 1);
  // Only listeners added from code go. The second invoke raises closed from 1 to 2 while
  // codeListener stays at 1.
  w->onTap.removeAllListeners();
  w->onTap.invoke();
  EXPECT_EQ(w->closed, 2);  // template calls stay
  EXPECT_EQ(codeListener, 1);
}

TEST_F(TemplateTest, PositionOverloadPlacesTheRootBeforeAnyHook) {
  GameObject* popup = Templates::instantiate("test/Button", nullptr, Vec3{5, 6, 7}, Quat{});
  ASSERT_NE(popup, nullptr) << Templates::lastError();
  EXPECT_EQ(popup->transform().position(), (Vec3{5, 6, 7}));
  // The decisive check: the value was taken inside awake(), so a root moved only after its hooks
  // ran would fail here even though the check above passes.
  EXPECT_EQ(popup->getComponent<TestWidget>()->positionAtAwake, (Vec3{5, 6, 7}));
}

// Each case must fail as a whole: a null result, a single logged error equal to lastError(), and
// no objects or components left in the world.
TEST_F(TemplateTest, BrokenFilesNameFileAndLineAndMakeNothing) {
  struct Case {
    const char* name;
    int line;
    const char* says;
  };
  // The name is a file under test/broken and the number is the line the message has to point at.
  // In HugeNumber, 1e39 is well formed but lies above the largest float, about 3.4e38, so it is
  // refused by range and not by syntax.
  const Case cases[] = {
      {"UnknownComponent", 3, "unknown component type 'NoSuchThing'"},
      {"UnknownField", 2, "TestWidget has no field 'colour'"},
      {"BadNumber", 3, "'seven' is not a whole number"},
      {"BadXml", 4, "XML error"},
      {"MissingReference", 3, "no object 'B/C'"},
      {"SelfNested", 2, "contains itself"},
      {"MissingNested", 3, "'test/NoSuchTemplate' not found"},
      {"BadEnum", 2, "'Sleepy' is none of Angry, Calm"},
      {"BadCall", 3, "TestWidget has no method 'Explode'"},
      {"TwoTops", 4, "a template holds one top element"},
      {"HugeNumber", 3, "'1e39' is not a number in range"},
      {"HugeVector", 2, "is not a vector"},
      // Deeper trees would run the reader and the builder out of stack.
      {"DeepNesting", 101, "objects are nested deeper than 100 levels"},
      // A canvas scaled up tens of times makes every text surface as large.
      {"TinyReference", 2, "reference resolution of 9,1136 is below 160,160 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, so that one case leaving something behind does not upset the
    // counts of the next.
    size_t roots = world().roots().size();
    size_t components = world().componentCount();
    std::vector<std::string> errors;
    // The callback refers to errors, which lives for one pass of the loop, so it must be
    // unsubscribed before the pass ends.
    int sub = Log::subscribe([&](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    GameObject* made = Templates::instantiate(std::string("test/broken/") + c.name, nullptr);
    Log::unsubscribe(sub);
    EXPECT_EQ(made, nullptr);
    std::string where = std::string(c.name) + ".xml:" + std::to_string(c.line) + ":";
    const std::string& error = Templates::lastError();
    EXPECT_NE(error.find(where), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Exactly one, so a failure is not reported again by each level it passes through. It is an
    // ASSERT because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], error);
    // The counts are compared after a frame has run, so they describe the state the world settles
    // into.
    frames(1);
    EXPECT_EQ(world().roots().size(), roots);
    EXPECT_EQ(world().componentCount(), components);
  }
}

TEST_F(TemplateTest, MissingTemplateIsReportedAndGoodOnesStillWork) {
  EXPECT_EQ(Templates::instantiate("test/Nope", nullptr), nullptr);
  EXPECT_NE(Templates::lastError().find("template 'test/Nope' not found"), std::string::npos);
  EXPECT_FALSE(Templates::exists("test/Nope"));
  // A name that climbs out with ".." gives null as well, although it spells a path to a folder
  // with usable templates.
  EXPECT_EQ(Templates::instantiate("../fixtures/templates/test/Button", nullptr), nullptr);
  EXPECT_NE(Templates::instantiate("test/Button", nullptr), nullptr);
  // A successful call empties the message left by the failures above, so lastError() describes the
  // latest call only.
  EXPECT_EQ(Templates::lastError(), "");
}

TEST_F(TemplateTest, CopyOfALiveObjectRemakesItsComponentsAndPointsInsideTheCopy) {
  GameObject* list = Templates::instantiate("test/Row", nullptr);
  ASSERT_NE(list, nullptr) << Templates::lastError();
  GameObject* row = list->find("Row");
  // Changed on the live object after loading. The copy is later expected at (0, -75), which it can
  // only get from the object as it is now, not from the template file.
  dynamic_cast<RectTransform&>(row->transform()).setAnchoredPosition({0, -75});
  row->find("Icon")->setName("Icon");  // unchanged name: the copy's reference must still resolve

  // Drops the entries from loading the list, so the emptiness check below speaks about the copy
  // alone.
  journal.clear();
  GameObject* copy = Templates::instantiate(row, list);
  ASSERT_NE(copy, nullptr) << Templates::lastError();
  EXPECT_EQ(copy->name(), "Row");
  EXPECT_EQ(copy->parent(), list);
  EXPECT_FALSE(copy->activeSelf());  // the original is an inactive pattern
  EXPECT_TRUE(journal.empty());
  // Wakes the copy, which was made inactive like its original, before its fields and bound calls
  // are used.
  copy->setActive(true);

  auto* w = copy->getComponent<TestWidget>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->label, "row");
  EXPECT_EQ(w->target, copy->find("Icon"));  // inside the copy, not the original
  EXPECT_EQ(w->peer.get(), w);
  EXPECT_EQ(w->frame, &list->transform());  // outside the copied tree: still the original's
  EXPECT_EQ(dynamic_cast<RectTransform&>(copy->transform()).anchoredPosition(), (Vec2{0, -75}));
  EXPECT_EQ(dynamic_cast<RectTransform&>(copy->transform()).sizeDelta(), (Vec2{300, 50}));
  // The bound call must follow the copy too: its own counter goes to 1 and the original's stays at
  // 0.
  w->onTap.invoke();
  EXPECT_EQ(w->closed, 1);
  EXPECT_EQ(row->getComponent<TestWidget>()->closed, 0);

  // A copy of a copy works the same way.
  GameObject* again = Templates::instantiate(copy, list);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getComponent<TestWidget>()->target, again->find("Icon"));

  // A copy placed inside its own original is not copied into itself.
  GameObject* inside = Templates::instantiate(list, list->find("Row/Icon"));
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->childCount(), list->childCount());
  EXPECT_EQ(inside->find("Row/Icon")->childCount(), 0u);
}

TEST_F(TemplateTest, SendMessageCallsDeclaredMethodsByName) {
  GameObject* button = Templates::instantiate("test/Button", nullptr);
  ASSERT_NE(button, nullptr);
  // The result tells whether a method of that name was found: true for SetScore, which also
  // receives the 9, and false for a name that was not registered.
  EXPECT_TRUE(ComponentRegistry::sendMessage(*button, "SetScore", 9));
  EXPECT_EQ(button->getComponent<TestWidget>()->score, 9);
  EXPECT_FALSE(ComponentRegistry::sendMessage(*button, "NoSuchMethod"));
}

}  // namespace
