// A designed coil at its working frequency: its Q, as the report of the
// same coil at the same frequency gives it, and the cheap bounds on Q that
// let a search pass over coils that cannot have the highest.
#pragma once

#include <cstdint>

#include "design/wound_coil.h"
#include "frequency/coil_at_frequency.h"
#include "frequency/frequency_ask.h"

namespace aircoil {

// The winding of a coil that reached, as the report hands it to
// frequency/coil_at_frequency.h.
WoundWinding wound_winding(const WoundCoil& c, const DesignWire& wire);

// Q at `ask.at`: the lumped coil's omega L_app / R_app. Not a number where
// the report gives none: at or past 0.8 of the self-resonance, or with no
// self-capacitance (several layers of a wire whose enamel is not known, a
// layer shorter than a tenth of its diameter).
double coil_q(const WoundCoil& c, const DesignWire& wire, const FrequencyAsk& ask);

// The least AC resistance over the DC one that a coil of the wire in
// `layers` layers or more can have at `frequency`. In one layer it is the
// isolated wire's skin factor, as Medhurst's proximity factor is never
// below 1 (his table's least entry is 1, and its join toward DC is
// 1 + (phi - 1) r with r >= 0); in m layers or more, Dowell's factor for m
// layers, which grows with the layers (its second term,
// ((m^2 - 1)/3) 2X (sinh X - sin X) / (cosh X + cos X), is not negative);
// from one layer on, the lesser of the skin factor and Dowell's for two.
// With Q = omega L (1 - (f/f0)^2) / R_ac (Hartshorn), every such coil's Q
// is at most omega L / (R_dc * this).
double least_ac_factor(const DesignWire& wire, double frequency, std::int32_t layers);

}  // namespace aircoil
