// Where plain (non-fiscal) documents go: the print file, the raw printer or the page printer.
#pragma once

#include <QStringList>

#include <functional>

#include "pos/core/desk.h"

namespace pos {

enum class Drawer { StaysShut, Opens };

/// Text as the raw printer's bytes: code page 866 if the terminal's options say so, else Windows-1251.
QByteArray ToOem(const Settings& settings, const QString& text);

// Each of these ends the document with the terminal's feed lines, and throws when it fails.

/// The file then holds this document alone.
void WritePrintFile(const Desk& desk, const QStringList& lines);
void PrintRaw(const Desk& desk, const QStringList& lines, Drawer drawer);
void PrintPage(const Desk& desk, const std::function<void(devices::Page&)>& draw);

/// A document of simple lines, which are not quite the same on each medium. PrintMode::None stands for the
/// print file.
using Layout = std::function<QStringList(PrintMode medium)>;
/// Sends the document to where the terminal's print mode says.
void PrintDocument(const Desk& desk, Drawer drawer, const Layout& layout);
/// Whether the terminal has a plain printer, rather than writing its documents into the print file only.
bool PrintsOnPaper(const Settings& settings);

inline constexpr const char* kBookedButNotPrinted = "Чек записан, но не напечатан!";
/// For what is booked already: a failure of `print` is shown under `notice` and stops nothing. False after
/// one.
bool TryToPrint(const Desk& desk, const char* notice, const std::function<void()>& print);

/// Opens the cash drawer through the plain printer.
void OpenBoxNF(const Desk& desk);
/// Opens the print file in the text viewer.
void ShowPrintFile(const Desk& desk);
/// Tells the user that the text viewer did not start.
void ReportMissingViewer(const Desk& desk);

}  // namespace pos
