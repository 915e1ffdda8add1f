/*
 * Prints a document line by line as one printer job. PagePrinter picks the printer, opens a Page
 * on it, lets the caller draw and then closes the painter, while Page turns twips into printer
 * dots. The vertical position keeps growing across sheets, and the top of the current sheet is
 * subtracted from it to place a line.
 */
#include "platform/devices/page_printer.h"

#include <QPrinterInfo>

#include <algorithm>
#include <cerrno>

#include "platform/devices/device_error.h"
#include "platform/values/text.h"

namespace devices {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kFrameTwips = 10;

DeviceError Refused() { return {EIO, "Принтер не принял задание"}; }

}  // namespace

Page::Page(QPrinter& printer) : printer_(printer) {
  if (!painter_.begin(&printer)) throw Refused();
  painter_.setPen(QPen(Qt::black, ToDots(kFrameTwips)));
  // Text documents line their columns up with blanks.
  SetFont("Courier New", 9);
}

void Page::SetFont(const QString& family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  painter_.setFont(font);
}

int Page::TextWidth(const QString& text) const {
  return ToTwips(painter_.fontMetrics().horizontalAdvance(text));
}

void Page::Print(const QString& left, int column, const QString& right) {
  const int baseline = TakeLine();
  painter_.drawText(0, baseline, WithoutControls(left));
  painter_.drawText(ToDots(column), baseline, WithoutControls(right));
}

void Page::PrintPieces(const std::vector<Piece>& pieces) {
  const int baseline = TakeLine();
  // The font's own advance for a 0, in twips, so that it compares with a piece's pitch. At 1200
  // dots per inch an advance of 120 dots is 144 twips, and a pitch of 108 then squeezes the text
  // to 0.75 of its width.
  const double ownPitch = QFontMetricsF(painter_.font(), &printer_).horizontalAdvance('0') * kTwipsPerInch /
                          printer_.resolution();
  for (const Piece& piece : pieces) {
    painter_.translate(ToDots(piece.left), baseline);
    painter_.scale(piece.pitch / ownPitch, 1);
    painter_.drawText(0, 0, WithoutControls(piece.text));
    // Without this the next piece would be shifted and scaled on top of this one.
    painter_.resetTransform();
  }
}

int Page::TakeLine() {
  const QFontMetrics metrics = painter_.fontMetrics();
  if (ToDots(y_ - sheetTop_) + metrics.height() > printer_.height()) {
    if (!printer_.newPage()) throw Refused();
    // The new sheet starts at the running position, so the baseline below is measured from its
    // top.
    sheetTop_ = y_;
  }
  const int baseline = ToDots(y_ - sheetTop_) + metrics.ascent();
  y_ += ToTwips(metrics.height());
  return baseline;
}

void Page::Frame(int top, int right, int bottom) {
  const int from = ToDots(std::max(top - sheetTop_, 0));
  painter_.drawRect(0, from, ToDots(right), ToDots(bottom - sheetTop_) - from);
}

int Page::ToDots(int twips) const { return qRound(twips / kTwipsPerInch * printer_.resolution()); }

int Page::ToTwips(int dots) const { return qRound(dots * kTwipsPerInch / printer_.resolution()); }

void PagePrinter::Print(const std::function<void(Page&)>& draw) {
  QPrinter printer(QPrinter::HighResolution);
  Choose(printer);
  Page page(printer);
  draw(page);
  // Ending the painter here, not in its destructor, lets a failure at the end of the job reach the
  // caller.
  if (!page.painter_.end() || printer.printerState() == QPrinter::Error) throw Refused();
}

void PagePrinter::Choose(QPrinter& printer) {
  // Left to itself, QPrinter would write a PDF file and call that printed.
  const QString name = QPrinterInfo::defaultPrinterName();
  if (name.isEmpty()) throw DeviceError(ENODEV, "В системе не выбран принтер по умолчанию");
  printer.setPrinterName(name);
}

}  // namespace devices
