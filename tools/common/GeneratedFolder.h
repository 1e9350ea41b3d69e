#pragma once
// The output folder of a content tool: files named after table rows, and a manifest written last
// that says which files the run made.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace tools {

class GeneratedFolder {
 public:
  // Removes <dir>/<name><extension> for every name of the earlier manifest <dir>/<manifest> that
  // isStale(name) says the table no longer makes; a missing or broken manifest removes nothing.
  template <class IsStale>
  static void removeStale(const std::filesystem::path& dir, const std::string& manifest, const std::string& extension,
                          IsStale isStale) {
    std::ifstream in(dir / manifest);
    if (!in) {
      return;
    }
    nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
    if (!old.is_object()) {
      return;
    }
    for (const auto& [name, meta] : old.items()) {
      if (isStale(name)) {
        std::error_code ec;
        std::filesystem::remove(dir / (name + extension), ec);
      }
    }
  }

  // Writes through <file>.tmp and a rename, so a reader never sees half a file; throws
  // std::runtime_error when the text cannot be written.
  static void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out.flush()) {
        throw std::runtime_error("cannot write " + tmp.string());
      }
    }
    std::filesystem::rename(tmp, file);
  }
};

}  // namespace tools
