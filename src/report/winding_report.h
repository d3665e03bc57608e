// What a report says of how its coil is wound (report/winding_choice.h):
// the options echoed after the values in the opening line, the JSON
// object `winding`, and the refusal of a winding that passes its flange.
#pragma once

#include <cstdint>
#include <string>

#include "console/language.h"
#include "report/coil_figures.h"

namespace aircoil {

// ", pitch 1.5 mm, orthocyclic, ..." in the order of the options' list,
// nothing where none was given.
std::string winding_given_text(const CoilValues& v, Language language);

// {"pitch":...,"kind":...,"interlayer":...,"sections":...,"section_gap":...,
// "leads":...,"max_outer":...}: metres, null where not given; the kind
// "square" or "orthocyclic".
std::string winding_json(const CoilValues& v);

// The refusal of a winding that passes the flange, with the turns that
// fit within it, UTF-8.
std::string flange_text(std::int32_t turns, Language language);

}  // namespace aircoil
