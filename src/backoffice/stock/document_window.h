// DocForm, the window of a stock document: number and date, the lines, saving, posting and closing.
#pragma once

#include <span>
#include <vector>

#include "backoffice/core/office.h"
#include "backoffice/stock/document.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

class QBoxLayout;
class QPushButton;

namespace forms {
class MonthView;
}

namespace backoffice {

/// Holds one document from its opening to its closing. A derived window owns the Document, adds its own
/// controls and ends its constructor with ShowDocument.
class DocForm : public forms::Form {
  Q_OBJECT

 public:
  /// Puts a count file's records into the document and returns how many of them were stored.
  virtual int Import(std::span<const CountedGoods> records);

 signals:
  void MovementsWanted(int docNum, const QString& caption);
  void ImportWanted();
  void ExportWanted();

 protected:
  using Receiver = std::function<void(const PickedGoods&)>;

  DocForm(Office& office, GoodsPickers& pickers, DocType type);

  virtual Document& Doc() = 0;
  /// Shows the sums of the lines.
  virtual void SumRefresh() {}
  /// Enables what can be used in the document's present state.
  virtual void RunIndicator();
  /// The day has been picked in the calendar.
  virtual void SetDay(QDate day);
  /// The date of a document that is being saved without one having been picked.
  virtual QDateTime DefaultDate() { return Now(); }

  /// Adds the date button, the note, and the commands that add, change and delete lines.
  void MakeEditable(Receiver add, std::function<void(db::Row line)> change);
  /// `own` are the columns between the name and the hidden line number.
  void FormatGrid(int codeWidth, std::vector<forms::GridColumn> own);
  QPushButton* AddButton(QBoxLayout* row, const QString& name, const QString& caption, forms::Handler click);
  QLabel* AddCaption(QBoxLayout* row, const QString& name, const QString& text);
  /// A framed label that is as wide as `widest` at least.
  QLabel* AddValue(QBoxLayout* row, const QString& name, const QString& widest);
  /// The label of a document that has one sum.
  QLabel* AddTotal();

  void ShowDocument();
  /// Reads the lines again; the same row stays current.
  void ShowLines();
  void ShowDate(const QDateTime& date);
  /// Shows `doing` for as long as `work` takes.
  void Busy(const QString& doing, const forms::Handler& work);

  GoodsRequest Request(Receiver receiver);
  /// Asks for a new number for the current `line`, showing its name and, after `present`, its first number.
  /// Nothing when the user cancels, or types something else and has been told so.
  std::optional<Decimal> AskNumber(db::Row line, const QString& present, const QString& title);
  QDateTime Now() const { return office_.machine.clock.Now(); }
  LineId IdOf(db::Row line) const;

  static forms::GridColumn QuantityColumn(const QString& caption, int width) {
    return {caption, width, forms::Align::Right, 3};
  }
  static forms::GridColumn MoneyColumn(const QString& caption, int width) {
    return {caption, width, forms::Align::Right, 2};
  }

  Office& office_;
  GoodsPickers& pickers_;
  const DocumentKind& kind_;
  QBoxLayout* commandRow_;  ///< above the lines
  QBoxLayout* sumRow_;      ///< below them
  QBoxLayout* body_;
  forms::DataGrid* DataGrid7;
  forms::MonthView* Month0;

 private:
  void OnActivate() override;
  void OnClose() override { Doc().Close(); }

  void BuildHead();
  void BuildMenus();
  QBoxLayout* BuildFoot();
  QLineEdit* AddText(const QString& label, const QString& caption, const QString& name);
  void ShowNumber();
  void AddByBarcode(const Receiver& add);

  void SaveDocument();
  void SaveAndPost();
  void Unpost();
  /// Posts or unposts, and offers to bring the later documents in line.
  void Run(const QString& doing, LaterDocuments (Document::*operation)());
  void SaveAndClose();

  QDateTime DocDate;  // null until it is picked or the document is saved
  QBoxLayout* headRow_;
  QBoxLayout* textRow_;
  QLabel* LblNumer = nullptr;
  QLabel* LblData = nullptr;
  QLabel* LblRun = nullptr;
  QLabel* LblInf = nullptr;
  QLineEdit* TextKlient = nullptr;
  QLineEdit* TextPrim = nullptr;
  // What the window was opened with, which both boxes show again whenever it is activated.
  QString openedKlient_;
  QString openedPrim_;
  // Controls and menu items, by when they can be used.
  std::vector<QObject*> whileUnposted_;
  std::vector<QObject*> whilePosted_;
  std::vector<QObject*> postingControls_;
};

}  // namespace backoffice
