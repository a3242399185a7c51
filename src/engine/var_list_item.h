#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// An item with fixed numbers of typed value slots. Every count is at least 1.
// An index outside a slot array is clamped: a negative index reads slot 0, an
// index at or past the count reads the last slot.
//
// Object slots of an owning item free their objects with the item. Ownership
// is shared: a clone of an owning item holds the same objects, and an object
// is freed once, when the last owning item that holds it lets it go.
class TZunVarListItem {
public:
  struct Counts {
    int strings = 1, booleans = 1, int32s = 1, int64s = 1, pointers = 1, objects = 1, doubles = 1;
  };

  TZunVarListItem(const Counts& counts, bool ownObject);
  ~TZunVarListItem();
  TZunVarListItem(const TZunVarListItem&) = delete;
  TZunVarListItem& operator=(const TZunVarListItem&) = delete;

  // A new item with copies of every slot; objects are shared, not copied.
  std::unique_ptr<TZunVarListItem> Clone() const;

  int StringsCount() const { return int(FStrings.size()); }
  int BooleansCount() const { return int(FBooleans.size()); }
  int Int32sCount() const { return int(FInt32s.size()); }
  int Int64sCount() const { return int(FInt64s.size()); }
  int PointersCount() const { return int(FPointers.size()); }
  int ObjectsCount() const { return int(FObjects.size()); }
  int DoublesCount() const { return int(FDoubles.size()); }
  bool OwnObject() const { return FOwnObject; }

  QString GetString(int index) const;
  void SetString(int index, const QString& value);
  bool GetBoolean(int index) const;
  void SetBoolean(int index, bool value);
  qint32 GetInt32(int index) const;
  void SetInt32(int index, qint32 value);
  qint64 GetInt64(int index) const;
  void SetInt64(int index, qint64 value);
  quintptr GetPointer(int index) const;
  void SetPointer(int index, quintptr value);
  double GetDouble(int index) const;
  void SetDouble(int index, double value);
  QObject* GetObject(int index) const;
  // An owning item takes the object over (unless the slot already holds it).
  void SetObject(int index, QObject* value);

private:
  struct ObjectSlot {
    QObject* object = nullptr;
    std::shared_ptr<QObject> owner;  // set only in owning items
  };

  std::vector<QString> FStrings;
  std::vector<ObjectSlot> FObjects;
  std::vector<quintptr> FPointers;
  std::vector<bool> FBooleans;
  std::vector<qint32> FInt32s;
  std::vector<qint64> FInt64s;
  std::vector<double> FDoubles;
  bool FOwnObject;
};
