#include "platform/forms/application.h"

#include <QFont>
#include <QLocale>
#include <QPalette>

namespace forms {
namespace {

// Windows set text colours of their own, which need a light background whatever the desktop's theme.
QPalette LightPalette() {
  QPalette palette(QColor(0xF3, 0xF4, 0xF6), QColor(0xEE, 0xF0, 0xF3));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF8, 0xFB));
  palette.setColor(QPalette::Mid, QColor(0xB4, 0xBA, 0xC4));
  palette.setColor(QPalette::Highlight, QColor(0x1F, 0x5F, 0xB0));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Disabled, role, QColor(0x96, 0x9B, 0xA3));
  }
  return palette;
}

}  // namespace

Application::Application(int& argc, char** argv, Prompts& prompts)
    : QApplication(argc, argv), prompts_(prompts) {
  setStyle("Fusion");
  setPalette(LightPalette());
  QFont usual("Liberation Sans");
  usual.setPixelSize(13);
  setFont(usual);
  // For the calendars' month names only: numbers and dates never go through QLocale.
  QLocale::setDefault(QLocale(QLocale::Russian));
  // A program hides all its windows at times, and ends when it says so.
  setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    prompts_.Alert(QString::fromUtf8(error.what()));
    return true;
  }
}

}  // namespace forms
