#pragma once

// Real pack folders in a temporary tree, written byte by byte so that what a
// test expects never comes from the code under test.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

#include "localisation/font_target.h"
#include "support/temp_tree.h"
#include "support/utf16_bytes.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

// "[section]" and "key=value" lines joined with CR LF.
inline QString IniText(const QStringList& lines) {
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Langs/<folder>/QuilloStrs.ini in UTF-16 LE with BOM; returns the file path.
inline QString WriteStringFile(const TempTree& tree, const QString& folder,
                               const QStringList& lines) {
  return tree.Write(QStringLiteral("Langs/") + folder + QStringLiteral("/QuilloStrs.ini"),
                    Utf16LeWithBom(IniText(lines)));
}

// A pack with a description only.
inline QString WritePack(const TempTree& tree, const QString& folder, const QString& name,
                         const QString& id) {
  return WriteStringFile(tree, folder,
                         {QStringLiteral("[_Description_]"), QStringLiteral("LanguageName=") + name,
                          QStringLiteral("LanguageID=") + id});
}

inline QString WriteFontFile(const TempTree& tree, const QString& folder,
                             const QStringList& lines) {
  return tree.Write(QStringLiteral("Langs/") + folder + QStringLiteral("/QuilloFonts.ini"),
                    Utf16LeWithBom(IniText(lines)));
}

// Records what reaches a font, one "attribute=value" entry per call.
class TRecordingFontTarget : public TZunFontTarget {
 public:
  void SetName(const QString& AName) override { calls << QStringLiteral("name=") + AName; }
  void SetSize(qint32 APoints) override { calls << QStringLiteral("size=%1").arg(APoints); }
  void SetStyle(const TZunFontStyles& s) override {
    calls << QStringLiteral("style=%1%2%3%4")
                 .arg(s.Bold ? "B" : "", s.Italic ? "I" : "", s.Underline ? "U" : "",
                      s.StrikeOut ? "S" : "");
  }
  void SetColor(TZunColor AColor) override {
    calls << QStringLiteral("color=%1").arg(AColor, 6, 16, QChar(u'0'));
  }
  void SetCharset(quint8 ACharset) override { calls << QStringLiteral("charset=%1").arg(ACharset); }
  void SetOrientation(qint32 AOrientation) override {
    calls << QStringLiteral("orientation=%1").arg(AOrientation);
  }
  void SetPitch(TZunFontPitch APitch) override {
    calls << QStringLiteral("pitch=%1").arg(int(APitch));
  }
  void SuspendChangeNotification() override { calls << QStringLiteral("suspend"); }
  void ResumeChangeNotification() override { calls << QStringLiteral("resume"); }

  QStringList calls;
};
