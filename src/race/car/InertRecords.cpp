// Compiled on its own so that the header stands alone.
#include "race/car/InertRecords.h"
