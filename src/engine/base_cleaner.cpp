#include "engine/base_cleaner.h"

TZKRBaseCleaner::TZKRBaseCleaner(QObject* AOwner) : QObject(AOwner) {}

TZKRBaseCleaner::~TZKRBaseCleaner() = default;

qint32 TZKRBaseCleaner::DoScan(quint32) { throw EAbstractError("Abstract error: DoScan"); }

qint32 TZKRBaseCleaner::DoNoGuard(quint32) { throw EAbstractError("Abstract error: DoNoGuard"); }

void TZKRBaseCleaner::StopScan() { throw EAbstractError("Abstract error: StopScan"); }

void TZKRBaseCleaner::ResetForScan(quint32 AScanTypes) {
  FScanTypes = AScanTypes;
  FScanStatus = zstScanning;
  FForceStop = false;
  FForcePause = false;
  FScanTotalFilesSize = 0;
  FScanTotalFilesCount = 0;
}

qint32 TZKRBaseCleaner::RunNoGuard(quint32 AScanTypes) {
  FIsNoGuard = true;
  return DoScan(AScanTypes);
}

void TZKRBaseCleaner::AddFound(qint64 size) {
  FScanTotalFilesSize += size;
  ++FScanTotalFilesCount;
}
