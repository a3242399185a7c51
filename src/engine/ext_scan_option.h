#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// What the extension-files scan looks for: folders (each with an
// include-subfolders flag), extension entries, the attribute mask that decides
// which entries a folder listing returns, and the age filter. Both lists are
// trimmed and kept unique: extensions under CompareNoCase, folders under the
// host's path comparison (on POSIX "Temp" and "temp" are two folders).
class TZKRExtScanOption {
public:
  static constexpr quint32 kDefaultFileAttribute = 0xFFFC;  // all but read-only and hidden

  TZKRExtScanOption();

  // Files whose age in days is below this are skipped; 0 or less: no age test.
  qint32 IgnoreInDays() const { return FIgnoreInDays; }
  void SetIgnoreInDays(qint32 value) { FIgnoreInDays = value; }
  // Kept for the options file; the scan does not use it.
  qint32 IgnoreOutofDays() const { return FIgnoreOutDays; }
  void SetIgnoreOutofDays(qint32 value) { FIgnoreOutDays = value; }
  quint32 FileAttribute() const { return FFileAttribute; }
  // 0 stores 31.
  void SetFileAttribute(quint32 value);

  int DirsCount() const { return int(FDirs.size()); }
  int ExtsCount() const { return int(FExts.size()); }

  // Both trim blanks and return -1 for an empty text. An equal folder gets the
  // new include-subfolders flag; an equal extension stays as it is. Returns
  // the entry's index.
  int AddDir(const QString& ADir, bool AIncludeSubDir);
  int AddExt(const QString& AExt);
  bool DeleteDir(int AIndex);
  bool DeleteExt(int AIndex);
  void ClearDirs() { FDirs.clear(); }
  void ClearExts() { FExts.clear(); }

  // Empty text or false outside the list.
  QString Dirs(int AIndex) const;
  bool DirIncludeSub(int AIndex) const;
  QString Exts(int AIndex) const;

private:
  struct DirEntry {
    QString path;
    bool includeSub = false;
  };

  qint32 FIgnoreInDays = 0;
  qint32 FIgnoreOutDays = 0;
  quint32 FFileAttribute = kDefaultFileAttribute;
  std::vector<QString> FExts;
  std::vector<DirEntry> FDirs;
};
