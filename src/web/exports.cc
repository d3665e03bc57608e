// The functions the WebAssembly module exports to the page's worker.

#include <emscripten/emscripten.h>

#include <string>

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

}  // extern "C"
