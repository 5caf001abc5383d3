#include "lookup/text_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "lookup/line_bits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "console/termination.h"

namespace trevo {

bool TextFile::Fill() {
  if (position_ < size_) return true;
  if (at_end_) return false;
  // A file of any size is read in blocks; a termination asked for meanwhile ends the program
  // here instead of after the last one.
  EndIfTerminating();
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer_.data(), buffer_.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) RuntimeErrorFromErrno(FileStep::kRead, errno, read_place_);
  consumed_ += size_;
  position_ = 0;
  size_ = static_cast<std::size_t>(got);
  at_end_ = got == 0;
  return !at_end_;
}

char TextFile::Next() {
  if (!Fill()) return kEndOfFileMark;
  return chars_[position_++];
}

bool TextFile::Peek(char& c) {
  if (!Fill()) return false;
  c = chars_[position_];
  return true;
}

bool TextFile::AtEndOfData() {
  char c = 0;
  return !Peek(c) || c == kEndOfFileMark;
}

namespace {

// The files are searched at every key press, so the characters that end a field or a line are
// looked for sixteen at a time where the processor allows it.
constexpr std::size_t kLanes = 16;

#if defined(__SSE2__)
template <char... kStops>
int StopMask(const char* at) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  __m128i hits = _mm_setzero_si128();
  ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(kStops)))), ...);
  return _mm_movemask_epi8(hits);
}
#endif

// The position of the first of `kStops` in `chars`, or its size when there is none.
template <char... kStops>
std::size_t FindFirstOf(std::string_view chars) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + kLanes <= chars.size(); i += kLanes)
    if (const int mask = StopMask<kStops...>(chars.data() + i); mask != 0)
      return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
#endif
  for (; i < chars.size(); ++i)
    if (((chars[i] == kStops) || ...)) return i;
  return chars.size();
}

// ReadField's rules once, for every use: `keep` receives the characters of the field in runs,
// all of them, the limit of 255 being the receiver's.
template <class Keep>
void ScanField(TextFile& file, Keep&& keep) {
  std::string_view ahead = file.Ahead();
  if (ahead.empty()) {
    static constexpr char kMark[] = {kEndOfFileMark};
    keep(std::string_view(kMark, 1));
    return;
  }
  // The first character is taken whatever it is: a field at a line end starts with its CR.
  file.Consume(1);
  if (ahead[0] == ';') return;
  keep(ahead.substr(0, 1));
  for (;;) {
    ahead = file.Ahead();
    if (ahead.empty()) return;
    const std::size_t stop = FindFirstOf<';', kCarriageReturn, kEndOfFileMark>(ahead);
    keep(ahead.substr(0, stop));
    if (stop == ahead.size()) {
      file.Consume(stop);
      continue;
    }
    // A ";" is consumed; the CR or the character 26 that ends the line stays for the next read.
    file.Consume(ahead[stop] == ';' ? stop + 1 : stop);
    return;
  }
}

// The CR that ends a line and one LF right after it.
void SkipLineEnd(TextFile& file) {
  std::string_view ahead = file.Ahead();
  if (ahead.empty() || ahead[0] != kCarriageReturn) return;
  file.Consume(1);
  ahead = file.Ahead();
  if (!ahead.empty() && ahead[0] == kLineFeed) file.Consume(1);
}

template <class Keep>
void ScanRestOfLine(TextFile& file, Keep&& keep) {
  for (;;) {
    const std::string_view ahead = file.Ahead();
    if (ahead.empty()) return;
    const std::size_t stop = FindFirstOf<kCarriageReturn, kEndOfFileMark>(ahead);
    keep(ahead.substr(0, stop));
    file.Consume(stop);
    if (stop < ahead.size()) break;
  }
  SkipLineEnd(file);
}

// Collects what a reader keeps: the first 255 characters.
struct KeepInText {
  Text& text;
  void operator()(std::string_view run) const {
    for (const char c : run.substr(0, Text::kCapacity - text.Size())) text.Append(c);
  }
};

void KeepNothing(std::string_view) {}

}  // namespace

Text ReadField(TextFile& file) {
  Text field;
  ScanField(file, KeepInText{field});
  return field;
}

Text ReadRestOfLine(TextFile& file) {
  Text rest;
  ScanRestOfLine(file, KeepInText{rest});
  return rest;
}

bool ReadFieldMatches(TextFile& file, const Text& wanted) {
  const std::string_view expected = wanted.View();
  std::size_t kept = 0;
  bool same = true;
  ScanField(file, [&](std::string_view run) {
    if (!same) return;
    run = run.substr(0, Text::kCapacity - kept);
    same = expected.substr(kept, run.size()) == run;
    kept += run.size();
  });
  return same && kept == expected.size();
}

void SkipRecordRest(TextFile& file, std::size_t fields) {
  const std::string_view ahead = file.Ahead();
  const LineScan line = LineStops(ahead, 0).Next(fields);
  // With as many ";" on the line as there are fields, each field ends at one of them and the
  // rest of the line ends at its CR: the record is this line. Otherwise (a short line, a line
  // that runs past the block read) the fields are read one by one by their rules.
  if (line.end < ahead.size() && line.semicolons >= fields) {
    file.Consume(line.end);
    SkipLineEnd(file);
    return;
  }
  for (std::size_t i = 0; i < fields; ++i) ScanField(file, KeepNothing);
  ScanRestOfLine(file, KeepNothing);
}

namespace {

// `pass` passes over whole words of lines in bulk where it can: it returns the line start to go
// on from and how far the lines are to be read one by one before it is asked again.
template <class Refuses, class Pass>
void SkipLines(TextFile& file, std::size_t fields, Refuses&& refuses, Pass&& pass) {
  const std::string_view ahead = file.Ahead();
  std::size_t at = 0;
  WordPass words{0, 0};
  LineStops stops(ahead, 0);
  while (at < ahead.size()) {
    if (at >= words.looked_at) {
      words = pass(ahead, at);
      at = words.line_start;
      stops = LineStops(ahead, at);
      continue;
    }
    const LineScan line = stops.Next(fields - 1);
    // A line end that is the block's last character may have its LF in the next block.
    if (line.end + 1 >= ahead.size() || line.semicolons + 1 < fields) break;
    if (!refuses(ahead.substr(at, line.end - at))) break;
    at = line.end;
    // A character 26 after the text ends the data, and stays.
    if (ahead[at] != kCarriageReturn) break;
    ++at;
    if (ahead[at] == kLineFeed) ++at;
  }
  file.Consume(at);
}

// The first field of a line with a ";", as ReadField keeps it, differs from `wanted`. Most lines
// differ in their first character already.
bool KeyDiffers(std::string_view line, std::string_view wanted) {
  if (wanted.empty()) return line[0] != ';';
  if (line[0] != wanted[0] || !line.starts_with(wanted)) return true;
  return line.substr(0, std::min(line.find(';'), Text::kCapacity)) != wanted;
}

}  // namespace

void SkipRefusedLines(TextFile& file, std::size_t fields, LineRefusal refuses,
                      const void* context) {
  // The lines of a series file are long: they are worth a look each.
  SkipLines(
      file, fields, [&](std::string_view line) { return refuses(line, context); },
      [](std::string_view chars, std::size_t at) {
        return WordPass{at, chars.size()};
      });
}

bool FindKey(TextFile& file, const Text& wanted, std::size_t fields) {
  const std::string_view key = wanted.View();
  // What a line whose first field is the key starts with: the key and its ";", three
  // characters at most.
  std::array<char, 3> start{};
  const std::size_t start_size = std::min(key.size(), start.size());
  std::copy_n(key.begin(), start_size, start.begin());
  if (start_size < start.size()) start[start_size] = ';';
  const std::string_view key_start(start.data(), std::min(key.size() + 1, start.size()));
  for (;;) {
    SkipLines(
        file, fields, [&](std::string_view line) { return KeyDiffers(line, key); },
        [&](std::string_view chars, std::size_t at) {
          return PassRefusedWords(chars, at, key_start, fields - 1);
        });
    if (file.AtEndOfData()) return false;
    if (ReadFieldMatches(file, wanted)) return true;
    SkipRecordRest(file, fields - 2);
  }
}

}  // namespace trevo
