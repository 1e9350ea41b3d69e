#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Typed key-value store kept in one file; the plain and the encrypted store differ only in the file's form.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path path);
  virtual ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // A value of another type under the key reads as the default.
  int getInt(const std::string& key, int def = 0) const;
  float getFloat(const std::string& key, float def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  bool getBool(const std::string& key, bool def = false) const;
  int64_t getLong(const std::string& key, int64_t def = 0) const;
  double getDouble(const std::string& key, double def = 0) const;
  void setInt(const std::string& key, int v) { put(key, Value{v}); }
  void setFloat(const std::string& key, float v) { put(key, Value{v}); }
  void setString(const std::string& key, const std::string& v) { put(key, Value{v}); }
  void setBool(const std::string& key, bool v) { put(key, Value{v}); }
  void setLong(const std::string& key, int64_t v) { put(key, Value{v}); }
  void setDouble(const std::string& key, double v) { put(key, Value{v}); }
  bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes the file now (atomically); false when it could not be written.
  bool save();
  bool saveIfDirty() { return dirty_ ? save() : true; }
  bool dirty() const { return dirty_; }
  // Reads the file again, dropping unsaved changes.
  void reload();
  const std::filesystem::path& path() const { return path_; }
  size_t size() const { return values_.size(); }

 protected:
  using Value = std::variant<int, float, std::string, bool, int64_t, double>;
  // The file's bytes for the store's JSON text (nullopt: cannot be written), and back (nullopt: the
  // bytes are not readable).
  virtual std::optional<std::string> encode(const std::string& json) = 0;
  virtual std::optional<std::string> decode(const std::string& bytes) = 0;
  virtual const char* kind() const = 0;
  void load();

 private:
  void put(const std::string& key, Value v);
  template <class T>
  std::optional<T> get(const std::string& key) const;

  std::filesystem::path path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace engine
