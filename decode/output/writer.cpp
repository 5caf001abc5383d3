/*
 * Turns a chosen format and its options into the writer for it, owned by the caller.
 */
#include "decode/output/writer.h"

#include "decode/output/json_writer.h"
#include "decode/output/short_writer.h"
#include "decode/output/table_writer.h"
#include "decode/output/text_writer.h"

namespace trevo {

std::unique_ptr<Writer> MakeWriter(OutputFormat format, const WriterOptions& options) {
  switch (format) {
    case OutputFormat::kText:
      return std::make_unique<TextWriter>(TextStyle{options.coloured, options.all});
    case OutputFormat::kShort: return MakeShortWriter();
    case OutputFormat::kJson: return std::make_unique<JsonWriter>(options.all, options.budget);
    case OutputFormat::kCsv: return MakeDelimitedWriter(options.delimiter, options.byte_order_mark);
    // The tab is fixed, so options.delimiter has no effect here, while the byte order mark still
    // applies.
    case OutputFormat::kTsv: return MakeDelimitedWriter('\t', options.byte_order_mark);
    case OutputFormat::kXlsx: return MakeWorkbookWriter(options.path);
    case OutputFormat::kSummary: return MakeSummaryWriter();
  }
  // Each enumerator returns above, so only a value outside them gets null.
  return nullptr;
}

}  // namespace trevo
