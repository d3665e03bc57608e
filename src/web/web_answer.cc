#include "web/web_answer.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "command_line/command_line.h"
#include "console/charset.h"
#include "report/json.h"
#include "runtime/exit_status.h"
#include "runtime/program_end.h"

namespace aircoil {

namespace {

// Which argument a culprit is: the parser quotes it as a view into the
// arguments, whole or as the value after "--copper=".
int argument_at_fault(const std::vector<std::string_view>& args, std::string_view culprit) {
  if (culprit.data() == nullptr) return -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const char* first = args[i].data();
    if (std::less_equal<>()(first, culprit.data()) &&
        std::less_equal<>()(culprit.data() + culprit.size(), first + args[i].size())) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

std::string web_answer(std::string_view arguments, Language language) {
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start < arguments.size();) {
    const std::size_t end = std::min(arguments.find('\n', start), arguments.size());
    args.push_back(arguments.substr(start, end - start));
    start = end + 1;
  }
  const CommandLine c = parse_command_line(args);
  Answer a = answer_command_line(c, Charset::utf8, language);
  if (a.fault) {
    // The report that ends the program, written where the program would.
    a.err = std::string("Floating point error: ") + fault_name(*a.fault) +
            ".\nAbnormal program termination\n";
    a.status = kExitAbnormal;
  }
  std::string out = "{\"status\":" + std::to_string(a.status) + ",\"out\":";
  out += json_string(a.out);
  out += ",\"err\":";
  out += json_string(a.err);
  out += ",\"argument\":";
  out += std::to_string(c.request == Request::wrong ? argument_at_fault(args, c.culprit) : -1);
  out += '}';
  return out;
}

}  // namespace aircoil
