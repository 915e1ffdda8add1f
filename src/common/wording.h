// How a window that both programs share speaks: as the back office, or as a cash desk in the desk's language.
#pragma once

#include <QString>

#include <functional>

namespace common {

using Translator = std::function<QString(const QString&)>;

class Wording {
 public:
  /// The back office's, which translates nothing.
  Wording() = default;
  /// A cash desk's.
  explicit Wording(Translator translate) : translate_(std::move(translate)) {}

  bool AtCashDesk() const { return translate_ != nullptr; }
  QString operator()(const QString& text) const { return AtCashDesk() ? translate_(text) : text; }
  /// For a text that the programs word differently.
  QString operator()(const QString& inOffice, const QString& atDesk) const {
    return AtCashDesk() ? translate_(atDesk) : inOffice;
  }

 private:
  Translator translate_;
};

}  // namespace common
