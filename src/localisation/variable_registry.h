#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

// Variables of one type, each enrolled under a name. The registry neither owns
// the variables nor frees them; the position of a variable is its index, and
// it keeps enrolment order.
template <typename T>
class TZunVariableRegistry {
 public:
  TZunVariableRegistry() = default;
  TZunVariableRegistry(const TZunVariableRegistry&) = delete;
  TZunVariableRegistry& operator=(const TZunVariableRegistry&) = delete;
  TZunVariableRegistry(TZunVariableRegistry&&) = default;
  TZunVariableRegistry& operator=(TZunVariableRegistry&&) = default;

  // Ignored for an empty name, a null address or an address already enrolled.
  void Add(T* ioVariable, const QString& AVariableName) {
    if (AVariableName.isEmpty() || !ioVariable || IndexOf(ioVariable) >= 0) return;
    FVariableList.push_back(ioVariable);
    FDefaultValueList.push_back(*ioVariable);
    FVariableName.append(AVariableName);
  }

  int Count() const { return static_cast<int>(FVariableList.size()); }
  // T() (0, empty) for an index out of range.
  T GetValue(int AIndex) const { return InRange(AIndex) ? *FVariableList[AIndex] : T(); }
  // Ignored for an index out of range.
  void SetValue(int AIndex, const T& AValue) {
    if (InRange(AIndex)) *FVariableList[AIndex] = AValue;
  }
  // Empty for an index out of range.
  QString GetName(int AIndex) const { return InRange(AIndex) ? FVariableName[AIndex] : QString(); }

 protected:
  // The position of an enrolled variable, or -1.
  int IndexOf(const T* AVariable) const {
    const auto it = std::find(FVariableList.begin(), FVariableList.end(), AVariable);
    return it == FVariableList.end() ? -1 : static_cast<int>(it - FVariableList.begin());
  }
  // The value the variable at a valid position held when it was enrolled.
  const T& DefaultValueAt(int AIndex) const { return FDefaultValueList[AIndex]; }

 private:
  bool InRange(int AIndex) const { return AIndex >= 0 && AIndex < Count(); }

  std::vector<T*> FVariableList;
  std::vector<T> FDefaultValueList;
  QStringList FVariableName;
};
