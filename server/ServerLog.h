#pragma once
#include <string_view>

namespace cash {

// Timestamped lines on stderr. Callers log request names, player ids and outcomes, never request
// fields, passwords or session ids.
class ServerLog {
 public:
  static void info(std::string_view message) { write("info", message); }
  static void warning(std::string_view message) { write("warning", message); }
  static void error(std::string_view message) { write("error", message); }
  static void setEnabled(bool enabled);

 private:
  static void write(std::string_view level, std::string_view message);
};

}  // namespace cash
