#pragma once

#include "engine/var_list_item.h"

#include <memory>
#include <vector>

// A list that owns items with fixed numbers of typed value slots; every new
// item receives the list's slot counts and ownership flag.
class TZunVarList {
public:
  TZunVarList(int AStringsCount, int ABooleansCount, int AInt32sCount, int AInt64sCount,
              int APointersCount, int AObjectsCount, int ADoublesCount, bool AOwnObject);
  TZunVarList(const TZunVarList&) = delete;
  TZunVarList& operator=(const TZunVarList&) = delete;

  int Count() const { return int(FItems.size()); }

  TZunVarListItem* Add();
  // Takes the item over; returns its index.
  int Add(std::unique_ptr<TZunVarListItem> Value);
  // A new item at the front for a negative index, at AIndex below Count,
  // else at the end.
  TZunVarListItem* Insert(int AIndex);
  // Frees the item; returns AIndex while it is below Count, else Count - 1.
  // An index outside the list throws std::out_of_range.
  int Delete(int AIndex);
  void Clear();
  // A negative index reads item 0; an index past the end appends one item.
  TZunVarListItem* Items(int index);
  // The item at index, or nullptr outside the list; nothing is added.
  TZunVarListItem* Item(int index);
  const TZunVarListItem* Item(int index) const;
  // Same counts and flag, a copy of every item in order (objects shared).
  std::unique_ptr<TZunVarList> DeepClone() const;

private:
  std::unique_ptr<TZunVarListItem> NewItem() const;

  std::vector<std::unique_ptr<TZunVarListItem>> FItems;
  bool FOwnObject;
  TZunVarListItem::Counts FCounts;
};
