#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

#include "profile/ini_codec.h"
#include "profile/ini_line.h"

// The first occurrence of a section: a later section of the same name is
// never read or written, as the first one hides it.
struct TIniSection {
  QString name;
  int header = 0;                // line of "[name]"
  int end = 0;                   // one past its last line: the next header or the line count
  // Line of the first occurrence of each key, in file order; a line "=value"
  // (the empty key) is found by name but not listed, as a listing of names
  // ends at an empty one.
  std::vector<int> keys;
  QHash<QString, int> keyIndex;  // folded key name -> line
};

// A profile file parsed once: its bytes, its lines and an index of sections
// and keys. Edits never change the document; they return the bytes of the
// whole new file, in which every byte outside the edited line is unchanged.
class TIniDocument {
public:
  // The bytes of a file; empty for a new file (UTF-8 without a mark).
  explicit TIniDocument(QByteArray bytes = {});

  TIniEncoding Encoding() const { return encoding_; }
  const QByteArray& Bytes() const { return bytes_; }
  const TIniLine& Line(int index) const { return lines_[size_t(index)]; }
  // First occurrences, in file order.
  const std::vector<TIniSection>& Sections() const { return sections_; }

  // Names are matched trimmed, without regard to ASCII letter case.
  const TIniSection* FindSection(QStringView name) const;
  // The line of the key, or -1.
  int FindKey(const TIniSection& section, QStringView key) const;
  // The text after the first "=" of a key line, as it stands.
  QString RawValue(int line) const;

  QByteArray WithLineText(int line, QStringView text) const;
  // A new line after the section's last non-blank line, so that blank lines
  // that separate it from the next section stay in front of that one.
  QByteArray WithLineAddedTo(const TIniSection& section, const QString& text) const;
  // Lines at the end of the file, after a line break when the file lacks one.
  QByteArray WithLinesAppended(const QString& first, const QString& second) const;
  QByteArray WithLinesRemoved(int first, int end) const;

private:
  void Index();
  void AddKey(TIniSection& section, int line);
  QByteArray Spliced(qsizetype begin, qsizetype end, QStringView text) const;

  QByteArray bytes_;
  TIniEncoding encoding_;
  qsizetype textEnd_ = 0;  // bytes past it: a stray odd byte of UTF-16 text
  QString lineBreak_;      // the first one of the file; CR LF when it has none
  std::vector<TIniLine> lines_;
  std::vector<TIniSection> sections_;
  QHash<QString, int> sectionIndex_;  // folded name -> index into sections_
};
