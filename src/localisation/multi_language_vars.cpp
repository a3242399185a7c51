#include "localisation/multi_language_vars.h"

#include <algorithm>

void TZunMultiLanguageVars::Add(QString* ioVariable, const QString& AVariableName) {
  if (AVariableName.isEmpty() || !ioVariable) return;
  if (std::find(FVariableList.begin(), FVariableList.end(), ioVariable) != FVariableList.end())
    return;
  FVariableList.push_back(ioVariable);
  FDefaultValueList.append(*ioVariable);
  FVariableName.append(AVariableName);
}

QString TZunMultiLanguageVars::GetValue(int AIndex) const {
  return InRange(AIndex) ? *FVariableList[AIndex] : QString();
}

void TZunMultiLanguageVars::SetValue(int AIndex, const QString& AValue) {
  if (InRange(AIndex)) *FVariableList[AIndex] = AValue;
}

QString TZunMultiLanguageVars::GetName(int AIndex) const {
  return InRange(AIndex) ? FVariableName[AIndex] : QString();
}
