#pragma once

#include <QString>

// One language file known to TZunMultiLangs, with what its "HEAD" section
// says about it.
class TZunLanguage {
public:
  explicit TZunLanguage(const QString& AFileName) : FFileName(AFileName) {}

  QString FileName() const { return FFileName; }
  QString LCID() const { return FLCID; }
  void SetLCID(const QString& AValue) { FLCID = AValue; }
  QString Code() const { return FCode; }
  void SetCode(const QString& AValue) { FCode = AValue; }
  QString Name() const { return FName; }
  void SetName(const QString& AValue) { FName = AValue; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool AValue) { FSelected = AValue; }

private:
  QString FFileName;
  QString FLCID;
  QString FCode;
  QString FName;
  bool FSelected = false;
};
