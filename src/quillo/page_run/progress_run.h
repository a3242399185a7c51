#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "quillo/dialogs/progress_dialog.h"

class QWidget;
class TZKRBaseCleaner;
class TLeftFiles;

// What the two cleaning pages share around the progress dialog.

// The window a page's modal dialogs belong to: the one its list sits in.
QWidget* ModalOwner(QWidget* APageControl);

// Makes the dialog if there is none, shows it modally over AOwner
// for one scan or clean (ACommand), and frees and empties it afterwards,
// whatever happens. AStart runs from the dialog's timer; ACancel answers its
// button. Returns only after the work has returned, and does nothing while
// another page work runs (TPageWork).
void RunProgressDialog(TfrmZKRProgress*& ioForm, QWidget* AOwner, quint32 ACommand, TZKRBaseCleaner* ACleaner,
                       std::function<void()> AStart, TfrmZKRProgress::TVarBooleanEvent ACancel);

// The cancel answer of a scan: stop the cleaner and keep the dialog until
// the scan has ended.
TfrmZKRProgress::TVarBooleanEvent StopScanOnCancel(TZKRBaseCleaner* ACleaner);

// The scan line: the totals and, while scanning (a file name given), the
// file in hand.
void ShowScanStatus(TfrmZKRProgress& AForm, const TZKRBaseCleaner& ACleaner, const QString& AFileName);

// The clean line: the percentage of visited checked files (at most 99 until
// the end) and, at most once per refresh interval, the running totals.
void ShowCleanProgress(TfrmZKRProgress& AForm, const TZKRBaseCleaner& ACleaner, int AVisited, int ATotal,
                       QElapsedTimer& ioLastRefresh);

// The line under the final totals that says how many files were left and
// why; nothing when none were.
void ShowLeftFiles(TfrmZKRProgress& AForm, const TLeftFiles& ALeft);

// One deleted file of ASize bytes in the cleaner's clean totals.
void AddCleanedFile(TZKRBaseCleaner& ACleaner, qint64 ASize);

// The end of a clean: the last clean time when anything was deleted, then,
// when the dialog is there, the left files' line and the final totals.
void FinishClean(TfrmZKRProgress* AForm, const TLeftFiles& ALeft, bool ADeleted);

// Lists follow a scan or clean at this pace rather than per file: a repaint
// per file would cost more than the work.
inline constexpr qint64 kListRefreshMs = 80;
