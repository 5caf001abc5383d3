// A writer reads the rooms below it: allowed, though both sit in decode/.
#include "decode/input/operands.h"
#include "decode/outcome/number_report.h"
