/*
 * Exports count records as text and reads such text back under a looser grammar. An export passes
 * its refusals first (program folders, then files of another form), asks before replacing a file,
 * and only then writes all lines in one step. An import joins the file into one text and matches
 * record after record from where the last one ended, and one bad record discards the whole import.
 */
#include "common/count_file.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include "platform/system/target_file.h"
#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "platform/values/text.h"

namespace common {
namespace {

// The branch reset (?| makes the name group 2 whichever form matches, so the quantity is always
// group 3. The lookahead in the unquoted form matters for "12,1500" followed by a line "13,...":
// without it 1500 would pass as the name and 13 as the quantity.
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

/// Only what an export writes: a file of other lines belongs to someone else.
bool IsOwnCountFile(const QByteArray& bytes) {
  static const QRegularExpression ownLine(R"(\A-?[0-9]+," .* ",-?[0-9]+\z)");
  QStringList lines = FromCp1251(bytes).replace("\r\n", "\n").split(u'\n');
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  // all_of holds for an empty list, so without the first test an empty file would count as an own
  // one.
  return !lines.isEmpty() &&
         std::ranges::all_of(lines, [](const QString& line) { return ownLine.match(line).hasMatch(); });
}

// canonicalFilePath gives an empty string for a folder that does not exist, and "" + '/' would
// match every absolute path. The added slash keeps "/app/drivers2" from counting as inside
// "/app/drivers".
bool IsWithin(const QString& folder, const QString& canonicalPath) {
  return !folder.isEmpty() && (canonicalPath == folder || canonicalPath.startsWith(folder + '/'));
}

}  // namespace

bool ExportCountFile(const sys::InstallFolder& home, const QString& path,
                     std::span<const CountRecord> records, const std::function<bool()>& mayReplace,
                     const Progress& progress) {
  // What is checked here is what is written, whatever another user of a shared folder does meanwhile.
  sys::TargetFile target(path);
  const QString folder = target.Folder();
  if (folder == QFileInfo(home.Root()).canonicalFilePath() ||
      IsWithin(QFileInfo(home.Path("drivers")).canonicalFilePath(), folder)) {
    throw sys::FileError("Файл не будет записан:", path,
                         "В каталоге программы хранятся её настройки. Выберите другой каталог.");
  }
  using Kind = sys::TargetFile::Kind;
  if (target.What() == Kind::Other || (target.What() == Kind::File && !IsOwnCountFile(target.Bytes()))) {
    throw sys::FileError("Файл не будет перезаписан:", path,
                         "Это не файл инвентаризации. Выберите другое имя файла.");
  }
  // Asked last, so the user never confirms a replacement that would then be refused.
  if (target.What() == Kind::File && !mayReplace()) return false;

  QStringList lines;
  for (const CountRecord& record : records) {
    // Thousandths keep the number whole: 1.5 is written as 1500, with no decimal comma to clash
    // with the separators.
    lines << QString::number(record.code) + ",\" " + WithoutControls(record.name) + " \"," +
                 QString::number(record.quantity.Thousandths());
    progress(lines.size(), std::ssize(records));
  }
  target.Replace(sys::EncodeLines(lines));
  return true;
}

QString CountFileName(const QString& prefix, const QDateTime& moment) {
  return prefix + moment.toString(u"ddMMyyyy_HHmmss") + ".txt";
}

std::vector<CountRecord> ReadCountFile(const QString& path, const Progress& progress) {
  // The pattern wants a separator after each quantity, so the last line needs its line end too.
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
    // Ten digits can exceed an int, as 9999999999 does. A failed match leaves the capture empty,
    // which does not convert either, so one check covers both.
    const int code = match.capturedView(1).toInt(&codeFits);
    if (!codeFits) {
      const qsizetype line = text.first(at).count('\n') + 1;
      throw sys::FileError(QString("Неверная запись в строке %1 файла").arg(line), path,
                           "Ничего не загружено.");
    }
    records.push_back(
        {code, match.captured(2), Quantity::FromThousandths(match.capturedView(3).toLongLong())});
    // The match took its closing separator along, which may be a comma: "1,Tea,500,2,Milk,700"
    // gives two records from one line.
    at = match.capturedEnd();
    progress(at, text.size());
  }
}

}  // namespace common
