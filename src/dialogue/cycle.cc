// The dialogue: the calculation cycle at the terminal, in Hungarian or,
// asked for, in English. All the state of a cycle is local to run_dialogue.

#include "dialogue/cycle.h"

#include <cstdint>
#include <cstdlib>

#include "console/language.h"
#include "console/standard_streams.h"
#include "formula/milli.h"
#include "formula/winding.h"
#include "runtime/program_end.h"
#include "runtime/write_error.h"
#include "terminal/keyboard.h"
#include "terminal/screen.h"

namespace {

// The dialogue's words, and the key that answers yes.
struct DialogueText {
  const char* inner;
  const char* length;
  const char* wire;
  const char* inductance;
  const char* turn_limit;
  const char* turns;
  const char* wire_length;
  const char* metres;
  const char* go_on;
  char yes;
  const char* made;
};

// clang-format off
constexpr DialogueText kHungarian = {
  "Kérem a csévetest belső átmérőjét (mm) : ",
  "Kérem a csévetest hosszát (mm) : ",
  "Kérem a vezeték átmérőjét (mm) : ",
  "Kérem a légmagos tekercs induktivítását (mH) : ",
  "A kívánt induktivitás 32767 menettel sem érhető el.",
  "A menetszám : ",
  "A szükséges vezetékhossz : ",
  " méter",
  "Folytatod? (I\\N) ",
  'I',
  "Készűlt: Budapest, 2026 ",
};

constexpr DialogueText kEnglish = {
  "The bobbin's inner diameter (mm) : ",
  "The bobbin's length (mm) : ",
  "The wire's diameter (mm) : ",
  "The air-core coil's inductance (mH) : ",
  "32767 turns do not reach the inductance wanted.",
  "Turns : ",
  "Wire length needed : ",
  " metres",
  "Go on? (Y\\N) ",
  'Y',
  "Made in Budapest, 2026 ",
};
// clang-format on

}  // namespace

void aircoil::run_dialogue(Language language) {
  aircoil::start_program();
  const DialogueText& t = language == Language::english ? kEnglish : kHungarian;

  // A read that fails leaves its variable as it was; before any read has
  // succeeded that is zero.
  float d = 0;
  float l = 0;
  float Cu = 0;
  float L = 0;
  char folyt = '0';

  // The texts stand as the dialogue writes them, a line break a piece.
  // clang-format off
  do {
    aircoil::clrscr();
    folyt = '0';

    cout << t.inner;
    cin >> d;
    cout << t.length;
    cin >> l;
    cout << t.wire;
    cin >> Cu;
    cout << t.inductance;
    cin >> L;

    d = aircoil::from_milli(d);
    l = aircoil::from_milli(l);
    Cu = aircoil::from_milli(Cu);
    L = aircoil::from_milli(L);

    const aircoil::Winding w = aircoil::wind(d, l, Cu, L);
    if (w.stop == aircoil::WindingStop::fault) aircoil::report_fault(w.condition);
    if (w.stop == aircoil::WindingStop::turn_limit) {
      cout << "\n" << t.turn_limit << "\n";
    } else {
      cout << "\n" << t.turns << w.N << "\n";
      cout << t.wire_length << w.M << t.metres << "\n";
    }

    while (folyt != t.yes && folyt != 'N') {
      cout << "\n" << t.go_on;
      const int key = aircoil::getch();
      // An exhausted input answers as N does; asking again would never end.
      if (key == aircoil::kNoMoreKeys) {
        folyt = 'N';
      } else {
        folyt = static_cast<char>(aircoil::toupper(static_cast<signed char>(key)));
      }
    }
  } while (folyt == t.yes);
  // clang-format on

  aircoil::gotoxy(1, 20);
  // clang-format off
  cout << t.made << "\n";
  cout << "E-mail: " << AIRCOIL_CONTACT << "\n";
  cout << AIRCOIL_HOMEPAGE;
  // clang-format on
  // Output that was lost on the way ends with status 4 instead of 0.
  aircoil::normal_end(aircoil::finish_output(EXIT_SUCCESS));
}
