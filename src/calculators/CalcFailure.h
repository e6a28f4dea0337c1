#pragma once

// A calculator run that cannot go on: an input that is no number, a division
// by zero, a power or value that overflows or is not a number. The window
// answers it with its one error box; which step failed is not shown.
class CalcFailure {};
