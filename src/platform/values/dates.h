// Dates as text in the system's regional format, and the periods that sales are grouped by.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

QString FormatDate(QDate date);                   ///< "31.12.2010"
QString FormatTime(QTime time);                   ///< "8:05:00"
QString FormatDateTime(const QDateTime& moment);  ///< "31.12.2010 8:05:00"
/// "31.12.2010 08:05:00", whose hour keeps its zero: printed receipts, the annulment log, the purge's count.
QString FormatDateTimeWithZero(const QDateTime& moment);
/// "31.12.2010 80500": a moment as it stands in file names.
QString FileStamp(const QDateTime& moment);

/// The days that the database can hold, with the moment after the last one: 1.1.1000 to 30.12.9999.
QDate FirstStoredDay();
QDate LastStoredDay();

/// Reads "31.12.2010"; day and month may have one digit, the year two (of this century). Nothing for a day
/// outside the stored ones.
std::optional<QDate> ParseDate(const QString& text);
/// Reads a date with an optional time, "8:05" or "8:05:00".
std::optional<QDateTime> ParseDateTime(const QString& text);

/// From `from` up to, but not including, `to`: neighbouring periods share no second and miss none.
struct Period {
  QDateTime from;
  QDateTime to;

  friend bool operator==(const Period&, const Period&) = default;
};

/// The days `first` to `last`, each starting at `startHour`.
Period BusinessDays(QDate first, QDate last, int startHour);
inline Period BusinessDay(QDate day, int startHour) { return BusinessDays(day, day, startHour); }
inline Period CalendarDay(QDate day) { return BusinessDay(day, 0); }
