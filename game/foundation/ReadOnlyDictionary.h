/*
 * Wraps a map by reference: lookups and iteration go straight to it, while the mutating calls
 * throw.
 */
#pragma once
#include <map>
#include <stdexcept>
#include <vector>

namespace game {

// A read-only view over another map; changes through the view fail and leave the map as it was.
template <class K, class V, class Map = std::map<K, V>>
class ReadOnlyDictionary {
 public:
  // Holds a reference and no copy, so the map must outlive the view, and later changes to the map
  // show through it.
  explicit ReadOnlyDictionary(const Map& map) : _dictionary(map) {}

  // A missing key makes at() throw std::out_of_range; nothing is inserted, unlike operator[] of
  // std::map.
  const V& operator[](const K& key) const { return _dictionary.at(key); }
  size_t Count() const { return _dictionary.size(); }
  bool ContainsKey(const K& key) const { return _dictionary.count(key) > 0; }
  // On a miss, out keeps its former value.
  bool TryGetValue(const K& key, V& out) const {
    auto it = _dictionary.find(key);
    if (it == _dictionary.end()) return false;
    out = it->second;
    return true;
  }
  // Needs both the key and its value to match, so V must support ==.
  bool Contains(const std::pair<const K, V>& item) const {
    auto it = _dictionary.find(item.first);
    return it != _dictionary.end() && it->second == item.second;
  }
  std::vector<K> Keys() const {
    std::vector<K> out;
    for (auto& [k, v] : _dictionary) out.push_back(k);
    return out;
  }
  // Walks the map as Keys() does, so equal indexes belong together while the map is unchanged.
  std::vector<V> Values() const {
    std::vector<V> out;
    for (auto& [k, v] : _dictionary) out.push_back(v);
    return out;
  }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }
  bool IsReadOnly() const { return true; }

  [[noreturn]] void Set(const K&, const V&) { refuse(); }
  [[noreturn]] void Add(const K&, const V&) { refuse(); }
  [[noreturn]] void Remove(const K&) { refuse(); }
  [[noreturn]] void Clear() { refuse(); }

 private:
  [[noreturn]] static void refuse() { throw std::logic_error("This dictionary is read-only"); }
  const Map& _dictionary;
};

}  // namespace game
