/*
 * Builds the default shell opener and opens trimmed addresses through a given opener, refusing an
 * empty address or opener.
 */
#include "widgets/controls/open_url.h"

#include "platform/shell.h"
#include "util/run_program.h"

TUrlOpener ShellUrlOpener() {
  return [](const QString& AUrl) { return RunProgram(AUrl, QString(), platform::SW_SHOWNORMAL); };
}

bool OpenLinkAddress(const QString& AUrl, const TUrlOpener& AOpener) {
  const QString address = AUrl.trimmed();
  if (address.isEmpty() || !AOpener) return false;
  return AOpener(address);
}
