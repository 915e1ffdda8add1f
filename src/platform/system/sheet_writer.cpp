#include "platform/system/sheet_writer.h"

#include <xlsxwriter.h>

#include <QFile>

#include <algorithm>

#include "platform/system/text_file.h"

namespace sys {
namespace {

constexpr const char* kNotWritten = "Не удалось записать файл";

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
  lxw_workbook_free(book_);
  QFile::remove(path);
  Check(LXW_ERROR_CREATING_TMPFILE);
}

SheetWriter::~SheetWriter() {
  if (!book_) return;
  workbook_close(book_);  // the only call that lets go of its temporary files
  QFile::remove(path_);
}

void SheetWriter::SetColumns(const char* range, double width, Align align) {
  const lxw_col_t first = lxw_name_to_col(range);
  const lxw_col_t last = lxw_name_to_col_2(range);
  Check(worksheet_set_column(sheet_, first, last, width, Format(false, align)));
  columnAligns_.resize(std::max<size_t>(columnAligns_.size(), last + 1));
  std::fill(columnAligns_.begin() + first, columnAligns_.begin() + last + 1, align);
}

void SheetWriter::AddRow(const SheetRow& cells, double height) {
  if (cells.size() > LXW_COL_MAX) Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
  if (height > 0) Check(worksheet_set_row(sheet_, static_cast<lxw_row_t>(rows_), height, nullptr));
  int column = 0;
  for (const SheetCell& cell : cells) Write(column++, cell);
  ++rows_;
}

void SheetWriter::Save() {
  const lxw_error status = workbook_close(std::exchange(book_, nullptr));
  if (status != LXW_NO_ERROR) QFile::remove(path_);
  Check(status);
}

lxw_format* SheetWriter::Format(bool bold, Align align) {
  const bool right = align == Align::Right;
  lxw_format*& format = formats_[bold][right];
  if (!format && (bold || right)) {
    format = workbook_add_format(book_);
    if (bold) format_set_bold(format);
    if (right) format_set_align(format, LXW_ALIGN_RIGHT);
  }
  return format;
}

void SheetWriter::Write(int column, const SheetCell& cell) {
  const auto row = static_cast<lxw_row_t>(rows_);
  const auto col = static_cast<lxw_col_t>(column);
  lxw_format* const format =
      Format(cell.bold, col < columnAligns_.size() ? columnAligns_[col] : Align::Default);
  if (const auto* number = std::get_if<Decimal>(&cell.value)) {
    Check(worksheet_write_number(sheet_, row, col, number->ToDouble(), format));
  } else if (const auto& text = std::get<QString>(cell.value); !text.isEmpty()) {
    Check(worksheet_write_string(sheet_, row, col, text.toUtf8().constData(), format));
  }
}

void SheetWriter::Check(int status) const {
  if (status != LXW_NO_ERROR)
    throw FileError(kNotWritten, path_, lxw_strerror(static_cast<lxw_error>(status)));
}

}  // namespace sys
