#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// The font id variables a font file sets, each under its own name. The
// registry owns none of them and keeps enrolment order.
class TZunMultiFontVars {
 public:
  TZunMultiFontVars() = default;
  TZunMultiFontVars(const TZunMultiFontVars&) = delete;
  TZunMultiFontVars& operator=(const TZunMultiFontVars&) = delete;
  TZunMultiFontVars(TZunMultiFontVars&&) = default;
  TZunMultiFontVars& operator=(TZunMultiFontVars&&) = default;

  // Ignored for an empty name, a null address or an address already enrolled.
  void Add(qint32* ioVariable, const QString& AVariableName);
  int Count() const { return static_cast<int>(FVariableList.size()); }
  // The value the variable held when it was enrolled; 0 when not enrolled.
  qint32 GetDefaultValue(const qint32* AVariable) const;
  // 0 / ignored / empty for an index out of range.
  qint32 GetValue(int AIndex) const;
  void SetValue(int AIndex, qint32 AValue);
  QString GetName(int AIndex) const;

 private:
  int IndexOf(const qint32* AVariable) const;
  bool InRange(int AIndex) const { return AIndex >= 0 && AIndex < Count(); }

  std::vector<qint32*> FVariableList;
  std::vector<qint32> FVariableDefaultValueList;
  QStringList FVariableName;
};
