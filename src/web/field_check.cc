#include "web/field_check.h"

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "command_line/argument_check.h"
#include "command_line/frequency_options.h"
#include "command_line/units.h"
#include "command_line/winding_options.h"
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

  // The working frequency in the unit chosen beside it, as --frequency
  // reads "10MHz", and the former's permittivity, each by the command
  // line's reader of those options, one field at a time. Without a unit (or
  // with Hz, the option's own) the text may carry its own.
  FrequencyAsk frequency() {
    FrequencyAsk ask;
    const std::optional<std::string_view> unit = text(Field::funit, false);
    const bool known = !unit || *unit == "Hz" || *unit == "kHz" || *unit == "MHz" || *unit == "GHz";
    if (!known) choice(Field::funit);
    if (const std::optional<std::string_view> f = text(Field::f, false); f && known) {
      const std::string with_unit = std::string(*f) + std::string(unit.value_or(""));
      const std::string_view typed = !unit || *unit == "Hz" ? *f : std::string_view(with_unit);
      FrequencyTexts t;
      t.at = typed;
      const FrequencyReading r = read_frequency_options(t);
      if (r.problem) {
        faults_.push_back({Field::f, FieldTrouble::rule, *r.problem, *f});
      } else {
        ask.at = r.ask.at;
      }
    }
    if (const std::optional<std::string_view> e = text(Field::eps, false)) {
      FrequencyTexts t;
      t.permittivity = e;
      const FrequencyReading r = read_frequency_options(t);
      if (r.problem) {
        faults_.push_back({Field::eps, FieldTrouble::rule, *r.problem, *e});
      } else {
        ask.former_permittivity = r.ask.former_permittivity;
      }
    }
    return ask;
  }

  // How the coil is wound, by the command line's reader of those options,
  // against the bobbin's length `l` and the wire's pitch `cu` (mm); the
  // field at fault is the one whose text the reader names. A design's
  // bobbin is one piece: its form has no sections.
  WindingChoice winding(float l, float cu, bool with_sections) {
    WindingTexts t;
    t.pitch = text(Field::pitch, false);
    t.kind = text(Field::kind, false);
    t.interlayer = text(Field::inter, false);
    t.leads = text(Field::leads, false);
    t.max_outer = text(Field::outer, false);
    if (with_sections) {
      t.sections = text(Field::sections, false);
      t.gap = text(Field::gap, false);
    }
    WindingChoice choice;
    const std::optional<WindingProblem> problem = read_winding_options(t, l, cu, choice);
    if (!problem) return choice;
    const std::array<std::pair<Field, const std::optional<std::string_view>*>, 7> fields{{
        {Field::pitch, &t.pitch},
        {Field::kind, &t.kind},
        {Field::inter, &t.interlayer},
        {Field::leads, &t.leads},
        {Field::outer, &t.max_outer},
        {Field::sections, &t.sections},
        {Field::gap, &t.gap},
    }};
    Field at = Field::form;
    for (const auto& [field, given] : fields) {
      if (*given && given->value().data() == problem->culprit.data()) at = field;
    }
    const bool choosing = problem->problem == Problem::unknown_winding;
    faults_.push_back({at, choosing ? FieldTrouble::choice : FieldTrouble::rule, problem->problem,
                       problem->culprit});
    return choice;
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
  const FrequencyAsk frequency = r.frequency();
  // The winding's rules weigh the length and the wire: only once they hold.
  WindingChoice winding;
  if (r.fine()) winding = r.winding(*l, wire->pitch, true);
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
  coil.frequency = frequency;
  coil.winding = winding;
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
  // The winding's rules weigh the wire, where one is given; the length is
  // the design's to choose.
  if (r.fine()) {
    a.winding = r.winding(std::numeric_limits<float>::max(), wire ? wire->pitch : 0.0F, false);
  }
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
