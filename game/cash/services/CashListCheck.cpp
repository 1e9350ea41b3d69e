/*
 * Checks the entries of a reply's lists field by field with CashReply's lenient readers, and fails
 * a whole list on its first bad entry. An empty list passes, while a value that is not an array
 * fails. OptionalLists applies the same checks to a full reply.
 */
#include "game/cash/services/CashListCheck.h"

#include "game/cash/services/CashReply.h"

namespace game {

namespace {
// Each key must be there and fit an int; one that is missing or out of range fails the entry.
bool ints(const nlohmann::json& object, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (!CashReply::IntOf(object, k)) return false;
  return true;
}
}  // namespace

bool CashListCheck::Tasks(const nlohmann::json& list) {
  if (!list.is_array()) return false;
  for (const auto& t : list) {
    if (!ints(t, {"taskId", "preTaskId", "prize", "taskCount", "taskFinishCount", "status"}) ||
        !CashReply::TextOf(t, "des"))
      return false;
    // The array must be known to exist and hold something before its first element is read below,
    // because indexing a const JSON value does not create what is missing.
    if (!t.contains("target") || !t["target"].is_array() || t["target"].empty()) return false;
    // Only the first target is checked; later ones may have any shape.
    if (!ints(t["target"][0], {"targetType", "targetId", "targetExtra", "targetCount", "targetFinishCount",
                               "leftFinishCount"}))
      return false;
  }
  return true;
}

bool CashListCheck::RedPackets(const nlohmann::json& list) {
  if (!list.is_array()) return false;
  for (const auto& e : list)
    if (!ints(e, {"type", "score", "count", "adcount"}) || !CashReply::DoubleOf(e, "amount")) return false;
  return true;
}

bool CashListCheck::Signs(const nlohmann::json& list) {
  if (!list.is_array()) return false;
  for (const auto& e : list)
    if (!ints(e, {"signId", "finishSignCount", "signCount"})) return false;
  return true;
}

// An absent list is fine, but one present as null fails, since null is not an array. The sign list
// is not looked at here.
bool CashListCheck::OptionalLists(const nlohmann::json& reply) {
  if (reply.contains("taskList") && !Tasks(reply["taskList"])) return false;
  if (reply.contains("redpacketList") && !RedPackets(reply["redpacketList"])) return false;
  return true;
}

}  // namespace game
