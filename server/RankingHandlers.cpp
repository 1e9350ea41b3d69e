/*
 * Serves one window of a ranking together with the asking player's own score and rank. sourceOf
 * turns the ranking type into a subquery with the columns player and score, and ranking() wraps
 * that same subquery three times: for the list, for the player's score and for the number of
 * players ahead. Each source takes its period as the first bound value, so a new ranking has to
 * keep that shape.
 */
#include "server/RankingHandlers.h"

#include <algorithm>
#include <optional>

#include "protocol/ValueReader.h"
#include "server/Reply.h"

namespace cash {

namespace {

// "SELECT player, score" of one ranking, with ? for its period where it has one.
struct Source {
  std::string rows;
  std::string period;
};

std::optional<Source> sourceOf(int type, const std::string& today, const std::string& yesterday) {
  switch (type) {
    case RankingHandlers::kPoints:
      // The extra ? gives this source the same single placeholder as the counter rankings, so
      // ranking() can bind source->period first without knowing the type.
      return Source{"SELECT player_id AS player, amount AS score FROM balances WHERE currency = 'point' AND amount > 0 AND ? = ''", ""};
    case RankingHandlers::kScratchYesterday:
    case RankingHandlers::kScratchToday:
      return Source{"SELECT player_id AS player, value AS score FROM counters WHERE name = 'scratchScore' AND period = ? AND value > 0",
                    type == RankingHandlers::kScratchToday ? today : yesterday};
    case RankingHandlers::kScore:
      return Source{"SELECT id AS player, score FROM players WHERE score > 0 AND ? = ''", ""};
    default:
      return std::nullopt;
  }
}

}  // namespace

void RankingHandlers::addTo(CashRouter& router) {
  router.add("getrankinglist.php", [this](const CashRequest& r) { return ranking(r); });
}

// reverse true lists the highest first (the client always asks so); start and stop are places counted
// from 0, both included.
nlohmann::ordered_json RankingHandlers::ranking(const CashRequest& r) {
  using protocol::ValueReader;
  auto type = ValueReader::readInt(r.fields, "rankingType");
  const auto start = std::max<std::int64_t>(0, ValueReader::readInt(r.fields, "start").value_or(0));
  // Without stop the window is one row. A wide one is cut to kMaxRows: start 50 and stop 500 give
  // stop 149, which is 100 rows.
  const auto stop = std::min<std::int64_t>(ValueReader::readInt(r.fields, "stop").value_or(start), start + kMaxRows - 1);
  const bool highestFirst = ValueReader::readBool(r.fields, "reverse").value_or(true);
  // A missing type becomes 0, which no case of sourceOf takes, so it is refused like an unknown
  // one.
  const auto source = sourceOf(static_cast<int>(type.value_or(0)), s_.calendar.day(r.now),
                               s_.calendar.day(r.now - 86400));
  if (!source) return Reply::invalid("unknown rankingType");
  // The player id breaks ties, so equal scores keep a fixed order from one window to the next.
  const std::string order = highestFirst ? "r.score DESC, r.player ASC" : "r.score ASC, r.player ASC";
  auto list = nlohmann::ordered_json::array();
  std::int64_t myScore = 0;
  std::int64_t myRanking = 0;
  s_.store->read([&](SqlConnection& db) {
    const std::string ranked = "(" + source->rows + ") r";
    auto q = db.prepare("SELECT r.player, r.score, p.nickname, p.head_img_url FROM " + ranked +
                        " JOIN players p ON p.id = r.player ORDER BY " + order + " LIMIT ? OFFSET ?");
    // start 10 and stop 19 give LIMIT 10 OFFSET 10, listed as places 11 to 20; a stop before start
    // gives LIMIT 0 and an empty list.
    q.bind(1, source->period).bind(2, stop >= start ? stop - start + 1 : 0).bind(3, start);
    for (std::int64_t place = start + 1; q.step(); ++place) {
      list.push_back({{"ranking", place},
                      {"playerId", q.integer(0)},
                      {"score", q.integer(1)},
                      {"nickname", q.text(2)},
                      {"headImgUrl", q.text(3)}});
    }
    myScore = db.prepare("SELECT r.score FROM " + ranked + " WHERE r.player = ?")
                  .bind(1, source->period)
                  .bind(2, r.session->playerId)
                  .scalar();
    // The sources keep only values above 0, so a player without such a score is not ranked and
    // myRanking stays 0.
    if (myScore > 0) {
      const std::string better = highestFirst ? "r.score > ?" : "r.score < ?";
      // Counts only strictly better scores, so ties share a rank: with 90, 80 and 80, both players
      // at 80 get 2.
      myRanking = 1 + db.prepare("SELECT COUNT(*) FROM " + ranked + " WHERE " + better)
                          .bind(1, source->period)
                          .bind(2, myScore)
                          .scalar();
    }
  });
  auto reply = Reply::success();
  reply["myRanking"] = myRanking;
  reply["myScore"] = myScore;
  reply["rankingList"] = list;
  return reply;
}

}  // namespace cash
