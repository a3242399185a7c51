/*
 * Checks the scan bookkeeping shared by all cleaners, using a minimal subclass that records one
 * 100-byte find per set bit of the scan types. The bare base class must start in a normal, empty,
 * guarded state and throw on each abstract operation. A subclass scan must reset the scan totals
 * and the pause flag while leaving the clean totals alone. No-guard mode, once entered, must carry
 * over into later plain scans.
 */
#include "engine/base_cleaner.h"

#include <gtest/gtest.h>

namespace {

// The smallest cleaner that follows the contract: it "finds" one file per
// category bit and records whether it ran in no-guard mode.
class CountingCleaner : public TZKRBaseCleaner {
public:
  using TZKRBaseCleaner::TZKRBaseCleaner;
  bool lastScanNoGuard = false;

  qint32 DoScan(quint32 AScanTypes) override {
    ResetForScan(AScanTypes);
    // bits &= bits - 1 clears the lowest set bit, so 0b111 loops three times and yields 3 finds
    // totalling 300 bytes; a force stop ends the loop early.
    for (quint32 bits = AScanTypes; bits && !ForceStop(); bits &= bits - 1) AddFound(100);
    lastScanNoGuard = IsNoGuard();
    FinishScan();
    return 0;
  }
  // lastScanNoGuard is only written in DoScan, so the no-guard test passing shows RunNoGuard ends
  // up running DoScan with the mode already on.
  qint32 DoNoGuard(quint32 AScanTypes) override { return RunNoGuard(AScanTypes); }
  void StopScan() override { SetForceStop(true); }
};

}  // namespace

TEST(BaseCleaner, AbstractOperationsFailLoudly) {
  TZKRBaseCleaner base;
  EXPECT_EQ(base.ScanStatus(), zstNormal);
  EXPECT_EQ(base.ScanTotalFilesCount(), 0);
  EXPECT_FALSE(base.IsNoGuard());
  EXPECT_THROW(base.DoScan(1), EAbstractError);
  EXPECT_THROW(base.DoNoGuard(1), EAbstractError);
  EXPECT_THROW(base.StopScan(), EAbstractError);
}

TEST(BaseCleaner, ScanResetsScanTotalsAndFlagsButNotCleanTotals) {
  QObject owner;
  auto* cleaner = new CountingCleaner(&owner);  // freed by its owner
  cleaner->SetCleanTotalFilesCount(5);
  cleaner->SetCleanTotalFilesSize(500);
  // Set before scanning so the test can show that the scan clears it.
  cleaner->SetForcePause(true);
  cleaner->DoScan(0b111);
  EXPECT_EQ(cleaner->ScanStatus(), zstScanFinished);
  EXPECT_EQ(cleaner->ScanTypes(), 0b111u);
  EXPECT_EQ(cleaner->ScanTotalFilesCount(), 3);
  EXPECT_EQ(cleaner->ScanTotalFilesSize(), 300);
  EXPECT_FALSE(cleaner->ForcePause());
  cleaner->DoScan(0b1);
  EXPECT_EQ(cleaner->ScanTotalFilesCount(), 1);
  EXPECT_EQ(cleaner->CleanTotalFilesCount(), 5);
  EXPECT_EQ(cleaner->CleanTotalFilesSize(), 500);
}

TEST(BaseCleaner, NoGuardStaysOnForLaterScans) {
  CountingCleaner cleaner;
  cleaner.DoScan(1);
  EXPECT_FALSE(cleaner.lastScanNoGuard);
  cleaner.DoNoGuard(1);
  EXPECT_TRUE(cleaner.lastScanNoGuard);
  cleaner.DoScan(1);
  EXPECT_TRUE(cleaner.lastScanNoGuard);
  EXPECT_TRUE(cleaner.IsNoGuard());
}
