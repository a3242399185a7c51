#include "engine/var_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

TZunVarList::TZunVarList(int AStringsCount, int ABooleansCount, int AInt32sCount,
                         int AInt64sCount, int APointersCount, int AObjectsCount,
                         int ADoublesCount, bool AOwnObject)
    : FOwnObject(AOwnObject),
      // Every item raises a count below 1 to 1 itself.
      FCounts{AStringsCount, ABooleansCount, AInt32sCount, AInt64sCount,
              APointersCount, AObjectsCount, ADoublesCount} {}

std::unique_ptr<TZunVarListItem> TZunVarList::NewItem() const {
  return std::make_unique<TZunVarListItem>(FCounts, FOwnObject);
}

TZunVarListItem* TZunVarList::Add() {
  FItems.push_back(NewItem());
  return FItems.back().get();
}

int TZunVarList::Add(std::unique_ptr<TZunVarListItem> Value) {
  if (!Value) throw std::invalid_argument("TZunVarList::Add: no item");
  FItems.push_back(std::move(Value));
  return Count() - 1;
}

TZunVarListItem* TZunVarList::Insert(int AIndex) {
  const int at = AIndex < 0 ? 0 : std::min(AIndex, Count());
  return FItems.insert(FItems.begin() + at, NewItem())->get();
}

int TZunVarList::Delete(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("TZunVarList::Delete: list index out of bounds");
  FItems.erase(FItems.begin() + AIndex);
  return AIndex < Count() ? AIndex : Count() - 1;
}

void TZunVarList::Clear() { FItems.clear(); }

TZunVarListItem* TZunVarList::Items(int index) {
  if (index < 0) index = 0;
  if (index < Count()) return FItems[index].get();
  return Add();
}

const TZunVarListItem* TZunVarList::Item(int index) const {
  return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

TZunVarListItem* TZunVarList::Item(int index) {
  return const_cast<TZunVarListItem*>(std::as_const(*this).Item(index));
}

std::unique_ptr<TZunVarList> TZunVarList::DeepClone() const {
  auto copy = std::make_unique<TZunVarList>(FCounts.strings, FCounts.booleans, FCounts.int32s,
                                            FCounts.int64s, FCounts.pointers, FCounts.objects,
                                            FCounts.doubles, FOwnObject);
  for (const auto& item : FItems) copy->FItems.push_back(item->Clone());
  return copy;
}
