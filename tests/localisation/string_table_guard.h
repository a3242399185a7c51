#pragma once

// Puts the program's string variables back as they were when a test ends, so
// tests that load packs into them stay independent.

#include <QStringList>

#include "localisation/string_table.h"

class StringTableGuard {
 public:
  StringTableGuard() {
    for (int i = 0; i < AppStringVars.Count(); ++i) saved_ << AppStringVars.GetValue(i);
  }
  ~StringTableGuard() {
    for (int i = 0; i < saved_.size(); ++i) AppStringVars.SetValue(i, saved_[i]);
  }
  StringTableGuard(const StringTableGuard&) = delete;
  StringTableGuard& operator=(const StringTableGuard&) = delete;

  const QStringList& Saved() const { return saved_; }

 private:
  QStringList saved_;
};
