/*
 * Formats and parses dates in day.month.year order and turns business days into half-open periods.
 * Parsing reports bad input as an empty optional rather than by throwing, and ParseDateTime leaves
 * the date part to ParseDate, so both accept the same days.
 */
#include "platform/values/dates.h"

#include <QRegularExpression>

namespace {

QDateTime AtHour(QDate day, int hour) {
  const QDateTime moment(day, QTime(hour, 0));
  // The hour that the clocks skip in spring does not exist.
  return moment.isValid() ? moment : QDateTime(day, QTime(hour + 1, 0));
}

}  // namespace

QDate FirstStoredDay() { return {1000, 1, 1}; }

// A period ends at the start of the day after its last, which must be stored too.
QDate LastStoredDay() { return {9999, 12, 30}; }

QString FormatDate(QDate date) { return date.toString(u"dd.MM.yyyy"); }

QString FormatTime(QTime time) { return time.toString(u"H:mm:ss"); }

QString FormatDateTime(const QDateTime& moment) {
  return moment.isNull() ? QString() : FormatDate(moment.date()) + ' ' + FormatTime(moment.time());
}

QString FormatDateTimeWithZero(const QDateTime& moment) {
  return moment.isNull() ? QString() : moment.toString(u"dd.MM.yyyy HH:mm:ss");
}

QString FileStamp(const QDateTime& moment) { return FormatDateTime(moment).remove(':'); }

std::optional<QDate> ParseDate(const QString& text) {
  static const QRegularExpression form(R"(\A([0-9]{1,2})\.([0-9]{1,2})\.([0-9]{2}|[1-9][0-9]{3})\z)");
  const QRegularExpressionMatch match = form.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  const int year = match.captured(3).toInt();
  // The pattern lets through years of two digits or of four without a leading zero, so a value
  // below 100 was typed short: "5.3.24" is 5 March 2024. Impossible days such as 31.2 are caught
  // by isValid.
  const QDate date(year < 100 ? 2000 + year : year, match.captured(2).toInt(), match.captured(1).toInt());
  const bool stored = date.isValid() && date >= FirstStoredDay() && date <= LastStoredDay();
  return stored ? std::optional(date) : std::nullopt;
}

std::optional<QDateTime> ParseDateTime(const QString& text) {
  static const QRegularExpression form(R"(\A(\S+)(?: +([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?\z)");
  const QRegularExpressionMatch match = form.match(text.trimmed());
  const std::optional<QDate> date = ParseDate(match.captured(1));
  // Groups that did not match read as 0, so a date alone means midnight. If the whole pattern
  // fails, the date group is empty too and ParseDate refuses it.
  const QTime time(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
  if (!date || !time.isValid()) return std::nullopt;
  return QDateTime(*date, time);
}

Period BusinessDays(QDate first, QDate last, int startHour) {
  // The end is the start of the day after `last`: 1 to 3 May with hour 6 runs from 1 May 6:00 to 4
  // May 6:00.
  return {AtHour(first, startHour), AtHour(last.addDays(1), startHour)};
}
