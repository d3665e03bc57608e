#include "command_line/units.h"

#include <algorithm>
#include <array>

namespace aircoil {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// How a unit turns a value into the program's: times 254 or not, then the
// decimal point moved `shift` places to the right.
struct Scale {
  bool inches = false;
  int shift = 0;
};

std::optional<Scale> scale_of(std::string_view unit, Dimension dimension) {
  if (unit.empty()) return Scale{};
  switch (dimension) {
    case Dimension::none: return std::nullopt;
    case Dimension::length:
      if (unit == "mm") return Scale{};
      if (unit == "cm") return Scale{false, 1};
      if (unit == "in") return Scale{true, -1};  // 25.4 mm
      return std::nullopt;
    case Dimension::inductance:
      if (unit == "mH") return Scale{};
      if (unit == "H") return Scale{false, 3};
      if (unit == "nH") return Scale{false, -6};
      // u, the micro sign in UTF-8 and in Latin-1, and the Greek mu.
      for (const std::string_view micro : {"uH", "\xC2\xB5H", "\xB5H", "\xCE\xBCH"}) {
        if (unit == micro) return Scale{false, -3};
      }
      return std::nullopt;
    case Dimension::frequency:
      if (unit == "Hz") return Scale{};
      if (unit == "kHz") return Scale{false, 3};
      if (unit == "MHz") return Scale{false, 6};
      if (unit == "GHz") return Scale{false, 9};
      return std::nullopt;
  }
  return std::nullopt;
}

// digits (no point) times 254, as digits.
std::string times_254(const std::string& digits) {
  std::string out(digits.size() + 3, '0');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    int carry = (digits[digits.size() - 1 - i] - '0') * 254;
    for (std::size_t j = i; carry != 0; ++j) {
      const int sum = (out[out.size() - 1 - j] - '0') + carry;
      out[out.size() - 1 - j] = static_cast<char>('0' + sum % 10);
      carry = sum / 10;
    }
  }
  return out;
}

}  // namespace

UnitSplit split_unit(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool beyond_ascii = static_cast<unsigned char>(c) >= 0x80;
    if (!beyond_ascii && !is_letter(c)) continue;
    if (!beyond_ascii && (c == 'e' || c == 'E')) {
      // The exponent, or an exponent without digits at the end, which the
      // reader refuses as no number.
      if (i + 1 == text.size()) continue;
      const char next = text[i + 1];
      if (is_digit(next) || next == '+' || next == '-') continue;
    }
    return UnitSplit{text.substr(0, i), text.substr(i)};
  }
  return UnitSplit{text, {}};
}

std::optional<std::string> in_program_units(std::string_view text, Dimension dimension) {
  const UnitSplit split = split_unit(text);
  const std::optional<Scale> scale = scale_of(split.unit, dimension);
  if (!scale) return std::nullopt;
  std::string_view number = split.number;
  if (!scale->inches && scale->shift == 0) return std::string(number);
  // [sign] digits [. digits] [exponent]: only the digits and the point move.
  std::string_view sign;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    sign = number.substr(0, 1);
    number.remove_prefix(1);
  }
  const std::size_t exponent_at = std::min(number.find_first_of("eE"), number.size());
  const std::string_view exponent = number.substr(exponent_at);
  const std::string_view mantissa = number.substr(0, exponent_at);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  std::string digits(mantissa.substr(0, point));
  if (point < mantissa.size()) digits += mantissa.substr(point + 1);
  const bool plain = !digits.empty() && std::all_of(digits.begin(), digits.end(), is_digit) &&
                     std::count(mantissa.begin(), mantissa.end(), '.') <= 1;
  if (!plain) return std::string(split.number);
  auto before_point = static_cast<std::ptrdiff_t>(point);
  if (scale->inches) {
    // Three more digits in front, the point where it was against the last.
    digits = times_254(digits);
    before_point += 3;
  }
  before_point += scale->shift;
  // "03" and "025.4" as "3" and "25.4": leading zeros of the whole part
  // change no value, and read better in a test.
  while (before_point > 1 && digits.size() > 1 && digits.front() == '0') {
    digits.erase(0, 1);
    --before_point;
  }
  std::string moved(sign);
  const auto size = static_cast<std::ptrdiff_t>(digits.size());
  if (before_point <= 0) {
    moved += "0.";
    moved.append(static_cast<std::size_t>(-before_point), '0');
    moved += digits;
  } else if (before_point >= size) {
    moved += digits;
    moved.append(static_cast<std::size_t>(before_point - size), '0');
  } else {
    moved += digits.substr(0, static_cast<std::size_t>(before_point));
    moved += '.';
    moved += digits.substr(static_cast<std::size_t>(before_point));
  }
  moved += exponent;
  return moved;
}

std::string_view unit_list(Dimension dimension) {
  switch (dimension) {
    case Dimension::none: return "";
    case Dimension::length: return "mm, cm, in";
    case Dimension::inductance: return "nH, uH, µH, mH, H";
    case Dimension::frequency: return "Hz, kHz, MHz, GHz";
  }
  return "";
}

}  // namespace aircoil
