// How a window asks the user for goods. The pickers themselves belong to the catalog.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "backoffice/stock/document_types.h"
#include "backoffice/stock/goods_lookup.h"
#include "platform/forms/prompts.h"
#include "platform/values/amounts.h"

namespace backoffice {

/// Who asks, which decides what the user has to type. A document asks with its type code.
enum class Target {
  PurchaseInvoice = Code(DocType::PurchaseInvoice),
  SalesInvoice = Code(DocType::SalesInvoice),
  Repricing = Code(DocType::Repricing),
  GoodsMovement = 100,
  RegisterView = 106,
};

constexpr Target TargetOf(DocType type) { return static_cast<Target>(type); }
/// Such a window takes one item, and neither a quantity nor a price.
constexpr bool WantsItemOnly(Target target) {
  return target == Target::GoodsMovement || target == Target::RegisterView;
}

/// What a target does not ask for is 0.
struct PickedGoods {
  int cod = 0;
  Quantity kol;
  Money price;
};

struct GoodsRequest {
  Target TargetCode = Target::GoodsMovement;
  QPointer<QWidget> window;
  std::function<void(const PickedGoods&)> BroadcastReciever;
};

/// Hands a confirmed choice to the window that asked for it, unless that has been closed meanwhile.
inline void BroadcastTov(const PickedGoods& goods, const GoodsRequest& request) {
  if (request.window && request.window->isVisible()) request.BroadcastReciever(goods);
}

/// One known item, with the quantity and the price to start from.
struct GoodsProposal {
  int TovCod = 0;
  Quantity TovKol;
  Money TovPrice;
  QString TovName;
  QString TovBarcode;
};

/// Has the user scan an item. Nothing when the user cancels, or has been told that the barcode is unknown.
std::optional<CatalogItem> AskForBarcode(db::Connection& db, forms::Prompts& prompts);

/// Each of the two windows serves whoever asked last.
class GoodsPickers {
 public:
  virtual ~GoodsPickers() = default;

  /// The whole catalog to choose from.
  virtual void ShowPicker(GoodsRequest request) = 0;
  /// Only the quantity and the price.
  virtual void ShowDialog(GoodsRequest request, const GoodsProposal& proposal) = 0;
};

}  // namespace backoffice
