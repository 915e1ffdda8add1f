// The base of every failure that the programs raise themselves.
#pragma once

#include <QString>

#include <stdexcept>

/// A failure whose text is fit to be shown to the user.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}

  QString Text() const { return QString::fromUtf8(what()); }
};

/// A number that does not fit the place it is meant for.
class OutOfRange : public Error {
 public:
  OutOfRange() : Error("Число вне допустимого диапазона!") {}
};
