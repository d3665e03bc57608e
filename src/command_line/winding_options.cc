/*
 * Finds the slot for an option's text, then checks the filled slots and turns them into a winding
 * choice. The slots must be filled before the reading, which takes them as constant. Single values
 * come first, then the rules that join several. The first problem ends the reading, and what was
 * stored before it stays in the choice.
 */
#include "command_line/winding_options.h"

#include <array>

#include "command_line/argument_check.h"
#include "command_line/option_value.h"

namespace aircoil {

// The pointer leads into `t`, so it holds only while `t` lives; null means that the name is none
// of these. `t.first` is not set here.
std::optional<std::string_view>* winding_option_slot(WindingTexts& t, std::string_view arg) {
  const std::string_view name = option_name(arg);
  if (name == "--pitch") return &t.pitch;
  if (name == "--winding") return &t.kind;
  if (name == "--interlayer") return &t.interlayer;
  if (name == "--sections") return &t.sections;
  if (name == "--section-gap") return &t.gap;
  if (name == "--leads") return &t.leads;
  if (name == "--max-outer") return &t.max_outer;
  return nullptr;
}

std::optional<WindingProblem> read_winding_options(const WindingTexts& t, float l, float cu,
                                                   WindingChoice& choice) {
  struct Option {
    const std::optional<std::string_view>& text;
    std::string_view name;
    Rule rule;
    std::optional<float>& value;
  };
  const std::array<Option, 5> options{
      Option{t.pitch, "--pitch", Rule::positive, choice.pitch},
      Option{t.interlayer, "--interlayer", Rule::not_negative, choice.interlayer},
      Option{t.leads, "--leads", Rule::not_negative, choice.leads},
      Option{t.max_outer, "--max-outer", Rule::positive, choice.max_outer},
      Option{t.gap, "--section-gap", Rule::not_negative, choice.section_gap}};
  for (const Option& o : options) {
    // An absent option leaves its field in `choice` as the caller set it.
    if (!o.text) continue;
    const CheckedValue checked = check_value(*o.text, o.rule, Dimension::length);
    if (checked.problem) {
      const bool bare = *checked.problem == Problem::not_a_number;
      return WindingProblem{*checked.problem, *o.text, bare ? "" : o.name};
    }
    o.value = checked.value;
  }
  if (t.sections) {
    const CheckedValue checked = check_value(*t.sections, Rule::turn_count);
    if (checked.problem) {
      const bool bare = *checked.problem == Problem::not_a_number;
      return WindingProblem{*checked.problem, *t.sections, bare ? "" : "--sections"};
    }
    choice.sections = static_cast<std::int32_t>(checked.value);
    // Each section must hold a turn.
    const float gaps = static_cast<float>(*choice.sections - 1) * choice.section_gap.value_or(0);
    // With l = 30, 3 sections and a gap of 3, two gaps take 6 and each section gets 8, which must
    // not be below `cu`. The loop above has already read the gap.
    if ((l - gaps) / static_cast<float>(*choice.sections) < cu) {
      return WindingProblem{Problem::sections_too_short, *t.sections, "--sections"};
    }
  } else if (t.gap) {
    return WindingProblem{Problem::gap_needs_sections, *t.gap, "--section-gap"};
  }
  if (choice.pitch && *choice.pitch < cu) {
    return WindingProblem{Problem::pitch_below_wire, *t.pitch, "--pitch"};
  }
  if (t.kind) {
    // Set for "square" too, so a kind asked for can be told from the default.
    choice.kind_given = true;
    if (*t.kind == "orthocyclic") {
      choice.orthocyclic = true;
    } else if (*t.kind != "square") {
      return WindingProblem{Problem::unknown_winding, *t.kind, "--winding"};
    }
  }
  if (choice.orthocyclic) {
    // The grooves of a layer are one wire apart: turns nest in them only
    // side by side, and only on turns, not on insulation.
    if (choice.pitch && *choice.pitch != cu) {
      // Smaller pitches have already returned, so this refuses larger ones; a pitch equal to `cu`
      // passes.
      return WindingProblem{Problem::orthocyclic_pitch, *t.pitch, "--pitch"};
    }
    if (choice.interlayer) {
      return WindingProblem{Problem::orthocyclic_interlayer, *t.interlayer, "--interlayer"};
    }
  }
  return std::nullopt;
}

}  // namespace aircoil
