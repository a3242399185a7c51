#include "profile/ini_file.h"

#include <optional>

#include "platform/file_stamp.h"
#include "profile/ini_disk.h"
#include "util/atomic_file.h"
#include "profile/ini_document.h"
#include "profile/ini_syntax.h"

// Holds the file parsed once and parses it again only when one stat shows that
// it changed on disk.
class TZunIniFile::Impl {
public:
  explicit Impl(const QString& name) : fileName(name) {}

  // The document as the file holds it now (empty for a missing file), or null
  // when the file exists but cannot be read.
  const TIniDocument* Current();

  // The first occurrence of a section, or null for a missing section or a
  // name no section can have.
  const TIniSection* FindSection(QStringView section);
  std::optional<QString> RawValue(QStringView section, QStringView key);

  // Saves the bytes the edit makes of the current document. The edit returns
  // nothing to refuse; bytes equal to the document's mean nothing to write.
  template <typename Edit>
  bool Apply(Edit&& edit);

  // The document of the last successful Current().
  const TIniDocument& Document() const { return document_; }

  const QString fileName;

private:
  // The disk state when parsed, compared to see that another writer replaced
  // or changed the file since.
  platform::FileStamp state_;
  bool loaded_ = false;
  TIniDocument document_;
};

const TIniDocument* TZunIniFile::Impl::Current() {
  const platform::FileStamp now = platform::StampOf(fileName);
  if (loaded_ && now == state_) return &document_;
  loaded_ = false;
  if (!now.exists) {
    document_ = TIniDocument();
  } else {
    // Only a regular file is read: a FIFO or a device could block or never end.
    std::optional<QByteArray> bytes = now.regularFile ? ReadIniFile(fileName) : std::nullopt;
    if (!bytes) return nullptr;
    document_ = TIniDocument(std::move(*bytes));
  }
  state_ = now;
  loaded_ = true;
  return &document_;
}

const TIniSection* TZunIniFile::Impl::FindSection(QStringView section) {
  if (!IsValidIniSection(TrimIniBlanks(section))) return nullptr;
  const TIniDocument* document = Current();
  return document ? document->FindSection(section) : nullptr;
}

std::optional<QString> TZunIniFile::Impl::RawValue(QStringView section, QStringView key) {
  if (!IsIniKeyName(TrimIniBlanks(key))) return std::nullopt;
  const TIniSection* found = FindSection(section);
  const int line = found ? document_.FindKey(*found, key) : -1;
  if (line < 0) return std::nullopt;
  return document_.RawValue(line);
}

template <typename Edit>
bool TZunIniFile::Impl::Apply(Edit&& edit) {
  // Parsing again when the file changed keeps another writer's change.
  const TIniDocument* document = Current();
  if (!document) return false;
  std::optional<QByteArray> bytes = edit(*document);
  if (!bytes) return false;
  if (*bytes == document->Bytes()) return true;
  if (!WriteFileAtomically(fileName, *bytes)) return false;
  document_ = TIniDocument(std::move(*bytes));
  state_ = platform::StampOf(fileName);
  return true;
}

TZunIniFile::TZunIniFile(const QString& fileName) : d(std::make_unique<Impl>(fileName)) {}

TZunIniFile::~TZunIniFile() = default;

QString TZunIniFile::FileName() const {
  return d->fileName;
}

QString TZunIniFile::ReadString(const QString& section, const QString& key,
                                const QString& def) const {
  const std::optional<QString> raw = d->RawValue(section, key);
  return raw ? UnquoteIniValue(*raw) : TrimTrailingIniBlanks(def);
}

qint32 TZunIniFile::ReadInteger(const QString& section, const QString& key, qint32 def) const {
  const std::optional<QString> raw = d->RawValue(section, key);
  if (!raw) return def;
  return ParseIniInteger(UnquoteIniValue(*raw)).value_or(def);
}

bool TZunIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TZunIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  const QStringView sectionName = TrimIniBlanks(section);
  const QStringView keyName = TrimIniBlanks(key);
  if (!IsValidIniSection(sectionName) || !IsValidIniKey(keyName) || !IsValidIniValue(value)) {
    return false;
  }
  return d->Apply([&](const TIniDocument& document) -> std::optional<QByteArray> {
    // A name the file's encoding cannot hold would never be found again.
    const TIniEncoding encoding = document.Encoding();
    if (!CanEncodeIniText(sectionName, encoding) || !CanEncodeIniText(keyName, encoding)) {
      return std::nullopt;
    }
    const QString keyLine = keyName.toString() + u'=' + value;
    const TIniSection* found = document.FindSection(sectionName);
    if (!found) {
      return document.WithLinesAppended(u'[' + sectionName.toString() + u']', keyLine);
    }
    const int line = document.FindKey(*found, keyName);
    if (line < 0) return document.WithLineAddedTo(*found, keyLine);
    return document.WithLineText(line, document.Line(line).name + u'=' + value);
  });
}

bool TZunIniFile::WriteInteger(const QString& section, const QString& key, qint32 value) {
  return WriteString(section, key, QString::number(value));
}

bool TZunIniFile::WriteBool(const QString& section, const QString& key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TZunIniFile::SectionExists(const QString& section) const {
  return d->FindSection(section) != nullptr;
}

bool TZunIniFile::ValueExists(const QString& section, const QString& key) const {
  return d->RawValue(section, key).has_value();
}

QStringList TZunIniFile::ReadSections() const {
  QStringList names;
  if (const TIniDocument* document = d->Current()) {
    for (const TIniSection& section : document->Sections()) names.append(section.name);
  }
  return names;
}

QStringList TZunIniFile::ReadSection(const QString& section) const {
  QStringList keys;
  if (const TIniSection* found = d->FindSection(section)) {
    for (int line : found->keys) keys.append(d->Document().Line(line).name);
  }
  return keys;
}

QStringList TZunIniFile::ReadSectionValues(const QString& section) const {
  QStringList values;
  if (const TIniSection* found = d->FindSection(section)) {
    for (int line : found->keys) {
      const TIniDocument& document = d->Document();
      values.append(document.Line(line).name + u'=' + UnquoteIniValue(document.RawValue(line)));
    }
  }
  return values;
}

bool TZunIniFile::EraseSection(const QString& section) {
  if (!IsValidIniSection(TrimIniBlanks(section))) return false;
  return d->Apply([&](const TIniDocument& document) -> std::optional<QByteArray> {
    const TIniSection* found = document.FindSection(section);
    return found ? document.WithLinesRemoved(found->header, found->end) : document.Bytes();
  });
}

bool TZunIniFile::DeleteKey(const QString& section, const QString& key) {
  if (!IsValidIniSection(TrimIniBlanks(section)) || !IsValidIniKey(TrimIniBlanks(key))) {
    return false;
  }
  return d->Apply([&](const TIniDocument& document) -> std::optional<QByteArray> {
    const TIniSection* found = document.FindSection(section);
    const int line = found ? document.FindKey(*found, key) : -1;
    return line < 0 ? document.Bytes() : document.WithLinesRemoved(line, line + 1);
  });
}

std::vector<TIniKeyValue> ReadSectionPairs(const TZunIniFile& file, const QString& section) {
  std::vector<TIniKeyValue> pairs;
  for (const QString& line : file.ReadSectionValues(section)) {
    // A key cannot hold "=", so the first one ends it.
    const qsizetype equals = line.indexOf(u'=');
    pairs.push_back({line.left(equals), line.mid(equals + 1)});
  }
  return pairs;
}
