// A winding in sections (pies): the bobbin's length l split into K equal
// sections with gaps G between them, each section wound as a bobbin of its
// own of length (l - (K - 1) G) / K, laid as the rest of the laying says.
// N turns go ceil(N / K) to the first N mod K sections and floor(N / K) to
// the rest, so that each further turn goes to the next section in turn.
//
// The inductance is each section's own (summed_inductance on the
// section's bobbin) and twice the pairs of sections: section k's layer p
// against section k''s layer q, k' - k sections apart, is one row of axial
// distances (k' - k)(l_s + G) + o_q - o_p + s P, s = -(n_p - 1) .. n_q - 1,
// each counted with the turn pairs s places apart, every row in full.
// Sections of one count lie at one distance in several pairs: each such
// row is evaluated once and counted with them.
#pragma once

#include <cstdint>

#include "formula/winding.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

// section_length and section_turns: inductance/turn_layout.h.

// The summed inductance of N turns in sections (laying.sections > 1); not
// a number outside summed_inductance's domain or where a section is
// shorter than a wire.
double sectioned_inductance(float d, float l, float Cu, const WindingLaying& laying, std::int32_t N,
                            double rho);

// The fewest turns whose sectioned sum reaches L. Each further turn adds
// its own inductance and positive mutual ones, so the sum grows with N:
// the first that reaches L is found by bisection over the turn counts.
SummedSearch sectioned_search(float d, float l, float Cu, const WindingLaying& laying, float L,
                              double rho);

}  // namespace aircoil
