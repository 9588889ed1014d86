// Built only by the test beside it, which expects it not to build: measuring does not depend on
// how a chart is drawn, so it may not include the chart's headers.
#include "chart/AxisScale.h"
