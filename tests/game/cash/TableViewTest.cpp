// The table view: only the rows in view (and two above) have a cell, and cells that scroll out are reused.
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/cash/services/TableCell.h"
#include "game/cash/services/TableView.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::TableData;
using game::TableView;

struct Row : TableData {
  explicit Row(int n) : number(n) {}
  int number;
};

// Counts contents built through InitView across all cells; refilling goes through RefreshItem and
// leaves it alone, which is how the tests tell reuse from creation. Being global, it is zeroed in
// SetUp.
int madeContents = 0;

// A cell that shows which row it holds.
class TestCell : public game::TableCell {
 public:
  const char* typeName() const override { return "CashTestCell"; }
  void InitView(TableData* row) override {
    ++madeContents;
    // The cast is unchecked, so a table using this cell must be given Row objects only.
    shown = static_cast<Row*>(row)->number;
  }
  void RefreshItem(TableData* row) override {
    ++refreshed;
    shown = static_cast<Row*>(row)->number;
  }
  int shown = -1;
  int refreshed = 0;
};

class TableViewTest : public CashClientFixture {
 protected:
  std::vector<std::filesystem::path> assetRoots() const override {
    return {SWEETMATCH_TEST_DIR "/game/fixtures/cash", SWEETMATCH_SOURCE_ASSETS, SWEETMATCH_BUILD_ASSETS};
  }
  void SetUp() override {
    CashClientFixture::SetUp();
    // The cell type has to be registered before Make loads a table whose cells use it, under the
    // same name that typeName returns.
    engine::ComponentRegistry::type<TestCell>("CashTestCell").base<game::TableCell>();
    madeContents = 0;
    canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
  }
  static std::vector<std::shared_ptr<TableData>> Rows(int n) {
    std::vector<std::shared_ptr<TableData>> rows;
    // Each row's number equals its index, so a correctly filled table matches Identity, whose
    // bounds are both inclusive.
    for (int i = 0; i < n; ++i) rows.push_back(std::make_shared<Row>(i));
    return rows;
  }
  // Rows of 90 with gaps of 10 (a step of 100) in a view 500 high.
  TableView* Make(int rows, int defaultIndex = 0) {
    game::TableStruct ts;
    ts.size = {600, 500};
    ts.container = canvas;
    ts.prefabStr = "Prefabs/TestCell";
    ts.cellInterval = 10;
    ts.cellSize = {600, 90};
    ts.datalist = Rows(rows);
    ts.defaultIndex = defaultIndex;
    return TableView::LoadPrefab(ts);
  }
  // Row number shown by each cell, by row index.
  static std::map<int, int> Shown(TableView* t) {
    std::map<int, int> out;
    for (auto& [i, holder] : t->m_cells) out[i] = holder->getComponentInChildren<TestCell>(true)->shown;
    return out;
  }
  static std::map<int, int> Identity(int from, int to) {
    std::map<int, int> m;
    for (int i = from; i <= to; ++i) m[i] = i;
    return m;
  }
  engine::GameObject* canvas = nullptr;
};

TEST_F(TableViewTest, ScrollingReusesTheCellsOfRowsThatLeftTheView) {
  TableView* t = Make(100);
  ASSERT_NE(t, nullptr);
  // The view holds 500 / 100 = 5 rows, and the row starting right at its lower edge gets a cell
  // too, hence 0 to 5.
  EXPECT_EQ(Shown(t), Identity(0, 5));
  EXPECT_EQ(madeContents, 6);

  // Scrolled by 1000 of the 9500 units there are to scroll.
  t->OnScrollValueChanged({0, 1 - 1000.0f / 9500.0f});
  // The scroll value is 1 at the top and 0 at the bottom. At offset 1000 the first row in view is
  // 10, less two above gives 8; the lower edge at 1500 gives 15.
  EXPECT_EQ(t->m_startIndex, 8);
  EXPECT_EQ(t->m_endIndex, 15);
  EXPECT_EQ(Shown(t), Identity(8, 15));
  EXPECT_EQ(madeContents, 8) << "two more holders; the six that left the view were refilled";
  for (auto& [i, holder] : t->m_cells) EXPECT_EQ(holder->childCount(), 1u) << "one content per holder";

  t->OnScrollValueChanged({0, 0});  // to the end
  // At offset 9500 the lower edge would give row 100, so the end is held at the last index, 99.
  // Fewer cells are needed here than before, so none are built.
  EXPECT_EQ(t->m_endIndex, 99);
  EXPECT_EQ(madeContents, 8);
}

TEST_F(TableViewTest, RowsThatAllFitGetACellEachAndDoNotScroll) {
  TableView* t = Make(3);
  // Three rows take 300 of the 500 units, so there is nothing to scroll and the scroll event below
  // must not change the cells.
  EXPECT_FALSE(t->m_isSizeEnough);
  EXPECT_EQ(Shown(t), Identity(0, 2));
  t->OnScrollValueChanged({0, 0.3f});
  EXPECT_EQ(Shown(t), Identity(0, 2));

  TableView* empty = Make(0);
  EXPECT_TRUE(empty->m_cells.empty());
  EXPECT_EQ(empty->m_startIndex, 0);
  // The end index is inclusive, so an empty table is marked by an end of -1, one before the start.
  EXPECT_EQ(empty->m_endIndex, -1);
}

TEST_F(TableViewTest, TheDefaultRowIsShownFirstButNotPastTheEnd) {
  TableView* middle = Make(100, 40);
  // On opening, the start is the default row itself, without the two rows above that a scroll
  // adds; its offset is 40 * 100 = 4000.
  EXPECT_EQ(middle->m_startIndex, 40);
  EXPECT_FLOAT_EQ(middle->m_contentRectTransform->anchoredPosition().y, 4000);
  TableView* past = Make(20, 30);
  // Row 30 would need an offset of 3000, but 20 rows are 2000 high, so the offset stops at 1500,
  // where the last row meets the view's lower edge.
  EXPECT_FLOAT_EQ(past->m_contentRectTransform->anchoredPosition().y, 2000 - 500);
  EXPECT_EQ(past->m_endIndex, 19);
}

TEST_F(TableViewTest, NewRowsRefreshInPlaceOrStartOverWhenTheirCountChanges) {
  TableView* t = Make(50);
  t->OnScrollValueChanged({0, 1 - 1000.0f / 4500.0f});
  auto rows = Rows(50);
  // Shifting the numbers by 1000 makes a cell that still shows its old row stand out.
  for (auto& r : rows) static_cast<Row*>(r.get())->number += 1000;
  t->RefreshItemList(rows);
  // An equal row count keeps the scroll position: offset 1000 still starts at row 8.
  EXPECT_EQ(t->m_startIndex, 8);
  for (auto& [i, shown] : Shown(t)) EXPECT_EQ(shown, i + 1000);

  t->RefreshItemList(Rows(30));
  // A different count goes back to the top, where six of the eight existing holders are enough.
  EXPECT_EQ(t->m_startIndex, 0);
  EXPECT_EQ(Shown(t), Identity(0, 5));
  EXPECT_EQ(madeContents, 8) << "the holders were kept and refilled";
}

}  // namespace
}  // namespace cash_client_test
