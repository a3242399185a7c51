#pragma once

#include <QString>
#include <QtGlobal>

class TZunMultiLangs;

// What the window shows for one progress report of the download.
struct TDownloadProgress {
  // 0 to 100; -1 when the server sent no length (the bar shows it is busy).
  int Percent = -1;
  QString Status;
};

// The share of ATotal that ACurrent is, in whole percent truncated toward
// zero (computed without overflow), at most 100; -1 when ATotal is 0.
int DownloadPercent(quint32 ACurrent, quint32 ATotal);

// The status line from the language texts: "String.Process.Downloading"
// with the percent and both sizes in kilobytes, or, without a length,
// "String.Process.Received" with the kilobytes received. A translated text
// whose placeholders do not fit gives an empty line.
TDownloadProgress DownloadProgressOf(const TZunMultiLangs& ALangs, quint32 ACurrent, quint32 ATotal);
