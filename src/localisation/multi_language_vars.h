#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The string variables a language pack translates, each under the key it is
// stored with. The registry neither owns the variables nor frees them; the
// position of a variable is its index, and saving follows enrolment order.
class TZunMultiLanguageVars {
 public:
  TZunMultiLanguageVars() = default;
  TZunMultiLanguageVars(const TZunMultiLanguageVars&) = delete;
  TZunMultiLanguageVars& operator=(const TZunMultiLanguageVars&) = delete;
  TZunMultiLanguageVars(TZunMultiLanguageVars&&) = default;
  TZunMultiLanguageVars& operator=(TZunMultiLanguageVars&&) = default;

  // Ignored for an empty name, a null address or an address already enrolled.
  void Add(QString* ioVariable, const QString& AVariableName);

  int Count() const { return static_cast<int>(FVariableList.size()); }
  // Empty for an index out of range.
  QString GetValue(int AIndex) const;
  // Ignored for an index out of range.
  void SetValue(int AIndex, const QString& AValue);
  QString GetName(int AIndex) const;

 private:
  bool InRange(int AIndex) const { return AIndex >= 0 && AIndex < Count(); }

  std::vector<QString*> FVariableList;
  QStringList FDefaultValueList;  // the value at enrolment
  QStringList FVariableName;
};
