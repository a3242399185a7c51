#pragma once

#include <QtGlobal>

#include <stdexcept>

enum TZKRScanStatus : int {
  zstNormal = 0,        // never scanned
  zstScanning = 1,
  zstScanFinished = 2,
};

// What one category found: a category bit, the number of files and bytes.
struct TZKRScanSimpleResult {
  TZKRScanSimpleResult(quint32 AScanType, qint32 AFilesCount, qint64 AFileSize)
      : ScanType(AScanType), FilesCount(AFilesCount), FileSize(AFileSize) {}

  quint32 ScanType;
  qint32 FilesCount;
  qint64 FileSize;
};

// Raised by an operation that a class declares but leaves to its descendants.
class EAbstractError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};
