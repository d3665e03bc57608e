// The texts of the command line: the help, the version, and the line that
// names what is wrong with a command line.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/language.h"

namespace aircoil {

// What --help writes, LF line ends, UTF-8.
std::string_view help_text(Language language);

// What --version writes: the name and version, then the licence.
std::string_view version_text();

// What can be wrong with a command line.
enum class Problem : std::uint8_t {
  unknown_option,
  argument_count,        // D L CU IND
  turns_argument_count,  // N D L CU
  missing_value,         // an option without the value it takes
  exclusive_options,     // --report and --turns
  not_a_number,
  decimal_comma,
  too_large,  // rounds to infinity as a float
  too_small,  // rounds to zero as a float, or in metres
  negative,   // D below 0
  not_positive,
  turn_count,  // N not a whole number from 1 to kMaxTurns
  wire_too_thick,
  copper_too_thick,
  design_argument_count,  // --design IND
  design_needs_wire,      // neither --wire nor --max-ohm
  design_only,            // a design's option without --design
  max_ohm_only,           // --family without --max-ohm
  design_exclusive,       // --design with --report or --turns
  unknown_family,
  wire_longer_than_bobbin,  // --wire more than --length
  unknown_length_unit,      // D, L, CU or --copper
  unknown_inductance_unit,  // IND
  no_such_gauge,            // CU: "47awg"
  no_such_wire_size,        // CU: "0.51/g2"
  wrong_enamel,             // CU: "18awg/g2"
  copper_with_gauge,        // --copper beside a CU that names its copper
  unknown_frequency_unit,   // --frequency
  frequency_only,  // --frequency or --former-permittivity without --report, --turns or --design
  permittivity_below_one,  // --former-permittivity
  winding_needs_report,    // --pitch ... without --report, --turns or --design
  pitch_below_wire,        // --pitch under CU
  unknown_winding,         // --winding neither square nor orthocyclic
  orthocyclic_pitch,       // --winding orthocyclic with a pitch other than CU
  orthocyclic_interlayer,  // --winding orthocyclic with --interlayer
  sections_too_short,      // --sections: a section shorter than CU
  gap_needs_sections,      // --section-gap without --sections
  sections_not_in_design,  // --sections or --section-gap with --design
  number_after_system,     // CU: "awg22"
  size_with_unit,          // CU: "0.5mm/g2"
  not_for_the_plain_form,  // --copper, --units, --temperature: the two lines have no such figure
  unknown_language,        // --lang neither en nor hu
  unknown_units,           // --units neither metric nor imperial
  temperature_range,       // --temperature outside copper's linear law
  copper_needs_wire,       // a design's --copper without --wire
  wire_beyond_grid,        // a design's --wire wider than its largest bobbin
  layers_one,              // a design's --layers other than 1
  no_overall_diameter,     // CU: "4/0awg", no source bounds its enamel
};

// The words of the line naming the problem, UTF-8, up to what follows
// them: the option or argument at fault, or the number of arguments given.
// Where the problem is with a value, the words follow the value's name
// (" must be more than 0: " after "CU").
std::string_view problem_text(Problem problem, Language language);

// What follows the quoted value of a decimal comma: the same with a point.
std::string_view decimal_point_hint(Language language);

// The line that follows it: where to find out more.
std::string_view try_help_line(Language language);

}  // namespace aircoil
