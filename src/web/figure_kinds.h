// The figures of an answer's JSON written as the report writes them
// (report/figure_text.h), so that the page and the program agree to the
// digit: the page names the kind of a figure and hands over its number.
#pragma once

#include <string>
#include <string_view>

#include "console/language.h"

namespace aircoil {

// `value` as the JSON holds it, in metres, henries, ohms, kilograms or as
// a fraction; a kind ending in "_float" is a float's value (the JSON
// writes the float's shortest text; the number read from it is narrowed
// back to that float first):
//
//   mm, mm_float     millimetres(m): 20.00 mm
//   wire_mm_float    the wire's diameters in mm, as the report names a
//                    gauge's: 0.0800 mm under 0.1 mm, else 0.500 mm;
//                    beyond any wire's sizes as mm
//   m, m_float       metres(m): 20.97 m, 1.842 km
//   mass             mass(kg): 36.18 g
//   ohm, ohm_float   1.842 Ω
//   mH, mH_float     millihenries(H): 1.0013 mH
//   ratio            1.0013
//   percent          83 %
//   capacity         a formula's layer capacity, four digits: 60.00
//   four             four digits: a factor, Q: 26.66
//   F, Hz, H         four digits with a prefix: 1.012 pF, 125.0 MHz,
//                    1.003 mH (the working frequency's figures)
//   prefixed_m       the same in metres: 209.0 µm
//   shortest_float   the float as it was given, shortest: 0.5
//
// A value that is not finite (JSON's null) is "cannot be computed" in the
// language's words; an unknown kind gives "".
std::string figure_text(std::string_view kind, double value, Language language);

}  // namespace aircoil
