// The options of how the coil is wound: --pitch, --winding, --interlayer,
// --sections, --section-gap, --leads and --max-outer, each with its value after it or after "=".
#pragma once

#include <optional>
#include <string_view>

#include "command_line/usage.h"
#include "report/winding_choice.h"

namespace aircoil {

// The texts of the options, and the first of them given.
struct WindingTexts {
  std::optional<std::string_view> pitch, kind, interlayer, leads, max_outer, sections, gap;
  std::string_view first;
};

// Where the value of `arg` goes when it is one of these options.
std::optional<std::string_view>* winding_option_slot(WindingTexts& t, std::string_view arg);

// The options read against the bobbin's length `l` and the wire's pitch
// `cu` (mm) into `choice`; the
// problem, and the text and the name at fault, where one is wrong.
struct WindingProblem {
  Problem problem;
  std::string_view culprit, name;
};
std::optional<WindingProblem> read_winding_options(const WindingTexts& t, float l, float cu,
                                                   WindingChoice& choice);

}  // namespace aircoil
