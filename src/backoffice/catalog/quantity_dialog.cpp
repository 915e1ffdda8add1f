#include "backoffice/catalog/quantity_dialog.h"

#include <QBoxLayout>

#include "backoffice/catalog/quantity_entry.h"

namespace backoffice {
namespace {

constexpr int kNarrowest = 560;

}  // namespace

frmPLUdial::frmPLUdial(forms::Prompts& prompts)
    : Form(prompts, "frmPLUdial", {}), entry_(new QuantityEntry(prompts, "Entry")) {
  (new QVBoxLayout(this))->addWidget(entry_);
  setMinimumWidth(kNarrowest);
  On(entry_, &QuantityEntry::Confirmed, [this] { SendDataToForm(); });
  On(entry_, &QuantityEntry::Escaped, [this] { hide(); });
}

void frmPLUdial::Open(GoodsRequest request, const GoodsProposal& proposal) {
  request_ = std::move(request);
  proposal_ = proposal;
  StayAbove(request_.window);
  Show();
}

void frmPLUdial::OnActivate() {
  setWindowTitle(proposal_.TovName);
  entry_->Show(request_.TargetCode, proposal_);
}

void frmPLUdial::OnDeactivate() { entry_->ClearBoxes(); }

void frmPLUdial::SendDataToForm() {
  const std::optional<PickedGoods> goods = entry_->Read(proposal_.TovCod);
  if (!goods) return;
  BroadcastTov(*goods, request_);
  hide();
}

}  // namespace backoffice
