#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

class XMLNode;

// The child elements of one name, in document order.
class XMLNodeList {
 public:
  void Push(std::shared_ptr<XMLNode> node) { nodes_.push_back(std::move(node)); }
  std::shared_ptr<XMLNode> Pop();
  size_t Count() const { return nodes_.size(); }
  const std::shared_ptr<XMLNode>& operator[](size_t i) const { return nodes_.at(i); }
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

 private:
  std::vector<std::shared_ptr<XMLNode>> nodes_;
};

// One element as a map: "_name", "_text", "@attribute", and a list per child element name.
class XMLNode {
 public:
  using Value = std::variant<std::string, bool, std::shared_ptr<XMLNodeList>>;

  // What a path reaches: a node, a list, a text or a flag, or nothing.
  struct Object {
    const XMLNode* node = nullptr;
    const XMLNodeList* list = nullptr;
    const Value* value = nullptr;
    bool found() const { return node || list || value; }
  };

  // Parts separated by ">": a child name after a node, a decimal index after a list.
  Object GetObject(const std::string& path) const;
  const XMLNode* GetNode(const std::string& path) const { return GetObject(path).node; }
  const XMLNodeList* GetNodeList(const std::string& path) const { return GetObject(path).list; }
  std::optional<std::string> GetValue(const std::string& path) const;

  void Set(const std::string& key, Value v) { entries_[key] = std::move(v); }
  const Value* Find(const std::string& key) const;
  XMLNodeList& ListFor(const std::string& name);

 private:
  std::map<std::string, Value> entries_;
};

}  // namespace game
