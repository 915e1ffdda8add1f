/*
 * Starts the shared state from the host, with WorkDate at the present moment.
 */
#include "backoffice/core/office.h"

namespace backoffice {

Office::Office(common::Machine& host) : machine(host), prompts(host.prompts), WorkDate(host.clock.Now()) {}

}  // namespace backoffice
