/*
 * Sends lists of text lines to one of three outputs chosen by PrnMode: a page job, a byte stream
 * for the raw port, or the print file. PrintDocument makes the choice and asks the layout for
 * lines suited to that medium. The feed lines are added further down, in the function for each
 * medium, so a layout must not add its own. Errors leave these functions as exceptions; a caller
 * whose data is already booked wraps the call in TryToPrint.
 */
#include "pos/completion/plain_printer.h"

#include "platform/devices/ports.h"
#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "platform/values/text.h"

namespace pos {
namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
// The length is given because the third byte is zero: a view made from the literal alone would end
// in front of it.
constexpr QByteArrayView kDrawerKick("\x1B\x70\x00\xFA\xFA\r\n", 7);

bool UsesOem(const Settings& settings) { return settings.PrnOpt[0] == 1; }

QStringList FeedLines(const Settings& settings) { return QStringList(settings.PrnFeed, Blanks(10)); }

QString PrintFile(const Desk& desk) { return desk.machine.home.Path("Print"); }

void Send(const Desk& desk, const QByteArray& bytes) {
  devices::WriteToPort(desk.machine.settings, desk.settings.PrnPath, bytes);
}

}  // namespace

QByteArray ToOem(const Settings& settings, const QString& text) {
  const QString safe = WithoutControls(text);
  return UsesOem(settings) ? ToCp866(safe) : ToCp1251(safe);
}

void WritePrintFile(const Desk& desk, const QStringList& lines) {
  QStringList document = lines + FeedLines(desk.settings);
  for (QString& line : document) line = WithoutControls(line);
  sys::WriteLines(PrintFile(desk), document);
}

// The stream is put together completely before the single write, so an error while encoding sends
// nothing to the port.
void PrintRaw(const Desk& desk, const QStringList& lines, Drawer drawer) {
  const Settings& settings = desk.settings;
  QByteArray stream;
  if (UsesOem(settings)) {
    // PrnOpt[0] is the code page switch and is not sent; elements 1 to 3 go out as one byte each,
    // ahead of all text.
    for (const int byte : std::span(settings.PrnOpt).subspan(1, 3)) stream += static_cast<char>(byte);
    stream.append(kLineEnd);
  }
  if (drawer == Drawer::Opens && desk.config.IsOn(ResourceConfig::CashDrawer)) stream.append(kDrawerKick);
  for (const QString& line : lines + FeedLines(settings))
    stream.append(ToOem(settings, line)).append(kLineEnd);
  Send(desk, stream);
}

void PrintPage(const Desk& desk, const std::function<void(devices::Page&)>& draw) {
  desk.machine.printer.Print([&](devices::Page& page) {
    draw(page);
    for (const QString& line : FeedLines(desk.settings)) page.Print(line);
  });
}

// The drawer argument counts in Raw mode only. In Page mode the layout runs inside the print job,
// so slow or failing work belongs before this call.
void PrintDocument(const Desk& desk, Drawer drawer, const Layout& layout) {
  switch (const PrintMode mode = desk.settings.PrnMode) {
    case PrintMode::Page:
      return PrintPage(desk, [&](devices::Page& page) {
        page.SetFont("Arial", 10);
        for (const QString& line : layout(mode)) page.Print(line);
      });
    case PrintMode::Raw: return PrintRaw(desk, layout(mode), drawer);
    case PrintMode::None: return WritePrintFile(desk, layout(mode));
  }
}

bool PrintsOnPaper(const Settings& settings) {
  return settings.PrnMode == PrintMode::Page || settings.PrnMode == PrintMode::Raw;
}

// Only Error is caught; an exception of another type still reaches the caller.
bool TryToPrint(const Desk& desk, const char* notice, const std::function<void()>& print) {
  try {
    print();
    return true;
  } catch (const Error& error) {
    desk.prompts.Alert(desk.Translate(notice) + '\n' + error.Text());
    return false;
  }
}

void OpenBoxNF(const Desk& desk) {
  // A page printer's own driver opens the drawer with every job.
  if (desk.settings.PrnMode == PrintMode::Page)
    desk.machine.printer.Print([](devices::Page& page) { page.Print({}); });
  // With PrintMode::None neither branch applies and nothing happens.
  if (desk.settings.PrnMode == PrintMode::Raw) Send(desk, kDrawerKick.toByteArray());
}

void ShowPrintFile(const Desk& desk) {
  if (!desk.machine.programs.Start("viewer", {PrintFile(desk)})) ReportMissingViewer(desk);
}

void ReportMissingViewer(const Desk& desk) {
  desk.prompts.Inform(desk.Translate("Пожалуйста поместите файл") + " NOTEPAD.exe " +
                      desk.Translate("в каталог") + " C:\\WINDOWS\n\r" + desk.Translate("СПАСИБО") + '!');
}

}  // namespace pos
