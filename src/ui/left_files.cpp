#include "ui/left_files.h"

#include <QStringList>

void TLeftFiles::AddTrashLeftovers(int ACount) {
  FTrashLeft += ACount;
  FCount += ACount;
}

QString TLeftFiles::Reasons() const {
  QStringList parts;
  for (const auto& [reason, count] : FCounts)
    parts << QStringLiteral("%1 %2").arg(count).arg(platform::DeleteResultText(reason));
  if (FTrashLeft > 0) parts << QStringLiteral("%1 in the trash").arg(FTrashLeft);
  return parts.join(QStringLiteral(", "));
}
