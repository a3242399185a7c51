#include "platform/posix/trash_info.h"

#include "platform/posix/hex_digit.h"

#include <QList>

namespace platform {

QByteArray PercentDecode(QByteArrayView text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      out.append(char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.append(text[i]);
    }
  }
  return out;
}

TrashInfo ParseTrashInfo(QByteArrayView text) {
  TrashInfo info;
  bool inGroup = false;
  for (QByteArrayView line : QByteArray::fromRawData(text.data(), text.size()).split('\n')) {
    line = line.trimmed();
    if (line.startsWith('[')) {
      inGroup = line == "[Trash Info]";
      continue;
    }
    if (!inGroup) continue;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) continue;
    const QByteArrayView key = line.first(eq).trimmed();
    const QByteArrayView value = line.sliced(eq + 1).trimmed();
    // The first occurrence counts; a second Path= cannot override it.
    if (key == "Path" && !info.valid) {
      info.originalPath = PercentDecode(value);
      info.valid = !info.originalPath.isEmpty() && !info.originalPath.contains('\0');
    } else if (key == "DeletionDate" && info.deletionDate.isEmpty()) {
      info.deletionDate = QString::fromLatin1(value);
    }
  }
  return info;
}

QByteArray LastPathComponent(QByteArrayView path) {
  while (path.endsWith('/')) path.chop(1);
  const qsizetype slash = path.lastIndexOf('/');
  return (slash < 0 ? path : path.sliced(slash + 1)).toByteArray();
}

}  // namespace platform
