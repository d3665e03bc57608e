// The options of how an answer is given (report/answer_options.h):
// --units metric|imperial, --temperature CELSIUS (where copper's linear law
// holds: wire/copper.h).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "command_line/usage.h"
#include "report/answer_options.h"

namespace aircoil {

// What reading args[i] as one of these options gave: whether it was one,
// how many arguments it took, and the problem with its value, which is
// `culprit` (the option itself where its value is missing).
struct OutputOption {
  bool matched = false;
  std::size_t taken = 0;
  std::optional<Problem> problem;
  std::string_view name;  // the option, for a value at fault
  std::string_view culprit;
};
OutputOption read_output_option(std::span<const std::string_view> args, std::size_t i,
                                AnswerOptions& options);

}  // namespace aircoil
