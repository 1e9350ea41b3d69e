/*
 * Runs the plain and the encrypted key-value store against real files in a temporary directory.
 * The usual path is to write with one store, let it close, and open a second one on the same file
 * to see what was kept. Damage is made by changing files by hand, and files set aside are found by
 * the start of their name. The last tests reach the stores through a running engine instead.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PreferenceStore.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::TempDir;

namespace {
// rfind with position 0 can match only at the start of the name, so this is a prefix test. The
// order of the result is that of the directory and is not fixed.
std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
  std::vector<std::filesystem::path> out;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  return out;
}
}  // namespace

TEST(PreferenceStoreTest, ValuesSurviveARestartWithTheirTypes) {
  TempDir dir;
  {
    // The scope makes sure this store is closed before the second one opens the same file.
    PreferenceStore p(dir / "prefs.json");
    p.setInt("coins", 120);
    p.setFloat("volume", 0.25f);
    p.setString("name", "Lin \u5c0f\u660e");
    p.setBool("sound", true);
    // Does not fit in 32 bits, so a value cut down to int on the way would be noticed.
    p.setLong("install", 1700000000123LL);
    EXPECT_TRUE(p.save());
  }
  PreferenceStore p(dir / "prefs.json");
  EXPECT_EQ(p.getInt("coins"), 120);
  EXPECT_FLOAT_EQ(p.getFloat("volume"), 0.25f);
  EXPECT_EQ(p.getString("name"), "Lin \u5c0f\u660e");
  EXPECT_TRUE(p.getBool("sound"));
  EXPECT_EQ(p.getLong("install"), 1700000000123LL);
  EXPECT_EQ(p.getInt("volume", -1), -1) << "a value of another type reads as the default";
  EXPECT_EQ(p.getInt("missing", 7), 7);
  p.deleteKey("coins");
  EXPECT_FALSE(p.hasKey("coins"));
}

TEST(PreferenceStoreTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
  TempDir dir;
  { PreferenceStore(dir / "prefs.json").setInt("level", 12); }
  // There was no save() before this: the first store was a temporary, and its end is what wrote
  // the value.
  EXPECT_EQ(PreferenceStore(dir / "prefs.json").getInt("level"), 12);
}

TEST(PreferenceStoreTest, CorruptFileIsMovedAsideAndDefaultsUsed) {
  // Four kinds of damage: broken JSON, an empty file, a value that does not match its type tag,
  // and valid JSON with an array at the top.
  const char* damaged[] = {"{not json", "", "{\"values\":{\"a\":{\"t\":\"int\",\"v\":\"x\"}}}", "[1,2,3]"};
  for (const char* text : damaged) {
    TempDir dir;
    {
      // The stream is a temporary that closes at the end of the statement, so the text is on disk
      // before the store opens.
      std::ofstream(dir / "prefs.json") << text;
    }
    std::vector<std::string> errors;
    // Subscribed before the store is made, because the file is read and the error logged during
    // construction.
    int id = Log::subscribe([&](LogLevel l, const std::string& m) {
      if (l == LogLevel::Error) errors.push_back(m);
    });
    PreferenceStore p(dir / "prefs.json");
    Log::unsubscribe(id);
    EXPECT_EQ(p.size(), 0u) << text;
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_NE(errors[0].find("damaged"), std::string::npos);
    auto aside = filesStartingWith(dir.path(), "prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept for inspection";
    EXPECT_EQ(*AtomicFile::read(aside[0]), text);
    // After the damaged file is moved, the original path must be usable again.
    p.setInt("fresh", 1);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(PreferenceStore(dir / "prefs.json").getInt("fresh"), 1);
  }
}

TEST(PreferenceStoreTest, ADamagedFileSetAsideNeverReplacesOneSetAsideBefore) {
  TempDir dir;
  // Within one second, so the two copies would get the same time in their names.
  for (const char* text : {"{first", "{second", "{third"}) {
    std::ofstream(dir / "prefs.json") << text;
    // Constructing the store is enough to move the file, which frees the name for the next text.
    PreferenceStore p(dir / "prefs.json");
  }
  auto aside = filesStartingWith(dir.path(), "prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 3u);
  // A set, because the directory gives the files in no fixed order. Three distinct texts show that
  // none was overwritten.
  std::set<std::string> kept;
  for (auto& file : aside) kept.insert(*AtomicFile::read(file));
  EXPECT_EQ(kept, (std::set<std::string>{"{first", "{second", "{third"}));
}

TEST(PreferenceStoreTest, AValueTheFileCannotHoldIsRefusedAndLosesNothing) {
  // Not-a-number and infinities have no JSON form; text that is not UTF-8 cannot be written as JSON.
  struct Case {
    const char* what;
    std::function<void(PreferenceStore&)> set;
  };
  // The last text is two bytes of a three-byte UTF-8 sequence, so it is cut off in the middle of a
  // character.
  const Case cases[] = {
      {"nan float", [](PreferenceStore& p) { p.setFloat("bad", std::nanf("")); }},
      {"infinite double", [](PreferenceStore& p) { p.setDouble("bad", HUGE_VAL); }},
      {"broken utf-8", [](PreferenceStore& p) { p.setString("bad", std::string("\xe5\xb0", 2)); }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::vector<std::string> errors;
    int id = Log::subscribe([&](LogLevel l, const std::string& m) {
      if (l >= LogLevel::Warning) errors.push_back(m);
    });
    {
      PreferenceStore p(dir / "prefs.json");
      p.setInt("coins", 120);
      // A good value goes in under the same key first, so the refusal can be seen to keep it and
      // not clear it.
      p.setFloat("bad", 0.5f);
      c.set(p);
      EXPECT_FALSE(errors.empty()) << c.what << ": refused with a log line";
      EXPECT_TRUE(p.save()) << c.what;
    }
    PreferenceStore again(dir / "prefs.json");
    Log::unsubscribe(id);
    EXPECT_EQ(again.getInt("coins"), 120) << c.what;
    EXPECT_FLOAT_EQ(again.getFloat("bad"), 0.5f) << c.what << ": the earlier value stays";
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.json.corrupt-").empty()) << c.what;
  }
}

TEST(PreferenceStoreTest, AtomicWriteLeavesNoTemporaryFileBehind) {
  TempDir dir;
  PreferenceStore p(dir / "prefs.json");
  p.setInt("a", 1);
  p.save();
  p.setInt("a", 2);
  p.save();
  // The prefix also matches longer names, so a count of 1 leaves room for the store file alone.
  EXPECT_EQ(filesStartingWith(dir.path(), "prefs.json").size(), 1u);
}

TEST(EncryptedStoreTest, RoundTripsAndKeepsNoPlainTextOnDisk) {
  TempDir dir;
  {
    EncryptedStore s(dir / "secure.dat", dir / "secure.key");
    s.setInt("CCC", 4321);
    s.setString("secretName", "plainly-visible");
    s.save();
  }
  auto bytes = *AtomicFile::read(dir / "secure.dat");
  // Neither the values nor the key names may be readable in the file.
  EXPECT_EQ(bytes.find("plainly-visible"), std::string::npos);
  EXPECT_EQ(bytes.find("CCC"), std::string::npos);
  struct stat st{};
  ASSERT_EQ(::stat((dir / "secure.key").c_str(), &st), 0);
  // The mask keeps the permission bits: read and write for the owner, nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EncryptedStore s(dir / "secure.dat", dir / "secure.key");
  EXPECT_EQ(s.getInt("CCC"), 4321);
  EXPECT_EQ(s.getString("secretName"), "plainly-visible");
}

TEST(EncryptedStoreTest, TamperedFileIsMovedAsideNotTrusted) {
  TempDir dir;
  {
    EncryptedStore s(dir / "secure.dat", dir / "secure.key");
    s.setInt("CCC", 10);
    s.save();
  }
  auto bytes = *AtomicFile::read(dir / "secure.dat");
  // One flipped bit in the middle is enough for the whole file to be rejected, not just one value.
  bytes[bytes.size() / 2] ^= 0x01;
  AtomicFile::write(dir / "secure.dat", bytes);
  EncryptedStore s(dir / "secure.dat", dir / "secure.key");
  EXPECT_FALSE(s.hasKey("CCC"));
  EXPECT_EQ(filesStartingWith(dir.path(), "secure.dat.corrupt-").size(), 1u);
}

TEST(EncryptedStoreTest, DataWhoseKeyIsGoneIsKeptAsideAndANewKeyMade) {
  TempDir dir;
  {
    EncryptedStore s(dir / "secure.dat", dir / "secure.key");
    s.setInt("CCC", 10);
  }
  std::filesystem::remove(dir / "secure.key");
  EncryptedStore s(dir / "secure.dat", dir / "secure.key");
  EXPECT_FALSE(s.hasKey("CCC"));
  // Data without its key gets the mark nokey, which keeps it apart from data that is corrupt.
  EXPECT_EQ(filesStartingWith(dir.path(), "secure.dat.nokey-").size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir / "secure.key"));
}

TEST(EncryptedStoreTest, AKeyFileThatCannotBeReadIsNeverReplacedAndTheDataIsLeftAlone) {
  TempDir dir;
  {
    EncryptedStore s(dir / "secure.dat", dir / "secure.key");
    s.setInt("CCC", 10);
  }
  const auto sealed = AtomicFile::read(dir / "secure.dat");
  // Without this check, two failed reads would compare as equal further down.
  ASSERT_TRUE(sealed);
  // Stands for a key that is there but unreadable (a directory: root reads any plain file).
  std::filesystem::rename(dir / "secure.key", dir / "secure.key.kept");
  std::filesystem::create_directory(dir / "secure.key");
  {
    EncryptedStore s(dir / "secure.dat", dir / "secure.key");
    EXPECT_FALSE(s.key());
    EXPECT_FALSE(s.hasKey("CCC"));
    s.setInt("CCC", 99);
    EXPECT_EQ(s.getInt("CCC"), 99) << "kept in memory";
    EXPECT_FALSE(s.save());
  }
  EXPECT_EQ(AtomicFile::read(dir / "secure.dat"), sealed) << "untouched";
  // The dot at the end leaves out secure.dat itself but catches both the corrupt and the nokey
  // names.
  EXPECT_TRUE(filesStartingWith(dir.path(), "secure.dat.").empty()) << "not moved aside";
  std::filesystem::remove(dir / "secure.key");
  std::filesystem::rename(dir / "secure.key.kept", dir / "secure.key");
  EncryptedStore again(dir / "secure.dat", dir / "secure.key");
  // Reading 10 and not 99 shows that the session without a key wrote nothing over the old data.
  EXPECT_EQ(again.getInt("CCC"), 10);
}

TEST(EncryptedStoreTest, SealAndOpenRejectForeignKeys) {
  // Both keys start as all zeros and then differ in their first byte only, which must be enough
  // for open to fail.
  EncryptedStore::Key k1{}, k2{};
  k1[0] = 1;
  k2[0] = 2;
  auto sealed = EncryptedStore::seal(k1, "hello");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(EncryptedStore::open(k1, *sealed).value_or(""), "hello");
  EXPECT_FALSE(EncryptedStore::open(k2, *sealed));
  // Input too short to be sealed data gives an empty result.
  EXPECT_FALSE(EncryptedStore::open(k1, "short"));
}

class EngineStoreTest : public testing_support::EngineFixture {};

TEST_F(EngineStoreTest, ChangedPreferencesReachTheFileWithoutAnExplicitSave) {
  engine->prefs().setInt("CurrentLevelNo", 9);
  engine->securePrefs().setInt("CCC", 77);
  // 150 frames of 0.02 s make 3 s, within which the engine must have saved by itself.
  frames(150);  // a few seconds of play
  PreferenceStore onDisk(dataDir / "prefs.json");
  EXPECT_EQ(onDisk.getInt("CurrentLevelNo"), 9);
}

TEST_F(EngineStoreTest, PreferencesSurviveAnEngineRestart) {
  engine->prefs().setInt("CurrentLevelNo", 3);
  engine->securePrefs().setInt("CCC", 500);
  // Replaces the engine while the data directory stays, so the new stores read what the old ones
  // left.
  start();
  EXPECT_EQ(engine->prefs().getInt("CurrentLevelNo"), 3);
  EXPECT_EQ(engine->securePrefs().getInt("CCC"), 500);
}

TEST_F(EngineStoreTest, PauseFlushesTheStores) {
  engine->prefs().setString("k", "v");
  // No frame runs between the change and the checks, so the notification itself must do the
  // saving.
  engine->runtime().notifyPause(true);
  EXPECT_FALSE(engine->prefs().dirty());
  EXPECT_EQ(PreferenceStore(dataDir / "prefs.json").getString("k"), "v");
}
