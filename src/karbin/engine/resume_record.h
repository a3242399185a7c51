#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <optional>

// What the side file of an interrupted download remembers.
struct TZunResumeState {
  quint32 Count = 0;  // bytes already in the local file
  quint32 Total = 0;  // size of the complete file; 0 until the server said
  friend bool operator==(const TZunResumeState&, const TZunResumeState&) = default;
};

// The side file next to a download: 8 bytes, the count then the total, each
// unsigned 32-bit little-endian. Writes go straight to the file (no user-space
// buffer), so a count written after its bytes never runs ahead of them even
// when the process is killed. A symlink at the record's name is never
// followed: opening it fails instead.
class TZunResumeRecord {
public:
  static constexpr qint64 kSize = 8;

  // The record's name: the local file's name with ".rb" appended.
  static QString PathFor(const QString& ALocalFile);

  explicit TZunResumeRecord(const QString& APath);

  QString Path() const { return FPath; }
  // The stored state; none when the file is missing or too short to be one.
  std::optional<TZunResumeState> Read() const;
  // Creates (or empties) the record with 8 zero bytes and keeps it open.
  void Create();
  // Opens an existing record for update.
  void Open();
  void WriteCount(quint32 ACount);
  void WriteTotal(quint32 ATotal);
  void Close();
  // Closes and deletes the record; a record that is already gone counts as
  // removed.
  bool Remove();

private:
  void WriteField(qint64 AOffset, quint32 AValue);

  QString FPath;
  QFile FFile;
};
