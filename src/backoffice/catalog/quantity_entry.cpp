#include "backoffice/catalog/quantity_entry.h"

#include <QBoxLayout>
#include <QPushButton>

#include "backoffice/stock/value_label.h"
#include "platform/values/number_text.h"

namespace backoffice {
namespace {

constexpr int kBoxWidth = 110;

bool NeedsPrice(Target target) { return !WantsItemOnly(target); }
bool NeedsQuantity(Target target) { return NeedsPrice(target) && target != Target::Repricing; }

/// To the kopeck, unless it was stored finer.
QString PriceText(Money price) { return FormatNumber(price, price == RoundToKopeck(price) ? 2 : 3); }

template <class A>
bool ReadAmount(QLineEdit* box, A& amount) {
  const std::optional<Decimal> number = ParseNumber(box->text());
  if (number) {
    amount = A::Round(*number, 3, Rounding::HalfEven);
  } else {
    forms::FocusAndSelect(box);
  }
  return number.has_value();
}

}  // namespace

QuantityEntry::QuantityEntry(forms::Prompts& prompts, const QString& name)
    : Panel(prompts, name),
      LbllName(MakeValueLabel(*this, "LbllName", {})),
      TextKol(Make<QLineEdit>("TextKol")),
      TextPrice(Make<QLineEdit>("TextPrice")),
      OKButton(Make<QPushButton>("OKButton", "OK")) {
  LbllName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(Make<QLabel>("Label1", "КОЛИЧЕСТВО"));
  boxes->addWidget(TextKol);
  boxes->addWidget(Make<QLabel>("Label2", "ЦЕНА"));
  boxes->addWidget(TextPrice);
  boxes->addWidget(OKButton, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(LbllName);
  layout->addLayout(boxes);

  for (QLineEdit* box : {TextKol, TextPrice}) {
    box->setFixedWidth(kBoxWidth);
    box->setAlignment(Qt::AlignRight);
  }
  OnEscape(this, [this] { emit Escaped(); });
  OnEnter(TextKol, [this] { LeaveQuantity(); });
  OnEnter(TextPrice, [this] { emit Confirmed(); });
  OnClick(OKButton, [this] { emit Confirmed(); });
}

void QuantityEntry::Show(Target target, const GoodsProposal& proposal) {
  target_ = target;
  LbllName->setText(
      QString("%1  %2  %3").arg(QString::number(proposal.TovCod), proposal.TovName, proposal.TovBarcode));
  TextKol->setText(proposal.TovKol.IsZero() ? QString() : FormatGeneral(proposal.TovKol));
  TextPrice->setText(proposal.TovPrice.IsZero() ? QString() : PriceText(proposal.TovPrice));
  if (NeedsPrice(target)) {
    forms::FocusAndSelect(NeedsQuantity(target) ? TextKol : TextPrice);
  } else {
    OKButton->setFocus();
  }
}

void QuantityEntry::ClearBoxes() {
  TextKol->clear();
  TextPrice->clear();
}

std::optional<PickedGoods> QuantityEntry::Read(int code) {
  PickedGoods goods{.cod = code};
  if (NeedsQuantity(target_) && !ReadAmount(TextKol, goods.kol)) return std::nullopt;
  if (NeedsPrice(target_) && !ReadAmount(TextPrice, goods.price)) return std::nullopt;
  return goods;
}

void QuantityEntry::LeaveQuantity() {
  Quantity typed;
  if (!ReadAmount(TextKol, typed) || target_ == Target::Repricing) return;
  if (target_ == Target::PurchaseInvoice || target_ == Target::SalesInvoice)
    return forms::FocusAndSelect(TextPrice);
  // The other documents take 0 for the last purchase price.
  if (NeedsPrice(target_) && TextPrice->text().isEmpty()) TextPrice->setText("0");
  OKButton->setFocus();
}

}  // namespace backoffice
