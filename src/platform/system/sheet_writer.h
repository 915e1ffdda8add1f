// Writing a spreadsheet: one sheet in an .xlsx file, filled from the top.
#pragma once

#include <QString>

#include <array>
#include <variant>
#include <vector>

#include "platform/values/decimal.h"

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace sys {

/// A text or a number. A text stays a text whatever it looks like; an empty one leaves the cell blank.
struct SheetCell {
  SheetCell() = default;
  SheetCell(QString text) : value(std::move(text)) {}
  SheetCell(const char* text) : value(QString(text)) {}
  SheetCell(const Decimal& number) : value(number) {}

  std::variant<QString, Decimal> value;
  bool bold = false;
};
using SheetRow = std::vector<SheetCell>;

SheetCell Bold(SheetCell cell);
SheetRow AllBold(SheetRow cells);

/// Unless the sheet is saved there is no file. Every failure throws FileError.
class SheetWriter {
 public:
  enum class Align { Default, Right };

  explicit SheetWriter(const QString& path);
  SheetWriter(const SheetWriter&) = delete;
  SheetWriter& operator=(const SheetWriter&) = delete;
  ~SheetWriter();

  /// `range` is like "A:A" or "D:ZZ", `width` in characters. To be called before the first row is added.
  /// A column grows when it would hide some digits of a figure.
  void SetColumns(const char* range, int width, Align align = Align::Default);
  /// `height` is in points; 0 leaves it to the reader.
  void AddRow(const SheetRow& cells, double height = 0);
  /// The number that the next row will have, counted from 1.
  int NextRow() const { return rows_ + 1; }
  void Save();

 private:
  struct Column {
    bool operator==(const Column&) const = default;

    int width = 9;
    Align align = Align::Default;
  };

  void WriteColumns();
  lxw_format* Format(bool bold, Align align);
  void Write(size_t column, const SheetCell& cell);
  void Check(int status) const;

  QString path_;
  lxw_workbook* book_ = nullptr;  // null once it is closed
  lxw_worksheet* sheet_ = nullptr;
  std::array<std::array<lxw_format*, 2>, 2> formats_{};  // by boldness and alignment
  std::vector<Column> columns_;
  int rows_ = 0;
};

}  // namespace sys
