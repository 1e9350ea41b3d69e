#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/RescueGingerManSize.h"
#include "game/foundation/Side.h"

namespace engine {
class GameObject;
}

namespace game {

// Static helpers shared across the game: directions, formatting, time stamps, waits, JSON to forms.
class Utils {
 public:
  static const std::array<Side, 8> allSides;
  static const std::array<Side, 4> straightSides;
  static const std::array<Side, 4> slantedSides;
  static constexpr const char* strCurrencyHeader = "{0:#,0}";

  static Side MirrorSide(Side s);
  static int SideOffsetX(Side s);
  static int SideOffsetY(Side s);
  static Side SideHorizontal(Side s);
  static Side SideVertical(Side s);
  static bool IsDiagonalSide(Side s);

  static RescueGingerManSize GetRescueGingerManSize(int w, int h);
  static int GetRescueGingerManSizeWidth(RescueGingerManSize size);
  static int GetRescueGingerManSizeHeight(RescueGingerManSize size);

  // Group separators of the device culture (English: commas); doubles rounded to whole numbers, "0" for
  // what is no number.
  static std::string GetCurrencyNumberString(int64_t number);
  static std::string GetCurrencyNumberString(double number);
  // mm:ss below an hour, HH:mm:ss below a day, then {d}d:HH:mm:ss; a negative time shows as 00:00.
  static std::string GetTimeFormat(int64_t seconds);

  // Whole seconds since the Unix epoch, UTC, 64-bit.
  static int64_t ConvertToTimestamp(const DateTime& time);
  static double ConvertToTimestampDouble(const DateTime& time);
  static DateTime UnixTimeStampToDateTime(double seconds);

  static std::string StringReplaceAt(const std::string& value, size_t index, char newchar);
  static std::string GetResourcesStringFile(const std::string& fileName);
  // Texts that are not a JSON object fail as the JSON reader does.
  static std::map<std::string, nlohmann::json> JsonToDict(const std::string& json);
  static engine::HttpForm JsonToWebForm(const std::string& json);
  static engine::Vec3 Bezier(float t, engine::Vec3 startPos, engine::Vec3 pointPos, engine::Vec3 targetPos);

  // Ends once the condition has held for more than delay seconds of unscaled time without a break.
  static engine::Routine WaitFor(std::function<bool()> condition, float delay);
  // Turns a flying object about z so its local up axis follows its motion.
  static engine::Routine LookAtTarget(engine::GameObject* objThrowItem, float throwFlyingTime);

  template <class T>
  static void Shuffle(std::vector<T>* list) {
    if (list) engine::Random::shuffle(*list);
  }

  // Sprite drawers under the object: all of them, inactive ones too / those among its active children.
  static void EnableAllSpriteRenderer(engine::GameObject* obj);
  static void DisableAllSpriteRenderer(engine::GameObject* obj);
  // The object and its active children on one layer.
  static void SetLayers(engine::GameObject* obj, int layer);
  // Rewinds the object's component tweens and enables them.
  static void ResetTweener(engine::GameObject* obj);
  static void PlayChildrenParticleSystem(engine::GameObject* obj);
  // Clears each particle system under the object, rewinds it to time 0 and plays it.
  static void RestartChildrenParticleSystem(engine::GameObject* obj);
  // True when more than one user-interface element lies under the screen point.
  static bool IsInterfaceHit(engine::Vec2 scrPos);

  static void StartVibrate();
  // Compares up to three numeric parts of targetVersion with the system's version text.
  static bool IsEqualOrHighlIOSVersion(const std::string& targetVersion, const std::string& systemVersion);
  static void CompressDirectory() {}
  static void DecompressToDirectory() {}
};

}  // namespace game
