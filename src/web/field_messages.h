// What a form says of a field at fault, in words for a person at a form:
// the field's label, not the command line's names for its values.
#pragma once

#include <string>

#include "console/language.h"
#include "web/field_check.h"

namespace aircoil {

// "Wire: write 0.5, not 0,5." UTF-8. The field's text is quoted as sent.
std::string field_message(const FieldFault& fault, Language language);

}  // namespace aircoil
