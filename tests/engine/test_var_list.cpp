/*
 * Tests TZunVarList and its items. Each item holds fixed-size slot arrays of seven kinds, whose
 * counts are set when it is built. The first count is strings and the sixth is objects, as the
 * clone and ownership tests use them. The list's last flag decides whether destroying it deletes
 * the QObjects in its object slots. Out-of-range indexes are clamped for slots, Items and Insert,
 * but Delete throws.
 */
#include "engine/var_list.h"

#include <QPointer>

#include <gtest/gtest.h>

// Zero or negative counts become one, so a new item has one default slot of each kind: empty
// string, false, null object.
TEST(VarList, CountsBelowOneBecomeOne) {
  TZunVarList list(0, 0, -3, 0, 0, 0, 0, false);
  TZunVarListItem* item = list.Add();
  EXPECT_EQ(item->StringsCount(), 1);
  EXPECT_EQ(item->BooleansCount(), 1);
  EXPECT_EQ(item->Int32sCount(), 1);
  EXPECT_EQ(item->Int64sCount(), 1);
  EXPECT_EQ(item->PointersCount(), 1);
  EXPECT_EQ(item->ObjectsCount(), 1);
  EXPECT_EQ(item->DoublesCount(), 1);
  EXPECT_EQ(item->GetString(0), QString());
  EXPECT_FALSE(item->GetBoolean(0));
  EXPECT_EQ(item->GetObject(0), nullptr);
}

// Too high an index goes to the last slot and a negative one to slot 0. GetString(5) reads slot 1
// of two, SetBoolean(-1) writes slot 0 and leaves slot 1 false, and SetInt64(9) on one slot writes
// slot 0.
TEST(VarList, SlotIndexesAreClamped) {
  TZunVarListItem item({2, 2, 1, 1, 1, 1, 1}, false);
  item.SetString(0, u"first"_qs);
  item.SetString(1, u"last"_qs);
  EXPECT_EQ(item.GetString(5), u"last"_qs);
  EXPECT_EQ(item.GetString(-1), u"first"_qs);
  item.SetBoolean(-1, true);
  EXPECT_TRUE(item.GetBoolean(0));
  EXPECT_FALSE(item.GetBoolean(1));
  item.SetInt64(9, 1LL << 40);
  EXPECT_EQ(item.GetInt64(0), 1LL << 40);

  TZunVarListItem single({1, 1, 1, 1, 1, 1, 1}, false);
  single.SetString(0, u"only"_qs);
  EXPECT_EQ(single.GetString(5), u"only"_qs);
}

TEST(VarList, ItemsInsertDelete) {
  TZunVarList list(1, 1, 1, 1, 1, 1, 1, false);
  for (const char* name : {"a", "b", "c"}) list.Add()->SetString(0, QString::fromLatin1(name));
  // An index past the end appends exactly one item, at index Count.
  TZunVarListItem* appended = list.Items(list.Count() + 3);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Items(3), appended);
  EXPECT_EQ(list.Items(-2)->GetString(0), u"a"_qs);
  // Delete returns the index to select next: the same index while items follow, the one before
  // when the last was removed.
  EXPECT_EQ(list.Delete(3), 2);  // deleting the last of what is now a 4-item list
  EXPECT_EQ(list.Delete(2), 1);  // last item of a three-item list
  EXPECT_EQ(list.Delete(0), 0);  // more items follow
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0)->GetString(0), u"b"_qs);
  EXPECT_THROW(list.Delete(1), std::out_of_range);
  EXPECT_THROW(list.Delete(-1), std::out_of_range);

  // Insert clamps to 0..Count: -5 inserts at the front, 99 appends. The list is [b] before these
  // calls.
  list.Insert(-5)->SetString(0, u"front"_qs);
  list.Insert(1)->SetString(0, u"middle"_qs);
  list.Insert(99)->SetString(0, u"end"_qs);
  QStringList order;
  for (int i = 0; i < list.Count(); ++i) order << list.Items(i)->GetString(0);
  EXPECT_EQ(order, (QStringList{u"front"_qs, u"middle"_qs, u"b"_qs, u"end"_qs}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(VarList, OwningListFreesItsObjects) {
  // QPointer turns null when the object is deleted, so the test sees the free without touching
  // freed memory.
  QPointer<QObject> watched = new QObject;
  {
    TZunVarList list(1, 1, 1, 1, 1, 2, 1, true);
    list.Add()->SetObject(1, watched);
    list.Items(0)->SetObject(1, watched);  // the same object again: still one owner
  }
  EXPECT_TRUE(watched.isNull());

  QPointer<QObject> kept = new QObject;
  {
    TZunVarList list(1, 1, 1, 1, 1, 1, 1, false);
    list.Add()->SetObject(0, kept);
  }
  EXPECT_FALSE(kept.isNull());  // a list that does not own its objects leaves them alone
  // Never owned by the list, so the test frees it itself.
  delete kept.data();
}

// DeepClone gives new items with copied values but the same QObject pointers, and the object is
// deleted only when the last owning list goes.
TEST(VarList, DeepCloneCopiesValuesAndSharesObjectsWithoutDoubleFree) {
  QPointer<QObject> watched = new QObject;
  auto list = std::make_unique<TZunVarList>(2, 1, 1, 1, 1, 1, 1, true);
  TZunVarListItem* item = list->Add();
  item->SetString(1, u"C:\\"_qs);
  item->SetBoolean(0, true);
  item->SetInt32(0, -7);
  item->SetDouble(0, 2.5);
  // The pointer slot stores a plain integer, read back unsigned.
  item->SetPointer(0, 0x1234);
  item->SetObject(0, watched);

  std::unique_ptr<TZunVarList> clone = list->DeepClone();
  ASSERT_EQ(clone->Count(), 1);
  TZunVarListItem* copy = clone->Items(0);
  EXPECT_NE(copy, item);
  EXPECT_EQ(copy->StringsCount(), 2);
  EXPECT_EQ(copy->GetString(1), u"C:\\"_qs);
  EXPECT_TRUE(copy->GetBoolean(0));
  EXPECT_EQ(copy->GetInt32(0), -7);
  EXPECT_EQ(copy->GetDouble(0), 2.5);
  EXPECT_EQ(copy->GetPointer(0), 0x1234u);
  EXPECT_EQ(copy->GetObject(0), watched.data());

  copy->SetString(1, u"changed"_qs);
  EXPECT_EQ(item->GetString(1), u"C:\\"_qs);  // values are copies

  list.reset();                       // the original goes first...
  EXPECT_FALSE(watched.isNull());     // ...the clone still holds the object
  clone.reset();
  EXPECT_TRUE(watched.isNull());      // freed once, with the last holder
}
