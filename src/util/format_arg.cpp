/*
 * Builds tagged argument values through named factories that pair each kind with a variant
 * alternative. It reads them back through accessors that all go through ValueOf, which checks the
 * kind first, so reading an argument of another kind yields a zero, empty or null value.
 */
#include "util/format_arg.h"

#include <utility>

FormatArg::FormatArg(EKind kind, Value value) : kind_(kind), value_(std::move(value)) {}

FormatArg FormatArg::Int(qint32 value) { return {EKind::Integer, value}; }
FormatArg FormatArg::Int64(qint64 value) { return {EKind::Int64, value}; }
FormatArg FormatArg::Bool(bool value) { return {EKind::Boolean, value}; }
FormatArg FormatArg::Char(QChar value) { return {EKind::Char, value}; }
FormatArg FormatArg::Float(double value) { return {EKind::Float, value}; }
// Shares the qint64 alternative with Int64; only the kind separates them, so Int64Value on this
// argument gives 0.
FormatArg FormatArg::Currency(qint64 scaledValue) { return {EKind::Currency, scaledValue}; }
FormatArg FormatArg::Text(const QString& value) { return {EKind::Text, value}; }
FormatArg FormatArg::WideText(const QString& value) { return {EKind::WideText, value}; }
FormatArg FormatArg::Pointer(const void* value) { return {EKind::Pointer, value}; }
FormatArg FormatArg::TextVariable(const QString* variable) { return {EKind::TextVariable, variable}; }
FormatArg FormatArg::Object(const void* object) { return {EKind::Object, object}; }

// Several kinds share one stored type (Int64 / Currency, Text / WideText,
// Pointer / Object), so the kind decides, not the stored type.
template <typename T>
T FormatArg::ValueOf(EKind kind, EKind otherKind) const {
  // The kind is checked before the stored type: Int64Value on a Currency argument stops here with
  // 0 though a qint64 is held.
  if (kind_ != kind && kind_ != otherKind) return T{};
  // get_if yields null instead of throwing when the alternative is not T.
  const T* value = std::get_if<T>(&value_);
  return value ? *value : T{};
}

qint32 FormatArg::IntValue() const { return ValueOf<qint32>(EKind::Integer, EKind::Integer); }
bool FormatArg::BoolValue() const { return ValueOf<bool>(EKind::Boolean, EKind::Boolean); }
QChar FormatArg::CharValue() const { return ValueOf<QChar>(EKind::Char, EKind::Char); }
double FormatArg::FloatValue() const { return ValueOf<double>(EKind::Float, EKind::Float); }
qint64 FormatArg::Int64Value() const { return ValueOf<qint64>(EKind::Int64, EKind::Int64); }
qint64 FormatArg::CurrencyValue() const { return ValueOf<qint64>(EKind::Currency, EKind::Currency); }
// The one accessor taking two kinds, as Text and WideText both store a QString.
QString FormatArg::TextValue() const { return ValueOf<QString>(EKind::Text, EKind::WideText); }
const void* FormatArg::PointerValue() const { return ValueOf<const void*>(EKind::Pointer, EKind::Pointer); }
const QString* FormatArg::TextVariableValue() const {
  return ValueOf<const QString*>(EKind::TextVariable, EKind::TextVariable);
}
const void* FormatArg::ObjectValue() const { return ValueOf<const void*>(EKind::Object, EKind::Object); }
