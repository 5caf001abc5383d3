#pragma once
// One line a number, for grep and for eyes: the number as painted, the verdict, the letter
// marking and type (for a coach its kind or class), the administration; for a wrong check
// digit the right one and the likeliest number. And the summary alone, for a format of it.
#include <memory>

#include "decode/output/writer.h"

namespace trevo {

std::unique_ptr<Writer> MakeShortWriter();
std::unique_ptr<Writer> MakeSummaryWriter();

}  // namespace trevo
