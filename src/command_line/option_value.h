// An option's value: after "=" in the same argument ("--name=value", where
// it may be empty), or the next argument ("--name value"), and when the
// option has none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace aircoil {

// "-" and a digit or a point starts a negative number, not an option.
bool is_option(std::string_view arg);

// The option that `arg` names: the text before any "=".
std::string_view option_name(std::string_view arg);

// Which argument after an option may be its value; each option keeps the
// one it has always read.
enum class NextValue : std::uint8_t {
  any,              // whatever follows: "--frequency --json" gives "--json"
  not_option,       // no option (is_option): "--inner --json" and "--inner -" have none
  not_long_option,  // no "--" and more: "--units --json" has none, "--units --" gives "--"
};

// The value of the option at args[i] and the arguments the option and its
// value stand in, 1 with "=" and 2 without; where the next argument cannot
// be its value or there is none, the option itself, the text at fault, and
// 0.
struct OptionValue {
  std::string_view text;
  std::size_t taken = 0;
};
OptionValue option_value(std::span<const std::string_view> args, std::size_t i, NextValue next);

}  // namespace aircoil
