#include "platform/restart_self.h"

#include <unistd.h>

namespace platform {

void RestartSelf(char* const* AArguments) {
  // The running image itself, not argv[0]: a relative name or a PATH lookup
  // could find another program.
  ::execv("/proc/self/exe", AArguments);
}

}  // namespace platform
