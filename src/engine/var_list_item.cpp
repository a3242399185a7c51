#include "engine/var_list_item.h"

#include <algorithm>

namespace {

template <typename Vector>
decltype(auto) Slot(Vector& values, int index) {
  const int last = int(values.size()) - 1;
  return values[std::clamp(index, 0, last)];
}

std::size_t AtLeastOne(int count) { return std::size_t(std::max(count, 1)); }

}  // namespace

TZunVarListItem::TZunVarListItem(const Counts& counts, bool ownObject)
    : FStrings(AtLeastOne(counts.strings)),
      FObjects(AtLeastOne(counts.objects)),
      FPointers(AtLeastOne(counts.pointers), 0),
      FBooleans(AtLeastOne(counts.booleans), false),
      FInt32s(AtLeastOne(counts.int32s), 0),
      FInt64s(AtLeastOne(counts.int64s), 0),
      FDoubles(AtLeastOne(counts.doubles), 0.0),
      FOwnObject(ownObject) {}

TZunVarListItem::~TZunVarListItem() = default;  // owned objects go with their last holder

std::unique_ptr<TZunVarListItem> TZunVarListItem::Clone() const {
  Counts counts{StringsCount(), BooleansCount(), Int32sCount(), Int64sCount(),
                PointersCount(), ObjectsCount(), DoublesCount()};
  auto copy = std::make_unique<TZunVarListItem>(counts, FOwnObject);
  copy->FStrings = FStrings;
  copy->FObjects = FObjects;
  copy->FPointers = FPointers;
  copy->FBooleans = FBooleans;
  copy->FInt32s = FInt32s;
  copy->FInt64s = FInt64s;
  copy->FDoubles = FDoubles;
  return copy;
}

QString TZunVarListItem::GetString(int index) const { return Slot(FStrings, index); }
void TZunVarListItem::SetString(int index, const QString& value) { Slot(FStrings, index) = value; }
bool TZunVarListItem::GetBoolean(int index) const { return Slot(FBooleans, index); }
void TZunVarListItem::SetBoolean(int index, bool value) { Slot(FBooleans, index) = value; }
qint32 TZunVarListItem::GetInt32(int index) const { return Slot(FInt32s, index); }
void TZunVarListItem::SetInt32(int index, qint32 value) { Slot(FInt32s, index) = value; }
qint64 TZunVarListItem::GetInt64(int index) const { return Slot(FInt64s, index); }
void TZunVarListItem::SetInt64(int index, qint64 value) { Slot(FInt64s, index) = value; }
quintptr TZunVarListItem::GetPointer(int index) const { return Slot(FPointers, index); }
void TZunVarListItem::SetPointer(int index, quintptr value) { Slot(FPointers, index) = value; }
double TZunVarListItem::GetDouble(int index) const { return Slot(FDoubles, index); }
void TZunVarListItem::SetDouble(int index, double value) { Slot(FDoubles, index) = value; }

QObject* TZunVarListItem::GetObject(int index) const { return Slot(FObjects, index).object; }

void TZunVarListItem::SetObject(int index, QObject* value) {
  ObjectSlot& slot = Slot(FObjects, index);
  if (slot.object == value) return;
  slot.object = value;
  slot.owner = (FOwnObject && value) ? std::shared_ptr<QObject>(value) : nullptr;
}
