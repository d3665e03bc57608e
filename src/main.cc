// aircoil: how many turns and how much wire an air-core coil on a
// cylindrical bobbin needs for a wanted inductance. The entry routine only
// chooses between the command line and the dialogue.

#include <optional>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "command_line/language_option.h"
#include "dialogue/cycle.h"

int main(int argc, char** argv) {
  // Arguments ask for help, the version or one calculation, and --lang
  // alone for the dialogue in that language.
  if (argc > 1) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const std::optional<aircoil::Language> language = aircoil::dialogue_language(args)) {
      aircoil::run_dialogue(*language);
    }
    return aircoil::run_command_line(argc, argv);
  }
  aircoil::run_dialogue();
}
