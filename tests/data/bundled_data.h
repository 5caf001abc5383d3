#pragma once
// The data files as shipped: where they are, their raw lines, and a scratch directory in which
// "bazy" and "pomoc" are the bundled ones, so the program's lookups read the real files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_page.h"
#include "marking/reference_index.h"
#include "shell/context.h"
#include "tests/support/scratch_dir.h"

namespace trevo::testing {

std::filesystem::path BundledPath(std::string_view directory, std::string_view file_name);

// The bytes of a bundled file exactly as stored.
std::string ReadBundledBytes(std::string_view directory, std::string_view file_name);

enum class EmptyLines { kForbidden, kAllowed };

// What is wrong with the line structure of `bytes`, or "" when every line is free of control
// bytes and ended by CR LF, the last one included (and non-empty unless allowed).
std::string LineStructureFault(std::string_view bytes, EmptyLines empty = EmptyLines::kForbidden);

// The lines of `bytes` without their CR LF.
std::vector<std::string> SplitLines(std::string_view bytes);

// Types the twelve digits of `number` into a wagon screen (with the bundled data current) and
// gives the page shown once the last one is in, before the screen is left.
TextPage CompletedScreen(void (*screen)(Context&), std::string_view number);

// The text after `label` on the first row of the work area that starts with it, blanks at the
// end cut; "(no row ...)" when no row does.
std::string ValueAfter(const TextPage& page, std::string_view label);

// The bundled data read into memory once for all the tests of a run, as a run of the program
// reads it.
const ReferenceIndex& BundledReferenceIndex();

class BundledDataDir {
 public:
  BundledDataDir();

 private:
  ScratchDir dir_;
};

}  // namespace trevo::testing
