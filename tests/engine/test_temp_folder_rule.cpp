/*
 * Checks two pieces of the temp-folder cleanup rules. IsLiveStateName decides from a name alone
 * whether an entry is system or session state. TZKRTempFolderRule, built from an owner id, a fixed
 * clock and a minimum age in hours, returns a Verdict from Judge for a name, a depth and a
 * platform::FileEntry. Entry builds those entries with only the fields Judge reads, and each table
 * row runs on a fresh rule.
 */
#include "engine/live_state_names.h"
#include "engine/temp_folder_rule.h"

#include <gtest/gtest.h>

namespace {

using Verdict = TZKRTempFolderRule::Verdict;
using platform::FileKind;

// Ten million ticks per second, so a tick is 100 ns and one hour is 36,000,000,000 ticks.
constexpr TFileTime kHour = TFileTime(3600) * 10000000;
constexpr TFileTime kNow = TFileTime(133000000000000000);  // a day in 2022
// The owner id every rule is built for; a different ownerId gives NotOurs before age or name is
// looked at.
constexpr quint32 kMe = 1000;

TEST(LiveStateNames, WellKnownEntriesMatchAndLookAlikesDoNot) {
  const char* live[] = {"systemd-private-0a1b-chronyd.service-XyZ", "snap-private-tmp", ".X11-unix",
                        ".ICE-unix", ".X0-lock", ".X1024-lock", "ssh-Abc123", "tmux-1000",
                        "pulse-PKdhtXMmr18n", "krb5cc_0", "krb5cc", ".s.PGSQL.5432",
                        "hsperfdata_root", "lost+found", "mysql.sock"};
  // Variable tails after a fixed prefix are accepted, such as the service part after
  // "systemd-private-" or the digits in ".X1024-lock".
  for (const char* name : live) EXPECT_TRUE(IsLiveStateName(QByteArrayView(name))) << name;
  // Case matters, and so does every literal part of a pattern.
  const char* junk[] = {"Systemd-private-x", "systemd-private", "snap-private-tmp2", ".X11-UNIX",
                        ".X0-lock.bak", "ssh", "my-ssh-key", "tmux", "krb", "x.tmp", "", "*"};
  // The whole name must fit a pattern: a missing separator ("ssh", "tmux"), an extra tail
  // (".X0-lock.bak", "snap-private-tmp2") or the prefix in the middle ("my-ssh-key") fails, as do
  // "" and a bare "*".
  for (const char* name : junk) EXPECT_FALSE(IsLiveStateName(QByteArrayView(name))) << name;
}

// Fields not set here keep their defaults.
platform::FileEntry Entry(FileKind kind, quint32 owner, TFileTime access, TFileTime write,
                          TFileTime change) {
  platform::FileEntry entry;
  entry.kind = kind;
  entry.ownerId = owner;
  entry.lastAccessTime = access;
  entry.lastWriteTime = write;
  entry.changeTime = change;
  return entry;
}

TEST(TempFolderRule, OwnerAgeAndLiveStateDecide) {
  // Against a 24-hour limit, old (30 h back) is past it and recent (23 h back) is inside it.
  const TFileTime old = kNow - 30 * kHour;
  const TFileTime recent = kNow - 23 * kHour;
  struct Case {
    const char* what;
    const char* name;
    int depth;
    platform::FileEntry entry;
    qint32 hours;
    Verdict verdict;
  };
  // A file is kept if its newest time is not older than the limit. Exactly 24 h is kept and one
  // tick more is taken. Zero or negative hours turn the test off. For a folder the access time is
  // ignored. A live name is kept only at depth 0, even with the age test off. 2147483647 hours
  // times kHour is about 7.7e19, past the int64 range, yet must still count as a long time.
  const Case cases[] = {
      {"old file", "a.tmp", 0, Entry(FileKind::Regular, kMe, old, old, old), 24, Verdict::Take},
      {"read recently", "a.tmp", 0, Entry(FileKind::Regular, kMe, recent, old, old), 24, Verdict::Kept},
      {"written recently", "a.tmp", 2, Entry(FileKind::Regular, kMe, old, recent, old), 24, Verdict::Kept},
      {"changed recently", "a.tmp", 1, Entry(FileKind::Regular, kMe, old, old, recent), 24, Verdict::Kept},
      {"exactly at the limit", "a", 0, Entry(FileKind::Regular, kMe, old, old, kNow - 24 * kHour), 24,
       Verdict::Kept},
      {"just past the limit", "a", 0, Entry(FileKind::Regular, kMe, old, old, kNow - 24 * kHour - 1), 24,
       Verdict::Take},
      {"time in the future", "a", 0, Entry(FileKind::Regular, kMe, old, kNow + kHour, old), 24, Verdict::Kept},
      {"age test off", "a", 0, Entry(FileKind::Regular, kMe, kNow, kNow, kNow), 0, Verdict::Take},
      {"negative hours: off", "a", 0, Entry(FileKind::Regular, kMe, kNow, kNow, kNow), -5, Verdict::Take},
      {"huge hours do not overflow", "a", 0, Entry(FileKind::Regular, kMe, old, old, old), 2147483647,
       Verdict::Kept},
      {"custom hours", "a", 0, Entry(FileKind::Regular, kMe, old, old, old), 48, Verdict::Kept},
      {"another user's", "a", 0, Entry(FileKind::Regular, kMe + 1, old, old, old), 24, Verdict::NotOurs},
      {"another user's live folder", "systemd-private-x", 0,
       Entry(FileKind::Directory, 0, old, old, old), 24, Verdict::NotOurs},
      // Listing a folder moves its access time; only changes inside count.
      {"folder listed recently", "d", 0, Entry(FileKind::Directory, kMe, recent, old, old), 24, Verdict::Take},
      {"folder changed inside", "d", 1, Entry(FileKind::Directory, kMe, old, recent, old), 24, Verdict::Kept},
      {"live folder, old", "systemd-private-x", 0, Entry(FileKind::Directory, kMe, old, old, old), 24,
       Verdict::Kept},
      {"live folder, age off", "ssh-x", 0, Entry(FileKind::Directory, kMe, old, old, old), 0, Verdict::Kept},
      {"live name deeper down", "ssh-x", 1, Entry(FileKind::Directory, kMe, old, old, old), 24, Verdict::Take},
      {"live file", "krb5cc_1000", 0, Entry(FileKind::Regular, kMe, old, old, old), 0, Verdict::Kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilt for each row because hours differ.
    const TZKRTempFolderRule rule(kMe, kNow, c.hours);
    EXPECT_EQ(rule.Judge(QByteArrayView(c.name), c.depth, c.entry), c.verdict);
  }
}

}  // namespace
