#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <memory>
#include <vector>

// Short texts (file names) kept in a few large blocks instead of one heap
// block each. A text whose code units all fit in one byte takes one byte per
// unit, any other two; both come back exactly as given (lone surrogates
// included). Blocks are filled one after the other and never move, so memory
// grows with what is stored, with no spare capacity left resident.
class TNamePool {
 public:
  // Where a text is: the block in the upper half, the offset in it below.
  using TPlace = quint64;

  TNamePool() = default;
  TNamePool(TNamePool&&) noexcept = default;
  TNamePool& operator=(TNamePool&&) noexcept = default;

  TPlace Add(QStringView AText);
  // The text stored at APlace of AOther, stored again here.
  TPlace Copy(const TNamePool& AOther, TPlace APlace);
  QString Text(TPlace APlace) const;
  // In code units.
  qsizetype Length(TPlace APlace) const { return At(APlace).Length; }
  // Appends the text to AOut (for a path built from a folder and a name).
  void AppendTo(QString& AOut, TPlace APlace) const;
  void Clear();

 private:
  struct TEntry {
    const char* Units;
    qsizetype Length;
    bool Wide;
  };
  TEntry At(TPlace APlace) const;
  TPlace Reserve(size_t ABytes, char*& AWhere);
  // Places the header of a text of ALength units; AUnits: where they go.
  TPlace Begin(qsizetype ALength, bool AWide, char*& AUnits);

  std::vector<std::unique_ptr<char[]>> FBlocks;
  size_t FUsed = 0;      // bytes taken in the last block
  size_t FCapacity = 0;  // size of the last block
};
