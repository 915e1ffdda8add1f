#include "backoffice/stock/document_window.h"

#include <QScopeGuard>

#include "backoffice/stock/balances.h"
#include "backoffice/stock/posting.h"
#include "platform/values/code_pages.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"

namespace backoffice {
namespace {

constexpr std::uint32_t kPostedColour = 0xFF00;
constexpr std::uint32_t kUnpostedColour = 0xFF;
constexpr int kFirstOwnColumn = 2;
constexpr const char* kSaving = "сохранение документа...";
constexpr const char* kPosting = "проведение документа...";

void Enable(const std::vector<QObject*>& controls, bool enabled) {
  for (QObject* control : controls) control->setProperty("enabled", enabled);
}

}  // namespace

int DocForm::Import(std::span<const CountedGoods>) {
  throw Error(QString("Документ %1 не загружается из файла!").arg(JournalText(kind_.type)));
}

void DocForm::ShowDocument() {
  const JournalEntry& entry = Doc().Entry();
  openedKlient_ = entry.DocKlient;
  openedPrim_ = entry.DocPrim;
  ShowNumber();
  ShowLines();
  // Deleting all documents takes the lines of the open ones too.
  On(&office_, &Office::DocumentsChanged, [this] {
    if (isVisible()) ShowLines();
  });
}

// A client or a note typed before a trip to the picker or another window is replaced: neither counts until
// the document is saved, and then only in the journal.
void DocForm::OnActivate() {
  if (TextKlient) TextKlient->setText(openedKlient_);
  if (TextPrim) TextPrim->setText(openedPrim_);
  DataGrid7->setFocus();
}

void DocForm::ShowNumber() {
  if (Doc().IsNew()) return setWindowTitle(QString("%1 - НОВЫЙ ДОКУМЕНТ").arg(kind_.title));
  const JournalEntry& entry = Doc().Entry();
  LblNumer->setNum(entry.DocNum);
  ShowDate(entry.DocDate);
  setWindowTitle(QString("%1 №%2 от %3").arg(kind_.title, LblNumer->text(), LblData->text()));
}

void DocForm::ShowLines() {
  const int row = DataGrid7->CurrentRow();
  const int screenRow = DataGrid7->ScreenRow();
  DataGrid7->Bind(Doc().Lines());
  DataGrid7->SetCurrentRow(row, screenRow);
  SumRefresh();
  RunIndicator();
}

void DocForm::ShowDate(const QDateTime& date) {
  DocDate = date;
  LblData->setText(FormatDateTime(date));
}

void DocForm::SetDay(QDate day) { ShowDate({day, Now().time()}); }

void DocForm::RunIndicator() {
  const bool posted = Doc().Entry().DocRun;
  // A daily report without lines has nothing to post: until it is filled, or once saved so, as one of a day
  // whose every sale came back is shown when it is opened again. Such a one is deleted and filled anew.
  const bool unfilled = kind_.type == DocType::DailyReport && DataGrid7->RowCount() == 0;
  forms::SetBackColour(LblRun, posted ? kPostedColour : kUnpostedColour);
  Enable(postingControls_, !posted && !unfilled);
  Enable(whileUnposted_, !posted);
  Enable(whilePosted_, posted);
}

void DocForm::Busy(const QString& doing, const forms::Handler& work) {
  const auto finished = qScopeGuard([this] { LblInf->clear(); });
  LblInf->setText(doing);
  LblInf->repaint();
  work();
}

GoodsRequest DocForm::Request(Receiver receiver) { return {TargetOf(kind_.type), this, std::move(receiver)}; }

void DocForm::AddByBarcode(const Receiver& add) {
  const std::optional<CatalogItem> item = AskForBarcode(office_.db, prompts_);
  if (!item) return;
  const Money price = kind_.proposesRetail ? item->price : GetLastPurchasePrice(office_.db, item->code);
  pickers_.ShowDialog(Request(add), {item->code, {}, RoundToKopeck(price), item->name, item->barcode});
}

std::optional<Decimal> DocForm::AskNumber(db::Row line, const QString& present, const QString& title) {
  const QString shown = DataGrid7->Text(DataGrid7->CurrentRow(), kFirstOwnColumn);
  const QString answer = prompts_.Ask({line[1].Text() + "\r\r" + present + shown, title});
  if (answer.isEmpty()) return std::nullopt;
  const std::optional<Decimal> number = ParseNumber(answer);
  if (!number) prompts_.Alert("введите числовое значение!");
  return number;
}

LineId DocForm::IdOf(db::Row line) const {
  return line[static_cast<int>(DataGrid7->Columns().size()) - 1].Int64();
}

void DocForm::SaveDocument() {
  try {
    Busy(kSaving, [this] {
      Doc().Save({.date = DocDate.isValid() ? DocDate : DefaultDate(),
                  .client = TextKlient ? TextKlient->text() : QString(),
                  .note = TextPrim ? TextPrim->text() : Doc().Entry().DocPrim},
                 Now());
    });
  } catch (const UnstorableText&) {
    // The text is mended where it was typed, so that box has the focus once the refusal has been read.
    for (QLineEdit* box : {TextKlient, TextPrim}) {
      if (box && !FitsCp1251(box->text())) {
        forms::FocusAndSelect(box);
        break;
      }
    }
    throw;
  }
  LblInf->setText(kSaving);
  ShowNumber();
  RunIndicator();
}

void DocForm::SaveAndPost() {
  if (DataGrid7->RowCount() == 0) return;
  SaveDocument();
  if (!prompts_.Confirm("Провести документ?")) return;
  Run(kPosting, &Document::Post);
  if (kind_.type == DocType::Repricing) emit office_.CatalogChanged();
}

void DocForm::Unpost() {
  if (prompts_.Confirm("Отменить проведение документа?"))
    Run("отмена проведения документа...", &Document::Unpost);
}

void DocForm::Run(const QString& doing, LaterDocuments (Document::*operation)()) {
  Busy(doing, [&] {
    const LaterDocuments later = (Doc().*operation)();
    DataGrid7->setFocus();  // the control that had it is about to be disabled
    RunIndicator();
    const QString question =
        "Документ проведён 'задним числом'!\n\rперепровести последующие за ним %1 документов?";
    if (!later.empty() && prompts_.Confirm(question.arg(later.size()))) RerunNextDocuments(office_.db, later);
  });
}

void DocForm::SaveAndClose() {
  if (!Doc().Entry().DocRun && prompts_.Confirm("Сохранить документ?")) SaveDocument();
  close();
}

}  // namespace backoffice
