#pragma once
// The exit statuses of `trevolankusmirado decode`, one meaning each, so that a script can tell
// a wrong number from a broken installation or a full disk. The screens keep the error numbers
// of their run-time error report; these are the command's own.
namespace trevo {

inline constexpr int kAllNumbersRight = 0;
// A number is not settled: a check digit is wrong, what is painted beside it disagrees with the
// digits, unreadable digits have no completion or several, or a line or an argument is no number
// (for `marking`: letters with no code of exactly that marking, or no letters).
inline constexpr int kSomeNumbersWrong = 1;
// The command line is wrong, or the command would read what it writes.
inline constexpr int kUsageError = 2;
// The reference data could not be read (bazy/ or a file in it; the message names the screens'
// error number and place), or a file in it has lines ending in LF alone, in which the readers
// would find no code.
inline constexpr int kReferenceDataFailure = 3;
// The numbers to decode could not be read (standard input a directory, a failed read).
inline constexpr int kInputFailure = 4;
// Memory ran out (a limit of the address space): the whole records made before are written,
// the screens' DOS error number for it.
inline constexpr int kOutOfMemory = 8;
inline constexpr const char* kOutOfMemoryMessage =
    "brak pamięci: zapisano numery zdekodowane do tej chwili (limit pamięci, ulimit -v, za mały "
    "dla tego wejścia)";
// Standard output could not be written: the number of the screens' failed terminal write.
inline constexpr int kOutputFailure = 101;

}  // namespace trevo
