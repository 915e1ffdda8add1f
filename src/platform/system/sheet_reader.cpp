#include "platform/system/sheet_reader.h"

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <string_view>

#include "platform/system/text_file.h"

namespace sys {
namespace {

constexpr qint64 kLargestFile = 100 << 20;
constexpr rlim_t kLargestOutput = 256 << 20;
constexpr rlim_t kMostMemory = rlim_t{3} << 30;
// A sound file draws a few lines of complaint at most. A converter that goes on and on has lost its way in
// the file, and would fill the disk before the time runs out.
constexpr qint64 kMostComplaints = 1 << 20;
// The archive's directory, at its end, names every part of the workbook.
constexpr qint64 kArchiveDirectory = 64 << 10;

constexpr const char* kNotASheet =
    "Файл повреждён, защищён паролем, слишком велик или не является электронной таблицей.";

FileError Unreadable(const QString& path, const QString& reason) {
  return {"Не удалось прочитать таблицу", path, reason};
}

/// Left to itself the converter takes any text, and much that is not, for a sheet of comma-separated values.
QString ImporterFor(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile()) throw Unreadable(path, "Файл не найден.");
  if (!file.open(QIODevice::ReadOnly)) throw Unreadable(path, file.errorString());
  if (file.size() > kLargestFile) throw Unreadable(path, "Файл слишком велик.");
  const QByteArray head = file.read(100);
  if (!head.startsWith("PK")) return "Gnumeric_Excel:excel";
  if (head.contains("mimetype")) return "Gnumeric_OpenCalc:openoffice";
  // The binary workbook looks like the other one from outside; the converter reads only the other one.
  file.seek(std::max<qint64>(0, file.size() - kArchiveDirectory));
  const QByteArray directory = file.readAll();
  if (directory.contains("xl/workbook.bin") && !directory.contains("xl/workbook.xml")) {
    throw Unreadable(path, "Файлы .xlsb не читаются. Сохраните справочник в формате .xlsx, .xls или .ods.");
  }
  return "Gnumeric_Excel:xlsx";
}

void LimitResources() {
  const auto limit = [](auto resource, rlim_t most) {
    const rlimit both{most, most};
    setrlimit(resource, &both);
  };
  limit(RLIMIT_DATA, kMostMemory);
  limit(RLIMIT_FSIZE, kLargestOutput);
  limit(RLIMIT_CORE, 0);
}

void StartConverter(QProcess& converter, const SheetRequest& request, const QTemporaryDir& folder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C.UTF-8");
  environment.remove("LANGUAGE");
  converter.setProcessEnvironment(environment);
  converter.setChildProcessModifier(LimitResources);
  converter.setWorkingDirectory(folder.path());
  converter.setStandardInputFile(QProcess::nullDevice());
  converter.setStandardOutputFile(QProcess::nullDevice());
  converter.setStandardErrorFile(folder.filePath("complaints"));
  // Without a range the output starts at the first filled row and column instead of at A1. With a range,
  // only a file per sheet gets at the first sheet rather than the active one.
  converter.start("ssconvert",
                  {"--import-type=" + ImporterFor(request.path), "--export-type=Gnumeric_stf:stf_assistant",
                   "--export-options=format=raw separator=, locale=C charset=UTF-8 eol=unix",
                   QString("--export-range=$A:$") + QChar('A' + request.columns - 1),
                   "--export-file-per-sheet", QFileInfo(request.path).absoluteFilePath(), "sheet%n"});
  if (!converter.waitForStarted()) throw NoSheetReader();
}

/// The converter hands over what it could read of a damaged file as if that were all, and only complains: of
/// errors, of failed assertions, of a load that failed. Warnings alone leave the file whole.
bool TellsOfDamage(const QByteArray& complaints) {
  static const QRegularExpression damage(
      R"(\b(CRITICAL|ERROR|[Ee]rror|failed)\b|assertion|likely (damaged|corrupted))");
  return damage.match(QString::fromUtf8(complaints)).hasMatch();
}

QByteArray FirstSheetAsCsv(const SheetRequest& request, const Progress& progress) {
  constexpr int kPollMs = 20;
  constexpr int kHalfWayMs = 3000;
  const QTemporaryDir folder;
  if (!folder.isValid()) throw Unreadable(request.path, folder.errorString());
  // It gets this name only once it is complete, and the other sheets are not waited for.
  const QString output = folder.filePath("sheet0");

  QProcess converter;
  StartConverter(converter, request, folder);
  QElapsedTimer clock;
  clock.start();
  const QString complaints = folder.filePath("complaints");
  const auto flooding = [&] { return QFileInfo(complaints).size() > kMostComplaints; };
  bool late = false;
  while (!late && !flooding() && converter.state() != QProcess::NotRunning && !QFile::exists(output)) {
    converter.waitForFinished(kPollMs);
    progress(clock.elapsed(), clock.elapsed() + kHalfWayMs);  // how long it will take is not known
    late = clock.hasExpired(request.timeLimit.count());
  }
  converter.kill();
  converter.waitForFinished();

  if (late) throw Unreadable(request.path, "Чтение заняло слишком много времени.");
  if (flooding() || !QFile::exists(output) || TellsOfDamage(ReadFile(complaints))) {
    throw Unreadable(request.path, kNotASheet);
  }
  return ReadFile(output);
}

QString FromUtf8(std::string_view bytes) { return QString::fromUtf8(bytes.data(), std::ssize(bytes)); }

/// Takes one cell off the front of `csv`, up to the separator behind it.
QString TakeCell(std::string_view& csv) {
  const bool quoted = csv.starts_with('"');
  size_t end = 0;
  for (bool inQuotes = false; end < csv.size(); ++end) {
    if (csv[end] == '"' && quoted) inQuotes = !inQuotes;
    if (!inQuotes && (csv[end] == ',' || csv[end] == '\n')) break;
  }
  const std::string_view cell = csv.substr(0, end);
  csv.remove_prefix(end);
  return quoted ? FromUtf8(cell.substr(1, cell.size() - 2)).replace("\"\"", "\"") : FromUtf8(cell);
}

QStringList TakeRow(std::string_view& csv, int columns) {
  QStringList cells;
  cells.reserve(columns);
  for (bool more = true; more;) {
    cells << TakeCell(csv);
    more = csv.starts_with(',');
    if (!csv.empty()) csv.remove_prefix(1);
  }
  cells.resize(columns);
  return cells;
}

}  // namespace

void ReadFirstSheet(const SheetRequest& request, const std::function<bool(const QStringList&)>& take,
                    const Progress& progress) {
  ReadSheetCsv(FirstSheetAsCsv(request, progress), request.columns, take);
}

void ReadSheetCsv(const QByteArray& bytes, int columns, const std::function<bool(const QStringList&)>& take) {
  std::string_view csv(bytes.constData(), static_cast<size_t>(bytes.size()));
  csv = csv.substr(0, csv.find_last_not_of(",\n") + 1);  // empty rows follow down to the end of the sheet
  while (!csv.empty() && take(TakeRow(csv, columns))) {
  }
}

}  // namespace sys
