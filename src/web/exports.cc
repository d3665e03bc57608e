// The functions the WebAssembly module exports to the page's worker.

#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE  // a plain function, where no module is made
#endif

#include "web/field_answer.h"
#include "web/figure_kinds.h"
#include "web/web_answer.h"

namespace {

// The answer stays alive until the next call: the caller copies it into a
// JavaScript string at once.
std::string last_answer;

}  // namespace

extern "C" {

// web_answer for `arguments` (line-feed ended, UTF-8); `hungarian` nonzero
// for the Hungarian texts.
EMSCRIPTEN_KEEPALIVE const char* aircoil_answer(const char* arguments, int hungarian) {
  last_answer = aircoil::web_answer(
      arguments, hungarian != 0 ? aircoil::Language::hungarian : aircoil::Language::english);
  return last_answer.c_str();
}

// field_answer for `fields` ("name=value" lines, UTF-8): what the page asks.
EMSCRIPTEN_KEEPALIVE const char* aircoil_field_answer(const char* fields, int hungarian) {
  last_answer = aircoil::field_answer(
      fields, hungarian != 0 ? aircoil::Language::hungarian : aircoil::Language::english);
  return last_answer.c_str();
}

// figure_text: a figure of the answer's JSON as the report writes it.
EMSCRIPTEN_KEEPALIVE const char* aircoil_figure(const char* kind, double value, int hungarian) {
  last_answer = aircoil::figure_text(
      kind, value, hungarian != 0 ? aircoil::Language::hungarian : aircoil::Language::english);
  return last_answer.c_str();
}

}  // extern "C"
