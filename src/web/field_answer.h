// The page's entry: a form's named values checked field by field
// (web/field_check.h) and the coil they describe answered as the program
// answers it (report/answer.h), handed back as one JSON object.
#pragma once

#include <string>
#include <string_view>

#include "console/language.h"

namespace aircoil {

// `fields` as read_field_values takes them ("mode=turns\nn=100\nd=20\n").
// The answer, UTF-8, on one line:
//
//   {"status":0,"problems":[],"message":"","answer":"{\"inner_diameter\":...}\n"}
//
// answer holds the bytes that `aircoil --report --json` (--turns --json,
// --design --json) writes for the same values; status is the program's
// exit status. Fields at fault give status 2 and each its message:
//
//   {"status":2,"problems":[{"field":"wire","message":"Wire: write 0.5, not 0,5."}],...}
//
// ("form" for what concerns the form as a whole). A coil that cannot be
// answered (the turn limit, no wire of a family meeting the resistance, a
// fault of the search) gives its status and its message.
std::string field_answer(std::string_view fields, Language language);

}  // namespace aircoil
