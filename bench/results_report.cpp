// Writes RESULTS.md from the JSON reports of the benchmark programs: every figure beside its
// target and its yardstick. Usage: results_report OUTPUT.md COMMAND REPORT.json...
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;

// The runs by benchmark name, without the suffixes Google Benchmark adds.
std::map<std::string, json> g_runs;
// Null until the first report is loaded; later reports leave it alone, so the heading describes
// the first program's run.
json g_context;

void Load(const char* path) {
  std::ifstream in(path);
  const json report = json::parse(in);
  if (g_context.is_null()) g_context = report["context"];
  for (const json& run : report["benchmarks"]) {
    const std::string name = run["name"];
    // "BM_ReadOnly/real_time" is stored as "BM_ReadOnly". A second run with the same shortened
    // name replaces the first.
    g_runs[name.substr(0, name.find('/'))] = run;
  }
}

// A missing benchmark or field gives -1, which no real figure here takes. Scaling to GB/s keeps it
// negative, so Fixed still recognises it.
double Figure(const std::string& benchmark, const std::string& field) {
  const auto found = g_runs.find(benchmark);
  if (found == g_runs.end() || !found->second.contains(field)) return -1;
  return found->second[field].get<double>();
}

// Time of one iteration in the unit asked for.
double Time(const std::string& benchmark, double per_second) {
  // Goes through seconds, because each benchmark reports in a unit of its own: 2500 with "us" is
  // 0.0025 s, and with 1e3 asked for becomes 2.5 ms. A missing benchmark gives -1 unscaled.
  const auto found = g_runs.find(benchmark);
  if (found == g_runs.end()) return -1;
  const std::string unit = found->second["time_unit"];
  const double in_unit = found->second["real_time"].get<double>();
  const double seconds = in_unit / (unit == "ns"   ? 1e9
                                    : unit == "us" ? 1e6
                                    : unit == "ms" ? 1e3
                                                   : 1);
  return seconds * per_second;
}

// Turns the -1 of an unmeasured figure into words, so a partial set of reports still fills its
// table cells.
std::string Fixed(double value, int digits) {
  if (value < 0) return "not measured";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// The machine's load average when the first program started: other work on it slows every
// figure, the yardsticks' as well.
std::string LoadAverage() {
  // Reading a value from a null context would throw; Report gets here only after at least one
  // report is loaded. A context without load averages ends as "?".
  const json loads = g_context.value("load_avg", json::array());
  std::string text;
  for (const json& load : loads) text += (text.empty() ? "" : ", ") + Fixed(load.get<double>(), 2);
  return text.empty() ? "?" : text;
}

// The -1 of an unmeasured figure lies below any upper limit, such as 20 ms, which is why
// conditions passed in here also carry tests for >= 0.
std::string Verdict(bool met) {
  return met ? "met" : "**missed**";
}

// Writes RESULTS.md; the exit status of the program.
int Report(int argc, char** argv) {
  // Four covers the program name, the output, the command and at least one report. Wrong usage
  // exits with 2, apart from the 1 of a failed run.
  if (argc < 4) {
    std::cerr << "usage: results_report OUTPUT.md COMMAND REPORT.json...\n";
    return 2;
  }
  // Every report is loaded before the first figure is looked up, since single rows combine
  // benchmarks of different programs, such as a lookup and the start-up or grep beside it.
  for (int i = 3; i < argc; ++i) Load(argv[i]);

  const double grown_p99 = Figure("BM_KeysGrownData", "p99_ms");
  // Decimal gigabytes, 1e9 bytes, for all the speeds, so they compare directly with one another
  // and with the 1 GB/s target.
  const double lookup = Figure("BM_LookupReference", "bytes_per_second") / 1e9;
  const double grep_lookup = Figure("BM_GrepAdministration", "bytes_per_second") / 1e9;
  const double series = Figure("BM_SeriesSearch", "bytes_per_second") / 1e9;
  const double read_only = Figure("BM_ReadOnly", "bytes_per_second") / 1e9;
  const double grep_series = Figure("BM_GrepSeries", "bytes_per_second") / 1e9;
  const double redraw = Time("BM_CompletedFreightRedraw", 1e6);
  const double allocations = Figure("BM_CompletedFreightRedraw", "allocations_per_pass");
  const double per_cell = Figure("BM_KeysBundledData", "bytes_per_changed_cell");
  const double echo = Time("BM_StartUpEcho", 1e3);
  const double menu = Time("BM_StartUpMenu", 1e3);
  // The larger of the two sessions counts. If only one was measured it stands alone, and -1
  // remains only when both are missing.
  const double resident = std::max(Figure("BM_KeysBundledData", "peak_resident_mb"),
                                   Figure("BM_KeysGrownData", "peak_resident_mb"));
  // Exactly 1 is needed, so a missing counter reads as screens that differ and the row is missed.
  const bool same_screens = Figure("BM_KeysGrownData", "screens_as_bundled") == 1;

  std::ostringstream out;
  // The command in argv[2] is only quoted in the text, not run. Context keys that are absent show
  // as "?" or 0 instead of throwing. Each row below has to fill the five columns of this heading,
  // the last one holding the verdict.
  out << "# Benchmark results\n\n"
      << "Written by `" << argv[2] << "` on " << g_context.value("date", "?")
      << ", on a machine of " << g_context.value("num_cpus", 0) << " cores at "
      << g_context.value("mhz_per_cpu", 0) << " MHz (" << g_context.value("library_build_type", "?")
      << " build of Google Benchmark), load average " << LoadAverage()
      << " when it started. All figures of one run; the yardsticks ran beside them.\n\n"
      << "| Figure | Measured | Target | Yardstick in the same run | |\n"
      << "|---|---|---|---|---|\n";
  // The yardstick is a computed time, not a measured one: two files of grown_file_mb, times
  // 1.048576 to get millions of bytes, divided by GB/s, gives milliseconds. With 100 MB files at 2
  // GB/s that is 2 * 100 * 1.048576 / 2, about 104.86 ms. The verdict uses the unrounded figure,
  // so 19.996 ms prints as 20.00 and is still met, provided the screens agree.
  out << "| Key answered, 99th percentile, two reference files grown to "
      << Fixed(Figure("BM_KeysGrownData", "grown_file_mb"), 0) << " MB, in a pty | "
      << Fixed(grown_p99, 2) << " ms (median " << Fixed(Figure("BM_KeysGrownData", "p50_ms"), 2)
      << ", slowest " << Fixed(Figure("BM_KeysGrownData", "max_ms"), 2) << ", "
      << Fixed(Figure("BM_KeysGrownData", "keys"), 0) << " keys) | under 20 ms, screens as with the"
      << " bundled files | bundled files: " << Fixed(Figure("BM_KeysBundledData", "p99_ms"), 2)
      << " ms; screens " << (same_screens ? "identical" : "**differ**")
      << "; reading both grown files alone, nothing searched: "
      << Fixed(read_only > 0
                   ? 2 * Figure("BM_KeysGrownData", "grown_file_mb") * 1.048576 / read_only
                   : -1,
               2)
      << " ms | " << Verdict(grown_p99 >= 0 && grown_p99 < 20 && same_screens) << " |\n";
  // The file size is worked back from the speed: bytes per second times the seconds of one
  // iteration. At 5e9 bytes per second and 0.02 s that is 1e8 bytes, printed as 100 MB. Both the
  // fixed 1 GB/s and grep's speed must be reached.
  out << "| `LookupReference`, record on the last line of a "
      << Fixed(
             Figure("BM_LookupReference", "bytes_per_second") * Time("BM_LookupReference", 1) / 1e6,
             0)
      << " MB file | " << Fixed(lookup, 2)
      << " GB/s | at least 1 GB/s and grep's speed | `grep -m1 '^CODE;'`: " << Fixed(grep_lookup, 2)
      << " GB/s; the file read alone, in the same blocks: " << Fixed(read_only, 2) << " GB/s | "
      << Verdict(lookup >= 1 && lookup >= grep_lookup) << " |\n";
  // Takes its read-alone speed from BM_ReadOnlySeries, because the series file is not the file the
  // lookup row reads.
  out << "| Series search, series on the last line | " << Fixed(series, 2)
      << " GB/s | at least 1 GB/s and grep's speed | `grep -m1 '^CODE;'`: " << Fixed(grep_series, 2)
      << " GB/s; the file read alone, in the same blocks: "
      << Fixed(Figure("BM_ReadOnlySeries", "bytes_per_second") / 1e9, 2) << " GB/s | "
      << Verdict(series >= 1 && series >= grep_series) << " |\n";
  // Allocations are an average over the passes and must be exactly 0: an average of 0.3 prints as
  // 0 but is still missed.
  out << "| Full redraw of the completed freight number, headless, bundled data | "
      << Fixed(redraw, 1) << " µs, " << Fixed(allocations, 0)
      << " heap allocations a pass | under 50 µs, no allocation | its four files opened, their"
      << " first blocks read and closed, nothing searched or painted: "
      << Fixed(Time("BM_FilesOfARedraw", 1e6), 1) << " µs | "
      << Verdict(redraw >= 0 && redraw < 50 && allocations == 0) << " |\n";
  out << "| Bytes on the line per changed cell, a freight number typed and erased | "
      << Fixed(per_cell, 2) << " | at most 4 | "
      << Fixed(Figure("BM_KeysBundledData", "changed_cells"), 0) << " changed cells | "
      << Verdict(per_cell >= 0 && per_cell <= 4) << " |\n";
  // Judged by the difference, not by the menu's own time: 7 ms against 3 ms for echo is 4 ms and
  // met.
  out << "| Start-up to the painted menu, in a pty | " << Fixed(menu, 2) << " ms, "
      << Fixed(menu - echo, 2)
      << " ms after echo | within 5 ms of `/bin/echo` | `/bin/echo`: " << Fixed(echo, 2) << " ms | "
      << Verdict(echo >= 0 && menu - echo <= 5) << " |\n";
  out << "| Peak resident memory of a session | " << Fixed(resident, 2) << " MB | under 8 MB | | "
      << Verdict(resident >= 0 && resident < 8) << " |\n";
  // This time includes reading the data in each iteration, so the row also shows the reading and
  // the completion separately, to tell which of them a slower total comes from.
  const double four_unknown = Time("BM_FourUnknownWithLetters", 1e3);
  const double marking = Time("BM_MarkingSearch", 1e3);
  out << "| Four unreadable digits beside letters and a keeper, bundled data read included | "
      << Fixed(four_unknown, 2)
      << " ms | under 50 ms | the data read alone: " << Fixed(Time("BM_MarkingDataRead", 1e3), 2)
      << " ms; the completion alone: " << Fixed(Time("BM_FourUnknownCompletionOnly", 1e3), 2)
      << " ms | " << Verdict(four_unknown >= 0 && four_unknown < 50) << " |\n";
  // The yardstick cell is left blank but keeps its bars, or the verdict would slip into the wrong
  // column.
  out << "| Letters explained and their codes found, bundled data read included | "
      << Fixed(marking, 2) << " ms | under 20 ms | | " << Verdict(marking >= 0 && marking < 20)
      << " |\n";
  out << "\nHow each is measured: `bench/README.md`.\n";

  // Opened only once the whole text is built, so an exception while reading reports or figures
  // leaves an earlier output file untouched.
  std::ofstream file(argv[1]);
  file << out.str();
  std::cout << out.str();
  // An output that did not open leaves the stream failed and gives 1; the report has been printed
  // to standard output by then all the same.
  return file ? 0 : 1;
}

}  // namespace

// A report that does not parse ends the run with its reason instead of an abort.
int main(int argc, char** argv) {
  // The JSON library's exceptions derive from std::exception, so a report that is absent or has a
  // field of the wrong type also ends here.
  try {
    return Report(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "results_report: " << error.what() << "\n";
    return 1;
  }
}
