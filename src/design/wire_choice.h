// The lightest coil of a family of wires that keeps to a resistance: over
// the wires, and for each over the bobbins on the grid (the dimensions not
// given), the coil of least copper mass.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "design/coil_design.h"

namespace aircoil {

struct WireCandidate {
  std::size_t index = 0;  // in the family
  CoilDesign design;
  bool meets = false;  // reached, at no more than the resistance allowed
};

struct WireChoice {
  std::optional<std::size_t> chosen;  // the wire of the lightest coil that meets, if any
  // Around the chosen one, each wire's lightest coil: up to two thinner
  // wires, the chosen one and the next thicker, thinnest first. Empty when
  // none meets.
  std::vector<WireCandidate> candidates;
  bool all_at_turn_limit = false;  // no wire of the family reached at all
};

// `family` thinnest first (wound_coil.h's metres); `max_ohm` at 20 °C. Each
// wire's coils are those of least_wire_design (the free dimensions on the
// grid, for the least wire and so the least mass); one wider than a given
// bobbin length cannot be wound on it and fails. Of two coils of the same
// mass the thinner wire's is chosen.
WireChoice choose_wire(float L, std::span<const DesignWire> family, const BobbinChoice& bobbin,
                       double max_ohm);

// Whether a design meets the resistance.
bool meets(const CoilDesign& design, double max_ohm);

// A design's copper, in kilograms.
double coil_mass(const CoilDesign& design, const DesignWire& wire);

}  // namespace aircoil
