/*
 * Counts the files a clean left, per delete result in an ordered map plus a separate count for
 * trash leftovers, and joins the counts into one line of pack words.
 */
#include "quillo/page_run/left_files.h"

#include "localisation/string_table.h"

#include <QStringList>

namespace {

using platform::DeleteResult;

// The pack's word for why a file was left.
const QString& ReasonText(DeleteResult AReason) {
  switch (AReason) {
    case DeleteResult::Vanished: return STR_LeftReason_Vanished;
    case DeleteResult::InUse: return STR_LeftReason_InUse;
    case DeleteResult::ReadOnly: return STR_LeftReason_ReadOnly;
    case DeleteResult::SpecialFile: return STR_LeftReason_SpecialFile;
    case DeleteResult::IsFolder: return STR_LeftReason_IsFolder;
    case DeleteResult::PermissionDenied: return STR_LeftReason_PermissionDenied;
    case DeleteResult::Redirected: return STR_LeftReason_Redirected;
    case DeleteResult::Replaced: return STR_LeftReason_Replaced;
    case DeleteResult::Deleted:
    case DeleteResult::Failed: break;
  }
  // Deleted and Failed both end here and share the generic failure word.
  return STR_LeftReason_Failed;
}

}  // namespace

void TLeftFiles::AddTrashLeftovers(int ACount) {
  FTrashLeft += ACount;
  FCount += ACount;
}

QString TLeftFiles::Reasons() const {
  QStringList parts;
  // The map is ordered by the result's value, so the parts come in that order however the files
  // were added; 2 files in use and 1 read-only give two parts, each a count and its word, joined
  // by a comma and a space.
  for (const auto& [reason, count] : FCounts)
    parts << QStringLiteral("%1 %2").arg(count).arg(ReasonText(reason));
  // Trash leftovers always come last, after every reason in the map.
  if (FTrashLeft > 0) parts << QStringLiteral("%1 %2").arg(FTrashLeft).arg(STR_LeftReason_InTrash);
  return parts.join(QStringLiteral(", "));
}
