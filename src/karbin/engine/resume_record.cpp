/*
 * Stores the 8-byte side record of a download. Read opens it briefly for a snapshot, while Create
 * or Open keep FFile open so WriteCount and WriteTotal can patch their fields in place. Each open
 * goes through OpenNoFollow, and a failed open or write throws the last system error.
 */
#include "karbin/engine/resume_record.h"

#include <QFileInfo>
#include <QtEndian>

#include "karbin/engine/download_error.h"
#include "platform/no_follow_file.h"

QString TZunResumeRecord::PathFor(const QString& ALocalFile) { return ALocalFile + QStringLiteral(".rb"); }

TZunResumeRecord::TZunResumeRecord(const QString& APath) : FPath(APath) {}

std::optional<TZunResumeState> TZunResumeRecord::Read() const {
  QFile file;
  if (!platform::OpenNoFollow(file, FPath, QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kSize);
  if (bytes.size() != kSize) return std::nullopt;
  return TZunResumeState{qFromLittleEndian<quint32>(bytes.constData()),
                         qFromLittleEndian<quint32>(bytes.constData() + 4)};
}

void TZunResumeRecord::Create() {
  // Close first, so a record left open is reopened with the new mode.
  Close();
  if (!platform::OpenNoFollow(FFile, FPath, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    ThrowLastSystemError();
  // Count 0 and total 0: no bytes yet and no length from the server.
  const char zeros[kSize] = {};
  if (FFile.write(zeros, kSize) != kSize) ThrowLastSystemError();
}

void TZunResumeRecord::Open() {
  Close();
  if (!platform::OpenNoFollow(FFile, FPath, QIODevice::ReadWrite | QIODevice::Unbuffered)) ThrowLastSystemError();
}

void TZunResumeRecord::WriteCount(quint32 ACount) { WriteField(0, ACount); }

void TZunResumeRecord::WriteTotal(quint32 ATotal) { WriteField(4, ATotal); }

void TZunResumeRecord::WriteField(qint64 AOffset, quint32 AValue) {
  char bytes[4];
  qToLittleEndian(AValue, bytes);
  // One 4-byte write: a kill lands before or after it, never inside.
  if (!FFile.isOpen() || !FFile.seek(AOffset) || FFile.write(bytes, 4) != 4) ThrowLastSystemError();
}

void TZunResumeRecord::Close() {
  if (FFile.isOpen()) FFile.close();
}

bool TZunResumeRecord::Remove() {
  Close();
  // Removing a name never follows it: a symlink put there goes, not its target.
  return QFile::remove(FPath) || (!QFileInfo::exists(FPath) && !QFileInfo(FPath).isSymLink());
}
