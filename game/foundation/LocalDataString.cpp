/*
 * Maps StringIndex values to fixed key texts through one constant table that all callers share.
 */
#include "game/foundation/LocalDataString.h"

namespace game {

// The table is built on the first call and kept as a function-local static, which C++ initialises
// once even when threads race. Callers get a const reference to that one table, so nothing is
// copied and the reference stays usable while the program runs.
const DictEnumKeyGenericVal<std::string>& LocalDataString::dicString() {
  // Enumerators are cast to int because the table is keyed by int, so a lookup must use the same
  // number. The texts follow two patterns: names starting with OCC gain an underscore, as
  // OCCTokenCount gives "OCC_TokenCount", while those from AbnormalTermination on equal their
  // enumerator. Renaming an enumerator therefore leaves its text as it is.
  static const DictEnumKeyGenericVal<std::string> table = {
      {static_cast<int>(StringIndex::OCCTokenCount), "OCC_TokenCount"},
      {static_cast<int>(StringIndex::OCCEnterDungeon), "OCC_EnterDungeon"},
      {static_cast<int>(StringIndex::OCCLastDungeonOpenTime), "OCC_LastDungeonOpenTime"},
      {static_cast<int>(StringIndex::OCCID), "OCC_ID"},
      {static_cast<int>(StringIndex::OCCDidAnyBoosterUse), "OCC_DidAnyBoosterUse"},
      {static_cast<int>(StringIndex::OCCDidUseRetryChance), "OCC_DidUseRetryChance"},
      {static_cast<int>(StringIndex::OCCIsClearOneCoinChallenge), "OCC_IsClearOneCoinChallenge"},
      {static_cast<int>(StringIndex::OCCIsOpeningDungeon), "OCC_IsOpeningDungeon"},
      {static_cast<int>(StringIndex::OCCCurrentLevel), "OCC_CurrentLevel"},
      {static_cast<int>(StringIndex::OCCDungeonOpenCount), "OCC_DungeonOpenCount"},
      {static_cast<int>(StringIndex::OCCFirstGetTokenTime), "OCC_FirstGetTokenTime"},
      {static_cast<int>(StringIndex::OCCTokenCountSwitch), "OCC_TokenCountSwitch"},
      {static_cast<int>(StringIndex::OCCLevelCountForTokenTime), "OCC_LevelCountForTokenTime"},
      {static_cast<int>(StringIndex::OCCDungeonLevelFailCount), "OCC_DungeonLevelFailCount"},
      {static_cast<int>(StringIndex::OCCDungeonLevelPlayCount), "OCC_DungeonLevelPlayCount"},
      {static_cast<int>(StringIndex::OCCClearCountPerDungeonLevel), "OCC_ClearCountPerDungeonLevel"},
      {static_cast<int>(StringIndex::OCCFailCountPerDungeonLevel), "OCC_FailCountPerDungeonLevel"},
      {static_cast<int>(StringIndex::OCCMidRewardCountInDungeon), "OCC_MidRewardCountInDungeon"},
      {static_cast<int>(StringIndex::OCCMidRewardCountInEvent), "OCC_MidRewardCountInEvent"},
      {static_cast<int>(StringIndex::OCCMidRewardFailedCount), "OCC_MidRewardFailedCount"},
      {static_cast<int>(StringIndex::AbnormalTermination), "AbnormalTermination"},
      {static_cast<int>(StringIndex::IsDecreasingLife), "IsDecreasingLife"},
      {static_cast<int>(StringIndex::IsResetOneCoinChallenge), "IsResetOneCoinChallenge"},
      {static_cast<int>(StringIndex::LastPlayedGid), "LastPlayedGid"},
      {static_cast<int>(StringIndex::LastQuestResetTime), "LastQuestResetTime"},
      {static_cast<int>(StringIndex::HowManyTimesInAWeekResetQuest), "HowManyTimesInAWeekResetQuest"},
      {static_cast<int>(StringIndex::LastResetQuestCountTime), "LastResetQuestCountTime"},
  };
  return table;
}

}  // namespace game
