#include "util/name_pool.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr size_t kBlockBytes = 64 * 1024;
// A header in front of each text: its length in code units, shifted left by
// one, and whether the units are two bytes wide in the low bit.
using THeader = quint32;
constexpr qsizetype kMaxLength = qsizetype(0x7fffffff);

size_t UnitBytes(qsizetype ALength, bool AWide) { return size_t(ALength) * (AWide ? 2 : 1); }

bool FitsInBytes(QStringView AText) {
  return std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.unicode() < 0x100; });
}

}  // namespace

TNamePool::TPlace TNamePool::Reserve(size_t ABytes, char*& AWhere) {
  if (FBlocks.empty() || FCapacity - FUsed < ABytes) {
    // A text larger than a block gets a block of its own.
    FCapacity = std::max(kBlockBytes, ABytes);
    FBlocks.push_back(std::make_unique_for_overwrite<char[]>(FCapacity));
    FUsed = 0;
  }
  const TPlace place = (TPlace(FBlocks.size() - 1) << 32) | TPlace(FUsed);
  AWhere = FBlocks.back().get() + FUsed;
  FUsed += ABytes;
  return place;
}

TNamePool::TPlace TNamePool::Begin(qsizetype ALength, bool AWide, char*& AUnits) {
  // A shortened name would name another file: refuse rather than cut.
  if (ALength > kMaxLength) throw std::length_error("name too long for the pool");
  char* where = nullptr;
  const TPlace place = Reserve(sizeof(THeader) + UnitBytes(ALength, AWide), where);
  const THeader header = (THeader(ALength) << 1) | THeader(AWide);
  std::memcpy(where, &header, sizeof header);
  AUnits = where + sizeof header;
  return place;
}

TNamePool::TPlace TNamePool::Add(QStringView AText) {
  const bool wide = !FitsInBytes(AText);
  char* units = nullptr;
  const TPlace place = Begin(AText.size(), wide, units);
  if (wide)
    std::memcpy(units, AText.utf16(), UnitBytes(AText.size(), true));
  else
    std::transform(AText.begin(), AText.end(), units, [](QChar c) { return char(c.unicode()); });
  return place;
}

TNamePool::TPlace TNamePool::Copy(const TNamePool& AOther, TPlace APlace) {
  const TEntry entry = AOther.At(APlace);
  char* units = nullptr;
  const TPlace place = Begin(entry.Length, entry.Wide, units);
  std::memcpy(units, entry.Units, UnitBytes(entry.Length, entry.Wide));
  return place;
}

TNamePool::TEntry TNamePool::At(TPlace APlace) const {
  const char* where = FBlocks.at(size_t(APlace >> 32)).get() + (APlace & 0xffffffffu);
  THeader header;
  std::memcpy(&header, where, sizeof header);
  return {where + sizeof header, qsizetype(header >> 1), (header & 1) != 0};
}

void TNamePool::AppendTo(QString& AOut, TPlace APlace) const {
  const TEntry entry = At(APlace);
  if (!entry.Wide) {
    AOut.append(QLatin1StringView(entry.Units, entry.Length));
    return;
  }
  // The units may sit at an odd address: copied, never read in place.
  const qsizetype start = AOut.size();
  AOut.resize(start + entry.Length);
  std::memcpy(AOut.data() + start, entry.Units, UnitBytes(entry.Length, true));
}

QString TNamePool::Text(TPlace APlace) const {
  QString text;
  AppendTo(text, APlace);
  return text;
}

void TNamePool::Clear() {
  FBlocks.clear();
  FUsed = 0;
  FCapacity = 0;
}
