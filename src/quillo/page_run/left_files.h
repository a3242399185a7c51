#pragma once

#include <QString>
#include <map>

#include "platform/delete_file.h"

// The files a clean left on disk, counted by the reason the safe delete gave.
class TLeftFiles {
 public:
  void Add(platform::DeleteResult AReason) { ++FCounts[AReason]; ++FCount; }
  void AddTrashLeftovers(int ACount);
  int Count() const { return FCount; }
  // "2 in use, 1 read-only": the reasons in a fixed order.
  QString Reasons() const;

 private:
  std::map<platform::DeleteResult, int> FCounts;
  int FTrashLeft = 0;
  int FCount = 0;
};
