/*
 * Plays the surroundings of a program: it answers message and input boxes from queues, notes which
 * outside programs were started and prints into numbered PDF files. What a test leaves behind in
 * ScriptedPrompts, be it an untaken message or an unused answer, fails it when the prompts are
 * destroyed. TestMachine writes the settings and the connection string into its temporary folder
 * on construction, so a program can be started on it straight away.
 */
#include "support/test_machine.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cerrno>

#include "platform/devices/device_error.h"
#include "platform/system/data_access_file.h"
#include "platform/values/error.h"

namespace support {

ScriptedPrompts::~ScriptedPrompts() {
  EXPECT_EQ(TakeMessage(), "") << "the test did not expect this message";
  EXPECT_EQ(choices_.size() + answers_.size(), 0U) << "answers were queued for questions that never came";
}

template <class Answer>
Answer ScriptedPrompts::Next(std::deque<Answer>& queue, const QString& asked) {
  if (queue.empty()) {
    ADD_FAILURE() << "the test did not expect the question: " << asked;
    // False or a null string, the same as Cancel, lets the test run on after the failure is noted.
    return {};
  }
  Answer answer = queue.front();
  queue.pop_front();
  return answer;
}

bool ScriptedPrompts::ShowBox(const forms::Message& message) {
  lastBox = message;
  // The action is taken out before it runs, so it runs once, a box that it opens does not start it
  // again, and it may set a new one.
  if (whileOpen_) std::exchange(whileOpen_, {})();
  if (message.buttons != forms::Buttons::Ok) {
    if (choices_.empty() && improviseChoice) return improviseChoice(message);
    return Next(choices_, message.text);
  }
  messages_ << message.text;
  return true;
}

QString ScriptedPrompts::AskBox(const forms::Question& question) {
  lastQuestion = question;
  if (whileOpen_) std::exchange(whileOpen_, {})();
  if (answers_.empty() && improviseAnswer) return improviseAnswer(question);
  return Next(answers_, question.title + ": " + question.text);
}

bool RecordedPrograms::Start(const QString& name, const QStringList& arguments) {
  // Noted before the real start is tried, so a program that `real` fails to start is listed all
  // the same.
  if (canStart) started << (QStringList{name} + arguments).join(' ');
  return canStart && (!real || real->Start(name, arguments));
}

QString PdfPrinter::LastFile() const { return QString("%1/job%2.pdf").arg(folder_).arg(jobs_); }

QStringList PdfPrinter::LastLines() const {
  QProcess reader;
  reader.start("pdftotext", {"-layout", "-nopgbrk", LastFile(), "-"});
  // EXPECT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "no readable job in " << LastFile();
  QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
  for (QString& line : lines) line = line.simplified();
  lines.removeAll("");
  return lines;
}

void PdfPrinter::Choose(QPrinter& printer) {
  if (!installed) throw devices::DeviceError(ENODEV, "нет принтера");
  // Counted first, so that LastFile() below already names this job's file: the first is job1.pdf.
  ++jobs_;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(LastFile());
}

TestMachine::TestMachine(const QString& programTitle, const QString& connectionString)
    : prompts(programTitle) {
  common::CompleteSettingsFile(settings);
  sys::WriteConnectionString(home.Path(sys::kDataAccessFile), connectionString);
}

}  // namespace support
