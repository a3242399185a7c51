#include "util/dyn_string.h"

#include "util/format_engine.h"

TZunDynString::TZunDynString(const QString* ADynFormat) { Reload(ADynFormat); }

TZunDynString::TZunDynString(const QString* ADynFormat, const std::vector<FormatArg>& AArgs) {
  Reload(ADynFormat, AArgs);
}

void TZunDynString::Reload() { Reload(nullptr, {}); }

void TZunDynString::Reload(const QString* ADynFormat) { Reload(ADynFormat, {}); }

void TZunDynString::Reload(const QString* ADynFormat, const std::vector<FormatArg>& AArgs) {
  FFormat = ADynFormat && !ADynFormat->isEmpty() ? ADynFormat : nullptr;
  // A FormatArg holds its value by copy (texts included).
  FArgs.assign(AArgs.begin(), AArgs.end());
}

void TZunDynString::ReloadString(const QString& AStaticValue) {
  Reload(&FConstString, {FormatArg::Text(AStaticValue)});
}

void TZunDynString::ReloadDecimal(qint32 AValue) { Reload(&FConstDecimal, {FormatArg::Int(AValue)}); }

void TZunDynString::ReloadHex(qint32 AValue) { Reload(&FConstHex, {FormatArg::Int(AValue)}); }

QString TZunDynString::Format() const { return FFormat ? *FFormat : QString(); }

int TZunDynString::ArgsCount() const { return int(FArgs.size()); }

QString TZunDynString::Value() const {
  const QString format = Format();
  if (FArgs.empty() || format.isEmpty()) return format;
  std::vector<FormatArg> args;
  args.reserve(FArgs.size());
  for (const FormatArg& arg : FArgs) args.push_back(WithTextVariableRead(arg));
  return FormatText(format, args).value_or(QString());
}

// A text variable with text is formatted as that text, read now; an empty
// (or missing) one is only an address, which "%s" does not take.
FormatArg TZunDynString::WithTextVariableRead(const FormatArg& AArg) {
  if (AArg.Kind() != FormatArg::EKind::TextVariable) return AArg;
  const QString* variable = AArg.TextVariableValue();
  if (variable && !variable->isEmpty()) return FormatArg::Text(*variable);
  return FormatArg::Pointer(variable);
}
