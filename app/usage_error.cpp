#include "app/usage_error.h"

#include <string_view>
#include <vector>

namespace trevo {

namespace {

std::string Quoted(std::string_view word) {
  return "„" + std::string(word) + "”";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + Quoted(word);
  return text;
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

// The option the parser's message is about: its texts start with the option's name
// ("--format: 1 required FORMAT missing") or end with it ("Could not convert: --json = x").
const CLI::Option* OptionOfMessage(const CLI::App& command, std::string_view message) {
  for (const CLI::Option* option : command.get_options()) {
    const std::string name = option->get_name();
    if (name.empty()) continue;
    if (message.starts_with(name + ":") || message.find(": " + name + " ") != std::string::npos)
      return option;
  }
  return nullptr;
}

}  // namespace

std::string UsageErrorText(const CLI::ParseError& error, CLI::App& app, const CLI::App& command,
                           const ValueNeeds& needs) {
  const std::vector<std::string> extras = app.remaining(true);
  // An unknown option makes the parser miss what follows it too: that is the first thing to say.
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr || !extras.empty())
    return ExtrasText(extras);
  const CLI::Option* option = OptionOfMessage(command, error.what());
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && option != nullptr) {
    const auto need = needs.find(option->get_name());
    if (need != needs.end())
      return "opcja " + Quoted(option->get_name()) + " wymaga " + need->second;
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr && option != nullptr)
    return "opcja " + Quoted(option->get_name()) + " nie przyjmuje wartości";
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && command.get_name() == "marking")
    return "polecenie „marking” wymaga oznaczenia literowego (np. „trevolankusmirado marking "
           "Eaos”)";
  return "błędne wywołanie";
}

std::string UnknownValueText(const std::string& option, const std::string& value,
                             const std::string& allowed) {
  return "opcja " + Quoted(option) + " nie przyjmuje wartości " + Quoted(value) +
         "; dozwolone: " + allowed;
}

std::string UsageHint(const std::string& command) {
  return "Więcej: „trevolankusmirado " + (command.empty() ? "" : command + " ") + "--help”.";
}

}  // namespace trevo
