#include "profile/ini_document.h"

#include "profile/ini_syntax.h"

namespace {

QString FirstLineBreak(const QByteArray& bytes, TIniEncoding encoding,
                       const std::vector<TIniLine>& lines) {
  for (const TIniLine& line : lines) {
    if (line.HasLineBreak()) {
      return DecodeIniText(QByteArrayView(bytes.constData() + line.end, line.next - line.end),
                           encoding);
    }
  }
  return QStringLiteral("\r\n");
}

}  // namespace

TIniDocument::TIniDocument(QByteArray bytes)
    : bytes_(std::move(bytes)), encoding_(DetectIniEncoding(bytes_)) {
  const qsizetype begin = IniBomSize(encoding_);
  const qsizetype unit = IniUnitSize(encoding_);
  textEnd_ = begin + (bytes_.size() - begin) / unit * unit;
  lines_ = SplitIniLines(bytes_, begin, textEnd_, encoding_);
  lineBreak_ = FirstLineBreak(bytes_, encoding_, lines_);
  Index();
}

void TIniDocument::Index() {
  int current = -1;  // index into sections_; -1 outside a first occurrence
  for (int i = 0; i < int(lines_.size()); ++i) {
    TIniLine& line = lines_[size_t(i)];
    ClassifyIniLine(bytes_, encoding_, line);
    if (line.kind == TIniLineKind::Section) {
      if (current >= 0) sections_[size_t(current)].end = i;
      current = -1;
      const QString folded = FoldIniName(line.name);
      if (!sectionIndex_.contains(folded)) {
        current = int(sections_.size());
        sectionIndex_.insert(folded, current);
        sections_.push_back(TIniSection{line.name, i, i + 1, {}, {}});
      }
    } else if (line.kind == TIniLineKind::Key && current >= 0) {
      AddKey(sections_[size_t(current)], i);
    }
  }
  if (current >= 0) sections_[size_t(current)].end = int(lines_.size());
}

void TIniDocument::AddKey(TIniSection& section, int line) {
  const QString folded = FoldIniName(lines_[size_t(line)].name);
  if (section.keyIndex.contains(folded)) return;
  section.keyIndex.insert(folded, line);
  if (!folded.isEmpty()) section.keys.push_back(line);
}

const TIniSection* TIniDocument::FindSection(QStringView name) const {
  const auto found = sectionIndex_.constFind(FoldIniName(TrimIniBlanks(name).toString()));
  return found == sectionIndex_.cend() ? nullptr : &sections_[size_t(*found)];
}

int TIniDocument::FindKey(const TIniSection& section, QStringView key) const {
  return section.keyIndex.value(FoldIniName(TrimIniBlanks(key).toString()), -1);
}

QString TIniDocument::RawValue(int line) const {
  const TIniLine& key = Line(line);
  return DecodeIniText(
      QByteArrayView(bytes_.constData() + key.valueBegin, key.end - key.valueBegin), encoding_);
}

QByteArray TIniDocument::Spliced(qsizetype begin, qsizetype end, QStringView text) const {
  const QByteArray inserted = EncodeIniText(text, encoding_);
  QByteArray result;
  result.reserve(bytes_.size() - (end - begin) + inserted.size());
  result.append(bytes_.constData(), begin);
  result.append(inserted);
  result.append(bytes_.constData() + end, bytes_.size() - end);
  return result;
}

QByteArray TIniDocument::WithLineText(int line, QStringView text) const {
  const TIniLine& target = Line(line);
  return Spliced(target.begin, target.end, text);
}

QByteArray TIniDocument::WithLineAddedTo(const TIniSection& section, const QString& text) const {
  int last = section.end - 1;
  while (last > section.header && Line(last).kind == TIniLineKind::Blank) --last;
  const TIniLine& after = Line(last);
  if (!after.HasLineBreak()) return Spliced(after.end, after.end, lineBreak_ + text);
  return Spliced(after.next, after.next, text + lineBreak_);
}

QByteArray TIniDocument::WithLinesAppended(const QString& first, const QString& second) const {
  const bool needsBreak = !lines_.empty() && !lines_.back().HasLineBreak();
  const QString text =
      (needsBreak ? lineBreak_ : QString()) + first + lineBreak_ + second + lineBreak_;
  return Spliced(textEnd_, textEnd_, text);
}

QByteArray TIniDocument::WithLinesRemoved(int first, int end) const {
  return Spliced(Line(first).begin, Line(end - 1).next, {});
}
