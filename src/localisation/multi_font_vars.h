#pragma once

#include <QtGlobal>

#include "localisation/variable_registry.h"

// The font id variables a font file sets, each under its own name.
class TZunMultiFontVars : public TZunVariableRegistry<qint32> {
 public:
  // The value the variable held when it was enrolled; 0 when not enrolled.
  qint32 GetDefaultValue(const qint32* AVariable) const;
};
