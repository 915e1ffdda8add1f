#include "common/name_search.h"

#include "platform/values/code_pages.h"

namespace common {

void FindTovByName(forms::DataGrid& list, int nameColumn, const QString& text) {
  if (text.isEmpty()) return;
  for (int row = 0; row < list.RowCount(); ++row) {
    if (list.Text(row, nameColumn).startsWith(text, Qt::CaseInsensitive)) return list.SetCurrentRow(row);
  }
}

bool KeepStorable(QLineEdit* box) {
  if (FitsCp1251(box->text())) return true;
  box->setText(OnlyStorable(box->text()));
  return false;
}

void SearchAsTyped(forms::Panel& panel, QLineEdit* box, forms::DataGrid* list, int nameColumn,
                   LeftEnd leftBy) {
  panel.On(box, &QLineEdit::textChanged, [=] {
    if (!KeepStorable(box)) throw UnstorableText();  // the search has run again on what is left
    FindTovByName(*list, nameColumn, box->text());
    box->setFocus();
  });
  panel.OnKey(box, [=](const forms::Key& key) {
    if (!key.Is(Qt::Key_Up) && !key.Is(Qt::Key_Down)) return false;
    list->StepRow(key.Is(Qt::Key_Up) ? -1 : 1, *leftBy);
    list->setFocus();
    box->clear();  // if it held a text, this change brings the focus back for the next search
    return true;
  });
}

void TypeIntoSearchBox(forms::Panel& panel, forms::DataGrid* list, QLineEdit* box) {
  panel.OnKey(list, [=](const forms::Key& key) {
    const std::optional<QChar> typed = key.Character();
    if (typed && list->RowCount() > 0) box->insert(*typed);
    return typed.has_value();
  });
}

}  // namespace common
