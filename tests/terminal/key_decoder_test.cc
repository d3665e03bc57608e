#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "terminal/keyboard.h"

namespace aircoil {
namespace {

// Decodes the keys in `bytes` as getch would hand them on, one value a call.
std::vector<int> keys(const std::string& bytes, const TerminalKeys& extra = {}) {
  std::size_t i = 0;
  const auto next = [&]() -> int {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i++]) : -1;
  };
  std::vector<int> out;
  while (i < bytes.size()) {
    const Key key = decode_key(next(), next, extra);
    out.insert(out.end(), key.values.begin(), key.values.begin() + key.count);
  }
  return out;
}

struct Row {
  const char* name;
  std::string bytes;
  std::vector<int> values;
};

TEST(KeyDecoder, BytesAndSequences) {
  // clang-format off
  const Row rows[] = {
    // name            bytes                values, one per getch
    {"letter",         "n",                 {'n'}},
    {"Ctrl-C",         "\x03",              {3}},
    {"Escape alone",   "\x1b",              {27}},
    {"Up",             "\x1b[A",            {0, 0x48}},
    {"Down",           "\x1b[B",            {0, 0x50}},
    {"Right",          "\x1b[C",            {0, 0x4D}},
    {"Left",           "\x1b[D",            {0, 0x4B}},
    {"Home",           "\x1b[H",            {0, 0x47}},
    {"End",            "\x1b[F",            {0, 0x4F}},
    {"Up, keypad",     "\x1bOA",            {0, 0x48}},
    {"Home, vt220",    "\x1b[1~",           {0, 0x47}},
    {"Ins",            "\x1b[2~",           {0, 0x52}},
    {"Del",            "\x1b[3~",           {0, 0x53}},
    {"End, vt220",     "\x1b[4~",           {0, 0x4F}},
    {"PgUp",           "\x1b[5~",           {0, 0x49}},
    {"PgDn",           "\x1b[6~",           {0, 0x51}},
    {"F1",             "\x1bOP",            {0, 0x3B}},
    {"F4",             "\x1bOS",            {0, 0x3E}},
    {"F1, Linux",      "\x1b[[A",           {0, 0x3B}},
    {"F5, Linux",      "\x1b[[E",           {0, 0x3F}},
    {"F5",             "\x1b[15~",          {0, 0x3F}},
    {"F6",             "\x1b[17~",          {0, 0x40}},
    {"F10",            "\x1b[21~",          {0, 0x44}},
    {"F11",            "\x1b[23~",          {0, 0x85}},
    {"F12",            "\x1b[24~",          {0, 0x86}},
    {"Ctrl-Up",        "\x1b[1;5A",         {0, 0x48}},
    {"Shift-F5",       "\x1b[15;2~",        {0, 0x3F}},
    {"unknown",        "\x1b[Z",            {0}},
    {"unknown number", "\x1b[99~",          {0}},
    {"Alt-x",          "\x1bx",             {0}},
    {"cut off",        "\x1b[1;",           {0}},
    {"UTF-8 í",        "\xC3\xAD",          {0xC3, 0xAD}},
    {"key after key",  "\x1b[5~n",          {0, 0x49, 'n'}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(keys(row.bytes), row.values);
  }
}

// A terminal description as terminfo would give it: capability names and
// the bytes the keys send.
struct FakeTerminal {
  std::map<std::string, std::string> strings;
  TerminalKeys keys() const {
    return terminal_keys([this](const char* name) -> const char* {
      const auto found = strings.find(name);
      return found != strings.end() ? found->second.c_str() : nullptr;
    });
  }
};

// An xterm's keys are all of the common forms: nothing to add.
TEST(TerminalKeys, XtermAddsNothing) {
  // clang-format off
  const FakeTerminal xterm{{
    {"kcuu1", "\x1bOA"}, {"kcud1", "\x1bOB"}, {"khome", "\x1bOH"}, {"kend", "\x1bOF"},
    {"kpp", "\x1b[5~"}, {"knp", "\x1b[6~"}, {"kich1", "\x1b[2~"}, {"kdch1", "\x1b[3~"},
    {"kf1", "\x1bOP"}, {"kf5", "\x1b[15~"}, {"kf12", "\x1b[24~"}, {"clear", "\x1b[H\x1b[2J"},
  }};
  // clang-format on
  EXPECT_TRUE(xterm.keys().empty());
}

// The cursor keys of a VT52 (ESC and a letter) and function keys of a
// made-up terminal; a Left that is a single byte (Backspace) stays a
// character, and a Del of the common form is not added.
TEST(TerminalKeys, OwnSequencesDecodeToTheirScanCodes) {
  // clang-format off
  const FakeTerminal terminal{{
    {"kcuu1", "\033A"}, {"kcud1", "\033B"}, {"kcub1", "\b"},
    {"kf1", "\x1b[M"}, {"kf11", "\x1b[23$"}, {"kdch1", "\x1b[3~"},
  }};
  // clang-format on
  const TerminalKeys extra = terminal.keys();
  EXPECT_EQ(extra.size(), 4U);
  // clang-format off
  const Row rows[] = {
    // name                    bytes             values, one per getch
    {"Up, own",                "\033A",          {0, 0x48}},
    {"Down, own",              "\033B",          {0, 0x50}},
    {"F1, own",                "\x1b[M",         {0, 0x3B}},
    {"F11, own",               "\x1b[23$",       {0, 0x85}},
    {"Backspace stays a byte", "\b",             {8}},
    {"Del, common form",       "\x1b[3~",        {0, 0x53}},
    {"Up, common form",        "\x1b[A",         {0, 0x48}},
    {"F10, common form",       "\x1b[21~",       {0, 0x44}},
    {"Escape alone",           "\x1b",           {27}},
    {"Alt-x",                  "\x1bx",          {0}},
    {"own key, then a letter", "\033An",         {0, 0x48, 'n'}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(keys(row.bytes, extra), row.values);
  }
}

TEST(Toupper, OnlyAsciiLettersFold) {
  struct {
    std::int16_t in, out;
  } const rows[] = {
      // clang-format off
      {'a', 'A'}, {'i', 'I'}, {'n', 'N'}, {'z', 'Z'}, {'I', 'I'}, {'N', 'N'},
      {'`', '`'}, {'{', '{'}, {'0', '0'}, {0, 0}, {3, 3},
      // The accented i of code page 852 and of Latin-2 stay as they are.
      {0xA1, 0xA1}, {0xD6, 0xD6}, {0xED, 0xED}, {0xFF, 0xFF},
      // Only the low byte counts: a signed char 0xA1 is -95.
      {-95, 0xA1}, {0x161, 'A'}, {-1, -1},
      // clang-format on
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(toupper(row.in), row.out);
  }
}

}  // namespace
}  // namespace aircoil
