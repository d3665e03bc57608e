/*
 * Splits an option from its value, and tells through the count of arguments taken whether there
 * was a value at all.
 */
#include "command_line/option_value.h"

namespace aircoil {

bool is_option(std::string_view arg) {
  if (!arg.starts_with('-')) return false;
  // Settles a lone "-" before arg[1] is read.
  if (arg.size() == 1) return true;
  const char next = arg[1];
  return !((next >= '0' && next <= '9') || next == '.');
}

std::string_view option_name(std::string_view arg) { return arg.substr(0, arg.find('=')); }

OptionValue option_value(std::span<const std::string_view> args, std::size_t i, NextValue next) {
  const std::string_view arg = args[i];
  const std::string_view name = option_name(arg);
  // The name is shorter only where there is an "=". "--name=" gives an empty text with 1 taken, so
  // a missing value shows in the count, not in the text.
  if (name.size() < arg.size()) return {arg.substr(name.size() + 1), 1};
  if (i + 1 == args.size()) return {arg, 0};
  const std::string_view after = args[i + 1];
  const bool refused =
      (next == NextValue::not_option && is_option(after)) ||
      (next == NextValue::not_long_option && after.starts_with("--") && after.size() > 2);
  if (refused) return {arg, 0};
  return {after, 2};
}

}  // namespace aircoil
