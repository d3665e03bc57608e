// A form's fields checked by the command line's own rules
// (command_line/argument_check.h, wire/wire_text.h), each field by itself,
// and the coil they describe when every one holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "command_line/usage.h"
#include "report/answer.h"
#include "web/field_values.h"

namespace aircoil {

// What is wrong with a field.
enum class FieldTrouble : std::uint8_t {
  empty,   // the form needs it and it holds nothing
  choice,  // mode, unit, family: not one of the choices
  rule,    // a value against the command line's rule: `problem`
};

struct FieldFault {
  Field field = Field::form;
  FieldTrouble trouble = FieldTrouble::empty;
  Problem problem = Problem::not_a_number;  // for FieldTrouble::rule
  std::string_view text;                    // the field's text as sent
};

// The coil, always as JSON, or every field at fault, in the form's order
// (and after them what concerns two fields at once: a wire thicker than
// the bobbin is long, the copper thicker than the wire, a design given
// neither wire nor resistance). The fields that the chosen form does not
// show are not read.
//
//   mode=coil (or none)  d l wire [copper] ind [unit]   the report
//   mode=turns           n d l wire [copper]            the turns' inductance
//   mode=design          ind [unit] and wire or ohm or both; [d] [l]
//                        [copper] [family: iec, awg, swg]
//
// The coil and the wound coil take the working frequency, [f] [funit: Hz,
// kHz, MHz, GHz] [eps], as --frequency and --former-permittivity, and all
// three forms how the coil is wound, [pitch] [kind: square, orthocyclic]
// [inter] [leads] [outer], as --pitch, --winding, --interlayer, --leads and
// --max-outer; the coil and the wound coil [sections] [gap] as well, as
// --sections and --section-gap. Their values go to those options' own
// readers (command_line/frequency_options.h, winding_options.h).
struct FieldReading {
  std::optional<DescribedCoil> coil;
  std::vector<FieldFault> faults;
};
FieldReading check_fields(const FieldValues& values);

}  // namespace aircoil
