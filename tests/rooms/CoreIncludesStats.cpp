// Built only by the test beside it, which expects it not to build: the number core links no
// other room.
#include "stats/Median.h"
