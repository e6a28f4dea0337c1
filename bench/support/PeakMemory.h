#pragma once

// The most resident memory this process has held so far, in megabytes
// (1024 x 1024 bytes).
double PeakResidentMegabytes();
