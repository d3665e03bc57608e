// The dialogue: the calculation cycle at the terminal, in Hungarian. All
// the state of a cycle is local to run_dialogue.

#include "dialogue/cycle.h"

#include <cstdint>
#include <cstdlib>

#include "console/standard_streams.h"
#include "formula/milli.h"
#include "formula/winding.h"
#include "runtime/program_end.h"
#include "runtime/write_error.h"
#include "terminal/keyboard.h"
#include "terminal/screen.h"

void aircoil::run_dialogue() {
  aircoil::start_program();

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

    cout << "Kérem a csévetest belső átmérőjét (mm) : ";
    cin >> d;
    cout << "Kérem a csévetest hosszát (mm) : ";
    cin >> l;
    cout << "Kérem a vezeték átmérőjét (mm) : ";
    cin >> Cu;
    cout << "Kérem a légmagos tekercs induktivítását (mH) : ";
    cin >> L;

    d = aircoil::from_milli(d);
    l = aircoil::from_milli(l);
    Cu = aircoil::from_milli(Cu);
    L = aircoil::from_milli(L);

    const aircoil::Winding w = aircoil::wind(d, l, Cu, L);
    if (w.stop == aircoil::WindingStop::fault) aircoil::report_fault(w.condition);
    if (w.stop == aircoil::WindingStop::turn_limit) {
      cout << "\n" << "A kívánt induktivitás 32767 menettel sem érhető el." << "\n";
    } else {
      cout << "\n" << "A menetszám : " << w.N << "\n";
      cout << "A szükséges vezetékhossz : " << w.M << " méter" << "\n";
    }

    while (folyt != 'I' && folyt != 'N') {
      cout << "\n" << "Folytatod? (I\\N) ";
      const int key = aircoil::getch();
      // An exhausted input answers as N does; asking again would never end.
      if (key == aircoil::kNoMoreKeys) {
        folyt = 'N';
      } else {
        folyt = static_cast<char>(aircoil::toupper(static_cast<signed char>(key)));
      }
    }
  } while (folyt == 'I');
  // clang-format on

  aircoil::gotoxy(1, 20);
  // clang-format off
  cout << "Készűlt: Budapest, 2026 " << "\n";
  cout << "E-mail: " << AIRCOIL_CONTACT << "\n";
  cout << AIRCOIL_HOMEPAGE;
  // clang-format on
  // Output that was lost on the way ends with status 4 instead of 0.
  aircoil::normal_end(aircoil::finish_output(EXIT_SUCCESS));
}
