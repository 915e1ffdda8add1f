/*
 * Builds a one-sheet workbook through libxlsxwriter in its constant-memory mode, which needs rows
 * to be written from the top down. The constructor claims the path, SetColumns and AddRow fill the
 * sheet, and Save ends the work. While rows are added, `columns_` gathers the width that their
 * figures need, and Save hands the widths over just before closing. Until then the destructor
 * discards the book and the file.
 */
#include "platform/system/sheet_writer.h"

#include <xlsxwriter.h>

#include <QFile>

#include <algorithm>

#include "platform/system/text_file.h"
#include "platform/values/number_text.h"

namespace sys {
namespace {

constexpr const char* kNotWritten = "Не удалось записать файл";

// Every desktop has this font or one of the same measures; the format's own default is often replaced by a
// far wider one.
constexpr const char* kFont = "Arial";
constexpr int kFontPoints = 9;

/// The column width that a figure needs in that font; 0 for words, which may be clipped or run over.
int FigureWidth(const QString& text) {
  // Hundredths of a column width for each character, rounded up at the end: "12.5" gives 3 * 95 +
  // 50 = 335, so 4.
  constexpr int kDigitPercent = 95;
  constexpr int kSignPercent = 50;
  int percent = 0;
  for (const QChar c : text) {
    // One letter is enough to make the text words, so "12 kg" does not widen its column.
    if (c.isLetter()) return 0;
    percent += c.isDigit() ? kDigitPercent : kSignPercent;
  }
  return (percent + 99) / 100;
}

}  // namespace

SheetCell Bold(SheetCell cell) {
  cell.bold = true;
  return cell;
}

SheetRow AllBold(SheetRow cells) {
  for (SheetCell& cell : cells) cell.bold = true;
  return cells;
}

SheetWriter::SheetWriter(const QString& path) : path_(path) {
  // The library opens the file only when all the work is done, and does not say why it could not.
  if (QFile file(path); !file.open(QIODevice::WriteOnly))
    throw FileError(kNotWritten, path, file.errorString());

  lxw_workbook_options options{.constant_memory = LXW_TRUE};
  book_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  sheet_ = book_ ? workbook_add_worksheet(book_, "Лист1") : nullptr;
  if (sheet_) return;
  // A constructor that throws gets no destructor call, so the book and the file made by the trial
  // opening are cleared away here.
  lxw_workbook_free(book_);
  QFile::remove(path);
  Check(LXW_ERROR_CREATING_TMPFILE);
}

SheetWriter::~SheetWriter() {
  if (!book_) return;
  workbook_close(book_);  // the only call that lets go of its temporary files
  QFile::remove(path_);
}

void SheetWriter::SetColumns(const char* range, int width, Align align) {
  // Columns count from 0 and `end` is one past the last: "D:ZZ" fills indexes 3 to 701, with `end`
  // 702. The fill also overwrites widths that have already grown.
  const lxw_col_t end = lxw_name_to_col_2(range) + 1;
  columns_.resize(std::max<size_t>(columns_.size(), end));
  std::fill(columns_.begin() + lxw_name_to_col(range), columns_.begin() + end, Column{width, align});
}

void SheetWriter::AddRow(const SheetRow& cells, double height) {
  if (cells.size() > LXW_COL_MAX) Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
  // The height goes first, because in constant-memory mode a row can no longer be changed once a
  // later one is begun.
  if (height > 0) Check(worksheet_set_row(sheet_, static_cast<lxw_row_t>(rows_), height, nullptr));
  // Write indexes `columns_` directly, so there must be an entry for each cell of the row.
  columns_.resize(std::max(columns_.size(), cells.size()));
  size_t column = 0;
  for (const SheetCell& cell : cells) Write(column++, cell);
  ++rows_;
}

void SheetWriter::Save() {
  // If this throws, `book_` is still set and the destructor removes the file.
  WriteColumns();
  // Closing frees the book even when it fails, so the pointer is cleared first and the destructor
  // cannot close it again.
  const lxw_error status = workbook_close(std::exchange(book_, nullptr));
  if (status != LXW_NO_ERROR) QFile::remove(path_);
  Check(status);
}

void SheetWriter::WriteColumns() {
  // Equal neighbours are set in one call: widths 9, 9, 14 with the same alignment become columns 0
  // to 1, then column 2.
  for (size_t first = 0, last = 0; first < columns_.size(); first = ++last) {
    const Column& column = columns_[first];
    while (last + 1 < columns_.size() && columns_[last + 1] == column) ++last;
    Check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(first), static_cast<lxw_col_t>(last),
                               column.width, Format(false, column.align)));
  }
}

lxw_format* SheetWriter::Format(bool bold, Align align) {
  const bool right = align == Align::Right;
  // Each of the four combinations is created on first use and then shared by all its cells; the
  // workbook owns it.
  lxw_format*& format = formats_[bold][right];
  if (!format) {
    format = workbook_add_format(book_);
    format_set_font_name(format, kFont);
    format_set_font_size(format, kFontPoints);
    if (bold) format_set_bold(format);
    if (right) format_set_align(format, LXW_ALIGN_RIGHT);
  }
  return format;
}

void SheetWriter::Write(size_t column, const SheetCell& cell) {
  const auto* const number = std::get_if<Decimal>(&cell.value);
  const QString text = number ? FormatGeneral(*number) : std::get<QString>(cell.value);
  if (text.isEmpty()) return;
  auto& [width, align] = columns_[column];
  // Texts are measured as well, so a bar code of 13 digits kept as text widens its column to 13.
  width = std::max(width, FigureWidth(text));

  const auto row = static_cast<lxw_row_t>(rows_);
  const auto col = static_cast<lxw_col_t>(column);
  lxw_format* const format = Format(cell.bold, align);
  Check(number ? worksheet_write_number(sheet_, row, col, number->ToDouble(), format)
               : worksheet_write_string(sheet_, row, col, text.toUtf8().constData(), format));
}

void SheetWriter::Check(int status) const {
  if (status != LXW_NO_ERROR)
    throw FileError(kNotWritten, path_, lxw_strerror(static_cast<lxw_error>(status)));
}

}  // namespace sys
