#include "options/options_xml_reader.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <pugixml.hpp>

#include "options/app_options.h"
#include "options/option_values.h"
#include "options/options_xml_names.h"
#include "options/xml_chars.h"
#include "util/text_utils.h"

namespace {

using namespace options_xml;

// Far above any real options file (a few kilobytes; tens of megabytes for a
// list nobody would keep), low enough that a stray huge file is not read.
constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

// White space between elements is dropped, the white-space text of an
// element that holds nothing else is kept (a name may be all blanks). The
// document type declaration is kept as a node only so that it can be refused.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

std::optional<QStringConverter::Encoding> ConverterFor(pugi::xml_encoding encoding) {
  switch (encoding) {
    case pugi::encoding_utf8:
      return QStringConverter::Utf8;
    case pugi::encoding_utf16_le:
      return QStringConverter::Utf16LE;
    case pugi::encoding_utf16_be:
      return QStringConverter::Utf16BE;
    case pugi::encoding_utf32_le:
      return QStringConverter::Utf32LE;
    case pugi::encoding_utf32_be:
      return QStringConverter::Utf32BE;
    case pugi::encoding_latin1:
      return QStringConverter::Latin1;
    default:
      return std::nullopt;
  }
}

bool HasDoctype(const pugi::xml_document& doc) {
  for (pugi::xml_node node : doc.children())
    if (node.type() == pugi::node_doctype) return true;
  return false;
}

// Parses the file; false for anything a strict XML reader would refuse too:
// a parse error, bytes that are not valid in the detected encoding,
// characters XML cannot carry, or any break of the well-formedness rules
// that the tree parser lets pass. A document type declaration is refused as
// well: its entities and attribute defaults would change what the elements
// say, and they are never expanded here.
bool ParseFile(const QString& fileName, pugi::xml_document& doc) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (bytes.size() > kMaxFileSize) return false;  // it grew after the caller's size check
  const pugi::xml_parse_result result =
      doc.load_buffer(bytes.constData(), size_t(bytes.size()), kParseOptions, pugi::encoding_auto);
  if (!result || HasDoctype(doc)) return false;
  const auto encoding = ConverterFor(result.encoding);
  const std::optional<QString> text = encoding ? DecodeXmlText(bytes, *encoding) : std::nullopt;
  return text && IsWellFormedXml(*text);
}

bool IsBlankText(pugi::xml_node node) {
  if (node.type() != pugi::node_pcdata) return false;
  for (const char* c = node.value(); *c; ++c)
    if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
  return true;
}

// Child nodes other than the white space between elements.
bool HasContent(pugi::xml_node node) {
  for (pugi::xml_node child : node.children())
    if (!IsBlankText(child)) return true;
  return false;
}

bool IsText(pugi::xml_node node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The text of a child element: empty for a missing or empty child, nullopt
// (an error) for a child that holds anything but one text node.
std::optional<std::string_view> ChildText(pugi::xml_node parent, const char* name) {
  const pugi::xml_node first = parent.child(name).first_child();
  if (!first) return std::string_view();
  if (!IsText(first) || first.next_sibling()) return std::nullopt;
  return std::string_view(first.value());
}

template <typename T>
void ReadNumberAttribute(pugi::xml_node node, const char* name,
                         std::optional<T> (*parse)(std::string_view),
                         void (TZKRAppOptions::*set)(T), TZKRAppOptions& options) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return;
  if (const std::optional<T> value = parse(attribute.value())) (options.*set)(*value);
}

void ReadCleanerAttributes(pugi::xml_node cleaner, TZKRAppOptions& options) {
  ReadNumberAttribute(cleaner, kScanTypes, ParseUInt32, &TZKRAppOptions::SetAppScanTypes, options);
  ReadNumberAttribute(cleaner, kIgnoreInDays, ParseInt32, &TZKRAppOptions::SetIgnoreInDays,
                      options);
  ReadNumberAttribute(cleaner, kIgnoreOutDays, ParseInt32, &TZKRAppOptions::SetIgnoreOutDays,
                      options);
  ReadNumberAttribute(cleaner, kFileAttribute, ParseUInt32, &TZKRAppOptions::SetFileAttribute,
                      options);
}

// Anything but one text node holding a 64-bit number means "never".
void ReadLastCleanTime(pugi::xml_node root, TZKRAppOptions& options) {
  const pugi::xml_node element = root.child(kLastCleanTime);
  const pugi::xml_node text = element.first_child();
  std::optional<qint64> time;
  if (IsText(text) && !text.next_sibling()) time = ParseInt64(text.value());
  options.SetLastCleanTime(time.value_or(0));
}

// The flag of a child element over its starting value; false on an error.
bool ReadFlag(pugi::xml_node item, const char* name, bool& flag) {
  const std::optional<std::string_view> text = ChildText(item, name);
  if (!text) return false;
  if (text->empty()) return true;
  if (const std::optional<bool> value = ParseFlag(*text)) flag = *value;
  return true;
}

bool IsItem(pugi::xml_node node, QStringView itemName) {
  return node.type() == pugi::node_element &&
         CompareNoCase(QString::fromUtf8(node.name()), itemName) == 0;
}

// The shape of an item list: its element names, the flags an item starts
// with, and how an item is added.
struct ItemRules {
  const char* itemName;
  const char* textName;
  const char* flag1Name;
  bool flag1Start;
  const char* flag2Name;
  bool flag2Start;
  int (*add)(TZKRAppOptions&, const QString&, bool flag1, bool flag2);
};

// Adds the item unless its text is empty; false on an error.
bool ReadItem(pugi::xml_node item, const ItemRules& rules, TZKRAppOptions& options) {
  const std::optional<std::string_view> text = ChildText(item, rules.textName);
  if (!text) return false;
  if (text->empty()) return true;
  bool flag1 = rules.flag1Start;
  bool flag2 = rules.flag2Start;
  if (!ReadFlag(item, rules.flag1Name, flag1) || !ReadFlag(item, rules.flag2Name, flag2))
    return false;
  rules.add(options, QString::fromUtf8(text->data(), qsizetype(text->size())), flag1, flag2);
  return true;
}

// Replaces the list with the items of the element; an element that is
// missing or holds nothing restores the defaults. False on an error, with
// the items before it kept.
bool ReadList(pugi::xml_node list, const ItemRules& rules, void (TZKRAppOptions::*loadDefaults)(),
              void (TZKRAppOptions::*clear)(), TZKRAppOptions& options) {
  if (!HasContent(list)) {
    (options.*loadDefaults)();
    return true;
  }
  (options.*clear)();
  const QString itemName = QString::fromUtf8(rules.itemName);
  for (pugi::xml_node node : list.children()) {
    if (IsItem(node, itemName) && !ReadItem(node, rules, options)) return false;
  }
  return true;
}

const ItemRules kExtRules{kExtItem,
                          kExtText,
                          kExtCheck,
                          false,
                          kExtDefault,
                          false,
                          [](TZKRAppOptions& o, const QString& text, bool checked, bool isDefault) {
                            return o.AddExt(text, checked, isDefault);
                          }};

const ItemRules kDirRules{kDirItem,
                          kDirText,
                          kDirIncludeSub,
                          true,
                          kDirCheck,
                          false,
                          [](TZKRAppOptions& o, const QString& text, bool includeSub,
                             bool checked) { return o.AddDir(text, includeSub, checked); }};

}  // namespace

bool ReadOptionsXml(const QString& fileName, TZKRAppOptions& options) {
  const QFileInfo info(fileName);  // one stat for the kind and the size
  if (!info.isFile() || info.size() > kMaxFileSize) return false;
  pugi::xml_document doc;
  if (!ParseFile(fileName, doc)) return false;
  const pugi::xml_node root = doc.document_element();
  if (!root || !HasContent(root)) return false;

  // A cleaner element without children is taken as "nothing saved yet": even
  // its attributes are left unread.
  const pugi::xml_node cleaner = root.child(kFilesCleaner);
  if (!HasContent(cleaner)) return true;

  ReadCleanerAttributes(cleaner, options);
  ReadLastCleanTime(root, options);
  return ReadList(cleaner.child(kExtList), kExtRules, &TZKRAppOptions::LoadDefaultExts,
                  &TZKRAppOptions::ClearExts, options) &&
         ReadList(cleaner.child(kDirList), kDirRules, &TZKRAppOptions::LoadDefaultDirs,
                  &TZKRAppOptions::ClearDirs, options);
}
