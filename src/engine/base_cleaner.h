#pragma once

#include "engine/scan_types.h"

#include <QObject>

// The common shape of the cleaners: scan totals, clean totals (kept by the
// pages that delete), the stop flag and the scan status. The three scan
// operations are left to the concrete cleaners; called on the base they throw
// EAbstractError.
class TZKRBaseCleaner : public QObject {
public:
  explicit TZKRBaseCleaner(QObject* AOwner = nullptr);
  ~TZKRBaseCleaner() override;

  virtual qint32 DoScan(quint32 AScanTypes);
  virtual qint32 DoNoGuard(quint32 AScanTypes);
  virtual void StopScan();

  bool IsNoGuard() const { return FIsNoGuard; }
  qint32 ScanResult() const { return FScanResult; }
  quint32 ScanTypes() const { return FScanTypes; }
  TZKRScanStatus ScanStatus() const { return FScanStatus; }
  qint64 ScanTotalFilesSize() const { return FScanTotalFilesSize; }
  qint32 ScanTotalFilesCount() const { return FScanTotalFilesCount; }

  qint64 CleanTotalFilesSize() const { return FCleanTotalFilesSize; }
  void SetCleanTotalFilesSize(qint64 value) { FCleanTotalFilesSize = value; }
  qint32 CleanTotalFilesCount() const { return FCleanTotalFilesCount; }
  void SetCleanTotalFilesCount(qint32 value) { FCleanTotalFilesCount = value; }
  bool ForceStop() const { return FForceStop; }
  void SetForceStop(bool value) { FForceStop = value; }
  bool ForcePause() const { return FForcePause; }
  void SetForcePause(bool value) { FForcePause = value; }

protected:
  // The first steps of every scan: scanning status, flags cleared, scan
  // totals zero. The clean totals are not touched.
  void ResetForScan(quint32 AScanTypes);
  void FinishScan() { FScanStatus = zstScanFinished; }
  // No-guard mode stays on for every later scan of this cleaner.
  qint32 RunNoGuard(quint32 AScanTypes);
  void AddFound(qint64 size);
  // Runs a scan's body, then finish, also when the body throws (the error
  // goes on to the caller once finish has run).
  template <typename Body, typename Finish>
  static qint32 RunThenFinish(Body&& body, Finish&& finish) {
    qint32 result = 0;
    try {
      result = body();
    } catch (...) {
      finish();
      throw;
    }
    finish();
    return result;
  }

  qint32 FScanResult = 0;
  quint32 FScanTypes = 0;
  bool FIsNoGuard = false;
  TZKRScanStatus FScanStatus = zstNormal;
  qint64 FScanTotalFilesSize = 0;
  qint32 FScanTotalFilesCount = 0;
  qint64 FCleanTotalFilesSize = 0;
  qint32 FCleanTotalFilesCount = 0;
  bool FForceStop = false;
  bool FForcePause = false;
};
