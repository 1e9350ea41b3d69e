#pragma once
#include <string>

#include "engine/core/Log.h"

namespace game {

// Developer log lines in a colour each, for the developers' own messages.
class DebugColor {
 public:
  static void LogVemo(const std::string& msg) { engine::Log::info("<color=green>" + msg + "</color>"); }
  static void LogRask(const std::string& msg) { engine::Log::info("<color=blue>" + msg + "</color>"); }
  static void LogTulin(const std::string& msg) { engine::Log::info("<color=purple>" + msg + "</color>"); }
};

}  // namespace game
