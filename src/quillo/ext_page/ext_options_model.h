#pragma once

#include <QAbstractTableModel>
#include <vector>

// The options list of the extension-files page: one row per rule, the rule's
// title (in the current language) and its text form.
class TExtOptionsModel : public QAbstractTableModel {
 public:
  // The rows' types, as the page numbers them.
  enum TOptType : quint32 { otDirs = 1, otExts = 2, otFileAttr = 4, otIgnoreDays = 8 };

  explicit TExtOptionsModel(QObject* AParent = nullptr);

  void Clear();
  // The title is read at every paint, so it follows a language change.
  int AddRow(TOptType AType, const QString* ATitle, const QString& ADetails);
  // The row of a type, or -1.
  int RowOf(TOptType AType) const;
  TOptType Type(int ARow) const { return FRows.at(size_t(ARow)).Type; }
  QString Title(int ARow) const { return *FRows.at(size_t(ARow)).Title; }
  QString Details(int ARow) const { return FRows.at(size_t(ARow)).Details; }
  void SetDetails(int ARow, const QString& ADetails);
  // The titles after a language change.
  void TitlesChanged();

  int rowCount(const QModelIndex& AParent = {}) const override;
  int columnCount(const QModelIndex& AParent = {}) const override;
  QVariant data(const QModelIndex& AIndex, int ARole) const override;

 private:
  struct TRow {
    TOptType Type;
    const QString* Title;
    QString Details;
  };
  std::vector<TRow> FRows;
};
