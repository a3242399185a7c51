#pragma once

#include <QByteArray>
#include <QStringView>
#include <QtGlobal>

#include <cstdio>
#include <vector>

// Writes one JSON document as it goes, so a report of a million paths never
// exists twice in memory. Strings are UTF-8; control characters, C1 controls,
// direction overrides and line separators are written as \u escapes. A lone
// surrogate (a byte of a file name that is not valid UTF-8, kept as
// U+DC80..U+DCFF) is written as its \uDCxx escape, which is how such a name
// is read back losslessly (e.g. Python's surrogateescape).
class JsonWriter {
public:
  explicit JsonWriter(std::FILE* out);
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the current object.
  void Key(QStringView name);

  void String(QStringView value);
  void Int(qint64 value);
  void Bool(bool value);

  // Ends the document with a newline and flushes.
  void Finish();

  static QByteArray Quote(QStringView value);

private:
  void BeforeValue();
  void Write(const QByteArray& bytes);

  std::FILE* out_;
  // One entry per open object or array: true once it holds a member.
  std::vector<bool> hasMember_;
  bool afterKey_ = false;
};
