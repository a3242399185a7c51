// The options list of the extension-files page: its four rules, their
// editing in place and in the settings dialog, and storing them back.
#include <QApplication>
#include <QGuiApplication>
#include <QTableView>

#include "localisation/string_table.h"

#include "platform/file_entry.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/ext_page/ext_tab.h"
#include "quillo/page_run/progress_run.h"
#include "quillo/ext_page/opt_vt_editor.h"
#include "quillo/settings/settings_dialog.h"
#include "util/text_utils.h"
#include "widgets/windows/do_modal.h"
#include "widgets/controls/zun_edit.h"

namespace {

constexpr int kDetailsColumn = 1;
constexpr int kTitleWidth = 188;
constexpr int kDetailsWidth = 524;

void FitColumns(QTableView* AList) {
  AList->setColumnWidth(0, kTitleWidth);
  AList->setColumnWidth(kDetailsColumn, kDetailsWidth);
}

}  // namespace

void TZKRForm_ExtTab::SetOptVT(QTableView* AValue) {
  // A fresh editor for each list, since its controls belong to the list it edits; this runs before
  // the null check, so unbinding also drops the old editor.
  NewOptVTEditor();
  FOptVT = AValue;
  if (!FOptVT) return;
  FOptVT->setModel(&FOptModel);
  QObject::connect(FOptVT, &QAbstractItemView::clicked, FOptVT,
                   [this](const QModelIndex& AIndex) { OptVT_OnClick(AIndex.row(), AIndex.column()); });
  QObject::connect(FOptVT, &QAbstractItemView::activated, FOptVT,
                   [this](const QModelIndex& AIndex) { EditRow(AIndex.row()); });
  // A reset lays the columns out anew.
  FitColumns(FOptVT);
  QObject::connect(&FOptModel, &QAbstractItemModel::modelReset, FOptVT, [this] { FitColumns(FOptVT); });
  // Connected after setModel, because setModel gives the view a new selection model; connecting
  // earlier would listen to the old one.
  QObject::connect(FOptVT->selectionModel(), &QItemSelectionModel::currentChanged, FOptVT,
                   [this](const QModelIndex& ACurrent) { OptVT_OnFocusChanged(ACurrent.row()); });
}

// The focus moved to a rule by key (arrows, Home, End, or Tab into the
// list): its edit starts as a click on it would start it. A click starts the
// edit itself, and only on the rule's text.
void TZKRForm_ExtTab::OptVT_OnFocusChanged(int ARow) {
  // With a mouse button down the change comes from a click, which OptVT_OnClick handles itself.
  if (QGuiApplication::mouseButtons() != Qt::NoButton || !FOptVT) return;
  const QWidget* focused = QApplication::focusWidget();
  // Only a move made while the list or its edit box has the focus counts as by key; a current-row
  // change made elsewhere starts no edit.
  const bool byKey = focused == FOptVT || (focused && focused == FOptVTEditor->Edit());
  if (byKey && ARow >= 0) EditRow(ARow);
}

void TZKRForm_ExtTab::MoveToRow(int ARow) {
  if (!FOptVT || ARow < 0 || ARow >= FOptModel.rowCount()) return;
  // Out-of-range rows are ignored: moving up from row 0 asks for row -1 and nothing happens. A
  // valid row becomes current in the rule column, and OptVT_OnFocusChanged then starts its edit.
  FOptVT->setCurrentIndex(FOptModel.index(ARow, kDetailsColumn));
}

void TZKRForm_ExtTab::LoadWorkingDirs() {
  // Only checked directories form the working list; unchecked ones stay in the options untouched.
  FOptDirList.clear();
  for (int i = 0; i < AppOptions->DirListCount(); ++i)
    if (AppOptions->DirChecked(i)) FOptDirList.push_back({AppOptions->DirText(i), AppOptions->DirIncludeSub(i)});
}

void TZKRForm_ExtTab::LoadWorkingExts() {
  FOptExtList.clear();
  for (int i = 0; i < AppOptions->ExtListCount(); ++i)
    if (AppOptions->ExtChecked(i)) FOptExtList << AppOptions->ExtText(i);
}

// Rows are added in a fixed order (dirs, exts, attributes, days), each working copy loaded just
// before its row encodes it.
void TZKRForm_ExtTab::ReinitOptVT() {
  if (!AppOptions) return;
  // Ended without a commit: the rows the edit names are about to be removed.
  if (FOptVTEditor->IsEditing()) FOptVTEditor->EndEdit();
  FOptModel.Clear();
  LoadWorkingDirs();
  FOptModel.AddRow(TExtOptionsModel::otDirs, &STR_ZKRForm_ExtTab_OptVT_DirTitle, EncodeDirs(FOptDirList));
  LoadWorkingExts();
  FOptModel.AddRow(TExtOptionsModel::otExts, &STR_ZKRForm_ExtTab_OptVT_ExtTitle, EncodeExts(FOptExtList));
  FOptFileAttr = AppOptions->FileAttribute();
  FOptModel.AddRow(TExtOptionsModel::otFileAttr, &STR_ZKRForm_ExtTab_OptVT_FileAttr, EncodeFileAttr(FOptFileAttr));
  FOptIgnoreDays = AppOptions->IgnoreInDays();
  FOptModel.AddRow(TExtOptionsModel::otIgnoreDays, &STR_ZKRForm_ExtTab_OptVT_IgnoreDays, EncodeDays(FOptIgnoreDays));
  UpdateScanButton();
}

void TZKRForm_ExtTab::ClearOptVT() {
  // An empty list means no rules were loaded, so nothing is written over the options.
  if (FOptModel.rowCount() == 0) return;
  // Committed first so typed text reaches the working rules that StoreOptions writes.
  if (FOptVTEditor->IsEditing()) CommitEdit();
  FOptVTEditor->EndEdit();
  FOptVTEditor->SetPreparedEdit(false);
  StoreOptions();
  FOptModel.Clear();
}

// Entries are never removed here: one not in the working list stays in the
// options, unchecked.
void TZKRForm_ExtTab::StoreOptions() {
  if (!AppOptions) return;
  // All entries are unchecked first; each working entry then checks its match or is added checked.
  // Example: options a and b checked, working list b and c gives a unchecked, b checked with the
  // working sub-folder flag, and c added.
  for (int i = 0; i < AppOptions->DirListCount(); ++i) AppOptions->SetDirChecked(i, false);
  for (const TOptDir& dir : FOptDirList) {
    int found = -1;
    for (int i = 0; i < AppOptions->DirListCount() && found < 0; ++i)
      if (SameDir(AppOptions->DirText(i), dir.Path)) found = i;
    if (found < 0) {
      AppOptions->AddDir(dir.Path, dir.IncludeSub, true);
      continue;
    }
    AppOptions->SetDirIncludeSub(found, dir.IncludeSub);
    AppOptions->SetDirChecked(found, true);
  }
  for (int i = 0; i < AppOptions->ExtListCount(); ++i) AppOptions->SetExtChecked(i, false);
  for (const QString& ext : FOptExtList) {
    int found = -1;
    // Matched without regard to case, so a working extension differing only in case checks the
    // existing entry and adds none.
    for (int i = 0; i < AppOptions->ExtListCount() && found < 0; ++i)
      if (SameTextNoCase(AppOptions->ExtText(i), ext)) found = i;
    if (found < 0)
      AppOptions->AddExt(ext, true, true);
    else
      AppOptions->SetExtChecked(found, true);
  }
  AppOptions->SetFileAttribute(FOptFileAttr);
  AppOptions->SetIgnoreInDays(FOptIgnoreDays);
}

void TZKRForm_ExtTab::OptVT_OnClick(int ARow, int AColumn) {
  // Clicks on the title column start no edit.
  if (ARow >= 0 && AColumn == kDetailsColumn) EditRow(ARow);
}

void TZKRForm_ExtTab::EditRow(int ARow) {
  if (!FOptVT || ARow < 0 || ARow >= FOptModel.rowCount()) return;
  // The row already being edited keeps its edit as it is.
  if (FOptVTEditor->IsEditing() && FOptVTEditor->Node() == ARow) return;
  FinishEdit();
  const TExtOptionsModel::TOptType type = FOptModel.Type(ARow);
  FOptVTEditor->PrepareEdit(FOptVT, ARow, kDetailsColumn, type == TExtOptionsModel::otIgnoreDays);
  FOptVTEditor->SetBounds(FOptVT->visualRect(FOptModel.index(ARow, kDetailsColumn)));
  FOptVTEditor->BeginEdit(FOptModel.Details(ARow), type != TExtOptionsModel::otIgnoreDays);
}

int TZKRForm_ExtTab::EditedRow() const {
  const int row = FOptVTEditor->Node();
  // -1 when no edit is prepared or the row is outside the list; callers here test for that before
  // using the row.
  return FOptVTEditor->PreparedEdit() && row >= 0 && row < FOptModel.rowCount() ? row : -1;
}

TExtOptionsModel::TOptType TZKRForm_ExtTab::EditedType() const { return FOptModel.Type(EditedRow()); }

void TZKRForm_ExtTab::SetEditedDetails(const QString& AText) {
  FOptVTEditor->Edit()->setText(AText);
  FOptModel.SetDetails(EditedRow(), AText);
}

void TZKRForm_ExtTab::OpenSettings() {
  if (EditedRow() < 0 || !AppOptions) return;
  const TExtOptionsModel::TOptType type = EditedType();
  // The day rule has no settings page.
  if (type == TExtOptionsModel::otIgnoreDays) return;
  if (!SettingsWindow) SettingsWindow = new TfrmZKRSettings;
  SettingsWindow->SetActivePage(type == TExtOptionsModel::otDirs   ? TfrmZKRSettings::TPage::tabDir
                                : type == TExtOptionsModel::otExts ? TfrmZKRSettings::TPage::tabExt
                                                                   : TfrmZKRSettings::TPage::tabFileAttr);
  ShowModalChild(SettingsWindow, ModalOwner(FOptVT), true);
  const bool ok = SettingsWindow->OK();
  // Deleted and reset to null right after the modal call, so CommitEdit and EndEdit later find no
  // visible dialog.
  delete SettingsWindow;
  SettingsWindow = nullptr;
  if (FOptVTEditor->IsEditing()) FOptVTEditor->Edit()->setFocus();
  // On cancel, or when the edit has closed meanwhile, the working rules stay. On OK the working
  // copy is reloaded from the options the dialog wrote, and the edit box and row show it.
  if (!ok || EditedRow() < 0) return;
  if (type == TExtOptionsModel::otDirs) {
    LoadWorkingDirs();
    SetEditedDetails(EncodeDirs(FOptDirList));
  } else if (type == TExtOptionsModel::otExts) {
    LoadWorkingExts();
    SetEditedDetails(EncodeExts(FOptExtList));
  } else {
    FOptFileAttr = AppOptions->FileAttribute();
    SetEditedDetails(EncodeFileAttr(FOptFileAttr));
  }
  UpdateScanButton();
}

// The attribute and day rules reach the options at once. A text the user
// did not change is left as it is: decoding it again could only lose what
// the settings dialog put there.
void TZKRForm_ExtTab::CommitEdit() {
  // While the settings dialog is visible nothing is committed; OpenSettings takes the dialog's
  // result instead.
  if (EditedRow() < 0 || (SettingsWindow && SettingsWindow->isVisible()) || !AppOptions) return;
  const QString text = FOptVTEditor->Edit()->text();
  if (text == FOptModel.Details(EditedRow())) return;
  switch (EditedType()) {
    case TExtOptionsModel::otDirs:
      // Decoded and encoded again, so the row shows the form that was parsed.
      FOptDirList = DecodeDirs(text);
      SetEditedDetails(EncodeDirs(FOptDirList));
      UpdateScanButton();
      break;
    case TExtOptionsModel::otExts:
      FOptExtList = DecodeExts(text);
      SetEditedDetails(EncodeExts(FOptExtList));
      UpdateScanButton();
      break;
    case TExtOptionsModel::otFileAttr: {
      const quint32 mask = DecodeFileAttr(text);
      AppOptions->SetFileAttribute(mask);
      // The options keep the mask as typed, while the working copy also carries the directory
      // attribute.
      FOptFileAttr = mask | platform::FILE_ATTRIBUTE_DIRECTORY;  // folders are always walked
      SetEditedDetails(EncodeFileAttr(mask));
      break;
    }
    case TExtOptionsModel::otIgnoreDays: {
      const qint32 days = DecodeDays(text);
      AppOptions->SetIgnoreInDays(days);
      FOptIgnoreDays = days;
      SetEditedDetails(EncodeDays(days));
      break;
    }
  }
}

void TZKRForm_ExtTab::FinishEdit() {
  if (!FOptVTEditor->IsEditing()) return;
  CommitEdit();
  EndEdit();
}

void TZKRForm_ExtTab::EndEdit() {
  // While the settings dialog is open the edit stays open, so OpenSettings can still write its
  // result into it.
  if (SettingsWindow && SettingsWindow->isVisible()) return;
  FOptVTEditor->EndEdit();
  // Repaints the list so the cell under the closed editor shows the model's text.
  if (FOptVT) FOptVT->viewport()->update();
}
