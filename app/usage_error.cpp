#include "app/usage_error.h"

#include <vector>

namespace trevo {

namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "„" : "”, „") + word;
  return text + "”";
}

// Unknown options and arguments with no place: a number without `decode` before it is the
// one a user meets first.
std::string ExtrasText(const std::vector<std::string>& extras) {
  std::vector<std::string> options;
  std::vector<std::string> arguments;
  for (const std::string& extra : extras)
    (extra.starts_with('-') ? options : arguments).push_back(extra);
  std::string text;
  if (!options.empty())
    text = (options.size() == 1 ? "nieznana opcja " : "nieznane opcje ") + Joined(options);
  if (!arguments.empty()) {
    if (!text.empty()) text += "; ";
    text += (arguments.size() == 1 ? "zbędny argument " : "zbędne argumenty ") + Joined(arguments) +
            " (numery dekoduje „trevolankusmirado decode NUMER…”)";
  }
  return text;
}

}  // namespace

std::string UsageErrorText(const CLI::ParseError& error, CLI::App& app) {
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr)
    return ExtrasText(app.remaining(true));
  // Of the options only --data takes a value.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr)
    return "opcja „--data” wymaga nazwy katalogu (--data KATALOG)";
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr)
    return "opcje „--json”, „--help” i „--version” nie przyjmują wartości";
  return "błędne wywołanie";
}

std::string UsageHint(bool decode) {
  return std::string("Więcej: „trevolankusmirado ") + (decode ? "decode " : "") + "--help”.";
}

}  // namespace trevo
