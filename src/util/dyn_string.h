#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

#include "util/format_arg.h"

// A text formatted when it is read: a format text kept by reference (so a
// language switch that rewrites the variable shows at the next Value()) and a
// list of arguments copied when loaded. Text-variable arguments are read at
// Value() time too.
// Not copyable or movable: FFormat may point at this object's own formats.
class TZunDynString {
public:
  TZunDynString() = default;
  explicit TZunDynString(const QString* ADynFormat);
  TZunDynString(const QString* ADynFormat, const std::vector<FormatArg>& AArgs);
  TZunDynString(const TZunDynString&) = delete;
  TZunDynString& operator=(const TZunDynString&) = delete;
  TZunDynString(TZunDynString&&) = delete;
  TZunDynString& operator=(TZunDynString&&) = delete;

  // No format, no arguments.
  void Reload();
  // The format variable without arguments: Value() is its text unchanged.
  void Reload(const QString* ADynFormat);
  // The format variable is remembered only when its text is not empty now;
  // the arguments are copied (texts included) except the pointer kinds.
  void Reload(const QString* ADynFormat, const std::vector<FormatArg>& AArgs);
  // The text itself ("%s" with it as argument).
  void ReloadString(const QString& AStaticValue);
  void ReloadDecimal(qint32 AValue);
  // Upper-case hexadecimal.
  void ReloadHex(qint32 AValue);

  // The current text of the format variable; empty without one.
  QString Format() const;
  int ArgsCount() const;
  // The format applied to the arguments; the format unchanged when there are
  // no arguments; empty when formatting fails.
  QString Value() const;

private:
  static FormatArg WithTextVariableRead(const FormatArg& AArg);

  std::vector<FormatArg> FArgs;
  const QString* FFormat = nullptr;
  const QString FConstString = QStringLiteral("%s");
  const QString FConstDecimal = QStringLiteral("%d");
  const QString FConstHex = QStringLiteral("%X");
};
