#pragma once

namespace game {

// Base of the rows a table view shows; a screen derives its row type from it.
struct TableData {
  virtual ~TableData() = default;
};

}  // namespace game
