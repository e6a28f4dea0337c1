#pragma once

// The most resident memory this process has held so far, or since the last
// RestartPeakResident, in megabytes (1024 x 1024 bytes).
double PeakResidentMegabytes();
// The memory resident now, in megabytes.
double ResidentMegabytes();
// Hands the memory the process has freed back to the system and starts the
// peak over from what is then resident, so that a step's own peak can be
// told from what the process held before it. False where the system cannot
// (the peak then stays the process's).
bool RestartPeakResident();
