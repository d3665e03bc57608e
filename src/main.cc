// aircoil: how many turns and how much wire an air-core coil on a
// cylindrical bobbin needs for a wanted inductance. The entry routine only
// chooses between the command line and the dialogue.

#include "command_line/command_line.h"
#include "dialogue/cycle.h"

int main(int argc, char** argv) {
  // Arguments ask for help, the version or one calculation, never the dialogue.
  if (argc > 1) return aircoil::run_command_line(argc, argv);
  aircoil::run_dialogue();
}
