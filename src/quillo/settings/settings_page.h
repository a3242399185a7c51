#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// One page of the settings dialog: its list loaded from the options when the
// dialog appears, written back into them by Apply.
class TSettingPage {
 public:
  virtual ~TSettingPage() = default;
  virtual void Load() = 0;
  virtual void Apply() = 0;
};

// A page whose list is edited through an edit box: Add, Replace and Delete
// with the page's validation, and the selection copied into the edit box.
// The pages tell what differs: their controls, what a valid text is, how
// entries compare, and the columns beside the text.
class TSettingListTab : public TSettingPage {
 public:
  // Whether Delete and Replace are enabled.
  bool Editabled() const { return FEditabled; }
  void SetEditabled(bool AValue);

  void Load() override;
  void Add();
  void Replace();
  void Delete();
  void OnSelectItem();
  void OnItemChecked();

 protected:
  struct TControls {
    QTreeWidget* List;
    QLineEdit* Edit;
    QPushButton* Delete;
    QPushButton* Replace;
  };
  // The dialog's controls of the page; no list without a dialog and options.
  virtual TControls Controls() const = 0;
  virtual bool IsValidText(const QString& AText) const = 0;
  virtual bool SameText(const QString& A, const QString& B) const = 0;
  virtual const QString& InvalidWarning() const = 0;
  virtual const QString& ExistWarning() const = 0;
  virtual bool AddsChecked() const = 0;
  // The options' entries.
  virtual int EntryCount() const = 0;
  virtual QString EntryText(int AIndex) const = 0;
  virtual bool EntryChecked(int AIndex) const = 0;
  // The columns beside the text: from the options' entry on loading, from
  // the page's controls on Add and Replace; and back into the controls when
  // the row is selected.
  virtual void LoadRowExtras(int /*ARow*/, int /*AIndex*/) {}
  virtual void SetRowExtras(int /*ARow*/) {}
  virtual void ShowRowExtras(const QTreeWidgetItem* /*AItem*/) {}

  bool FLoading = false;

 private:
  // The trimmed edit text when it is valid and no row but ASkip holds it;
  // otherwise a warning and an empty text.
  QString CheckedEditText(int ASkip);

  bool FEditabled = false;
};
