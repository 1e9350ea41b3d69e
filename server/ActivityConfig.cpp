#include "server/ActivityConfig.h"

#include <set>

#include "server/ConfigReader.h"

namespace cash {

namespace {

using namespace config;
using J = nlohmann::ordered_json;
constexpr std::int64_t kMaxAmount = 1000000000000;  // 100 million yuan

// The section of the file, or the default one when the file has none.
Json section(const Json& doc, const char* key) {
  auto it = doc.find(key);
  if (it != doc.end()) {
    if (!it->is_object()) fail(key, "must be an object");
    return *it;
  }
  return Json::parse(ActivityConfig::defaults()[key].dump());
}

template <typename T, typename F>
std::vector<T> items(const Json& obj, const char* key, const std::string& where, F read) {
  std::vector<T> out;
  const Json& l = list(obj, key, where);
  for (size_t i = 0; i < l.size(); ++i) {
    const std::string w = item(where, key, i);
    if (!l[i].is_object()) fail(w, "must be an object");
    out.push_back(read(l[i], w));
  }
  return out;
}

std::vector<WithdrawalOption> options(const Json& obj, const char* key, const std::string& where) {
  auto out = items<WithdrawalOption>(obj, key, where, [](const Json& o, const std::string& w) {
    return WithdrawalOption{small(o, "type", w, 0, 1, 1000, true), whole(o, "amount", w, 0, 1, kMaxAmount, true)};
  });
  std::set<int> types;
  for (const auto& o : out) {
    if (!types.insert(o.type).second) fail(at(where, key), "repeats type " + std::to_string(o.type));
  }
  return out;
}

void readWithdrawals(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "withdrawals");
  auto& w = c.withdrawals;
  w.dailyCountPerPlayer = small(s, "dailyCountPerPlayer", "withdrawals", 1, 0, 1000);
  w.dailyAmountTotal = whole(s, "dailyAmountTotal", "withdrawals", 0, 0, kMaxAmount);
  w.bonus = options(s, "bonus", "withdrawals");
  w.scratch = options(s, "scratch", "withdrawals");
}

void readInvite(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "invite");
  auto& i = c.invite;
  i.bindPrize = whole(s, "bindPrize", "invite", 0, 0, 100000000);
  i.sonShare = number(s, "sonShare", "invite", 0, 0, 1);
  i.grandsonShare = number(s, "grandsonShare", "invite", 0, 0, 1);
  i.inviteCode = small(s, "inviteCode", "invite", 1006, 1, std::numeric_limits<int>::max());
  i.shareLink = text(s, "shareLink", "invite");
}

void readBonus(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "bonus");
  c.bonus.finishesPerPoint = small(s, "finishesPerPoint", "bonus", 10, 1, 1000000);
  c.bonus.dailyPlatformGains = whole(s, "dailyPlatformGains", "bonus", 0, 0, kMaxAmount);
  c.bonus.piecesPerCompound = small(s, "piecesPerCompound", "bonus", 6, 1, 1000);
}

void readWheel(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "wheel");
  auto& w = c.wheel;
  w.enabled = flag(s, "enabled", "wheel", true);
  w.dailyLimit = small(s, "dailyLimit", "wheel", 10, 0, 100000);
  w.seccodeKey = small(s, "seccodeKey", "wheel", 0, 0, 9999);
  w.prizes = items<WheelPrize>(s, "prizes", "wheel", [](const Json& o, const std::string& at) {
    return WheelPrize{small(o, "prizeId", at, 0, 1, std::numeric_limits<int>::max(), true), text(o, "descr", at),
                      whole(o, "prize", at, 0, 0, 100000000, true), whole(o, "weight", at, 1, 0, 1000000000)};
  });
  // The dial has six sectors and finds a prize by its id.
  if (w.prizes.size() != 6) fail("wheel.prizes", "must list six prizes");
  std::set<int> ids;
  std::int64_t weights = 0;
  for (const auto& p : w.prizes) {
    if (!ids.insert(p.prizeId).second) fail("wheel.prizes", "repeats prizeId " + std::to_string(p.prizeId));
    weights += p.weight;
  }
  if (weights == 0) fail("wheel.prizes", "must give some prize a weight");
}

void readLevelPrizes(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "levelPrizes");
  auto& l = c.levelPrizes;
  l.minAppearInterval = small(s, "minAppearInterval", "levelPrizes", 60, 0, 86400);
  l.maxAppearInterval = small(s, "maxAppearInterval", "levelPrizes", 180, 0, 86400);
  l.prizes = items<LevelPrize>(s, "list", "levelPrizes", [](const Json& o, const std::string& at) {
    return LevelPrize{small(o, "prizeId", at, 0, 1, std::numeric_limits<int>::max(), true), small(o, "type", at, 0, 0, 1),
                      small(o, "level", at, 0, 0, 100000000, true), whole(o, "prize", at, 0, 0, 100000000, true)};
  });
  std::set<std::pair<int, int>> ids;
  for (const auto& p : l.prizes) {
    if (!ids.insert({p.type, p.prizeId}).second) fail("levelPrizes.list", "repeats prizeId " + std::to_string(p.prizeId));
  }
}

void readQuiz(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "quiz");
  auto& q = c.quiz;
  q.enabled = flag(s, "enabled", "quiz", true);
  q.periodSeconds = small(s, "periodSeconds", "quiz", 3600, 60, 30 * 86400);
  q.countLimit = small(s, "countLimit", "quiz", 5, 1, 10000);
  q.cost = whole(s, "cost", "quiz", 100, 0, 100000000);
  q.basePrize = whole(s, "basePrize", "quiz", 0, 0, 100000000);
  q.stakeShare = number(s, "stakeShare", "quiz", 0.5, 0, 1);
  q.bars = small(s, "bars", "quiz", 10, 1, 100);
}

void readLottery(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "lottery");
  auto& l = c.lottery;
  l.enabled = flag(s, "enabled", "lottery", true);
  l.numbers = small(s, "numbers", "lottery", 1000, 1, 1000);
  l.countLimit = small(s, "countLimit", "lottery", 50, 1, 1000);
  l.prize = whole(s, "prize", "lottery", 0, 0, 100000000);
  l.ticketsPerVideo = small(s, "ticketsPerVideo", "lottery", 1, 0, 1000);
  l.drawDelaySeconds = small(s, "drawDelaySeconds", "lottery", 60, 1, 86400);
}

void readScratch(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "scratch");
  auto& sc = c.scratch;
  sc.enabled = flag(s, "enabled", "scratch", true);
  sc.dailyLimit = small(s, "dailyLimit", "scratch", 10, 0, 100000);
  sc.doublePerDay = small(s, "doublePerDay", "scratch", 3, 0, 100000);
  sc.sections = items<ScratchSection>(s, "sections", "scratch", [](const Json& o, const std::string& at) {
    ScratchSection sec{small(o, "scratchId", at, 0, 1, std::numeric_limits<int>::max(), true),
                       small(o, "beginHour", at, 0, 0, 23, true), small(o, "intervalHour", at, 1, 1, 24), {}};
    sec.cards = items<ScratchKind>(o, "cards", at, [](const Json& k, const std::string& kw) {
      return ScratchKind{small(k, "type", kw, 1, 1, 3, true), small(k, "count", kw, 0, 0, 100000000, true)};
    });
    return sec;
  });
  const Json& prizes = object(s, "prizes", "scratch");
  for (int type = 1; type <= 3; ++type) {
    const std::string key = std::to_string(type);
    auto list = items<ScratchPrize>(prizes, key.c_str(), "scratch.prizes", [](const Json& o, const std::string& at) {
      const int cate = small(o, "cate", at, 0, 0, 3, true);
      if (cate != 0 && cate != 3) fail(at + ".cate", "must be 0 (points) or 3 (scratch money)");
      return ScratchPrize{cate, whole(o, "count", at, 0, 1, 100000000, true), whole(o, "weight", at, 1, 0, 1000000000)};
    });
    sc.prizes.push_back(list);
  }
}

void readSign(ActivityConfig& c, const Json& doc) {
  const Json s = section(doc, "sign");
  auto& sg = c.sign;
  sg.reSignPerDay = small(s, "reSignPerDay", "sign", 1, 0, 100);
  sg.slots = items<SignSlot>(s, "slots", "sign", [](const Json& o, const std::string& at) {
    return SignSlot{small(o, "signId", at, 0, 1, std::numeric_limits<int>::max(), true),
                    small(o, "beginHour", at, 0, 0, 23, true), small(o, "intervalHour", at, 1, 1, 24),
                    whole(o, "prize", at, 0, 0, 100000000), whole(o, "repPrize", at, 0, 0, 100000000)};
  });
  sg.cashSignId = small(s, "cashSignId", "sign", 60101, 1, std::numeric_limits<int>::max());
  sg.cashSignCount = small(s, "cashSignCount", "sign", 7, 1, 10000);
}

J option(int type, std::int64_t amount) { return J{{"type", type}, {"amount", amount}}; }

}  // namespace

ActivityConfig ActivityConfig::parse(const nlohmann::json& doc) {
  ActivityConfig c;
  readWithdrawals(c, doc);
  readInvite(c, doc);
  readBonus(c, doc);
  readWheel(c, doc);
  readLevelPrizes(c, doc);
  readQuiz(c, doc);
  readLottery(c, doc);
  readScratch(c, doc);
  readSign(c, doc);
  return c;
}

nlohmann::ordered_json ActivityConfig::defaults() {
  auto wheelPrize = [](int id, const char* descr, int prize, int weight) {
    return J{{"prizeId", id}, {"descr", descr}, {"prize", prize}, {"weight", weight}};
  };
  auto levelPrize = [](int id, int type, int level, int prize) {
    return J{{"prizeId", id}, {"type", type}, {"level", level}, {"prize", prize}};
  };
  J levels = J::array();
  for (int level = 1; level <= 40; ++level) levels.push_back(levelPrize(level, 0, level, 200 + 10 * level));
  for (int level = 5; level <= 40; level += 5) levels.push_back(levelPrize(1000 + level, 1, level, 1000));
  auto section = [](int id, int hour, int hours) {
    return J{{"scratchId", id},
             {"beginHour", hour},
             {"intervalHour", hours},
             {"cards", J::array({J{{"type", 1}, {"count", 500}}, J{{"type", 2}, {"count", 200}},
                                 J{{"type", 3}, {"count", 50}}})}};
  };
  auto prize = [](int cate, int count, int weight) { return J{{"cate", cate}, {"count", count}, {"weight", weight}}; };
  auto slot = [](int id, int hour, int hours, int prize, int rep) {
    return J{{"signId", id}, {"beginHour", hour}, {"intervalHour", hours}, {"prize", prize}, {"repPrize", rep}};
  };
  return J{
      {"withdrawals",
       J{{"dailyCountPerPlayer", 1},
         {"dailyAmountTotal", 100000000},
         {"bonus", J::array({option(1, 200000), option(2, 300000), option(3, 500000), option(4, 1000000)})},
         {"scratch", J::array({option(1, 10000), option(2, 50000), option(3, 100000)})}}},
      {"invite", J{{"bindPrize", 1000}, {"sonShare", 0.1}, {"grandsonShare", 0.05}, {"inviteCode", 1006}, {"shareLink", ""}}},
      {"bonus", J{{"finishesPerPoint", 10}, {"dailyPlatformGains", 1000000}, {"piecesPerCompound", 6}}},
      {"wheel",
       J{{"enabled", true},
         {"dailyLimit", 12},
         {"seccodeKey", 4271},
         {"prizes", J::array({wheelPrize(1, "50积分", 50, 35), wheelPrize(2, "100积分", 100, 30),
                              wheelPrize(3, "200积分", 200, 20), wheelPrize(4, "500积分", 500, 10),
                              wheelPrize(5, "1000积分", 1000, 4), wheelPrize(6, "5000积分", 5000, 1)})}}},
      {"levelPrizes", J{{"minAppearInterval", 60}, {"maxAppearInterval", 180}, {"list", levels}}},
      {"quiz",
       J{{"enabled", true},
         {"periodSeconds", 3600},
         {"countLimit", 5},
         {"cost", 100},
         {"basePrize", 20000},
         {"stakeShare", 0.5},
         {"bars", 10}}},
      {"lottery",
       J{{"enabled", true},
         {"numbers", 1000},
         {"countLimit", 50},
         {"prize", 100000},
         {"ticketsPerVideo", 1},
         {"drawDelaySeconds", 60}}},
      {"scratch",
       J{{"enabled", true},
         {"dailyLimit", 10},
         {"doublePerDay", 3},
         {"sections", J::array({section(1, 10, 2), section(2, 14, 4), section(3, 20, 3)})},
         {"prizes",
          J{{"1", J::array({prize(0, 200, 60), prize(0, 500, 30), prize(3, 1000, 10)})},
            {"2", J::array({prize(0, 500, 60), prize(0, 1000, 30), prize(3, 5000, 10)})},
            {"3", J::array({prize(0, 1000, 60), prize(0, 2000, 30), prize(3, 10000, 10)})}}}}},
      {"sign",
       J{{"reSignPerDay", 1},
         {"slots", J::array({slot(1, 0, 8, 100, 50), slot(2, 8, 4, 200, 100), slot(3, 12, 6, 200, 100),
                             slot(4, 18, 6, 300, 150)})},
         {"cashSignId", 60101},
         {"cashSignCount", 7}}},
  };
}

}  // namespace cash
