#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <forward_list>

// Base of the objects a TZunHashTable may hold and own.
class TZunObject {
public:
  virtual ~TZunObject() = default;
};

struct TZunHashItem {
  QString Key;
  QString Value;
  TZunObject* Object = nullptr;
};

// A string-keyed table that never overwrites: adding a key again puts the new
// entry in front of the old one, which stays hidden (and allocated) until
// Clear. Keys match exactly, letter case included.
class TZunHashTable {
public:
  static constexpr quint32 kBucketCount = 255;

  // With AOwnsObjects the table deletes the objects of its entries in Clear
  // and when it is destroyed.
  explicit TZunHashTable(bool AOwnsObjects);
  virtual ~TZunHashTable();
  TZunHashTable(const TZunHashTable&) = delete;
  TZunHashTable& operator=(const TZunHashTable&) = delete;

  // h = 0; for every UTF-16 code unit c: h = (h rotated left by 2) xor c.
  virtual quint32 HashOf(const QString& AKey) const;
  quint32 BucketOf(const QString& AKey) const { return HashOf(AKey) % kBucketCount; }

  bool OwnsObjects() const { return FOwnsObjects; }
  void Add(const QString& AKey, const QString& AValue);
  // Takes the object over when the table owns objects.
  void AddObject(const QString& AKey, TZunObject* AObject);
  // The newest entry of the key, or null.
  const TZunHashItem* Lookup(const QString& AKey) const;
  QString GetValue(const QString& AKey) const;
  TZunObject* GetObject(const QString& AKey) const;
  void Clear();

private:
  void Insert(TZunHashItem AItem);

  const bool FOwnsObjects;
  // Each chain holds its newest entry first.
  std::array<std::forward_list<TZunHashItem>, kBucketCount> FBuckets;
};
