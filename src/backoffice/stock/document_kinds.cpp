/*
 * Holds one constant row of traits for each document type and finds it by that type. The rows live
 * as long as the program, so documents and windows can keep a reference to theirs instead of a
 * copy.
 */
#include "backoffice/stock/document_kinds.h"

#include <algorithm>

namespace backoffice {
namespace {

// A field left out takes the default from the header: a write-off names no journalRefusal, so its
// menuRefusal serves in both places, and a purchase invoice names no sign, so its rows get 1.
// Named fields must follow the order in which the struct declares them.
constexpr DocumentKind kKinds[kDocTypeCount] = {
    {.type = DocType::DailyReport,
     .window = "frmDocDO",
     .title = "ДНЕВНОЙ ОТЧЁТ",
     .menuRefusal = "существует открытый Дневной Отчёт!",
     .sign = -1,
     .extra = DocumentKind::Extra::Card,
     .marksServices = true},
    {.type = DocType::PurchaseInvoice,
     .window = "frmDocPrN",
     .title = "ПРИХОДНАЯ НАКЛАДНАЯ",
     .menuRefusal = "существует открытая Приходная Накладная!",
     .journalRefusal = "существует открытая Приходная накладная!",
     .extra = DocumentKind::Extra::RetailPrice,
     .hasClient = true},
    {.type = DocType::SalesInvoice,
     .window = "frmDocRhN",
     .title = "РАСХОДНАЯ НАКЛАДНАЯ",
     .menuRefusal = "существует открытая Расходная Накладная!",
     .journalRefusal = "существует открытая Расходная накладная!",
     .sign = -1,
     .hasClient = true,
     .marksServices = true,
     .proposesRetail = true},
    {.type = DocType::WriteOff,
     .window = "frmDocSP",
     .title = "СПИСАНИЕ ТОВАРА",
     .menuRefusal = "существует открытый документ Списание!",
     .sign = -1,
     .zeroIsPurchasePrice = true},
    {.type = DocType::Inventory,
     .window = "frmDocIN",
     .title = "ИНВЕНТАРИЗАЦИЯ",
     .menuRefusal = "существует открытый документ Инвентаризация!",
     .zeroIsPurchasePrice = true},
    {.type = DocType::Repricing,
     .window = "frmDocPRC",
     .title = "ПЕРЕОЦЕНКА",
     .menuRefusal = "существует открытый документ Переоценка!",
     .proposesRetail = true},
    {.type = DocType::TransferIn,
     .window = "frmDocPERplus",
     .title = "ПЕРЕМЕЩЕНИЕ ПРИХОД",
     .menuRefusal = "существует открытое Перемещение Приход!",
     .journalRefusal = "существует открытый документ Перемещение Приход!",
     .zeroIsPurchasePrice = true,
     .imports = true,
     .headingColour = 0xC00000},
    {.type = DocType::TransferOut,
     .window = "frmDocPERmin",
     .title = "ПЕРЕМЕЩЕНИЕ РАСХОД",
     .menuRefusal = "существует открытое Перемещение Расход!",
     .journalRefusal = "существует открытый документ Перемещение Расход!",
     .sign = -1,
     .zeroIsPurchasePrice = true,
     .imports = true,
     .headingColour = 0xC0},
};

}  // namespace

// The search goes by the type field, so the order of the rows does not matter. Each DocType must
// have a row, because the result is dereferenced without a test for the end.
const DocumentKind& KindOf(DocType type) { return *std::ranges::find(kKinds, type, &DocumentKind::type); }

}  // namespace backoffice
