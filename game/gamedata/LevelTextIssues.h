#pragma once
#include <string>
#include <vector>

namespace game {

// Where a level reader notes what it skipped or read in a harmless way; the level tool prints them.
class LevelTextIssues {
 public:
  void add(std::string message) { messages_.push_back(std::move(message)); }
  const std::vector<std::string>& messages() const { return messages_; }
  bool empty() const { return messages_.empty(); }
  void clear() { messages_.clear(); }

 private:
  std::vector<std::string> messages_;
};

}  // namespace game
