#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4, Off = 5 };

// The engine's log: levelled lines to stderr and to any subscribed hook.
class Log {
 public:
  using Hook = std::function<void(LogLevel, const std::string&)>;

  static void debug(std::string_view msg) { write(LogLevel::Debug, msg); }
  static void info(std::string_view msg) { write(LogLevel::Info, msg); }
  static void warning(std::string_view msg) { write(LogLevel::Warning, msg); }
  static void error(std::string_view msg) { write(LogLevel::Error, msg); }
  static void exception(std::string_view msg) { write(LogLevel::Exception, msg); }
  static void write(LogLevel level, std::string_view msg);

  // Logs the message the first time this key is seen; later calls are silent.
  static void once(const std::string& key, LogLevel level, std::string_view msg);
  static void resetOnce();

  // Lines below this level are not printed; hooks still see every line.
  static void setLevel(LogLevel level);
  static LogLevel level();
  static bool parseLevel(std::string_view text, LogLevel& out);
  static const char* levelName(LogLevel level);

  static int subscribe(Hook hook);
  static void unsubscribe(int id);
};

}  // namespace engine
