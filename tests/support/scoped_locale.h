#pragma once

#include <QLocale>

// Sets the default locale (the regional settings the formatting follows) for
// one scope and puts the previous one back.
class ScopedDefaultLocale {
public:
  explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedDefaultLocale() { QLocale::setDefault(saved_); }
  ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
  ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
  const QLocale saved_;
};
