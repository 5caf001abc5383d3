// The floor beside the decode command: what a plain C-library program takes to read a list,
// check each number's check digit and write one line for it. Nothing less can be done with a
// list; the decode command is set beside it in decode_throughput.
#include <cstdio>

int main() {
  static char out[1 << 16];
  std::setvbuf(stdout, out, _IOFBF, sizeof out);
  char line[512];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    char digits[12];
    int count = 0;
    for (const char* c = line; *c != '\0'; ++c)
      if (*c >= '0' && *c <= '9') {
        if (count < 12) digits[count] = *c;
        ++count;
      }
    if (count != 12) {
      std::fputs("bad\n", stdout);
      continue;
    }
    int sum = 0;
    for (int i = 0; i < 11; ++i) {
      const int term = (digits[i] - '0') * (i % 2 == 0 ? 2 : 1);
      sum += term / 10 + term % 10;
    }
    std::fputs((10 - sum % 10) % 10 == digits[11] - '0' ? "ok " : "wrong ", stdout);
    std::fwrite(digits, 1, sizeof digits, stdout);
    std::fputc('\n', stdout);
  }
  return 0;
}
