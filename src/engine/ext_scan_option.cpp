#include "engine/ext_scan_option.h"

#include "util/path_utils.h"
#include "util/text_utils.h"

namespace {

QString TrimBlanks(const QString& text) { return TrimChars(text, u" "); }

}  // namespace

TZKRExtScanOption::TZKRExtScanOption() = default;

void TZKRExtScanOption::SetFileAttribute(quint32 value) { FFileAttribute = value == 0 ? 31 : value; }

int TZKRExtScanOption::AddDir(const QString& ADir, bool AIncludeSubDir) {
  const QString dir = TrimBlanks(ADir);
  if (dir.isEmpty()) return -1;
  for (size_t i = 0; i < FDirs.size(); ++i) {
    if (SamePath(FDirs[i].path, dir)) {
      FDirs[i].includeSub = AIncludeSubDir;
      return int(i);
    }
  }
  FDirs.push_back({dir, AIncludeSubDir});
  return int(FDirs.size()) - 1;
}

int TZKRExtScanOption::AddExt(const QString& AExt) {
  const QString ext = TrimBlanks(AExt);
  if (ext.isEmpty()) return -1;
  for (size_t i = 0; i < FExts.size(); ++i) {
    if (SameTextNoCase(FExts[i], ext)) return int(i);
  }
  FExts.push_back(ext);
  return int(FExts.size()) - 1;
}

bool TZKRExtScanOption::DeleteDir(int AIndex) {
  if (AIndex < 0 || AIndex >= DirsCount()) return false;
  FDirs.erase(FDirs.begin() + AIndex);
  return true;
}

bool TZKRExtScanOption::DeleteExt(int AIndex) {
  if (AIndex < 0 || AIndex >= ExtsCount()) return false;
  FExts.erase(FExts.begin() + AIndex);
  return true;
}

QString TZKRExtScanOption::Dirs(int AIndex) const {
  return AIndex >= 0 && AIndex < DirsCount() ? FDirs[size_t(AIndex)].path : QString();
}

bool TZKRExtScanOption::DirIncludeSub(int AIndex) const {
  return AIndex >= 0 && AIndex < DirsCount() && FDirs[size_t(AIndex)].includeSub;
}

QString TZKRExtScanOption::Exts(int AIndex) const {
  return AIndex >= 0 && AIndex < ExtsCount() ? FExts[size_t(AIndex)] : QString();
}
