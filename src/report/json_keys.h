// The keys of the command line's JSON, named once: one object (a wire, a
// bobbin, a winding) is written with the same keys in every form that has
// it, --report, --turns, the plain form and --design alike.
#pragma once

#include <string_view>

namespace aircoil::json_key {
inline constexpr std::string_view inner_diameter = "inner_diameter";
inline constexpr std::string_view length = "length";
inline constexpr std::string_view wire_diameter = "wire_diameter";
inline constexpr std::string_view copper_diameter = "copper_diameter";
inline constexpr std::string_view wire = "wire";
inline constexpr std::string_view name = "name";
inline constexpr std::string_view argument = "argument";
inline constexpr std::string_view system = "system";
inline constexpr std::string_view size = "size";
inline constexpr std::string_view enamel = "enamel";
inline constexpr std::string_view overall_diameter = "overall_diameter";
inline constexpr std::string_view interpolated = "interpolated";
inline constexpr std::string_view bound = "bound";
inline constexpr std::string_view inductance_wanted = "inductance_wanted";
inline constexpr std::string_view turns = "turns";
inline constexpr std::string_view wire_length = "wire_length";
inline constexpr std::string_view wind = "wind";
inline constexpr std::string_view formula = "formula";
inline constexpr std::string_view summed = "summed";
inline constexpr std::string_view spread = "spread";
inline constexpr std::string_view notes = "notes";
inline constexpr std::string_view layers = "layers";
inline constexpr std::string_view layer_turns = "layer_turns";
inline constexpr std::string_view layer_capacity = "layer_capacity";
inline constexpr std::string_view last_layer_fill = "last_layer_fill";
inline constexpr std::string_view thickness = "thickness";
inline constexpr std::string_view outer_diameter = "outer_diameter";
inline constexpr std::string_view model_wire_length = "model_wire_length";
inline constexpr std::string_view resistance = "resistance";
inline constexpr std::string_view mass = "mass";
inline constexpr std::string_view formula_inductance = "formula_inductance";
inline constexpr std::string_view inductance = "inductance";
inline constexpr std::string_view ratio = "ratio";
inline constexpr std::string_view reached = "reached";
inline constexpr std::string_view spacing = "spacing";
inline constexpr std::string_view summed_inductance = "summed_inductance";
inline constexpr std::string_view form = "form";
inline constexpr std::string_view bobbin = "bobbin";
inline constexpr std::string_view c = "c";
inline constexpr std::string_view max_ohm = "max_ohm";
inline constexpr std::string_view meets = "meets";
inline constexpr std::string_view coil = "coil";
inline constexpr std::string_view lightest_meeting = "lightest_meeting";
inline constexpr std::string_view one_layer = "one_layer";
inline constexpr std::string_view candidates = "candidates";
inline constexpr std::string_view chosen = "chosen";
inline constexpr std::string_view temperature = "temperature";
inline constexpr std::string_view resistance_at_temperature = "resistance_at_temperature";
inline constexpr std::string_view trim = "trim";
// A design for a frequency: the frequency and the chosen coil's Q there.
inline constexpr std::string_view at_frequency = "at_frequency";
inline constexpr std::string_view q = "q";
// How the coil is wound (report/winding_report.h), and the coil at its
// working frequency (report/frequency_report.h): their own keys are theirs.
inline constexpr std::string_view winding = "winding";
inline constexpr std::string_view frequency = "frequency";
inline constexpr std::string_view one_more = "one_more";
inline constexpr std::string_view one_less = "one_less";

}  // namespace aircoil::json_key
