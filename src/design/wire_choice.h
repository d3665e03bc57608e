// The thinnest wire of a family whose design keeps to a resistance: the
// least copper that does, since the designs' copper grows with the wire.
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
  std::optional<std::size_t> chosen;  // the first wire that meets, if any
  // Around the chosen one: up to two thinner wires that fail, the chosen
  // one and the next thicker, thinnest first. Empty when none meets.
  std::vector<WireCandidate> candidates;
  bool all_at_turn_limit = false;  // no wire of the family reached at all
};

// `family` thinnest first (wound_coil.h's metres); `max_ohm` at 20 °C. The
// wires are tried thinnest first, each designed as design_coil does; one
// wider than a given bobbin length cannot be wound on it and fails.
WireChoice choose_wire(float L, std::span<const DesignWire> family, const BobbinChoice& bobbin,
                       double max_ohm);

// Whether a design meets the resistance.
bool meets(const CoilDesign& design, double max_ohm);

}  // namespace aircoil
