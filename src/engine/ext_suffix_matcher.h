#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <vector>

// Finds which of a list of name endings a file name ends with, ASCII letters
// in any case, the endings taken literally ("?" and "*" are plain
// characters). Comparing the native bytes gives the same answer as comparing
// the decoded texts: an ending of UTF-8 text starts on a character boundary,
// and only ASCII letters fold. Scans test every name of a tree, so the
// endings are grouped by their last byte: most names are turned away by one
// table look-up.
class TZKRExtSuffixMatcher {
public:
  // The endings in the order they are preferred; an empty one never matches.
  explicit TZKRExtSuffixMatcher(const std::vector<QByteArray>& endings);

  // Index of the first ending (in the given order) that name ends with; -1
  // when none does. Reads only: several threads may ask at once.
  int FirstMatch(QByteArrayView name) const;

private:
  struct Ending {
    QByteArray folded;  // upper-case ASCII letters
    int index = 0;
  };
  // By the folded last byte; each list in the given order.
  std::array<std::vector<Ending>, 256> byLastByte_;
};
