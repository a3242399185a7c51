// Automatic access keys: which letter each caption of a window gets.
#include <gtest/gtest.h>

#include "widgets/controls/access_keys.h"

namespace {

struct TCase {
  const char* Name;
  QList<TAccessKeyRequest> Requests;
  QStringList Marked;  // each caption as shown, with its "&"
};

// The captions as shown, joined for a readable failure.
std::string MarkAll(const QList<TAccessKeyRequest>& ARequests) {
  const QList<int> chosen = ChooseAccessKeys(ARequests);
  QStringList marked;
  for (qsizetype i = 0; i < ARequests.size(); ++i) marked << MarkAccessKey(ARequests[i].Caption, chosen[i]);
  return marked.join(u'|').toStdString();
}

TEST(AccessKeys, EachCaptionGetsADistinctLetterOfItsOwn) {
  const auto plain = [](std::initializer_list<const char*> ACaptions) {
    QList<TAccessKeyRequest> requests;
    for (const char* caption : ACaptions) requests.append({QString::fromUtf8(caption), QChar()});
    return requests;
  };
  const TCase cases[] = {
      {"first letters", plain({"Scan", "Clean", "Help"}), {"&Scan", "&Clean", "&Help"}},
      // The second S-word takes a word start of its own before any letter.
      {"later word start", plain({"Scan", "Select all"}), {"&Scan", "Select &all"}},
      // Word starts of every caption go before inner letters of any: the
      // later "Export" keeps its E from the inner e of "Settings".
      {"starts before inner letters", plain({"Scan", "Settings", "Export"}), {"&Scan", "Se&ttings", "&Export"}},
      {"case does not matter", plain({"scan", "Start"}), {"&scan", "S&tart"}},
      {"same caption twice", plain({"Add", "Add"}), {"&Add", "A&dd"}},
      // No letter left: the caption stays unmarked rather than clash.
      {"letters run out", plain({"Ab", "Ba", "ab"}), {"&Ab", "&Ba", "ab"}},
      {"no latin letter", plain({"扫描", "清理", "Über"}), {"扫描", "清理", "Ü&ber"}},
      {"digits count", plain({"7-Zip", "Zone"}), {"&7-Zip", "&Zone"}},
      // A caption's own mark is kept and its letter taken from the others,
      // even from captions listed before it.
      {"own mark", plain({"Cancel", "Clo&se", "Save"}), {"&Cancel", "Clo&se", "S&ave"}},
      // "&&" is a literal ampersand, not a mark: neither "&" is a letter
      // and the word after it starts fresh.
      {"literal ampersand", plain({"Save && quit", "Search"}), {"&Save && quit", "S&earch"}},
      {"leading literal ampersand", plain({"&&Go"}), {"&&&Go"}},
      {"empty", plain({"", "Go"}), {"", "&Go"}},
  };
  for (const TCase& c : cases) EXPECT_EQ(MarkAll(c.Requests), c.Marked.join(u'|').toStdString()) << c.Name;
}

TEST(AccessKeys, ACaptionKeepsItsEarlierLetterWhereItCan) {
  const TCase cases[] = {
      // Without the memory "Cancel" would win C from "Close" by order.
      {"kept against order", {{"Cancel", QChar()}, {"Close", u'c'}}, {"C&ancel", "&Close"}},
      // An own mark elsewhere beats the memory.
      {"own mark wins", {{"Close", u'C'}, {"&Cut", QChar()}}, {"C&lose", "&Cut"}},
      // Two remember the same letter: the first keeps it.
      {"first keeps", {{"Cut", u'C'}, {"Copy", u'C'}}, {"&Cut", "C&opy"}},
      // A letter the caption no longer has is forgotten.
      {"letter gone", {{"Finished", u'C'}}, {"&Finished"}},
  };
  for (const TCase& c : cases) EXPECT_EQ(MarkAll(c.Requests), c.Marked.join(u'|').toStdString()) << c.Name;
}

}  // namespace
