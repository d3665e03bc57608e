// A wire as the arguments name it, CU and --wire alike.
#pragma once

#include <string>

#include "wire/wire.h"

namespace aircoil {

// A wire as --wire (and CU) take it: "0.5" for a plain diameter, "18awg",
// "18awg/single", "24swg", "24swg/g1", "0.5/g2".
std::string wire_argument(const Wire& wire);

}  // namespace aircoil
