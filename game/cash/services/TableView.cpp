/*
 * Shows a long list of rows in a scroll area with few cell objects. LoadPrefab makes the table
 * from a template, copies the caller's settings into it and then runs InitTableView, which finds
 * the components, measures the view and places the first rows. After that a scroll event is turned
 * into a new index range, and UpdateCells hides the cells outside it and fills the rows that lack
 * one. These steps share m_cells, the holders now showing a row by index, and m_reUseCellList, the
 * hidden holders waiting for another row.
 */
#include "game/cash/services/TableView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "game/cash/services/TableCell.h"

namespace game {

namespace {
engine::RectTransform* rectOf(engine::GameObject* go) { return go ? go->getComponent<engine::RectTransform>() : nullptr; }
// Scroll positions are floats: a row boundary a hair away is still the boundary.
constexpr float kSlack = 1e-3f;
// The slack works in both directions: 2.9995 rounds down to 3, not 2, and 3.0005 rounds up to 3,
// not 4.
int rowsDown(float x) { return static_cast<int>(std::floor(x + kSlack)); }
int rowsUp(float x) { return static_cast<int>(std::ceil(x - kSlack)); }
}  // namespace

TableView* TableView::LoadPrefab(const TableStruct& ts) {
  engine::GameObject* go = engine::Templates::instantiate(kTemplate, ts.container);
  TableView* table = go ? go->getComponent<TableView>() : nullptr;
  if (!table) {
    engine::Log::error("table view: " + std::string(kTemplate) + " could not be made");
    return nullptr;
  }
  table->prefabStr = ts.prefabStr;
  // InitFields measures the cell and the view from their rects, so both sizes have to be set
  // before InitTableView runs.
  if (auto* cellRect = rectOf(table->m_cell)) cellRect->setSizeDelta(ts.cellSize);
  table->m_cellInterval = ts.cellInterval;
  table->datalist = ts.datalist;
  table->m_bottomSpace = ts.bottomSpace;
  table->m_default_index = ts.defaultIndex;
  if (auto* own = rectOf(go)) own->setSizeDelta(ts.size);
  table->InitTableView();
  return table;
}

void TableView::InitTableView() {
  // The order is fixed: InitFields reads the rects that InitComponent finds, and InitView uses the
  // sizes that InitFields works out.
  InitComponent();
  InitFields();
  InitView();
  isInit = true;
}

void TableView::InitComponent() {
  m_scrollRect = getComponent<engine::ScrollRect>();
  if (!m_scrollRect) m_scrollRect = getComponentInChildren<engine::ScrollRect>(true);
  m_rectTransform = getComponent<engine::RectTransform>();
  m_contentRectTransform = m_scrollRect ? m_scrollRect->content() : nullptr;
  if (m_contentRectTransform && m_rectTransform) m_contentRectTransform->setSizeDelta(m_rectTransform->sizeDelta());
  // The id check keeps a second run from adding a second listener, which would handle each scroll
  // event twice.
  if (m_scrollRect && scrollListener_ == 0)
    scrollListener_ = m_scrollRect->onValueChanged.addListener([this](engine::Vec2 p) { OnScrollValueChanged(p); });
  // The cell is a pattern to copy and stays hidden; OnCellCreateAtIndex activates the copies.
  if (m_cell) m_cell->setActive(false);
}

void TableView::InitFields() {
  m_cells.clear();
  m_reUseCellList.clear();
  m_contentOffset = {};
  m_totalCellCount = static_cast<int>(datalist.size());
  // Horizontal needs a scroll rect that allows that direction alone. This has to be settled before
  // the first call of Along below.
  const bool vertical = !m_scrollRect || m_scrollRect->vertical() || !m_scrollRect->horizontal();
  m_currentDir = vertical ? ViewDirection::Vertical : ViewDirection::Horizontal;
  m_visibleViewSize = m_rectTransform ? Along(m_rectTransform->sizeDelta()) : 0;
  auto* cellRect = rectOf(m_cell);
  m_cellSize = cellRect ? Along(cellRect->sizeDelta()) : 0;
  m_totalViewSize = m_bottomSpace + Step() * m_totalCellCount;
  m_totalScrollDistance = m_totalViewSize - m_visibleViewSize;
}

void TableView::InitView() {
  if (auto* content = m_contentRectTransform) {
    // Anchor and pivot sit at the list's start (top or left), so offsets count from row 0 whatever
    // the content's length.
    const engine::Vec2 anchor = m_currentDir == ViewDirection::Vertical ? engine::Vec2{0.5f, 1} : engine::Vec2{0, 0.5f};
    content->setAnchorMin(anchor);
    content->setAnchorMax(anchor);
    content->setPivot(anchor);
    engine::Vec2 size = content->sizeDelta();
    (m_currentDir == ViewDirection::Vertical ? size.y : size.x) = m_totalViewSize;
    content->setSizeDelta(size);
    content->setAnchoredPosition({0, 0});
  }
  const float step = Step();
  // When the rows without the bottom space are shorter than the view, they are made at once and
  // scroll events are ignored. A step of zero or less gives no rows and keeps the divisions below
  // from running.
  if (m_visibleViewSize > m_totalViewSize - m_bottomSpace || step <= 0) {
    m_isSizeEnough = false;
    const int n = step > 0 ? rowsUp((m_totalViewSize - m_bottomSpace) / step) : 0;
    engine::Log::debug("a count:" + std::to_string(n));
    m_startIndex = 0;
    m_endIndex = n - 1;
    for (int i = 0; i < n; ++i) OnCellCreateAtIndex(i);
    return;
  }
  m_isSizeEnough = true;
  // The start is held back so the last row ends at the view's end: 20 rows of step 110 in a view
  // of 500 with default index 18 give min(1700, 1980) = 1700, so rows 15 to 19 are made.
  const float position = std::min(step * m_totalCellCount - m_visibleViewSize, step * m_default_index);
  if (m_contentRectTransform) m_contentRectTransform->setAnchoredPosition({0, position});
  m_startIndex = std::max(0, rowsDown(position / step));
  m_endIndex = std::min(m_totalCellCount - 1, m_startIndex + rowsUp(m_visibleViewSize / step));
  UpdateCells();
}

void TableView::OnScrollValueChanged(engine::Vec2 position) { OnCellScrolling(position.x, position.y); }

void TableView::OnCellScrolling(float x, float y) {
  if (!m_isSizeEnough) return;
  // The scroll position is a fraction with y = 1 at the top, so y is turned round to give a
  // distance from the start.
  m_contentOffset = {x * m_totalScrollDistance, (1 - y) * m_totalScrollDistance};
  CalCellIndex();
  UpdateCells();
}

void TableView::CalCellIndex() {
  const float step = Step();
  const float d = Along(m_contentOffset);
  // With step 110, a view of 500 and 20 rows, d = 850 gives a start of 7 - 2 = 5 and an end of 13,
  // which is 1350 / 110 rounded up.
  m_startIndex = std::max(0, rowsDown(d / step) - 2);
  const float end = std::min(d + m_visibleViewSize, m_totalViewSize - m_bottomSpace);
  m_endIndex = std::min(m_totalCellCount - 1, rowsUp(end / step));
}

void TableView::UpdateCells() {
  // Cells are retired before new rows are filled, so the loop below can take them up again in the
  // same pass.
  for (auto it = m_cells.begin(); it != m_cells.end();) {
    if (it->first < m_startIndex || it->first > m_endIndex) {
      it->second->setActive(false);
      m_reUseCellList.push_back(it->second);
      it = m_cells.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = m_startIndex; i <= m_endIndex; ++i)
    if (!m_cells.count(i)) OnCellCreateAtIndex(i);
}

void TableView::OnCellCreateAtIndex(int index) {
  if (index < 0 || index >= m_totalCellCount || !m_cell || !m_contentRectTransform) return;
  engine::GameObject* holder = nullptr;
  if (!m_reUseCellList.empty()) {
    holder = m_reUseCellList.front();
    m_reUseCellList.erase(m_reUseCellList.begin());
  } else {
    holder = engine::Templates::instantiate(m_cell, m_contentRectTransform->gameObject());
  }
  if (!holder) return;
  auto* rect = rectOf(holder);
  holder->transform().setLocalScale({1, 1, 1});
  if (rect) {
    rect->setAnchorMin(m_contentRectTransform->anchorMin());
    rect->setAnchorMax(m_contentRectTransform->anchorMax());
    rect->setPivot(m_contentRectTransform->pivot());
    // One interval also precedes row 0: with size 100 and interval 10, row 0 starts at 10 and row
    // 2 at 230.
    const float distance = m_cellSize * index + m_cellInterval * (index + 1);
    rect->setAnchoredPosition(m_currentDir == ViewDirection::Vertical ? engine::Vec2{0, -distance}
                                                                      : engine::Vec2{distance, 0});
  }
  TableData* row = datalist[static_cast<size_t>(index)].get();
  // A holder that already carries a cell is refilled; otherwise the content named by prefabStr is
  // made inside it and initialised once.
  if (auto* cell = holder->getComponentInChildren<TableCell>(true)) {
    cell->RefreshItem(row);
  } else if (engine::GameObject* content = engine::Templates::instantiate(prefabStr, holder)) {
    content->transform().setLocalScale({1, 1, 1});
    if (auto* contentRect = rectOf(content)) contentRect->setAnchoredPosition({0, 0});
    if (auto* made = content->getComponent<TableCell>()) made->InitView(row);
  }
  holder->setActive(true);
  holder->transform().setAsLastSibling();
  m_cells[index] = holder;
}

void TableView::RefreshItemList(std::vector<std::shared_ptr<TableData>> rows) {
  datalist = std::move(rows);
  // With an unchanged count the layout and scroll position stay, and the cells on show are
  // refilled. Retired cells get their new data when they are reused.
  if (static_cast<int>(datalist.size()) == m_totalCellCount) {
    for (int i = m_startIndex; i <= m_endIndex; ++i)
      if (auto it = m_cells.find(i); it != m_cells.end())
        if (auto* cell = it->second->getComponentInChildren<TableCell>(true)) cell->RefreshItem(datalist[i].get());
    return;
  }
  m_totalCellCount = static_cast<int>(datalist.size());
  m_totalViewSize = m_bottomSpace + Step() * m_totalCellCount;
  m_totalScrollDistance = m_totalViewSize - m_visibleViewSize;
  // A new count changes the layout, so every holder is retired and InitView places the rows
  // afresh, starting again from the default index.
  for (auto& [i, holder] : m_cells) {
    holder->setActive(false);
    m_reUseCellList.push_back(holder);
  }
  m_cells.clear();
  InitView();
}

}  // namespace game
