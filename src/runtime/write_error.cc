#include "runtime/write_error.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "console/charset.h"
#include "console/language.h"
#include "console/posix_io.h"
#include "console/standard_streams.h"
#include "runtime/exit_status.h"

namespace aircoil {

namespace {

// What close reports about output already handed on: EINTR and EBADF are
// not about the data (Linux closes the descriptor either way, and a closed
// one was filled with /dev/null at start-up); anything else, such as EIO or
// ENOSPC from a network file system, is.
int close_error() {
  if (close(STDOUT_FILENO) == 0) return 0;
  return errno == EINTR || errno == EBADF ? 0 : errno;
}

// The words before the reason: "aircoil: write error: No space left on
// device".
std::string_view write_error_text(Language language) {
  return language == Language::hungarian ? "írási hiba" : "write error";
}

}  // namespace

int finish_output(int status) {
  cout.flush();
  int error = lost_write_error();
  const int closing = close_error();
  if (error == 0) error = closing;
  if (error == 0) return status;
  // The reason is the C library's text in English: the program sets only
  // LC_CTYPE, never LC_MESSAGES, so strerror speaks as in the C locale,
  // ASCII in every charset. The program's own words follow the help.
  std::string line = "aircoil: ";
  encode(write_error_text(language_from_environment()), charset_from_locale(), line);
  line += ": ";
  line += std::strerror(error);
  line += '\n';
  // When the error stream is what failed, the line is lost as well; the
  // status still tells.
  (void)write_all(::write, STDERR_FILENO, line.data(), line.size());
  return status == kExitUsage ? status : kExitWriteError;
}

}  // namespace aircoil
