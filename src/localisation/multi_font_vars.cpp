#include "localisation/multi_font_vars.h"

#include <algorithm>

int TZunMultiFontVars::IndexOf(const qint32* AVariable) const {
  const auto it = std::find(FVariableList.begin(), FVariableList.end(), AVariable);
  return it == FVariableList.end() ? -1 : static_cast<int>(it - FVariableList.begin());
}

void TZunMultiFontVars::Add(qint32* ioVariable, const QString& AVariableName) {
  if (AVariableName.isEmpty() || !ioVariable || IndexOf(ioVariable) >= 0) return;
  FVariableList.push_back(ioVariable);
  FVariableDefaultValueList.push_back(*ioVariable);
  FVariableName.append(AVariableName);
}

qint32 TZunMultiFontVars::GetDefaultValue(const qint32* AVariable) const {
  const int index = IndexOf(AVariable);
  return index < 0 ? 0 : FVariableDefaultValueList[index];
}

qint32 TZunMultiFontVars::GetValue(int AIndex) const {
  return InRange(AIndex) ? *FVariableList[AIndex] : 0;
}

void TZunMultiFontVars::SetValue(int AIndex, qint32 AValue) {
  if (InRange(AIndex)) *FVariableList[AIndex] = AValue;
}

QString TZunMultiFontVars::GetName(int AIndex) const {
  return InRange(AIndex) ? FVariableName[AIndex] : QString();
}
