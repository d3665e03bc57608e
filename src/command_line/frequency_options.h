// The options of the coil at its working frequency: --frequency F (Hz by
// default, or kHz, MHz, GHz) and --former-permittivity E (1 by default, a
// hollow former; at least 1), each with its value after it or after "=".
#pragma once

#include <optional>
#include <string_view>

#include "command_line/usage.h"
#include "frequency/frequency_ask.h"

namespace aircoil {

// The options' texts as typed, and the first of them given.
struct FrequencyTexts {
  std::optional<std::string_view> at, permittivity;
  std::string_view first;
};

// Where the value of `arg` goes when it is one of these options.
std::optional<std::string_view>* frequency_option_slot(FrequencyTexts& t, std::string_view arg);

// The values checked, or the problem, the value's name and the text at
// fault.
struct FrequencyReading {
  FrequencyAsk ask;
  std::optional<Problem> problem;
  std::string_view name, culprit;
};
FrequencyReading read_frequency_options(const FrequencyTexts& t);

}  // namespace aircoil
