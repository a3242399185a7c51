#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <variant>

// One value of a list of mixed arguments for the format engine. The kind says
// which directives accept the value; the value itself is held by copy, except
// for the pointer kinds, which refer to data living elsewhere.
class FormatArg {
public:
  enum class EKind {
    Integer,       // 32-bit
    Boolean,
    Char,
    Float,         // double
    Int64,
    Currency,      // 64-bit, scaled by 10000
    Text,
    WideText,      // an owned copy of a text; formats like Text
    Pointer,
    TextVariable,  // a text variable living elsewhere, read when formatted
    Object,
  };

  static FormatArg Int(qint32 value);
  static FormatArg Int64(qint64 value);
  static FormatArg Bool(bool value);
  static FormatArg Char(QChar value);
  static FormatArg Float(double value);
  // The amount times 10000: 12.5 is Currency(125000).
  static FormatArg Currency(qint64 scaledValue);
  static FormatArg Text(const QString& value);
  static FormatArg WideText(const QString& value);
  static FormatArg Pointer(const void* value);
  static FormatArg TextVariable(const QString* variable);
  // Any object, a QObject* included; only its address is kept.
  static FormatArg Object(const void* object);

  EKind Kind() const { return kind_; }

  // Each accessor gives the value of its own kind(s) and a zero / empty / null
  // value for any other kind.
  qint32 IntValue() const;
  bool BoolValue() const;
  QChar CharValue() const;
  double FloatValue() const;
  qint64 Int64Value() const;
  qint64 CurrencyValue() const;  // scaled by 10000
  QString TextValue() const;     // Text and WideText
  const void* PointerValue() const;
  const QString* TextVariableValue() const;
  const void* ObjectValue() const;

private:
  using Value = std::variant<qint32, bool, QChar, double, qint64, QString, const void*, const QString*>;

  FormatArg(EKind kind, Value value);

  template <typename T>
  T ValueOf(EKind kind, EKind otherKind) const;

  EKind kind_;
  Value value_;
};
