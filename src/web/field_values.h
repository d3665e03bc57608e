// The values a form sends, by name: "d=20\nl=30\nwire=0.5\n". Each field
// is a value, never an option: its text goes to its own rule alone, and a
// name the form does not know is ignored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace aircoil {

// The fields a form has. A new field is a name here and in kFieldNames.
enum class Field : std::uint8_t {
  mode,      // coil, turns or design
  d,         // the bobbin's inner diameter
  l,         // the bobbin's length
  wire,      // a diameter, a gauge or an IEC 60317 size with its grade
  copper,    // the bare copper's diameter, beside a plain diameter
  ind,       // the inductance
  unit,      // the inductance's unit: nH, uH, µH, mH, H
  n,         // the turns, for a wound coil
  ohm,       // the resistance allowed, for a design
  family,    // the wire family a design chooses from: iec, awg, swg
  f,         // the working frequency
  funit,     // its unit: Hz, kHz, MHz, GHz
  eps,       // the former's relative permittivity
  pitch,     // the turns' axial pitch
  kind,      // the winding: square or orthocyclic
  inter,     // the insulation's thickness between layers
  sections,  // the sections the length is wound in
  gap,       // the gap between sections
  leads,     // both leads' length together
  outer,     // the flange's diameter, the outer limit
  form,      // none: what concerns the form as a whole
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::form);

// The names as a form and an address write them.
std::string_view field_name(Field field);

// The texts of the fields, each as sent, or nothing where it was not sent.
class FieldValues {
 public:
  std::optional<std::string_view> operator[](Field field) const {
    const auto i = static_cast<std::size_t>(field);
    return i < kFieldCount ? texts_.at(i) : std::nullopt;
  }
  void set(Field field, std::string_view text) {
    texts_.at(static_cast<std::size_t>(field)) = text;
  }

 private:
  std::array<std::optional<std::string_view>, kFieldCount> texts_{};
};

// "name=value" lines, each ended by a line feed (the last may not be). The
// first of a name counts, as an address's does; a line without "=" and an
// unknown name are ignored. The texts are views into `lines`.
FieldValues read_field_values(std::string_view lines);

}  // namespace aircoil
