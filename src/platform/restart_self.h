#pragma once

namespace platform {

// Replaces the running program with a fresh start of its own file, with the
// given arguments (argv style, null-terminated) and the current environment.
// The process keeps its id. Returns only when the start failed.
void RestartSelf(char* const* AArguments);

}  // namespace platform
