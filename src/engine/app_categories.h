#pragma once

#include <QtGlobal>

// The application-file categories: ids 0 to 10, each with the bit 1 << id.
// Sets of categories are 32-bit unsigned bit sets.
enum TZKRAppCategory : int {
  zacTempFiles = 0,
  zacInternetCache = 1,
  zacRecycleBin = 2,
  zacRecentDocuments = 3,
  zacPrefetch = 4,
  zacDownloadedProgramFiles = 5,
  zacUpdateDownloads = 6,
  zacOfficeSetupFiles = 7,  // named, but nothing to scan
  zacMediaPlayerFiles = 8,  // named, but nothing to scan
  zacFlashCookies = 9,
  zacOtherFiles = 10,       // the extension-files scan, not the application cleaner
};

// Ids 0..10 have names; the application cleaner keeps records for 0..9.
constexpr int kAppCategoryCount = 11;
constexpr int kAppCleanerCategoryCount = 10;
// The bits of the categories the application cleaner keeps records for.
constexpr quint32 kAppCleanerCategoryBits = (quint32(1) << kAppCleanerCategoryCount) - 1;

constexpr quint32 AppCategoryBit(int id) { return quint32(1) << id; }

// The recommended selection: temporary files, internet cache, recycle bin.
constexpr quint32 kRecommendedCategoryBits =
    AppCategoryBit(zacTempFiles) | AppCategoryBit(zacInternetCache) | AppCategoryBit(zacRecycleBin);

// The id of a single category bit, or -1 when the value is not one bit of 0..10.
constexpr int AppCategoryId(quint32 bit) {
  for (int id = 0; id < kAppCategoryCount; ++id)
    if (AppCategoryBit(id) == bit) return id;
  return -1;
}
