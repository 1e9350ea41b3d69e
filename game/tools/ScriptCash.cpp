/*
 * Waits for the cash client by running game frames until a condition holds, then prints the
 * client's state as one JSON line. Run polls Busy between frames until it is zero and, for
 * `login`, until the client is logged in as well. The limit is wall-clock time, not game time.
 */
#include "game/tools/ScriptCash.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/HttpClient.h"
#include "game/cash/services/HttpHelper.h"
#include "game/cash/services/HttpHelperItem.h"
#include "game/cash/services/RedPacketData.h"
#include "game/tools/LevelRun.h"

namespace game {

int ScriptCash::Busy() {
  int busy = 0;
  for (const auto& item : HttpHelper::poolItemList)
    if (item && !item->isDone) ++busy;
  // The larger count is taken, not the sum, so a request seen by both counts once: 2 open items
  // and 3 pending give 3.
  if (auto* http = engine::HttpClient::currentOrNull()) busy = std::max(busy, static_cast<int>(http->pending()));
  return busy;
}

bool ScriptCash::Run(LevelRun& run, const ScriptLine& line, std::ostream& out, std::string& error) {
  const bool login = !line.args.empty() && line.args[0] == "login";
  auto done = [login] {
    // Fetched anew on each check, so a client created by the frames in between is noticed; without
    // one, `login` is not done.
    RedPacketData* client = RedPacketData::Instance.get();
    return login ? client && client->isLogin && Busy() == 0 : Busy() == 0;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWallLimitSeconds);
  // Tested before the first frame, so a wait already satisfied runs none.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      error = login ? "the cash client did not log in within 30 s" : "a cash request was not answered within 30 s";
      return false;
    }
    run.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  RedPacketData* client = RedPacketData::Instance.get();
  nlohmann::ordered_json state = {{"frame", run.Frames()},
                                  {"login", client && client->isLogin},
                                  {"open", client && client->GetRedPacketEntry()},
                                  {"playerId", client ? client->playerId : 0},
                                  {"score", client ? client->score : 0},
                                  {"msgId", client ? client->ScoreSessionIndex : 0},
                                  {"busy", Busy()}};
  out << nlohmann::ordered_json{{"cash", state}}.dump() << '\n' << std::flush;
  return true;
}

}  // namespace game
