#include "platform/forms/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/keys.h"
#include "platform/forms/twips.h"

namespace forms {
namespace {

constexpr int kQuestionWidth = 420;

/// Texts break their lines with CR and LF in either order, or with one of them.
QString WithLineFeeds(QString text) {
  return text.replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
}

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

class LatinKeysEdit : public QLineEdit {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QKeyEvent latin(event->type(), event->key(), event->modifiers(), AsLatinKeys(event->text()));
    QLineEdit::keyPressEvent(&latin);
    event->setAccepted(latin.isAccepted());
  }
};

}  // namespace

bool Prompts::Show(Message message) {
  const Hold hold(*this);
  if (message.title.isEmpty()) message.title = programTitle_;
  return ShowBox(message);
}

QString Prompts::Ask(Question question) {
  const Hold hold(*this);
  if (question.title.isEmpty()) question.title = programTitle_;
  return AskBox(question);
}

bool Prompts::Guard(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Alert(QString::fromUtf8(error.what()));
    return false;
  }
}

bool BoxPrompts::ShowBox(const Message& message) {
  QMessageBox box(BoxIcon(message.icon), message.title, WithLineFeeds(message.text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  const bool yesNo = message.buttons == Buttons::YesNo;
  QPushButton* const accept = box.addButton(yesNo ? "Да" : "OK", QMessageBox::AcceptRole);
  box.setDefaultButton(accept);
  box.setEscapeButton(message.buttons == Buttons::Ok
                          ? accept
                          : box.addButton(yesNo ? "Нет" : "Отмена", QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == accept;
}

QString BoxPrompts::AskBox(const Question& question) {
  QDialog box(QApplication::activeWindow());
  box.setWindowTitle(question.title);
  box.setMinimumWidth(kQuestionWidth);

  auto* label = new QLabel(WithLineFeeds(question.text));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  auto* answer = question.entry == Question::Entry::LatinKeys ? new LatinKeysEdit : new QLineEdit;
  if (question.entry == Question::Entry::Masked) answer->setEchoMode(QLineEdit::Password);
  answer->setText(question.proposal);
  answer->selectAll();
  auto* buttons = new QDialogButtonBox;
  buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

  auto* layout = new QVBoxLayout(&box);
  layout->addWidget(label);
  layout->addWidget(answer);
  layout->addWidget(buttons);
  if (question.position) box.move(Pixels(question.position->x()), Pixels(question.position->y()));
  return box.exec() == QDialog::Accepted ? answer->text() : QString();
}

}  // namespace forms
