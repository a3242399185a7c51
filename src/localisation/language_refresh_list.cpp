#include "localisation/language_refresh_list.h"

#include <algorithm>

TLanguageRefreshList::TTicket TLanguageRefreshList::Join(TPlace APlace, TIsVisible AIsVisible,
                                                         TRefresh ARefresh) {
  const TTicket ticket = FNextTicket++;
  FEntries.push_back(TEntry{ticket, APlace, std::move(AIsVisible), std::move(ARefresh)});
  return ticket;
}

void TLanguageRefreshList::Leave(TTicket ATicket) {
  std::erase_if(FEntries, [ATicket](const TEntry& entry) { return entry.ticket == ATicket; });
}

const TLanguageRefreshList::TEntry* TLanguageRefreshList::Find(TTicket ATicket) const {
  const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                               [ATicket](const TEntry& entry) { return entry.ticket == ATicket; });
  return it == FEntries.end() ? nullptr : &*it;
}

void TLanguageRefreshList::RefreshVisible() const {
  std::vector<std::pair<TPlace, TTicket>> order;
  for (const TEntry& entry : FEntries) order.emplace_back(entry.place, entry.ticket);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [place, ticket] : order) {
    // Looked up again each time: a refresh may have changed the list.
    const TEntry* entry = Find(ticket);
    if (!entry || !entry->refresh) continue;
    if (entry->isVisible && !entry->isVisible()) continue;
    const TRefresh refresh = entry->refresh;  // the entry may go while it runs
    refresh();
  }
}
