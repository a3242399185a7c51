#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <vector>

#include "options/app_options.h"
#include "options_fixture.h"

namespace {

void ExpectUnchanged(const TZKRAppOptions& o, const std::string& what) {
  EXPECT_EQ(NumbersDump(o), OptionsFixture::kMarkedNumbers) << what;
  EXPECT_EQ(ExtDump(o), OptionsFixture::kMarkedExts) << what;
  EXPECT_EQ(DirDump(o), OptionsFixture::kMarkedDirs) << what;
}

QString OneExtBody(const QString& text) {
  return u"<FilesCleaner><FileTypesExt><ExtItem><FileTypesExt_Text>"_s + text +
         "</FileTypesExt_Text></ExtItem></FileTypesExt>"
         "<FileTypesDir><DirItem><FileTypesDir_Text>/x/</FileTypesDir_Text></DirItem>"
         u"</FileTypesDir></FilesCleaner>"_s;
}

QByteArray Utf16Be(const QString& text) {
  QByteArray bytes("\xFE\xFF", 2);
  for (QChar c : text) bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  return bytes;
}

QByteArray Utf8Doc(const QByteArray& declaration, const QByteArray& extText) {
  return declaration + "<Options>" +
         OneExtBody(QStringLiteral("@")).toUtf8().replace("@", extText) + "</Options>";
}

// Every cut of a good file ends inside the document: the load fails and
// nothing changes, whatever the cut splits.
TEST(DamagedOptionsFile, EveryTruncationFailsAndChangesNothing) {
  OptionsFixture f;
  f.options->ClearExts();
  f.options->AddExt(QString::fromUtf8("Ünï 😀 <&>"), true, true);
  f.options->AddExt(QStringLiteral(".tmp"), false, true);
  ASSERT_TRUE(f.options->SaveToXML());
  const QByteArray whole = f.FileBytes();
  f.Mark();
  for (qsizetype cut = 0; cut < whole.size(); ++cut) {
    f.WriteFile(whole.left(cut));
    ASSERT_FALSE(f.options->LoadFromXML()) << "cut at " << cut;
    ExpectUnchanged(*f.options, "cut at " + std::to_string(cut));
    if (HasFailure()) return;
  }
}

struct EncodingCase {
  const char* name;
  QByteArray bytes;
  bool result;
  QString ext;  // the entry read when the load succeeds
};

std::vector<EncodingCase> EncodingCases() {
  const QString text = QString::fromUtf8("é€😀");
  const QString doc = kDeclaration + u"<Options>"_s + OneExtBody(text) + u"</Options>"_s;
  const QByteArray utf8Decl = R"(<?xml version="1.0" encoding="UTF-8"?>)";
  QByteArray loneSurrogate =
      Utf16LeWithBom(kDeclaration + u"<Options>"_s +
                     OneExtBody(QStringLiteral("a") + QChar(0xD800) + u'b') + u"</Options>"_s);
  return {
      {"UTF-16 LE with mark", Utf16LeWithBom(doc), true, text},
      {"UTF-16 BE with mark", Utf16Be(doc), true, text},
      {"UTF-16 LE without mark", Utf16Le(doc), true, text},
      {"UTF-8", Utf8Doc(utf8Decl, text.toUtf8()), true, text},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + Utf8Doc(utf8Decl, text.toUtf8()), true, text},
      {"Latin-1 as declared", Utf8Doc(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)", "\xE9"),
       true, QString::fromUtf8("é")},
      {"UTF-16 LE under a BE mark", "\xFE\xFF" + Utf16Le(doc), false, {}},
      {"Latin-1 byte in UTF-8", Utf8Doc(utf8Decl, "caf\xE9"), false, {}},
      {"overlong UTF-8", Utf8Doc(utf8Decl, "\xC0\xAF"), false, {}},
      {"UTF-8 encoded surrogate", Utf8Doc(utf8Decl, "\xED\xA0\x80"), false, {}},
      {"cut UTF-8 sequence", Utf8Doc(utf8Decl, "\xE2\x82"), false, {}},
      {"unpaired surrogate in UTF-16", loneSurrogate, false, {}},
      {"odd byte count", Utf16LeWithBom(doc) + "\x20", false, {}},
      {"NUL character", Utf8Doc(utf8Decl, QByteArray("a\0b", 3)), false, {}},
      {"control character", Utf8Doc(utf8Decl, "a\x01z"), false, {}},
      {"not XML at all", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), false, {}},
  };
}

TEST(DamagedOptionsFile, EncodingsAreReadByTheXmlRulesAndBadBytesRefused) {
  for (const EncodingCase& c : EncodingCases()) {
    OptionsFixture f;
    f.Mark();
    f.WriteFile(c.bytes);
    EXPECT_EQ(f.options->LoadFromXML(), c.result) << c.name;
    if (c.result)
      EXPECT_EQ(ExtDump(*f.options), c.ext + u":00"_s) << c.name;
    else
      ExpectUnchanged(*f.options, c.name);
  }
}

QString Repeat(const QString& part, int times) {
  QString text;
  text.reserve(part.size() * times);
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// The classic entity bomb: ten levels of ten references each.
QString EntityBomb() {
  QString dtd = QStringLiteral(R"(<!DOCTYPE Options [<!ENTITY lol0 "lol">)");
  for (int i = 1; i <= 9; ++i)
    dtd += QStringLiteral("<!ENTITY lol%1 \"%2\">")
               .arg(i)
               .arg(Repeat(QStringLiteral("&lol%1;").arg(i - 1), 10));
  return dtd + u"]>"_s;
}

struct DoctypeCase {
  const char* name;
  QString prolog;  // before <Options>
  QString ext;     // the extension text in the document
};

// A document type declaration is refused whatever it declares: nothing in it
// is ever expanded or fetched.
TEST(DamagedOptionsFile, DocumentTypesAreRefusedUnexpanded) {
  const std::vector<DoctypeCase> cases = {
      {"entity bomb", EntityBomb(), QStringLiteral("&lol9;")},
      {"external entity",
       QStringLiteral(R"(<!DOCTYPE Options [<!ENTITY x SYSTEM "file:///etc/passwd">]>)"),
       QStringLiteral("&x;")},
      {"plain document type", QStringLiteral("<!DOCTYPE Options>"), QStringLiteral(".a")},
      {"attribute default",
       QStringLiteral(R"(<!DOCTYPE Options [<!ATTLIST FilesCleaner ScanTypes CDATA "99">]>)"),
       QStringLiteral(".a")},
      {"deeply nested sections",
       u"<!DOCTYPE Options ["_s + Repeat(QStringLiteral("<![IGNORE["), 100000) +
           Repeat(QStringLiteral("]]>"), 100000) + u"]>"_s,
       QStringLiteral(".a")},
      {"unclosed nested sections", u"<!DOCTYPE Options ["_s + Repeat(QStringLiteral("<!["), 100000),
       QStringLiteral(".a")},
  };
  for (const DoctypeCase& c : cases) {
    OptionsFixture f;
    f.Mark();
    f.WriteFile(Utf16LeWithBom(kDeclaration + c.prolog + u"<Options>"_s + OneExtBody(c.ext) +
                               u"</Options>"_s));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(f.options->LoadFromXML()) << c.name;
    EXPECT_LT(timer.elapsed(), 10000) << c.name;
    ExpectUnchanged(*f.options, c.name);
  }
}

// Breaks of the XML rules that a lenient parser would let pass: each one
// refuses the whole file, and nothing in the options changes.
TEST(DamagedOptionsFile, MalformedDocumentsAreRefused) {
  const QString good = OneExtBody(QStringLiteral(".a"));
  const QString withAttributes =
      good.sliced(0, good.indexOf(u'>')) + u" @"_s + good.sliced(good.indexOf(u'>'));
  const auto attributes = [&](const QString& text) {
    return OptionsDoc(QString(withAttributes).replace(u"@"_s, text));
  };
  const auto ext = [](const QString& text) { return OptionsDoc(OneExtBody(text)); };
  const struct {
    const char* name;
    QByteArray file;
  } cases[] = {
      {"repeated attribute", attributes(uR"(ScanTypes="1" ScanTypes="2")"_s)},
      {"second root element",
       Utf16LeWithBom(kDeclaration + u"<Options>"_s + good + u"</Options><Options/>"_s)},
      {"text after the root", Utf16LeWithBom(kDeclaration + u"<Options>"_s + good +
                                             u"</Options>x"_s)},
      {"undeclared entity", ext(u"&foo;"_s)},
      {"raw ampersand", ext(u"a & b"_s)},
      {"ampersand without semicolon", ext(u"&amp"_s)},
      {"'<' inside an attribute", attributes(uR"(ScanTypes="<1")"_s)},
      {"reference to a control character", ext(u"&#1;"_s)},
      {"reference to NUL", ext(u"&#0;"_s)},
      {"reference to a surrogate", ext(u"&#xD800;"_s)},
      {"']]>' in text", ext(u"a]]>b"_s)},
      {"attributes without a blank between", attributes(uR"(ScanTypes="1"FileAttribute="2")"_s)},
  };
  for (const auto& c : cases) {
    OptionsFixture f;
    f.Mark();
    f.WriteFile(c.file);
    EXPECT_FALSE(f.options->LoadFromXML()) << c.name;
    ExpectUnchanged(*f.options, c.name);
  }
}

// The references XML defines keep loading as the characters they stand for;
// a CR given as a reference stays a CR, while a raw CR LF is one line feed.
TEST(DamagedOptionsFile, WellFormedReferencesLoad) {
  const struct {
    QString written, read;
  } cases[] = {
      {u"a&#13;b"_s, u"a\rb"_s},
      {u"a&#xD;&#xA;b"_s, u"a\r\nb"_s},
      {u"a\r\nb"_s, u"a\nb"_s},
      {u"&amp;foo;"_s, u"&foo;"_s},
      {u"&lt;&gt;&quot;&apos;"_s, u"<>\"'"_s},
      {u"&#x1F600;"_s, QString::fromUtf8("😀")},
      {u"a>b"_s, u"a>b"_s},
  };
  for (const auto& c : cases) {
    OptionsFixture f;
    f.WriteFile(OptionsDoc(OneExtBody(c.written)));
    EXPECT_TRUE(f.options->LoadFromXML()) << c.written.toStdString();
    EXPECT_EQ(f.options->ExtText(0), c.read) << c.written.toStdString();
  }
}

// Nesting 100 000 levels deep neither overflows the stack nor hides a
// broken item.
TEST(DamagedOptionsFile, DeepNesting) {
  const int depth = 100000;
  const QString open = Repeat(QStringLiteral("<n>"), depth),
                close = Repeat(QStringLiteral("</n>"), depth);
  struct NestCase {
    const char* name;
    QString body;
    bool result;
    const char* exts;
  };
  const NestCase cases[] = {
      {"beside the items", OneExtBody(QStringLiteral(".a")) + open + close, true, ".a:00"},
      {"inside the extension list",
       u"<FilesCleaner><FileTypesExt>"_s + open + close +
           u"<ExtItem><FileTypesExt_Text>.b</FileTypesExt_Text></ExtItem></FileTypesExt></FilesCleaner>"_s,
       true, ".b:00"},
      {"inside an item's text",
       u"<FilesCleaner><FileTypesExt><ExtItem><FileTypesExt_Text>"_s + open + close +
           u"</FileTypesExt_Text></ExtItem></FileTypesExt></FilesCleaner>"_s,
       false, ""},
      {"never closed", OneExtBody(QStringLiteral(".a")) + open, false, OptionsFixture::kMarkedExts},
  };
  for (const NestCase& c : cases) {
    OptionsFixture f;
    f.Mark();
    f.WriteFile(OptionsDoc(c.body));
    EXPECT_EQ(f.options->LoadFromXML(), c.result) << c.name;
    EXPECT_EQ(ExtDump(*f.options), c.exts) << c.name;
  }
}

// A size line of /proc/self/status ("VmRSS", "VmHWM"), in MB; 0 if unknown.
long StatusMb(const QByteArray& key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key + ':'))
      return line.mid(key.size() + 1).trimmed().split(' ').first().toLong() / 1024;
  return 0;
}

// Starts a new peak (VmHWM) at the current resident size.
void ResetPeakRss() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// A file of more than 50 MB loads whole, in reasonable time.
TEST(DamagedOptionsFile, FiftyMegabytesOfItemsLoad) {
  OptionsFixture f;
  const QString item = QStringLiteral(
      "<ExtItem><FileTypesExt_Text>.e%1</FileTypesExt_Text><FileTypesExt_Check>-1</"
      "FileTypesExt_Check>"
      "<FileTypesExt_Default>0</FileTypesExt_Default></ExtItem>");
  QString body;
  body.reserve(27 * 1024 * 1024);
  int count = 0;
  while (body.size() < 26 * 1024 * 1024) body += item.arg(count++);
  const QByteArray bytes =
      OptionsDoc(u"<FilesCleaner><FileTypesExt>"_s + body + u"</FileTypesExt></FilesCleaner>"_s);
  body.clear();
  body.squeeze();
  ASSERT_GT(bytes.size(), 50 * 1024 * 1024);
  f.WriteFile(bytes);

  ResetPeakRss();
  const long rssBefore = StatusMb("VmRSS");
  QElapsedTimer timer;
  timer.start();
  ASSERT_TRUE(f.options->LoadFromXML());
  const qint64 ms = timer.elapsed();
  std::printf(
      "%d items, %lld MB file: loaded in %lld ms, peak RSS %ld MB during the load (%ld MB "
      "before)\n",
      count, static_cast<long long>(bytes.size() >> 20), static_cast<long long>(ms),
      StatusMb("VmHWM"), rssBefore);
  ASSERT_EQ(f.options->ExtListCount(), count);
  EXPECT_EQ(f.options->ExtText(count - 1), QStringLiteral(".e%1").arg(count - 1));
  EXPECT_TRUE(f.options->ExtChecked(count - 1));
  EXPECT_LT(ms, 60000);
}

// A file far larger than any options file is not read at all.
TEST(DamagedOptionsFile, AHugeFileIsNotRead) {
  OptionsFixture f;
  f.Mark();
  QFile file(f.WriteFile(OptionsDoc(QString())));
  ASSERT_TRUE(file.resize(300LL * 1024 * 1024));  // sparse: costs no disk
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(f.options->LoadFromXML());
  EXPECT_LT(timer.elapsed(), 2000);
  ExpectUnchanged(*f.options, "huge");
}

}  // namespace
