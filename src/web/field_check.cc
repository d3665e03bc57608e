#include "web/field_check.h"

#include <string>

#include "command_line/argument_check.h"
#include "command_line/units.h"
#include "wire/gauges.h"
#include "wire/wire_text.h"

namespace aircoil {

namespace {

// The form's fields read one by one: each fault is kept, and the next
// field read all the same, so that the form shows every one at once.
class Reader {
 public:
  explicit Reader(const FieldValues& values) : values_(values) {}

  std::vector<FieldFault>& faults() { return faults_; }
  bool fine() const { return faults_.empty(); }

  // The field's text; nothing, and the field's fault, where it is empty
  // and `needed`.
  std::optional<std::string_view> text(Field field, bool needed) {
    const std::optional<std::string_view> t = values_[field];
    if (t && !t->empty()) return t;
    if (needed) faults_.push_back({field, FieldTrouble::empty, {}, {}});
    return std::nullopt;
  }

  std::optional<float> value(Field field, Rule rule, Dimension dimension, bool needed) {
    const std::optional<std::string_view> t = text(field, needed);
    if (!t) return std::nullopt;
    return checked(field, *t, check_value(*t, rule, dimension));
  }

  std::optional<float> checked(Field field, std::string_view text, const CheckedValue& c) {
    if (c.problem) {
      faults_.push_back({field, FieldTrouble::rule, *c.problem, text});
      return std::nullopt;
    }
    return c.value;
  }

  void rule(Field field, Problem problem) {
    faults_.push_back({field, FieldTrouble::rule, problem, values_[field].value_or("")});
  }

  void choice(Field field) {
    faults_.push_back({field, FieldTrouble::choice, {}, values_[field].value_or("")});
  }

  // The inductance in the unit chosen beside it: its text with the unit's
  // name after it, as the command line takes "1000uH". Without a unit (or
  // with mH, the program's own) the text may carry its own.
  std::optional<float> inductance() {
    const std::optional<std::string_view> unit = text(Field::unit, false);
    const bool known =
        !unit || *unit == "nH" || *unit == "uH" || *unit == "µH" || *unit == "mH" || *unit == "H";
    if (!known) choice(Field::unit);
    const std::optional<std::string_view> t = text(Field::ind, true);
    if (!t || !known) return std::nullopt;
    if (!unit || *unit == "mH") {
      return checked(Field::ind, *t, check_value(*t, Rule::positive, Dimension::inductance));
    }
    // A unit in the text as well as in the list is a unit the value does
    // not take.
    const std::string with_unit = std::string(*t) + std::string(*unit);
    return checked(Field::ind, *t, check_value(with_unit, Rule::positive, Dimension::inductance));
  }

  // The wire, named by gauge or size, or a plain diameter.
  std::optional<Wire> wire(bool needed) {
    const std::optional<std::string_view> t = text(Field::wire, needed);
    if (!t) return std::nullopt;
    if (const std::optional<WireReading> named = read_wire(*t)) {
      if (!named->problem) return named->wire;
      switch (*named->problem) {
        case WireProblem::no_such_gauge: rule(Field::wire, Problem::no_such_gauge); break;
        case WireProblem::no_such_size: rule(Field::wire, Problem::no_such_wire_size); break;
        case WireProblem::wrong_enamel: rule(Field::wire, Problem::wrong_enamel); break;
        case WireProblem::number_after_system:
          rule(Field::wire, Problem::number_after_system);
          break;
        case WireProblem::size_with_unit: rule(Field::wire, Problem::size_with_unit); break;
        case WireProblem::no_overall_diameter:
          rule(Field::wire, Problem::no_overall_diameter);
          break;
      }
      return std::nullopt;
    }
    const std::optional<float> diameter =
        checked(Field::wire, *t, check_value(*t, Rule::positive, Dimension::length));
    if (!diameter) return std::nullopt;
    return wire_of_diameter(*diameter);
  }

  // The bare copper beside a plain diameter; a gauge names its own.
  std::optional<float> copper(const std::optional<Wire>& wire) {
    const std::optional<std::string_view> t = text(Field::copper, false);
    if (!t) return std::nullopt;
    const std::optional<float> bare = value(Field::copper, Rule::positive, Dimension::length, true);
    if (!bare || !wire) return std::nullopt;
    if (wire->system != GaugeSystem::diameter) {
      rule(Field::copper, Problem::copper_with_gauge);
      return std::nullopt;
    }
    if (*bare > wire->pitch) {
      rule(Field::copper, Problem::copper_too_thick);
      return std::nullopt;
    }
    return bare;
  }

 private:
  const FieldValues& values_;
  std::vector<FieldFault> faults_;
};

constexpr Dimension kLength = Dimension::length;

// The bobbin given: the report, or the inductance of n turns.
FieldReading bobbin_given(const FieldValues& values, bool by_turns) {
  Reader r(values);
  std::optional<float> n;
  if (by_turns) n = r.value(Field::n, Rule::turn_count, Dimension::none, true);
  const std::optional<float> d = r.value(Field::d, Rule::not_negative, kLength, true);
  const std::optional<float> l = r.value(Field::l, Rule::positive, kLength, true);
  std::optional<Wire> wire = r.wire(true);
  const std::optional<float> copper = r.copper(wire);
  std::optional<float> L;
  if (!by_turns) L = r.inductance();
  // A turn no wider than the layer.
  if (wire && l && wire->pitch > *l) r.rule(Field::wire, Problem::wire_too_thick);
  FieldReading reading;
  if (!r.fine()) {
    reading.faults = std::move(r.faults());
    return reading;
  }
  DescribedCoil coil;
  coil.form = by_turns ? Form::turns : Form::report;
  coil.values = {*d, *l, wire->pitch, by_turns ? 0.0F : *L};
  if (by_turns) coil.N = static_cast<std::int16_t>(*n);
  if (wire->system != GaugeSystem::diameter) coil.wire = wire;
  coil.copper = copper;
  coil.json = true;
  reading.coil = coil;
  return reading;
}

// A design: the inductance, and the wire or the resistance allowed.
FieldReading design(const FieldValues& values) {
  Reader r(values);
  DesignAsk a;
  const std::optional<float> L = r.inductance();
  std::optional<Wire> wire = r.wire(false);
  const std::optional<float> copper = r.copper(wire);
  a.inner = r.value(Field::d, Rule::not_negative, kLength, false);
  a.length = r.value(Field::l, Rule::positive, kLength, false);
  a.max_ohm = r.value(Field::ohm, Rule::positive, Dimension::none, false);
  // Without a family chosen, the thinnest wire that would do is named in
  // the given wire's own gauge, as on the command line.
  if (wire && wire->system == GaugeSystem::awg) a.family = WireFamily::awg_heavy;
  if (wire && wire->system == GaugeSystem::swg) a.family = WireFamily::swg_grade_2;
  if (const std::optional<std::string_view> family = r.text(Field::family, false)) {
    if (*family == "iec") {
      a.family = WireFamily::iec_grade_2;
    } else if (*family == "awg") {
      a.family = WireFamily::awg_heavy;
    } else if (*family == "swg") {
      a.family = WireFamily::swg_grade_2;
    } else {
      r.choice(Field::family);
    }
  }
  if (wire && a.length && wire->pitch > *a.length) {
    r.rule(Field::wire, Problem::wire_longer_than_bobbin);
  }
  // Neither is at fault alone: the form as a whole lacks one of them.
  if (r.fine() && !wire && !a.max_ohm) r.rule(Field::form, Problem::design_needs_wire);
  FieldReading reading;
  if (!r.fine()) {
    reading.faults = std::move(r.faults());
    return reading;
  }
  a.L = *L;
  if (wire) {
    a.wire = wire;
    if (copper) a.wire->copper = *copper;
  }
  DescribedCoil coil;
  coil.form = Form::design;
  coil.design = a;
  coil.json = true;
  reading.coil = coil;
  return reading;
}

}  // namespace

FieldReading check_fields(const FieldValues& values) {
  const std::string_view mode = values[Field::mode].value_or("coil");
  if (mode == "coil" || mode.empty()) return bobbin_given(values, false);
  if (mode == "turns") return bobbin_given(values, true);
  if (mode == "design") return design(values);
  FieldReading reading;
  reading.faults.push_back({Field::mode, FieldTrouble::choice, {}, mode});
  return reading;
}

}  // namespace aircoil
