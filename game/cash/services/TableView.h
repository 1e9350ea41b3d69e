/*
 * Declares the list view, its settings and its scrolling state. A screen fills a TableStruct, gets
 * a table from LoadPrefab and later hands new rows to RefreshItemList; the private methods turn
 * scroll positions into row indexes and cells.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/cash/services/TableData.h"

namespace game {

enum class ViewDirection { Horizontal = 0, Vertical = 1 };

// What a screen hands LoadPrefab to make a table.
struct TableStruct {
  engine::Vec2 size;
  engine::GameObject* container = nullptr;
  std::string prefabStr;
  float topSpace = 0;
  float bottomSpace = 0;
  float cellInterval = 0;
  engine::Vec2 cellSize;
  std::vector<std::shared_ptr<TableData>> datalist;
  int defaultIndex = 0;
};

// A recycling list: only the rows in view (and two above) have a cell; the cells of rows that scroll out are
// reused for rows that scroll in.
class TableView : public engine::Component {
 public:
  const char* typeName() const override { return "TableView"; }
  static constexpr const char* kTemplate = "Prefabs/TableView";

  std::vector<std::shared_ptr<TableData>> datalist;
  std::string prefabStr;
  engine::GameObject* m_cell = nullptr;
  // Length of the rows with their intervals plus the bottom space, along the scroll direction.
  float m_totalViewSize = 0;
  float m_visibleViewSize = 0;
  float m_cellSize = 0;
  float m_cellInterval = 0;
  float m_bottomSpace = 0;
  int m_default_index = 0;
  // How far the content can travel: total length minus visible length. It turns the scroll
  // fraction into a distance.
  float m_totalScrollDistance = 0;
  int m_totalCellCount = 0;
  // False when the rows fit in the view; scrolling then changes no cells.
  bool m_isSizeEnough = true;
  int m_startIndex = 0;
  // Inclusive, so -1 with a start of 0 is the empty range.
  int m_endIndex = -1;
  engine::Vec2 m_contentOffset;
  std::map<int, engine::GameObject*> m_cells;
  // Hidden holders, reused oldest first.
  std::vector<engine::GameObject*> m_reUseCellList;
  ViewDirection m_currentDir = ViewDirection::Vertical;
  engine::ScrollRect* m_scrollRect = nullptr;
  engine::RectTransform* m_rectTransform = nullptr;
  engine::RectTransform* m_contentRectTransform = nullptr;
  bool isInit = false;

  static TableView* LoadPrefab(const TableStruct& ts);
  void InitTableView();
  void RefreshItemList(std::vector<std::shared_ptr<TableData>> rows);
  float GetViewSizeHeight() const { return m_visibleViewSize; }
  void OnScrollValueChanged(engine::Vec2 position);

 private:
  void InitComponent();
  void InitFields();
  void InitView();
  void OnCellScrolling(float x, float y);
  void CalCellIndex();
  void UpdateCells();
  void OnCellCreateAtIndex(int index);
  // Distance from one row's start to the next; index calculations divide by it, so they need it
  // above zero.
  float Step() const { return m_cellSize + m_cellInterval; }
  float Along(engine::Vec2 v) const { return m_currentDir == ViewDirection::Vertical ? v.y : v.x; }
  int scrollListener_ = 0;
};

}  // namespace game
