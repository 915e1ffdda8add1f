// Printing on the computer's default printer, line by line.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace devices {

/// A document being printed. Positions are twips from the top left of the printable area.
class Page {
 public:
  explicit Page(QPrinter& printer);

  void SetFont(const QString& family, double points);
  void SetFontSize(double points) { SetFont(painter_.font().family(), points); }

  int Y() const { return y_; }
  void MoveDown(int twips) { y_ += twips; }
  int TextWidth(const QString& text) const;

  /// Prints one line and moves below it, onto a new sheet when this one is full.
  void Print(const QString& text) { Print(text, 0, {}); }
  /// The same with a second text that starts at `column`.
  void Print(const QString& left, int column, const QString& right);
  /// A piece of a line in a monospaced font, narrowed or widened so that a character takes `pitch` twips.
  struct Piece {
    QString text;
    int left = 0;
    double pitch = 0;
  };
  void PrintPieces(const std::vector<Piece>& pieces);
  /// A frame from the left edge to `right`, and from `top` to `bottom`. If a new sheet was started since
  /// `top`, the frame starts at the top of this one.
  void Frame(int top, int right, int bottom);

 private:
  friend class PagePrinter;
  /// Moves below the next line and returns its baseline, in dots.
  int TakeLine();
  int ToDots(int twips) const;
  int ToTwips(int dots) const;

  QPrinter& printer_;
  QPainter painter_;
  int y_ = 0;
  int sheetTop_ = 0;  // y_ runs on from sheet to sheet
};

class PagePrinter {
 public:
  virtual ~PagePrinter() = default;

  /// Prints what `draw` puts on the page as one job. Throws DeviceError when there is no printer or it
  /// refuses.
  void Print(const std::function<void(Page&)>& draw);

 protected:
  /// Says where the job goes.
  virtual void Choose(QPrinter& printer);
};

}  // namespace devices
