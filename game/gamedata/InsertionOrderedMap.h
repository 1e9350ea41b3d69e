#pragma once
#include <algorithm>
#include <utility>
#include <vector>

namespace game {

// A small map that iterates in insertion order; the drop lists are written in the order they were made.
template <class K, class V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<K, V>;

  bool ContainsKey(const K& key) const { return find(key) != entries_.end(); }
  V* TryGet(const K& key) {
    auto it = find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  const V* TryGet(const K& key) const {
    auto it = find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  // Adds the value unless the key is present; returns the stored value either way.
  V& Add(const K& key, V value) {
    if (V* v = TryGet(key)) return *v;
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  // Adds or replaces.
  void Set(const K& key, V value) {
    if (V* v = TryGet(key)) *v = std::move(value);
    else entries_.emplace_back(key, std::move(value));
  }
  bool Remove(const K& key) {
    auto it = find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const InsertionOrderedMap&) const = default;

 private:
  auto find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  auto find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  std::vector<Entry> entries_;
};

}  // namespace game
