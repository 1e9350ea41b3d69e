#pragma once
#include "engine/core/GameObject.h"
#include "game/cash/services/TableData.h"

namespace game {

// Base of a table cell's content: filled once when made, refilled when reused for another row.
class TableCell : public engine::Component {
 public:
  const char* typeName() const override { return "TableCell"; }
  virtual void InitView(TableData* row) { (void)row; }
  virtual void RefreshItem(TableData* row) { (void)row; }
};

}  // namespace game
