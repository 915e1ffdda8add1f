// The entry point of dorvano, the cash desk. DORVANO_CONFIG holds this build's changes to the built-in
// values.

#include <cstdlib>

#include "platform/forms/application.h"
#include "pos/salewindow/brand.h"
#include "pos/startup/dorvano.h"

int main(int argc, char** argv) {
  forms::BoxPrompts prompts(pos::kProgramTitle);
  forms::Application application(argc, argv, prompts);
  QApplication::setWindowIcon(common::BrandIcon(pos::DorvanoBrand()));
  int exitCode = EXIT_FAILURE;
  prompts.Guard([&] {
    common::HostMachine machine(prompts);
    pos::Dorvano program(machine.Get(), pos::BuiltInConfig(DORVANO_CONFIG), [] { QApplication::exit(); });
    if (program.Start()) exitCode = QApplication::exec();
  });
  return exitCode;
}
