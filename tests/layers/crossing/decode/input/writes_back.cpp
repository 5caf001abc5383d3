// A room of decode reaching up into the writers above it.
#include "decode/output/text_writer.h"
