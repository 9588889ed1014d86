// Built only by the test beside it, which expects it not to build: the chart's geometry does
// not link the comparison, so it may not include its headers.
#include "comparison/Decision.h"
