// Every message and question that a program puts to its user.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace forms {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo };

struct Message {
  QString text;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  QString title;  ///< the program's own when empty
};

struct Question {
  enum class Entry {
    Plain,
    Masked,     ///< a password
    LatinKeys,  ///< a scan: what the keys would have typed under the English layout
  };

  QString text;
  QString title;  ///< the program's own when empty
  QString proposal;
  Entry entry = Entry::Plain;
  std::optional<QPoint> position;  ///< twips from the screen's corner; centred without it
};

class Prompts {
 public:
  explicit Prompts(QString programTitle) : programTitle_(std::move(programTitle)) {}
  virtual ~Prompts() = default;

  /// True when the user chose OK or Yes.
  bool Show(Message message);
  /// The text typed; empty when the user cancelled.
  QString Ask(Question question);

  void Say(const QString& text, const QString& title = {}) { Show({text, Icon::None, Buttons::Ok, title}); }
  void Inform(const QString& text, const QString& title = {}) {
    Show({text, Icon::Information, Buttons::Ok, title});
  }
  void Warn(const QString& text, const QString& title = {}) {
    Show({text, Icon::Exclamation, Buttons::Ok, title});
  }
  void Alert(const QString& text, const QString& title = {}) {
    Show({text, Icon::Critical, Buttons::Ok, title});
  }
  bool Confirm(const QString& text, const QString& title = {}) {
    return Show({text, Icon::Question, Buttons::OkCancel, title});
  }

  /// The error boundary: runs `work` and shows what it throws. True when it ran to its end.
  bool Guard(const std::function<void()>& work);

  /// A box is open, or work that must not be interrupted is under way. Timers wait meanwhile.
  bool Busy() const { return holds_ > 0; }

  /// Makes the program Busy while it lives.
  class Hold {
   public:
    explicit Hold(Prompts& prompts) : prompts_(prompts) { ++prompts_.holds_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { --prompts_.holds_; }

   private:
    Prompts& prompts_;
  };

 private:
  virtual bool ShowBox(const Message& message) = 0;
  virtual QString AskBox(const Question& question) = 0;

  QString programTitle_;
  int holds_ = 0;
};

/// Prompts as modal boxes on the screen.
class BoxPrompts : public Prompts {
 public:
  using Prompts::Prompts;

 private:
  bool ShowBox(const Message& message) override;
  QString AskBox(const Question& question) override;
};

}  // namespace forms
