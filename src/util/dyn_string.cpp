#include "util/dyn_string.h"

#include "util/format_engine.h"

TZunDynString::TZunDynString(const QString* ADynFormat) { Reload(ADynFormat); }

TZunDynString::TZunDynString(const QString* ADynFormat, const std::vector<FormatArg>& AArgs) {
  Reload(ADynFormat, AArgs);
}

void TZunDynString::Reload() { Reload(nullptr, {}); }

void TZunDynString::Reload(const QString* ADynFormat) { Reload(ADynFormat, {}); }

void TZunDynString::Reload(const QString* ADynFormat, const std::vector<FormatArg>& AArgs) {
  FArgs.clear();
  FBuffer.clear();
  FFormat = ADynFormat && !ADynFormat->isEmpty() ? ADynFormat : nullptr;
  FArgs.reserve(AArgs.size());
  FBuffer.reserve(AArgs.size());
  for (const FormatArg& arg : AArgs) {
    FBuffer.push_back(OwnedCopy(arg));
    FArgs.push_back(ArgumentFrom(arg, FBuffer.back()));
  }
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

TZunDynString::TOwnedValue TZunDynString::OwnedCopy(const FormatArg& AArg) {
  switch (AArg.Kind()) {
    case FormatArg::EKind::Float: return AArg.FloatValue();
    case FormatArg::EKind::Currency: return AArg.CurrencyValue();
    case FormatArg::EKind::Int64: return AArg.Int64Value();
    case FormatArg::EKind::Text:
    case FormatArg::EKind::WideText: {
      const QString text = AArg.TextValue();
      if (text.isEmpty()) return std::monostate();
      return text;
    }
    default: return std::monostate();
  }
}

// The argument as kept: one-word kinds as given, the others made from the
// owned copy; a non-empty text becomes a wide text of the copy.
FormatArg TZunDynString::ArgumentFrom(const FormatArg& AArg, const TOwnedValue& AOwned) {
  if (const auto* value = std::get_if<double>(&AOwned)) return FormatArg::Float(*value);
  if (const auto* value = std::get_if<qint64>(&AOwned)) {
    return AArg.Kind() == FormatArg::EKind::Currency ? FormatArg::Currency(*value) : FormatArg::Int64(*value);
  }
  if (const auto* value = std::get_if<QString>(&AOwned)) return FormatArg::WideText(*value);
  return AArg;
}

// A text variable with text is formatted as that text, read now; an empty
// (or missing) one is only an address, which "%s" does not take.
FormatArg TZunDynString::WithTextVariableRead(const FormatArg& AArg) {
  if (AArg.Kind() != FormatArg::EKind::TextVariable) return AArg;
  const QString* variable = AArg.TextVariableValue();
  if (variable && !variable->isEmpty()) return FormatArg::Text(*variable);
  return FormatArg::Pointer(variable);
}
