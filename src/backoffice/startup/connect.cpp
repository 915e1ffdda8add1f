/*
 * Gets the database ready in steps that build on each other: the program's name gives the
 * data-access file, the file gives the connection, and the mode is read from the upgraded
 * settings.
 */
#include "backoffice/startup/connect.h"

#include "backoffice/core/data_access_list.h"
#include "backoffice/stock/register_setup.h"
#include "common/schema.h"
#include "common/shop_settings.h"
#include "platform/system/data_access_file.h"

namespace backoffice {
namespace {

constexpr int kRegisterMode = -1;
constexpr int kPlimMode = 1;

// A null setting marks a first start, where the user's answer decides RegistrMode and PlimMode
// stays as it was. Otherwise -1 turns on the register, 1 turns on Plim, and another value such as
// 0 leaves both off.
void ChooseMode(Office& office) {
  const common::ShopSettings settings(office.db);
  if (settings.IsNull(common::setting::kOfficeMode)) {
    office.RegistrMode = office.prompts.Confirm("Создать регистр остатков?");
    return CreateRegistr(office.db, office.prompts, office.RegistrMode);
  }
  const std::optional<int> mode = settings.Integer(common::setting::kOfficeMode);
  office.RegistrMode = mode == kRegisterMode;
  office.PlimMode = mode == kPlimMode;
}

}  // namespace

void ConnectDB(Office& office) {
  const sys::InstallFolder& home = office.machine.home;
  office.UdlFile = UdlFileOf(home, office.ProgramName);
  office.db.Open(sys::ReadConnectionString(home.Resolve(office.UdlFile)));
  // First, because the rows that hold the other settings come with the upgrade.
  common::UpdateDataBase(office.db, common::Upgrader::BackOffice, office.prompts);
  office.DbVersion = common::ReadSchemaVersion(office.db);
  ChooseMode(office);
}

}  // namespace backoffice
