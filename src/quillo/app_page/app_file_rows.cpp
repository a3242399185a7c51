/*
 * Turns a scanned path, size and identity into a compact record and back. Make splits the path at
 * its last slash, stores the name in the pool and the folder with its device in a folder list, and
 * Path and Identity rebuild both from the record's indices. Compact removes deleted records from
 * the given lists and copies only the names still used into a new pool. Folders are never removed
 * by Compact, so folder indices stay valid.
 */
#include "quillo/app_page/app_file_rows.h"

quint32 TAppFileTexts::FolderIndex(QStringView AText, quint64 ADevice) {
  // Only the last entry is compared, so a folder that comes back later gets a new entry: "/a/",
  // "/b/", "/a/" gives three entries.
  if (FFolders.empty() || FFolders.back().Device != ADevice || FFolders.back().Text != AText)
    FFolders.push_back({AText.toString(), ADevice});
  return quint32(FFolders.size() - 1);
}

TAppFileRecord TAppFileTexts::Make(QStringView APath, qint64 ASize, const platform::FileIdentity& AIdentity,
                                   bool ACheckBox) {
  // One past the last slash, or 0 when there is none, so "/tmp/x.log" splits into "/tmp/" and
  // "x.log", and "x.log" into "" and "x.log".
  const qsizetype cut = APath.lastIndexOf(u'/') + 1;
  TAppFileRecord record;
  record.Size = ASize;
  record.Inode = AIdentity.inode;
  record.Name = FNames.Add(APath.mid(cut));
  record.Folder = FolderIndex(APath.left(cut), AIdentity.device);
  record.Kind = quint8(AIdentity.kind);
  record.HasCheckBox = ACheckBox;
  return record;
}

QString TAppFileTexts::Path(const TAppFileRecord& ARecord) const {
  const QString& folder = FFolders[ARecord.Folder].Text;
  QString path;
  path.reserve(folder.size() + FNames.Length(ARecord.Name));
  path += folder;
  FNames.AppendTo(path, ARecord.Name);
  return path;
}

platform::FileIdentity TAppFileTexts::Identity(const TAppFileRecord& ARecord) const {
  return {FFolders[ARecord.Folder].Device, ARecord.Inode, platform::FileKind(ARecord.Kind)};
}

void TAppFileTexts::Compact(const std::vector<TAppFileRecords*>& ALists) {
  TNamePool kept;
  for (TAppFileRecords* list : ALists) {
    std::erase_if(*list, [](const TAppFileRecord& record) { return record.Deleted; });
    // Each record's place is rewritten into the new pool before the old one is replaced, so only
    // records of the lists passed in stay readable.
    for (TAppFileRecord& record : *list) record.Name = kept.Copy(FNames, record.Name);
  }
  FNames = std::move(kept);
}

void TAppFileTexts::Clear() {
  FFolders.clear();
  FFolders.shrink_to_fit();
  FNames.Clear();
}
