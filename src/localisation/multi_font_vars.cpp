#include "localisation/multi_font_vars.h"

qint32 TZunMultiFontVars::GetDefaultValue(const qint32* AVariable) const {
  const int index = IndexOf(AVariable);
  return index < 0 ? 0 : DefaultValueAt(index);
}
