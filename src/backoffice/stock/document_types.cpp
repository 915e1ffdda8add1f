/*
 * Translates between document types and the texts that the journal stores for them.
 */
#include "backoffice/stock/document_types.h"

#include "common/register_periods.h"

namespace backoffice {
namespace {

// Indexed by Code(type), so the order must follow the enum: "Переоценка" stands at 5.
constexpr const char* kJournalTexts[kDocTypeCount] = {
    common::kDailyReportText, "Приходная накладная", "Расходная накладная", "Списание товара",
    "ИНВЕНТАРИЗАЦИЯ",         "Переоценка",          "Перемещение ПРИХОД",  "Перемещение РАСХОД",
};

}  // namespace

QString JournalText(DocType type) { return kJournalTexts[Code(type)]; }

// The match is exact, letter case included; other text gives nullopt.
std::optional<DocType> DocTypeOf(const QString& journalText) {
  for (int code = 0; code < kDocTypeCount; ++code) {
    if (journalText == kJournalTexts[code]) return static_cast<DocType>(code);
  }
  return std::nullopt;
}

}  // namespace backoffice
