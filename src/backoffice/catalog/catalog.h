// The catalog as the back office's windows share it: one list with one current row, and one goods card.
#pragma once

#include <QObject>

#include <memory>
#include <optional>

#include "backoffice/catalog/goods.h"
#include "backoffice/core/office.h"
#include "common/name_search.h"
#include "platform/forms/form.h"

namespace backoffice {

class frmPLU;
struct GoodsCard;

/// Who opened the goods card, and so whose list goes to the saved item.
enum class CardCaller { MainWindow, Picker };

class Catalog : public QObject {
  Q_OBJECT

 public:
  /// The list is empty until it is first read; after that it follows Office::CatalogChanged.
  explicit Catalog(Office& office);
  ~Catalog() override;

  const std::shared_ptr<const db::Recordset>& RsTovar() const { return rows_; }
  /// Reads the list in that order; its first row becomes current.
  void SortBy(GoodsOrder order);
  /// Reads the list in name order unless it has been read.
  void ReadOnce();
  /// Reads the list again; the current item stays current if it is still there.
  void Requery();

  int CurrentRow() const { return currentRow_; }
  void SetCurrentRow(int row);
  /// Nothing when the list is empty.
  std::optional<db::Row> Current() const;
  /// The end that the list was moved past, in whichever of its views.
  const common::LeftEnd& LeftBy() const { return leftBy_; }

  /// Copying or showing a code that the catalog no longer has does nothing.
  void NewTovCard(CardCaller caller);
  void CopyTovCard(int code, CardCaller caller);
  void ShowTovCard(int code, CardCaller caller);
  /// Deletes the item once the user has confirmed it.
  void AskToDeleteTov(int code, const QString& name);

 signals:
  void ListRead();
  void CurrentRowChanged();
  /// Follows the Office::CatalogChanged of the save.
  void GoodsSaved(backoffice::CardCaller caller, const QString& name);

 private:
  void Show(db::Recordset rows, int currentRow);
  std::unique_ptr<frmPLU> MakeCard();
  void OpenCard(const std::optional<GoodsCard>& card, CardCaller caller);

  Office& office_;
  std::shared_ptr<const db::Recordset> rows_ = std::make_shared<const db::Recordset>();
  GoodsOrder order_ = GoodsOrder::Name;
  int currentRow_ = 0;
  common::LeftEnd leftBy_ = std::make_shared<int>(0);
  bool read_ = false;
  CardCaller caller_ = CardCaller::MainWindow;
  forms::FormSlot<frmPLU> card_;
};

}  // namespace backoffice
