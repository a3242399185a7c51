#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

// The windows that re-read their texts and fonts after a language change. A
// window joins when it is created and leaves when it is destroyed; after a
// change the visible ones refresh in the fixed order of their places, windows
// of the same place in joining order.
class TLanguageRefreshList {
 public:
  enum class TPlace { rpAboutWindow, rpMainWindow, rpSettingWindow };
  using TTicket = quint64;
  using TIsVisible = std::function<bool()>;
  using TRefresh = std::function<void()>;

  // The ticket leaves the list again.
  TTicket Join(TPlace APlace, TIsVisible AIsVisible, TRefresh ARefresh);
  void Leave(TTicket ATicket);
  int Count() const { return static_cast<int>(FEntries.size()); }

  // A window that leaves while others refresh (one closes another) is not
  // called any more.
  void RefreshVisible() const;

 private:
  struct TEntry {
    TTicket ticket;
    TPlace place;
    TIsVisible isVisible;
    TRefresh refresh;
  };
  const TEntry* Find(TTicket ATicket) const;

  std::vector<TEntry> FEntries;
  TTicket FNextTicket = 1;
};
