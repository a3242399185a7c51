#include "options/options_xml_writer.h"

#include "util/atomic_file.h"

#include <QStringEncoder>
#include <pugixml.hpp>

#include "options/app_options.h"
#include "options/option_values.h"
#include "options/options_xml_names.h"
#include "options/xml_chars.h"

namespace {

using namespace options_xml;

class ByteArrayWriter : public pugi::xml_writer {
 public:
  explicit ByteArrayWriter(QByteArray& bytes) : bytes_(bytes) {}
  void write(const void* data, size_t size) override {
    bytes_.append(static_cast<const char*>(data), qsizetype(size));
  }

 private:
  QByteArray& bytes_;
};

void AddText(pugi::xml_node parent, const char* name, const QString& text) {
  const QByteArray utf8 = XmlSafeText(text).toUtf8();
  pugi::xml_node element = parent.append_child(name);
  if (!utf8.isEmpty()) element.text().set(utf8.constData());
}

void AddFlag(pugi::xml_node parent, const char* name, bool value) {
  parent.append_child(name).text().set(FlagText(value));
}

void AddDeclaration(pugi::xml_document& doc) {
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-16";
  declaration.append_attribute("standalone") = "yes";
}

void AddFilesCleanerAttributes(pugi::xml_node cleaner, const TZKRAppOptions& options) {
  cleaner.append_attribute(kScanTypes) = static_cast<unsigned int>(options.AppScanTypes());
  cleaner.append_attribute(kIgnoreInDays) = static_cast<int>(options.IgnoreInDays());
  cleaner.append_attribute(kIgnoreOutDays) = static_cast<int>(options.IgnoreOutDays());
  cleaner.append_attribute(kFileAttribute) = static_cast<unsigned int>(options.FileAttribute());
}

void AddExtItems(pugi::xml_node list, const TZKRAppOptions& options) {
  for (int i = 0; i < options.ExtListCount(); ++i) {
    pugi::xml_node item = list.append_child(kExtItem);
    AddText(item, kExtText, options.ExtText(i));
    AddFlag(item, kExtCheck, options.ExtChecked(i));
    AddFlag(item, kExtDefault, options.ExtDefault(i));
  }
}

void AddDirItems(pugi::xml_node list, const TZKRAppOptions& options) {
  for (int i = 0; i < options.DirListCount(); ++i) {
    pugi::xml_node item = list.append_child(kDirItem);
    AddText(item, kDirText, options.DirText(i));
    AddFlag(item, kDirCheck, options.DirChecked(i));
    AddFlag(item, kDirIncludeSub, options.DirIncludeSub(i));
  }
}

}  // namespace

QByteArray OptionsXmlBytes(const TZKRAppOptions& options) {
  pugi::xml_document doc;
  AddDeclaration(doc);
  pugi::xml_node root = doc.append_child(kRoot);
  pugi::xml_node cleaner = root.append_child(kFilesCleaner);
  AddFilesCleanerAttributes(cleaner, options);
  root.append_child(kLastCleanTime).text().set(static_cast<long long>(options.LastCleanTime()));
  AddExtItems(cleaner.append_child(kExtList), options);
  AddDirItems(cleaner.append_child(kDirList), options);

  QByteArray utf8;
  ByteArrayWriter writer(utf8);
  doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  // A CR written as it is reaches every reader as a line feed (XML's line-end
  // rule); as a character reference it stays a CR. Without indentation, text
  // is the only place where the document holds one.
  utf8.replace('\r', "&#13;");
  QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  return encoder.encode(QString::fromUtf8(utf8));
}

bool WriteOptionsXml(const QString& fileName, const TZKRAppOptions& options) {
  return WriteFileAtomically(fileName, OptionsXmlBytes(options));
}
