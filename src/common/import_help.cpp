#include "common/import_help.h"

#include <QGridLayout>
#include <QGroupBox>

#include "platform/forms/twips.h"

namespace common {
namespace {

constexpr int kSampleColumns = 11;
constexpr const char* kSample[][kSampleColumns] = {
    {"Код", "Наименование", "Цена", "Штрихкод", "Ст.Нал", "Фиск", "КатСк", "Вес", "Лок", "УКТЗЕД", "Группа"},
    {"1", "Вода минеральная 1,5 л", "950", "2000000000015", "1", "0", "0", "0", "0", "2201101100", "ВОДА"},
    {"2", "Колбаса варёная", "12400", "", "1", "0", "1", "2", "1", "", "КОЛБАСА"},
    {"3", "Сигареты с фильтром", "4500", "2000000000039", "2", "2", "0", "0", "0", "2402209020", "СИГАРЕТЫ"},
    {"4", "Пиво светлое 0,5 л", "1425", "2000000000046", "2", "1", "0", "0", "0", "2203000100", "ПИВО"},
    {},
};

constexpr const char* kNotes[] = {
    "ПЕРВАЯ СТРОКА - название колонок",
    "КОЛОНКИ:",
    "1. Кассовый код товара:  число от 1 до 999999 *",
    "2. Наименование товара: строка до 50 символов",
    "3. Розничная Цена:  целое число в копейках (цена х 100)",
    "4. Штрихкод:  строка до 20 символов  или пустая **",
    "5. СтавкаНалога в ФП: 0 = нет, число от 1 до 4",
    "6. Фискальный: 0 = нет, 1 = Алкоголь, 2 = Сигареты ***",
    "7. Катег.Скидки (для диск.карт):  целое число от 0 до 9",
    "8. Весовой: 0 = нет,  целое число = код на чекопеч. весах",
    "9. Локализация (для кафе):  0=бар 1=кухня1, 2=кухня2",
    "10. УКТЗЕД: строка 10 символов  или пустая",
    "11.ГруппаТовара: строка до 50 символов или пустая",
    "* - Кассовый код товара должен быть уникальным !",
    "** - Штрихкод (если он есть) должен быть уникальным !",
    "*** - для Сигарет программа запрашивает у кассира цену",
    "! проверить файл на отсутствие символов  '  `  ~  \" < > ",
    "! в случае изменения у товаров СтавкиНалога файл загружать только после фискального Z-отчёта",
    ("! в случае изменения действующих Кассовых кодов товаров  необходимо очистить таблицу товаров в памяти ФП"
     " ( Z-отчёт по товарам )"),
};

constexpr std::uint32_t kCautionColour = 0x800000;

/// In small print, so that the help leaves room for the controls.
QLabel* MakeHelpLabel(forms::Panel& window, const QString& name, const QString& text) {
  auto* label = window.Make<QLabel>(name, text);
  QFont font = label->font();
  font.setPixelSize(forms::FontPixels(8.25));
  label->setFont(font);
  return label;
}

}  // namespace

QWidget* MakeSampleSheet(forms::Panel& window) {
  auto* frame = window.Make<QGroupBox>("Frame2", "образец  .xls-файла");
  auto* cells = new QGridLayout(frame);
  cells->setSpacing(1);
  for (int row = 0; row < std::ssize(kSample); ++row) {
    for (int column = 0; column < kSampleColumns; ++column) {
      auto* cell = MakeHelpLabel(window, "Label14", kSample[row][column]);
      cell->setMargin(2);
      cell->setAutoFillBackground(true);
      cell->setBackgroundRole(row == 0 ? QPalette::Mid : QPalette::Base);
      cells->addWidget(cell, row, column);
    }
  }
  return frame;
}

QWidget* MakeFormatNotes(forms::Panel& window) {
  auto* frame = window.Make<QGroupBox>("Frame3", "формат файла .xls");
  auto* lines = new QVBoxLayout(frame);
  lines->setSpacing(2);
  for (const QString text : kNotes) {
    auto* note = MakeHelpLabel(window, {}, text);
    if (text.startsWith('!')) {
      note->setWordWrap(true);
      forms::SetTextColour(note, kCautionColour);
    }
    lines->addWidget(note);
  }
  lines->addStretch();
  return frame;
}

}  // namespace common
