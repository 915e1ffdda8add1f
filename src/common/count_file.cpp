#include "common/count_file.h"

#include <QRegularExpression>

#include "platform/system/text_file.h"
#include "platform/values/text.h"

namespace common {
namespace {

const QRegularExpression& RecordForm() {
  static const QRegularExpression form(R"re(
      ([-+]?[0-9]{1,10}) \h*[,\n]\h*
      (?| "[ ](.*)[ ]" (?=,-?[0-9]+\h*\n)   # our own line, whose name may hold any quotes and commas
        | "(.*?)"
        | (?![-0-9]+\h*\n) ([^,"\n]*)       # a line that ends in a number here lacks its name
      ) \h*[,\n]\h*
      ([-+]?[0-9]{1,15}) \h*[,\n])re",
                                       QRegularExpression::ExtendedPatternSyntaxOption);
  return form;
}

}  // namespace

QString CountFileName(const QString& prefix, const QDateTime& moment) {
  return prefix + moment.toString(u"ddMMyyyy_HHmmss") + ".txt";
}

void WriteCountFile(const QString& path, std::span<const CountRecord> records, const Progress& progress) {
  QStringList lines;
  for (const CountRecord& record : records) {
    lines << QString::number(record.code) + ",\" " + WithoutControls(record.name) + " \"," +
                 QString::number(record.quantity.Thousandths());
    progress(lines.size(), std::ssize(records));
  }
  sys::WriteLines(path, lines);
}

std::vector<CountRecord> ReadCountFile(const QString& path, const Progress& progress) {
  const QString text = sys::ReadLines(path).join('\n') + '\n';
  std::vector<CountRecord> records;
  for (qsizetype at = 0;;) {
    while (at < text.size() && text[at].isSpace()) ++at;
    if (at == text.size()) return records;
    // Checking the whole text's encoding anew for each record would take quadratic time.
    const QRegularExpressionMatch match =
        RecordForm().match(text, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption |
                               QRegularExpression::DontCheckSubjectStringMatchOption);
    bool codeFits = false;
    const int code = match.capturedView(1).toInt(&codeFits);
    if (!codeFits) {
      const qsizetype line = text.first(at).count('\n') + 1;
      throw sys::FileError(QString("Неверная запись в строке %1 файла").arg(line), path,
                           "Ничего не загружено.");
    }
    records.push_back(
        {code, match.captured(2), Quantity::FromThousandths(match.capturedView(3).toLongLong())});
    at = match.capturedEnd();
    progress(at, text.size());
  }
}

}  // namespace common
