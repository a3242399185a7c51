/*
 * Keeps string or object entries in 255 singly linked chains, picked by the key's hash modulo the
 * bucket count. Add and AddObject both go through Insert, which puts the entry at the front of its
 * chain. Lookup walks the chain from the front, so it finds the newest entry of a key.
 */
#include "karbin/engine/hash_table.h"

#include <bit>
#include <utility>

TZunHashTable::TZunHashTable(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}

TZunHashTable::~TZunHashTable() { Clear(); }

quint32 TZunHashTable::HashOf(const QString& AKey) const {
  quint32 hash = 0;
  // For the key "AB": 0 rotated, xor 0x41, gives 0x41; 0x41 rotated gives 0x104, and xor 0x42
  // gives 0x146 (326), so BucketOf is 326 % 255 = 71.
  for (QChar c : AKey) hash = std::rotl(hash, 2) ^ c.unicode();
  return hash;
}

void TZunHashTable::Add(const QString& AKey, const QString& AValue) { Insert({AKey, AValue, nullptr}); }

void TZunHashTable::AddObject(const QString& AKey, TZunObject* AObject) { Insert({AKey, QString(), AObject}); }

void TZunHashTable::Insert(TZunHashItem AItem) {
  const quint32 bucket = BucketOf(AItem.Key);
  FBuckets[bucket].push_front(std::move(AItem));
}

const TZunHashItem* TZunHashTable::Lookup(const QString& AKey) const {
  for (const TZunHashItem& item : FBuckets[BucketOf(AKey)])
    if (item.Key == AKey) return &item;
  return nullptr;
}

QString TZunHashTable::GetValue(const QString& AKey) const {
  const TZunHashItem* item = Lookup(AKey);
  return item ? item->Value : QString();
}

TZunObject* TZunHashTable::GetObject(const QString& AKey) const {
  const TZunHashItem* item = Lookup(AKey);
  return item ? item->Object : nullptr;
}

void TZunHashTable::Clear() {
  for (auto& chain : FBuckets) {
    if (FOwnsObjects)
      for (TZunHashItem& item : chain) delete std::exchange(item.Object, nullptr);
    chain.clear();
  }
}
