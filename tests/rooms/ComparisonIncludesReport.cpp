// Built only by the test beside it, which expects it not to build: measuring and judging do not
// link what is said about them, so they may not include its headers.
#include "report/Verdict.h"
