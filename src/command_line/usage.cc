/*
 * Supplies the fixed wording of the command line in English or Hungarian: the help, the version
 * notice and the pieces of an error line. All of it is compiled-in UTF-8 text, and each function
 * only chooses a literal and returns a view of it, so no state is shared and calls may come in any
 * order. An error line is put together from the pieces: the problem's words come first, the
 * argument or count at fault follows them, a decimal comma adds the hint with the corrected
 * number, and the line pointing to the help comes last.
 */
#include "command_line/usage.h"

namespace aircoil {

namespace {

// The figures of the --design example can be checked by hand. With c = 7.8 the inner diameter is
// 2c = 15.6, and a layer holds (7.8 - 0.5) / 0.5 + 1 = 15.6, so 15 turns. 224 turns make 14 full
// layers and one of 14 turns, 15 x 0.5 = 7.5 mm deep, within c. The layers' mean diameters run
// from 16.1 to 30.1 mm, which sums to 16.23 m. A change to the winding rules or the design search
// can make these numbers untrue, here and in the Hungarian text.
constexpr std::string_view kHelpEnglish =
    "Usage: aircoil\n"
    "       aircoil [--json] D L CU IND\n"
    "       aircoil --report [--json] [--copper MM] D L CU IND\n"
    "       aircoil --turns [--json] [--copper MM] N D L CU\n"
    "       (--report, --turns: [--frequency F] [--former-permittivity E])\n"
    "       aircoil --design [--json] IND --wire W | --max-ohm OHM [options]\n"
    "       aircoil --batch [--jobs N] [--csv]\n"
    "       aircoil --help | --version\n"
    "\n"
    "How many turns an air-core coil on a cylindrical bobbin needs for a wanted\n"
    "inductance, and how many metres of wire they take.\n"
    "\n"
    "With no arguments a dialogue in Hungarian asks for the four values at the\n"
    "terminal, and offers to start again after each result.\n"
    "\n"
    "With four arguments it does one calculation, writes the two result lines\n"
    "and ends; this is the way to use it from a script:\n"
    "  D    inner diameter of the bobbin, mm (0 or more)\n"
    "  L    length of the bobbin (the width of one layer), mm\n"
    "  CU   overall diameter of the wire, enamel included, mm (at most L); or a\n"
    "       gauge: 18awg (/single, /heavy or /triple build, heavy if none),\n"
    "       24swg (IEC 60317 /g1, /g2 or /g3, grade 2 if none), or an IEC 60317\n"
    "       copper diameter in mm with its grade, 0.5/g2\n"
    "  IND  inductance wanted, mH\n"
    "  N    turns, a whole number from 1 to 32767, as written: 298, 298.0 and\n"
    "       2.98e2 are; 298.5 and 1.99999999 are not\n"
    "Each is a number with a decimal point, never a comma: 20, 0.5, .5, 1e-3;\n"
    "L, CU and IND more than 0, and every one inside the single-precision range.\n"
    "D, L, CU and MM may end in a unit, mm (the default), cm or in; IND in nH,\n"
    "uH, µH, mH (the default) or H: 2cm, 0.8in, 1000uH.\n"
    "\n"
    "The result lines give the formula's own wire length, which widens each\n"
    "layer by one wire diameter instead of two and is short; --report and\n"
    "--turns give the wire as laid, turn by turn, with its resistance.\n"
    "\n"
    "  --report     the whole winding: what to wind, then beside the formula's\n"
    "               answer the turns that really reach IND, summed turn by turn,\n"
    "               each with its layers, outer diameter, wire as laid, DC\n"
    "               resistance and copper mass\n"
    "  --turns      from N turns back to their inductance, by the formula and summed\n"
    "  --json       the same as one JSON object on one line, in SI units\n"
    "  --copper MM  the bare copper's diameter, when CU is a plain diameter with\n"
    "               enamel (a gauge gives its own)\n"
    "  --           what follows are values, not options\n"
    "  --help, -h   show this text\n"
    "  --version    show the version and the licence\n"
    "\n"
    "  With --report and --turns, always the self-capacitance and self-resonance\n"
    "  of the coil as wound (one layer: Knight's formula from Medhurst's\n"
    "  measurements; several layers: an estimate from the enamel), and:\n"
    "    --frequency F             at F (Hz, kHz, MHz or GHz; a bare number is Hz):\n"
    "                              skin depth, AC resistance with its skin and\n"
    "                              proximity factors, Q, the apparent L and R\n"
    "    --former-permittivity E   inside a single layer (default 1, hollow)\n"
    "\n"
    "  --design IND   a coil designed for IND (mH), with its own options:\n"
    "    --wire W       the wire, as CU (a diameter or a gauge); alone, the Brooks\n"
    "                   coil: inner diameter 2c, length c, at most c deep, with c\n"
    "                   the smallest tenth of a millimetre that reaches IND\n"
    "    --inner MM     the bobbin's inner diameter given; its length for the least\n"
    "                   wire\n"
    "    --length MM    the bobbin's length given; its inner diameter for the least\n"
    "                   wire (both given: the bobbin as --report winds it)\n"
    "    --max-ohm OHM  the DC resistance allowed at 20 °C; without --wire, the\n"
    "                   lightest coil of the family that keeps to it\n"
    "    --family NAME  with --max-ohm: iec (IEC 60317 grade 2, R20 sizes; the\n"
    "                   default), awg (heavy build) or swg (IEC grade 2); status 1\n"
    "                   when none keeps to it\n"
    "    --layers 1     the turns in a single layer\n"
    "    --frequency F  the coil of highest Q at F over the bobbins left free and,\n"
    "                   without --wire, the wires of --family (which then needs\n"
    "                   no --max-ohm); status 1 when none has a Q at F\n"
    "  For example, aircoil --design 1 --wire 0.5 winds 224 turns on a bobbin of\n"
    "  15.6 mm inner diameter and 7.8 mm length: 16.23 m of wire, 1.425 Ohm.\n"
    "\n"
    "  How it is wound, with --report, --turns and --design (lengths in mm or with\n"
    "  a unit; --design winds its bobbin in one piece, without sections):\n"
    "    --pitch P          turns P apart centre to centre (at least CU): a layer\n"
    "                       holds (L - CU) / P + 1 of them, the whole part\n"
    "    --winding KIND     square (turns on turns, the default) or orthocyclic\n"
    "                       (each layer in the grooves of the one below, sqrt(3)/2\n"
    "                       CU further out, the odd layers CU/2 along and one turn\n"
    "                       shorter where the last would pass L)\n"
    "    --interlayer T     insulation T thick between layers (not orthocyclic)\n"
    "    --sections K       L in K equal sections, each wound as a bobbin of its\n"
    "                       own; the turns go to them one at a time in turn\n"
    "    --section-gap G    the gap between neighbouring sections\n"
    "    --leads LEN        both leads together: wire, resistance and mass\n"
    "    --max-outer D2     the flange: a winding wider is refused (status 1) with\n"
    "                       the turns that fit; a design with a dimension free\n"
    "                       keeps within it\n"
    "  For example, aircoil --report --winding orthocyclic 20 30 0.5 1.\n"
    "The figures and the language, in every form but the two result lines:\n"
    "  --units imperial  inches, feet, mils, ounces and pounds, and AWG as the\n"
    "                    design's family (metric, the default: mm, m, g); an\n"
    "                    inductance in nH, µH, mH or H, four digits; JSON in SI\n"
    "  --temperature T   the resistance at T °C too, by copper's 0.00393 /K\n"
    "                    (above -234.45, below 1084.62), beside the one at 20 °C\n"
    "  --lang en|hu      the language, over the locale's; alone, the dialogue in\n"
    "                    that language (en: Go on? (Y\\N))\n"
    "An ASCII locale (C, POSIX) gets Ohm, deg C and u for the signs. --report and\n"
    "--turns add how much one turn more and one less change the inductance.\n"
    "\n"
    "  --batch      one command line a line on standard input (--report 20 30\n"
    "               0.5 1, --design 1mH --max-ohm 0.5), one line of JSON each, in\n"
    "               input order: that command's --json, or for a line refused\n"
    "               {\"line\": n, \"status\": s, \"error\": \"...\"}; the highest\n"
    "               status at the end\n"
    "    --jobs N   threads, 1 to 1024 (the cores by default)\n"
    "    --csv      CSV with a header instead, the count to wind a row\n"
    "\n"
    "Exit status: 0 done; 1 the inductance is out of reach of 32767 turns;\n"
    "2 a wrong command line; 3 a floating-point error; 4 output lost (a write\n"
    "error, such as a full disk); 128+n ended by signal n.\n"
    "\n"
    "Examples: aircoil 20 30 0.5 1\n"
    "          aircoil --report 20 30 0.5 1\n"
    "          aircoil --report 2cm 3cm 18awg 1000uH\n"
    "          aircoil --turns 298 20 30 0.5\n"
    "          aircoil --report --units imperial --temperature 85 20 30 24awg 1\n"
    "          echo '--report 20 30 0.5 1' | aircoil --batch\n";

// Follows the English text section by section, so an option or limit changed in one has to be
// changed in the other. Option names, keywords such as square or iec, and sample commands stay
// untranslated because they are what the user types; only placeholders change, as NAME to NÉV.
// Accented letters take two bytes in UTF-8, so the width of a line has to be counted in
// characters, not bytes.
constexpr std::string_view kHelpHungarian =
    "Használat: aircoil\n"
    "           aircoil [--json] D L CU IND\n"
    "           aircoil --report [--json] [--copper MM] D L CU IND\n"
    "           aircoil --turns [--json] [--copper MM] N D L CU\n"
    "           (--report, --turns: [--frequency F] [--former-permittivity E])\n"
    "           aircoil --design [--json] IND --wire W | --max-ohm OHM [kapcsolók]\n"
    "           aircoil --batch [--jobs N] [--csv]\n"
    "           aircoil --help | --version\n"
    "\n"
    "Hány menet kell egy hengeres csévetestre tekert légmagos tekercshez a kívánt\n"
    "induktivitás eléréséhez, és hány méter vezeték kell hozzá.\n"
    "\n"
    "Argumentum nélkül magyar nyelvű párbeszédben kéri a négy értéket a\n"
    "terminálon, és minden eredmény után felajánlja az újrakezdést.\n"
    "\n"
    "Négy argumentummal egyszer számol, kiírja a két eredménysort, és befejeződik;\n"
    "parancsfájlból így érdemes használni:\n"
    "  D    a csévetest belső átmérője, mm (legalább 0)\n"
    "  L    a csévetest hossza (egy réteg szélessége), mm\n"
    "  CU   a vezeték átmérője a zománccal együtt, mm (legfeljebb L); vagy\n"
    "       huzalszám: 18awg (/single, /heavy vagy /triple zománc, alapból\n"
    "       heavy), 24swg (IEC 60317 /g1, /g2 vagy /g3 fokozat, alapból 2.), vagy\n"
    "       IEC 60317 szerinti rézátmérő mm-ben a fokozatával, 0.5/g2\n"
    "  IND  a kívánt induktivitás, mH\n"
    "  N    a menetszám, egész szám 1 és 32767 között, ahogy le van írva: a 298,\n"
    "       a 298.0 és a 2.98e2 az; a 298.5 és az 1.99999999 nem\n"
    "Mindegyik szám tizedesponttal, nem vesszővel: 20, 0.5, .5, 1e-3; L, CU és\n"
    "IND 0-nál nagyobb, és mind az egyszeres pontosság tartományában.\n"
    "D, L, CU és MM után mértékegység állhat: mm (alapból), cm vagy in; IND\n"
    "után nH, uH, mH (alapból) vagy H: 2cm, 0.8in, 1000uH.\n"
    "\n"
    "Az eredménysorok a képlet saját vezetékhosszát adják, amely rétegenként\n"
    "egy vezetékátmérővel bővül kettő helyett, és ezért rövid; a --report és a\n"
    "--turns a lerakott menetek vezetékét adja, menetről menetre, az\n"
    "ellenállásával.\n"
    "\n"
    "  --report     a teljes tekercselés: mit tekerjen, majd a képlet válasza\n"
    "               mellett az IND-et valóban elérő, menetenként összegzett\n"
    "               menetszám, mindegyik a rétegeivel, külső átmérőjével, a\n"
    "               lerakott vezetékkel, egyenáramú ellenállással és a réz\n"
    "               tömegével\n"
    "  --turns      N menetből vissza az induktivitásukhoz, képlettel és összegezve\n"
    "  --json       ugyanez egyetlen JSON-objektumként egy sorban, SI-egységekben\n"
    "  --copper MM  a csupasz réz átmérője, ha CU zománcos átmérő (a huzalszám\n"
    "               a sajátját adja)\n"
    "  --           ami utána áll, érték, nem kapcsoló\n"
    "  --help, -h   ez a szöveg\n"
    "  --version    a verziószám és a licenc\n"
    "\n"
    "  A --report és a --turns mindig megadja a feltekert tekercs saját\n"
    "  kapacitását és rezonanciáját (egy réteg: Knight képlete Medhurst\n"
    "  méréseiből; több réteg: becslés a zománcból), továbbá:\n"
    "    --frequency F             F frekvencián (Hz, kHz, MHz vagy GHz; puszta\n"
    "                              szám: Hz): behatolási mélység, váltakozó áramú\n"
    "                              ellenállás a szkin- és közelségi szorzóval, Q,\n"
    "                              a látszólagos L és R\n"
    "    --former-permittivity E   egy rétegen belül (alapérték 1, üreges)\n"
    "\n"
    "  --design IND   tekercs tervezése IND-hez (mH), saját kapcsolóival:\n"
    "    --wire W       a vezeték, mint CU (átmérő vagy huzalszám); egyedül a\n"
    "                   Brooks-tekercs: belső átmérő 2c, hossz c, legfeljebb c mély\n"
    "                   tekercselés, c az IND-et elérő legkisebb tized milliméter\n"
    "    --inner MM     a csévetest belső átmérője adott; a hossza a legkevesebb\n"
    "                   vezetékre\n"
    "    --length MM    a csévetest hossza adott; a belső átmérője a legkevesebb\n"
    "                   vezetékre (mindkettő adott: a csévetest, ahogy a --report\n"
    "                   tekeri)\n"
    "    --max-ohm OHM  a megengedett egyenáramú ellenállás 20 °C-on; --wire nélkül\n"
    "                   a család legkönnyebb tekercse, amellyel teljesül\n"
    "    --family NÉV   a --max-ohm mellé: iec (IEC 60317, 2. fokozat, R20 méretek;\n"
    "                   ez az alapértelmezés), awg (heavy build) vagy swg (IEC\n"
    "                   2. fokozat); kilépési kód 1, ha egyikkel sem teljesül\n"
    "    --layers 1     a menetek egyetlen rétegben\n"
    "    --frequency F  a legnagyobb Q-jú tekercs F frekvencián a szabadon hagyott\n"
    "                   csévetestek és --wire nélkül a --family vezetékei közül\n"
    "                   (ekkor --max-ohm nem kell); 1-es állapot, ha egyiknek\n"
    "                   sincs Q-ja F-en\n"
    "  Például az aircoil --design 1 --wire 0.5 224 menetet tekercsel egy 15.6 mm\n"
    "  belső átmérőjű, 7.8 mm hosszú csévetestre: 16.23 m vezeték, 1.425 Ohm.\n"
    "\n"
    "  A tekercselés módja, a --report, a --turns és a --design mellett (mm, vagy\n"
    "  egységgel; a --design egy darabban tekercsel, szekciók nélkül):\n"
    "    --pitch P          a menetek P távolságra egymástól (legalább CU): egy\n"
    "                       réteg (L - CU) / P + 1 menet egész részét tartja\n"
    "    --winding MÓD      square (menet a meneten, az alapértelmezés) vagy\n"
    "                       orthocyclic (minden réteg az alatta lévő hornyaiban,\n"
    "                       sqrt(3)/2 CU-val kijjebb, a páratlan rétegek CU/2-vel\n"
    "                       eltolva, eggyel kevesebb menettel, ha az utolsó\n"
    "                       túllógna)\n"
    "    --interlayer T     T vastag szigetelés a rétegek között (nem ortociklikus)\n"
    "    --sections K       L K egyenlő szekcióra osztva, mindegyik külön\n"
    "                       csévetestként tekercselve; a menetek sorra jutnak\n"
    "                       beléjük\n"
    "    --section-gap G    a szomszédos szekciók közti rés\n"
    "    --leads LEN        a két kivezetés együtt: vezeték, ellenállás és tömeg\n"
    "    --max-outer D2     a perem: a szélesebb tekercset elutasítja (kilépési\n"
    "                       kód 1), megadva, hány menet fér el; szabad mérettel\n"
    "                       a terv a peremen belül marad\n"
    "  Például: aircoil --report --winding orthocyclic 20 30 0.5 1.\n"
    "A számok és a nyelv, a két eredménysor kivételével minden formában:\n"
    "  --units imperial  hüvelyk, láb, mil, uncia és font, a terv családja AWG\n"
    "                    (metric, az alapértelmezés: mm, m, g); az induktivitás\n"
    "                    nH, µH, mH vagy H, négy jeggyel; a JSON SI-egységekben\n"
    "  --temperature T   az ellenállás T °C-on is, a réz 0.00393 /K-ével\n"
    "                    (-234.45 fölött, 1084.62 alatt), a 20 °C-os mellett\n"
    "  --lang en|hu      a nyelv, a locale helyett; egyedül a párbeszéd azon a\n"
    "                    nyelven (en: Go on? (Y\\N))\n"
    "ASCII locale (C, POSIX) alatt Ohm, deg C és u áll a jelek helyén. A --report\n"
    "és a --turns azt is megadja, mennyit változtat egy menettel több vagy kevesebb.\n"
    "\n"
    "  --batch      a szabványos bemenet minden sora egy parancssor (--report 20\n"
    "               30 0.5 1, --design 1mH --max-ohm 0.5), mindegyikre egy JSON-\n"
    "               sor, a bemenet sorrendjében: a parancs --json válasza, vagy a\n"
    "               hibás sorra {\"line\": n, \"status\": s, \"error\": \"...\"};\n"
    "               a kilépési kód a legnagyobb\n"
    "    --jobs N   szálak, 1 és 1024 között (alapból a magok száma)\n"
    "    --csv      JSON helyett CSV fejléccel, soronként a tekerendő menetszám\n"
    "\n"
    "Kilépési kód: 0 kész; 1 a kívánt induktivitás 32767 menettel sem érhető el;\n"
    "2 hibás parancssor; 3 lebegőpontos hiba; 4 a kimenet elveszett (írási hiba,\n"
    "például megtelt a lemez); 128+n az n-edik jelzés vetett véget a futásnak.\n"
    "\n"
    "Példák: aircoil 20 30 0.5 1\n"
    "        aircoil --report 20 30 0.5 1\n"
    "        aircoil --report 2cm 3cm 18awg 1000uH\n"
    "        aircoil --turns 298 20 30 0.5\n"
    "        aircoil --report --units imperial --temperature 85 20 30 24awg 1\n"
    "        echo '--report 20 30 0.5 1' | aircoil --batch\n";

// The version is the build's, from its project version.
constexpr std::string_view kVersion =
    "aircoil " AIRCOIL_VERSION
    "\n"
    "Copyright (c) 2026 The aircoil developers\n"
    "License: MIT (Expat) <https://opensource.org/license/mit>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace

// The view points into static storage, so it stays valid for the whole run and nobody has to free
// it. The text already ends in a line feed, so it needs none added. Any language other than
// Hungarian gets the English text.
std::string_view help_text(Language language) {
  return language == Language::hungarian ? kHelpHungarian : kHelpEnglish;
}

// Takes no language: the notice is in English for both. AIRCOIL_VERSION has to be defined as a
// string literal by the build, since it is joined to its neighbours by literal concatenation; a
// bare number or a missing definition would not compile.
std::string_view version_text() { return kVersion; }

// Words that begin with a space continue a value's name, and words that begin without one open the
// line themselves. So "CU" + " must be more than 0: " + "0" reads "CU must be more than 0: 0",
// while "unknown option: " needs nothing before it. Both languages of a case must agree on that
// leading space, and each text ends in ": " because the thing at fault comes right after it.
std::string_view problem_text(Problem problem, Language language) {
  // Decided once for all the cases. The two literals of each choice differ in length, so they
  // decay to pointers and the view's length is measured up to the terminating null; a text with a
  // null character inside would be cut short there.
  const bool hu = language == Language::hungarian;
  // There is no default label on purpose of coverage: a compiler that warns about unhandled
  // enumerators can then point out a new Problem that has no words yet. A default would silence
  // that.
  switch (problem) {
    // One message serves the whole group of winding options, so it does not name the option in its
    // words; the name follows the colon.
    case Problem::winding_needs_report:
      return hu ? "a tekercselés módja csak a --report, a --turns vagy a --design mellett adható "
                  "meg: "
                : "how the coil is wound needs --report, --turns or --design: ";
    // Turns closer than one wire diameter would overlap. A pitch equal to CU is allowed and means
    // touching turns: with L 30 and CU 0.5, a pitch of 0.5 gives 29.5 / 0.5 + 1 = 60 turns a
    // layer, and a pitch of 1 gives 30.5, so 30.
    case Problem::pitch_below_wire:
      return hu ? " nem lehet kisebb CU-nál: " : " must be at least CU: ";
    case Problem::unknown_winding:
      return hu ? " csak square vagy orthocyclic lehet: " : " must be square or orthocyclic: ";
    // The groove geometry holds only for touching turns, whose centres form equilateral triangles.
    // That is where the layer rise of sqrt(3)/2 CU comes from, about 0.433 mm for a wire of 0.5
    // mm; another pitch would make that rise wrong.
    case Problem::orthocyclic_pitch:
      return hu ? " az ortociklikus tekercsnél csak CU lehet: "
                : " must be CU for an orthocyclic winding: ";
    // Each section is wound as a bobbin of its own, so the rule that the wire must fit the length
    // applies to it too. With L 30, CU 0.5 and no gap, 60 sections are just possible, while 61
    // would leave about 0.49 mm each.
    case Problem::sections_too_short:
      return hu ? " mellett egy szekció rövidebb CU-nál: " : " leaves a section shorter than CU: ";
    case Problem::sections_not_in_design:
      return hu ? " nem adható meg a --design mellé: " : " cannot go with --design: ";
    case Problem::gap_needs_sections:
      return hu ? " csak a --sections mellett adható meg: " : " needs --sections: ";
    // Insulation between the layers would keep a turn from lying in the grooves of the layer
    // below, which is what defines this winding.
    case Problem::orthocyclic_interlayer:
      return hu ? " nem adható meg ortociklikus tekercshez: "
                : " cannot go with an orthocyclic winding: ";
    case Problem::unknown_option: return hu ? "ismeretlen kapcsoló: " : "unknown option: ";
    // What follows these words is the number of values given, not an argument: three values read
    // "4 values wanted (D L CU IND), given: 3".
    case Problem::argument_count:
      return hu ? "4 érték kell (D L CU IND), megadva: " : "4 values wanted (D L CU IND), given: ";
    // The count is the same as in the plain form but the order is not: N comes first and IND is
    // gone. The separate wording shows the user which order applies.
    case Problem::turns_argument_count:
      return hu ? "4 érték kell (N D L CU), megadva: " : "4 values wanted (N D L CU), given: ";
    case Problem::missing_value:
      return hu ? "a kapcsolónak érték kell: " : "option needs a value: ";
    case Problem::exclusive_options:
      return hu ? "a --report és a --turns közül csak az egyik adható meg: "
                : "--report and --turns exclude each other: ";
    case Problem::not_a_number: return hu ? "nem szám: " : "not a number: ";
    // The only problem whose line goes on after the value: decimal_point_hint and the corrected
    // number follow it, as in "L has a decimal comma: 0,5; write 0.5".
    case Problem::decimal_comma: return hu ? " tizedesvesszővel áll: " : " has a decimal comma: ";
    // The limit is that of a float, about 3.4e38. So 1e39 is refused even though it is a
    // well-formed number that a double could hold.
    case Problem::too_large:
      return hu ? " túl nagy, egyszeres pontossággal végtelen lenne: "
                : " is too large, it would be infinite in single precision: ";
    // The smallest float above 0 is about 1.4e-45, so 1e-46 would turn into 0 without notice. A
    // length can also fail later, on its way to metres: 1e-44 mm is still a float above 0, but
    // 1e-47 m is not.
    case Problem::too_small:
      return hu ? " túl kicsi, egyszeres pontossággal 0 lenne: "
                : " is too small, it would be 0 in single precision: ";
    // Meant for D, where 0 is a valid value; that is why it has its own words beside the stricter
    // "more than 0" of the next case.
    case Problem::negative: return hu ? " nem lehet negatív: " : " must not be negative: ";
    case Problem::not_positive: return hu ? " 0-nál nagyobb legyen: " : " must be more than 0: ";
    // The number is judged as it is written, not after rounding. 1.99999999 as a float would
    // become exactly 2 and pass for a whole number, yet it is refused; 298.0 and 2.98e2 are
    // accepted because their written value is whole.
    case Problem::turn_count:
      return hu ? " egész szám legyen 1 és 32767 között: "
                : " must be a whole number from 1 to 32767: ";
    // Equality is allowed: with CU = L the layer formula gives 0 / P + 1 = 1, a single turn in
    // each layer. Anything thicker would leave no room for even that one.
    case Problem::wire_too_thick:
      return hu ? " nem lehet nagyobb, mint L (a vezetéknek el kell férnie a csévetesten): "
                : " must not be more than L (the wire must fit the bobbin): ";
    // Copper as thick as CU is accepted and stands for a wire without enamel; only copper thicker
    // than the whole wire is impossible.
    case Problem::copper_too_thick:
      return hu ? " nem lehet nagyobb, mint CU: " : " must not be more than CU: ";
    case Problem::design_argument_count:
      return hu ? "a --design mellé 1 érték kell (IND), megadva: "
                : "--design wants 1 value (IND), given: ";
    case Problem::design_needs_wire:
      return hu ? "a tervhez vezeték (--wire) vagy megengedett ellenállás (--max-ohm) kell: "
                : "a design wants a wire (--wire) or a resistance allowed (--max-ohm): ";
    case Problem::design_only:
      return hu ? "csak a --design mellé adható kapcsoló: " : "option only for --design: ";
    // A bare copper diameter only has a meaning beside an overall diameter given by hand. Without
    // --wire the design takes its wires from a family.
    case Problem::copper_needs_wire:
      return hu ? "csak a --wire (egy átmérő) mellé adható kapcsoló: "
                : "option only with --wire (a diameter): ";
    // The limit is worded for the wire but comes from the bobbin: 100 m is 100000 mm, and a wire
    // wider than the largest bobbin could not be wound on it.
    case Problem::wire_beyond_grid:
      return hu ? " legfeljebb 100000 mm lehet (a terv legnagyobb csévetestje 100 m): "
                : " must be at most 100000 mm (a design's largest bobbin is 100 m): ";
    // For gauges that do exist but whose enamelled diameter is not known, such as 4/0awg; 47awg,
    // which is no gauge at all, gets no_such_gauge instead. The words therefore also tell the way
    // out, which is to give both diameters as numbers.
    case Problem::no_overall_diameter:
      return hu ? " zománcozott külső átmérőjét egy forrás sem adja meg és nem is korlátozza (AWG "
                  "4/0-tól 5-ig, SWG 7/0-tól 5-ig): adja meg átmérővel, a rezét a --copper "
                  "kapcsolóval (--wire D --copper d): "
                : " has no enamelled overall diameter that a source gives or bounds (AWG 4/0 to "
                  "5, SWG 7/0 to 5): give the diameter, and the copper's with --copper (--wire D "
                  "--copper d): ";
    // The option takes a number but 1 is its only valid one. Leaving it out does not mean one
    // layer; it leaves the number of layers to the design.
    case Problem::layers_one:
      return hu ? " csak 1 lehet (egy réteg; több réteget a terv magától választ): "
                : " must be 1 (one layer; more are the design's own choice): ";
    case Problem::max_ohm_only:
      return hu ? "csak a --max-ohm mellé adható kapcsoló: " : "option only with --max-ohm: ";
    case Problem::design_exclusive:
      return hu ? "a --design nem adható meg a --report vagy a --turns mellett: "
                : "--design excludes --report and --turns: ";
    case Problem::unknown_family:
      return hu ? " értéke iec, awg vagy swg lehet: " : " must be iec, awg or swg: ";
    // The same rule as wire_too_thick, in the design's terms: there the bobbin's length comes from
    // --length and not from a positional L, so the words name the option the user typed.
    case Problem::wire_longer_than_bobbin:
      return hu ? " nem lehet nagyobb, mint --length (a vezetéknek el kell férnie a "
                  "csévetesten): "
                : " must not be more than --length (the wire must fit the bobbin): ";
    case Problem::unknown_length_unit:
      return hu ? " mértékegysége mm, cm vagy in lehet: " : " takes the units mm, cm or in: ";
    case Problem::unknown_inductance_unit:
      return hu ? " mértékegysége nH, uH, mH vagy H lehet: "
                : " takes the units nH, uH, µH, mH or H: ";
    // The two ranges are the ends of the gauge tables, thickest first. 46awg is still accepted and
    // 47awg is not.
    case Problem::no_such_gauge:
      return hu ? " ilyen huzalszám nincs (AWG 4/0-tól 46-ig, SWG 7/0-tól 50-ig): "
                : " names no such gauge (AWG 4/0 to 46, SWG 7/0 to 50): ";
    // The size has to be a nominal one exactly. 0.5/g2 is accepted, while 0.51/g2 is refused and
    // not moved to the nearest size.
    case Problem::no_such_wire_size:
      return hu ? " nem IEC 60317 névleges átmérő (0.018-tól 5 mm-ig, R20 vagy R40): "
                : " is no IEC 60317 nominal diameter (0.018 to 5 mm, R20 or R40): ";
    // Each gauge system has its own names for the enamel, and they do not mix: 18awg/g2 is refused
    // although 18awg and /g2 are each valid elsewhere.
    case Problem::wrong_enamel:
      return hu ? " szigetelése AWG-nél /single, /heavy vagy /triple, SWG-nél és IEC-nél /g1, "
                  "/g2 vagy /g3 lehet: "
                : " takes /single, /heavy or /triple with AWG, /g1, /g2 or /g3 with SWG and "
                  "IEC: ";
    // Catches the reversed spelling awg22, where a plain "not a number" would not show the user
    // what to change.
    case Problem::number_after_system:
      return hu ? " huzalszámában a szám áll elöl, például 22awg vagy 24swg/g1: "
                : " puts the gauge's number first, as in 22awg or 24swg/g1: ";
    // Before a grade the number is the name of a standard size in mm, so a unit is refused even
    // when it is the right one: 0.5mm/g2 has to be written 0.5/g2.
    case Problem::size_with_unit:
      return hu ? " IEC 60317 mérete mértékegység nélküli mm, például 0.5/g2: "
                : " gives an IEC 60317 size in mm without a unit, as in 0.5/g2: ";
    // The option that would choose the language is itself at fault here, so the language of this
    // message cannot come from the refused value.
    case Problem::unknown_language:
      return hu ? " értéke en vagy hu lehet: " : " must be en or hu: ";
    // Resistance is scaled by 1 + 0.00393 (T - 20). At 85 °C that is about 1.255; at -234.45 °C it
    // has fallen to about 0, and below that it would give a negative resistance. The upper end is
    // where the copper would no longer be a solid wire.
    case Problem::temperature_range:
      return hu ? " -234.45 °C fölött és a réz 1084.62 °C-os fagyáspontja alatt legyen: "
                : " must be above -234.45 °C and below copper's freezing point, 1084.62 °C: ";
    case Problem::unknown_units:
      return hu ? " értéke metric vagy imperial lehet: " : " must be metric or imperial: ";
    // The Hungarian words are the same as for frequency_only and the English ones nearly so, but
    // the codes cover different options: here those that change or add figures the two result
    // lines do not have.
    case Problem::not_for_the_plain_form:
      return hu ? "csak a --report, a --turns vagy a --design mellé adható kapcsoló: "
                : "option only for --report, --turns or --design: ";
    // A gauge already fixes its copper diameter, so a second one from --copper could contradict
    // it. The combination is refused whatever the value given.
    case Problem::copper_with_gauge:
      return hu ? " nem adható meg huzalszám mellé, annak megvan a saját rézátmérője: "
                : " cannot go with a gauge, which gives its own copper diameter: ";
    case Problem::unknown_frequency_unit:
      return hu ? " mértékegysége Hz, kHz, MHz vagy GHz lehet: "
                : " takes the units Hz, kHz, MHz or GHz: ";
    case Problem::frequency_only:
      return hu ? "csak a --report, a --turns vagy a --design mellé adható kapcsoló: "
                : "option only with --report, --turns or --design: ";
    // Exactly 1 is accepted and is the default, for a hollow former with air inside.
    case Problem::permittivity_below_one:
      return hu ? " legalább 1 legyen (a levegőé): " : " must be at least 1 (air's): ";
  }
  // Every enumerator returns above, so this is reached only by a value cast from outside the
  // enumeration. It also keeps the function from ending without a return, which would be undefined
  // behaviour.
  return "";
}

// Begins with a semicolon because it continues a line that already shows the faulty value, and it
// ends in a space so that the corrected number can follow directly.
std::string_view decimal_point_hint(Language language) {
  return language == Language::hungarian ? "; helyesen: " : "; write ";
}

// Unlike the help and version texts this carries no line feed, so whoever writes it has to end the
// line. The quoted command is the same in both languages because it is meant to be typed as shown.
std::string_view try_help_line(Language language) {
  return language == Language::hungarian ? "Próbálja ki: 'aircoil --help'."
                                         : "Try 'aircoil --help'.";
}

}  // namespace aircoil
