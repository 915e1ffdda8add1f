// The entry point of zentor, the back office.

#include <QFileInfo>

#include <cstdlib>

#include "backoffice/startup/brand.h"
#include "backoffice/startup/zentor.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
  forms::BoxPrompts prompts(backoffice::kProgramTitle);
  forms::Application application(argc, argv, prompts);
  QApplication::setWindowIcon(common::BrandIcon(backoffice::ZentorBrand()));
  int exitCode = EXIT_FAILURE;
  prompts.Guard([&] {
    common::HostMachine machine(prompts);
    // A link under another name is another line of the data-access list, and so may be another shop.
    const QString programName = QFileInfo(QApplication::arguments().first()).completeBaseName();
    backoffice::Zentor program(machine.Get(), programName, QApplication::exit);
    program.Start();
    exitCode = QApplication::exec();
  });
  return exitCode;
}
