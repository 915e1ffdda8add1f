// Stand-ins for the user's answers, the clock, outside programs, the printer and the drivers, in a temporary
// install folder.
#pragma once

#include <QTemporaryDir>

#include <deque>
#include <optional>
#include <vector>

#include "common/machine.h"
#include "support/printing.h"
#include "support/scripted_components.h"

namespace support {

/// Plays the user. A question without a queued answer fails the test, and so does a message that the test
/// never takes or an answer that nobody asks for.
class ScriptedPrompts : public forms::Prompts {
 public:
  using Prompts::Prompts;
  ~ScriptedPrompts() override;

  /// Queues the answer to the next OK/Cancel or Yes/No box.
  void WillConfirm(bool accept = true) { choices_.push_back(accept); }
  /// Queues the answer to the next input box; empty is Cancel.
  void WillType(const QString& text) { answers_.push_back(text); }
  /// `action` runs while the next box is open.
  void WhileNextIsOpen(std::function<void()> action) { whileOpen_ = std::move(action); }

  /// Answers the boxes for which no answer is queued, as a user who presses anything would.
  std::function<bool(const forms::Message&)> improviseChoice;
  std::function<QString(const forms::Question&)> improviseAnswer;

  /// The texts of the OK-only messages shown since the last call.
  QStringList TakeMessages() { return std::exchange(messages_, {}); }
  /// The same, joined by " | "; empty when there was none.
  QString TakeMessage() { return TakeMessages().join(" | "); }

  /// The last message box of any kind, and the last input box.
  forms::Message lastBox;
  forms::Question lastQuestion;

 private:
  bool ShowBox(const forms::Message& message) override;
  QString AskBox(const forms::Question& question) override;
  template <class Answer>
  Answer Next(std::deque<Answer>& queue, const QString& asked);

  QStringList messages_;
  std::deque<bool> choices_;
  std::deque<QString> answers_;
  std::function<void()> whileOpen_;
};

/// The real time until a test sets another.
struct SettableClock : sys::Clock {
  QDateTime Now() const override { return now.value_or(Clock::Now()); }

  std::optional<QDateTime> now;
};

struct RecordedPrograms : sys::OutsidePrograms {
  bool Start(const QString& name, const QStringList& arguments) override;

  bool canStart = true;
  sys::OutsidePrograms* real = nullptr;  ///< if set, it starts them too
  QStringList started;                   ///< name and arguments, joined by blanks
};

/// Prints each job into a PDF file.
class PdfPrinter : public devices::PagePrinter {
 public:
  explicit PdfPrinter(QString folder) : folder_(std::move(folder)) {}

  int Jobs() const { return jobs_; }
  QString LastFile() const;
  /// The last job's lines as an independent reader sees them, runs of blanks as one, without empty lines.
  QStringList LastLines() const;

  bool installed = true;

 private:
  void Choose(QPrinter& printer) override;

  QString folder_;
  int jobs_ = 0;
};

class TestMachine {
 public:
  /// The data-access file of its install folder holds `connectionString`.
  TestMachine(const QString& programTitle, const QString& connectionString);

  common::Machine& Get() { return machine_; }

 private:
  QTemporaryDir folder_;

 public:
  sys::InstallFolder home{folder_.path()};
  sys::SettingsFile settings{home};
  SettableClock clock;
  ScriptedPrompts prompts;
  RecordedPrograms programs;
  PdfPrinter printer{home.Root()};
  ScriptedComponents components;

 private:
  common::Machine machine_{home, settings, clock, prompts, programs, printer, components};
};

}  // namespace support
