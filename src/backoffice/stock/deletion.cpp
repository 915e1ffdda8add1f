/*
 * Leads the user through prompts before stock documents are deleted, one by its number or all at
 * once. Both commands ask for the administrator's password last, after the plain questions.
 * DocumentsChanged then makes the visible document windows read their lines again.
 */
#include "backoffice/stock/deletion.h"

#include "backoffice/stock/journal.h"
#include "common/passwords.h"
#include "platform/values/number_text.h"

namespace backoffice {
namespace {

// Any answer but Right shows the alert here, so callers need not tell the user anything more.
bool IsAdministrator(Office& office, const QString& title) {
  const bool right = common::AskAdminPassword(office.machine, {"Введите пароль системного администратора",
                                                               title}) == common::AdminAnswer::Right;
  if (!right) office.prompts.Alert("Пароль неверный!");
  return right;
}

}  // namespace

void DeleteOneDocument(Office& office) {
  const QString title = "Удаление ОДНОГО документа";
  const QString answer = office.prompts.Ask({"Введите номер документа", title});
  if (answer.isEmpty()) return;
  const std::optional<Decimal> typed = ParseNumber(answer);
  if (!typed) return office.prompts.Alert("введите числовое значение!");

  // A fraction is rounded, not refused: 12.5 gives 12 and 13.5 gives 14.
  const int number = typed->ToInt(Rounding::HalfEven);
  CheckDeletable(office.db, number);
  if (IsAdministrator(office, title)) {
    DeleteDocument(office.db, number);
    office.prompts.Warn(QString("Документ №%1 удален!").arg(number));
  }
  emit office.DocumentsChanged();
}

void DeleteAllDocuments(Office& office) {
  if (!office.prompts.Confirm("Удалить ВСЕ документы  и очистить регистр остатков?")) return;
  if (!IsAdministrator(office, "Удаление ВСЕХ документов")) return;
  ClearRegister(office.db);
  emit office.DocumentsChanged();
  office.prompts.Warn("Все документы удалены, регистр остатков обнулён!");
}

}  // namespace backoffice
