/*
 * Builds the notice from three sentences, wraps them to the terminal's width and centres the lines
 * that fit its height. All text is in code page 852, one byte to a character, so a string's size
 * is also its width on the screen and a cut never splits a character.
 */
#include "terminal/too_small_notice.h"

#include <array>
#include <string_view>
#include <utility>

#include "console/cp852.h"
#include "console/page_geometry.h"

namespace trevo {

namespace {

constexpr auto kTooSmall = "Okno terminala jest za małe."_cp852;
constexpr auto kTimes = "×"_cp852;
constexpr auto kWillReturn = "Powiększ okno, a program wróci."_cp852;

std::string Size(int columns, int rows) {
  return std::to_string(columns) + std::string(kTimes.view()) + std::to_string(rows);
}

// Greedy word wrap; a word longer than the width is broken where the width ends.
void Wrap(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
  std::string line;
  const auto finish_line = [&] {
    if (!line.empty()) lines.push_back(std::exchange(line, {}));
  };
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // Needs a width of at least 1, or the word would never get shorter. At width 3 "Okno" gives
    // the line "Okn", and the "o" left over starts the next line.
    while (word.size() > width) {
      finish_line();
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    // Two blanks in a row give an empty word.
    if (word.empty()) continue;
    // The 1 is the blank between the words: at width 20 "Okno terminala" takes "jest" (19), but
    // "za" would make 22.
    if (!line.empty() && line.size() + 1 + word.size() > width) finish_line();
    if (!line.empty()) line += ' ';
    line += word;
  }
  finish_line();
}

}  // namespace

std::vector<NoticeLine> TooSmallNotice(int columns, int rows) {
  if (columns <= 0 || rows <= 0) return {};
  const std::array<std::string, 3> sentences = {
      std::string(kTooSmall.view()),
      "Potrzeba " + Size(kColumns, kRowsWithoutTitle) + ", jest " + Size(columns, rows) + ".",
      std::string(kWillReturn.view()),
  };
  const auto width = static_cast<std::size_t>(columns);
  std::vector<std::string> texts;
  for (const std::string& sentence : sentences) Wrap(sentence, width, texts);
  // Joined sentences can share lines: at 20 x 5 they need six lines apart but five together.
  if (texts.size() > static_cast<std::size_t>(rows)) {
    texts.clear();
    Wrap(sentences[0] + " " + sentences[1] + " " + sentences[2], width, texts);
  }
  // What still does not fit is dropped from the end.
  if (texts.size() > static_cast<std::size_t>(rows)) texts.resize(static_cast<std::size_t>(rows));

  std::vector<NoticeLine> lines;
  const int top = (rows - static_cast<int>(texts.size())) / 2;
  for (std::string& text : texts) {
    const int column = (columns - static_cast<int>(text.size())) / 2;
    // The size is read before the line is added, so it is the new line's index.
    lines.push_back({top + static_cast<int>(lines.size()), column, std::move(text)});
  }
  return lines;
}

}  // namespace trevo
