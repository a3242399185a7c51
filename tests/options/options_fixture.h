#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "engine/volume_infos.h"
#include "options/app_options.h"
#include "support/temp_tree.h"
#include "support/utf16_bytes.h"

using namespace Qt::StringLiterals;

// Three volumes as on a typical machine: the system volume ("/", fixed), a
// second fixed volume, a CD-ROM, and a removable card that could not be
// queried (its root keeps the separator).
inline std::vector<platform::VolumeRecord> TestVolumes() {
  auto volume = [](const char* root, quint32 type, bool queried) {
    platform::VolumeRecord r;
    r.root = QString::fromUtf8(root);
    r.driveType = type;
    r.queried = queried;
    return r;
  };
  return {volume("/", platform::DRIVE_FIXED, true),
          volume("/srv/data/", platform::DRIVE_FIXED, true),
          volume("/media/cdrom/", platform::DRIVE_CDROM, true),
          volume("/media/card/", platform::DRIVE_REMOVABLE, false)};
}

inline QString FlagsText(bool a, bool b) {
  return QString::number(int(a)) + QString::number(int(b));
}

// Every extension entry as "text:checked default".
inline QString ExtDump(const TZKRAppOptions& o) {
  QStringList items;
  for (int i = 0; i < o.ExtListCount(); ++i)
    items << o.ExtText(i) + u':' + FlagsText(o.ExtChecked(i), o.ExtDefault(i));
  return items.join(u'|');
}

// Every folder as "path:subfolders checked".
inline QString DirDump(const TZKRAppOptions& o) {
  QStringList items;
  for (int i = 0; i < o.DirListCount(); ++i)
    items << o.DirText(i) + u':' + FlagsText(o.DirIncludeSub(i), o.DirChecked(i));
  return items.join(u'|');
}

// ScanTypes, IgnoreInDays, IgnoreOutDays, FileAttribute, LastCleanTime.
inline QString NumbersDump(const TZKRAppOptions& o) {
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(o.AppScanTypes())
      .arg(o.IgnoreInDays())
      .arg(o.IgnoreOutDays())
      .arg(o.FileAttribute())
      .arg(o.LastCleanTime());
}

inline const QString kDeclaration =
    QStringLiteral(R"(<?xml version="1.0" encoding="UTF-16" standalone="yes"?>)");

inline QByteArray OptionsDoc(const QString& body) {
  return Utf16LeWithBom(kDeclaration + u"<Options>"_s + body + u"</Options>"_s);
}

// Options on a temporary data folder and the test volumes, set to values no
// default has, so that a load shows exactly what it changed.
struct OptionsFixture {
  static constexpr const char* kMarkedNumbers = "7 8 9 10 11";
  static constexpr const char* kMarkedExts = ".start:10";
  static constexpr const char* kMarkedDirs = "/start/:01";

  TempTree tree;
  TZunVolumeInfos volumes{TestVolumes};
  std::unique_ptr<TZKRAppOptions> options = NewOptions();

  std::unique_ptr<TZKRAppOptions> NewOptions() {
    return std::make_unique<TZKRAppOptions>(tree.Path("data"), &volumes);
  }

  void Mark() {
    TZKRAppOptions& o = *options;
    o.SetAppScanTypes(7);
    o.SetIgnoreInDays(8);
    o.SetIgnoreOutDays(9);
    o.SetFileAttribute(10);
    o.SetLastCleanTime(11);
    o.ClearExts();
    o.AddExt(QStringLiteral(".start"), true, false);
    o.ClearDirs();
    o.AddDir(QStringLiteral("/start/"), false, true);
  }

  QString WriteFile(const QByteArray& bytes) {
    return tree.Write(QStringLiteral("data/ZQMOptions.xml"), bytes);
  }

  QByteArray FileBytes() const { return tree.Read(QStringLiteral("data/ZQMOptions.xml")); }
};
