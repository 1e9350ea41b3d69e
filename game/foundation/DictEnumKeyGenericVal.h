#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace game {

// Table from an enumeration value (as its integer) to a value: sound clips, preference keys, pool names.
template <class T>
class DictEnumKeyGenericVal {
 public:
  DictEnumKeyGenericVal() = default;
  DictEnumKeyGenericVal(std::initializer_list<std::pair<const int, T>> entries) : map_(entries) {}
  template <class E>
  void Add(E key, T value) {
    map_[static_cast<int>(key)] = std::move(value);
  }
  // A missing key fails like a map lookup of a missing key.
  const T& Get(int keyValue) const {
    auto it = map_.find(keyValue);
    if (it == map_.end()) throw std::out_of_range("no entry for key " + std::to_string(keyValue));
    return it->second;
  }
  const T* TryGet(int keyValue) const {
    auto it = map_.find(keyValue);
    return it == map_.end() ? nullptr : &it->second;
  }
  bool ContainsKey(int keyValue) const { return map_.count(keyValue) > 0; }
  size_t Count() const { return map_.size(); }

 private:
  std::unordered_map<int, T> map_;
};

}  // namespace game
