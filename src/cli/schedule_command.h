#pragma once

struct CliOptions;

// "quillo-cli schedule ...": sets, removes or shows the scheduled clean.
// Returns the exit code.
int RunSchedule(const CliOptions& cli);
