#include "wire/wire_tables.h"

namespace aircoil {

// Source codes, after the collection the rows were checked in:
//   EL   Elektrisola, "Technical data by size" (IEC 60317; NEMA MW 1000C),
//        as transcribed in OpenMagnetics/MAS data/wires.ndjson;
//   OM   the same file's IEC 60317 entries without a manufacturer, R20
//        0.56-5.00 mm (stored as nominal, but the IEC maxima);
//   LP   LP Industry, "Technical Values of Magnet Round Wires";
//   SH   SH-Wire, "Berechnungstabellen" (DIN EN 60317);
//   ML   HEERMANN GmbH "DIN EN 60317-0-1" (09/2014) up to 1.32 mm and
//        SH-Wire above, as a public table quotes them;
//   CEN  Centelsa, "Magnet Wire" p. 10 (NEMA MW-1000 / NTC 361), in mils;
//   ETB  Engineering ToolBox, "SWG" (BS 3737:1964);
//   AV   Avanti Cables, SWG sizes (IS 13730-0-1, India's IEC 60317-0-1);
//   NE   Nearson, NEMA MW 1000 C nominal overall diameters, single, heavy
//        and triple build, AWG 6-23, as transcribed in the same MAS file;
//   MWQ  MWS Wire Industries, quad build maximum overall diameters, AWG
//        6-50, the same file.

namespace {

// NEMA MW 1000 maxima: EL for 24-46 (single build confirmed by CEN at 24-40
// within its 0.1 mil), CEN for single build at 14-23 and heavy build at
// 6-9. None found for 4/0-5, single build 6-13, heavy 10-23, triple 6-23.
// Checked: 30 AWG single build, EL 0.284 mm, CEN 11.2 mil = 0.2845 mm.
// Beside them, as bounds: NE, Nearson's nominal overall diameters of the
// three builds, AWG 6-23 (a wire of a build is at least about this thick:
// 10 AWG heavy 2.677 mm), and MWQ, MWS's maximum of the quad build, AWG
// 6-50, which carries more film than any of the three (10 AWG 2.7889 mm).
// clang-format off
constexpr AwgRow kAwg[] = {
    //      n   maxima: single  heavy  triple; NE nominal: single  heavy  triple; MWQ quad
    //      (all 0.1 um)
    AwgRow{ -3, {    0,     0,     0}, {    0,     0,     0},     0},  // 4/0
    AwgRow{ -2, {    0,     0,     0}, {    0,     0,     0},     0},  // 3/0
    AwgRow{ -1, {    0,     0,     0}, {    0,     0,     0},     0},  // 2/0
    AwgRow{  0, {    0,     0,     0}, {    0,     0,     0},     0},  // 1/0
    AwgRow{  1, {    0,     0,     0}, {    0,     0,     0},     0},  // 1
    AwgRow{  2, {    0,     0,     0}, {    0,     0,     0},     0},  // 2
    AwgRow{  3, {    0,     0,     0}, {    0,     0,     0},     0},  // 3
    AwgRow{  4, {    0,     0,     0}, {    0,     0,     0},     0},  // 4
    AwgRow{  5, {    0,     0,     0}, {    0,     0,     0},     0},  // 5
    AwgRow{  6, {    0, 42440,     0}, {41860, 42060, 42650}, 43332},  // 6
    AwgRow{  7, {    0, 37870,     0}, {37310, 37540, 37900}, 38735},  // 7
    AwgRow{  8, {    0, 33830,     0}, {33070, 33530, 33860}, 34671},  // 8
    AwgRow{  9, {    0, 30200,     0}, {29510, 29950, 30250}, 31013},  // 9
    AwgRow{ 10, {    0,     0,     0}, {26340, 26770, 27030}, 27889},  // 10
    AwgRow{ 11, {    0,     0,     0}, {23500, 23930, 24180}, 24968},  // 11
    AwgRow{ 12, {    0,     0,     0}, {20960, 21390, 21620}, 22377},  // 12
    AwgRow{ 13, {    0,     0,     0}, {18720, 19150, 19350}, 20142},  // 13
    AwgRow{ 14, {16920,     0,     0}, {16740, 17150, 17550}, 18136},  // 14
    AwgRow{ 15, {15090,     0,     0}, {14910, 15320, 15700}, 16256},  // 15
    AwgRow{ 16, {13490,     0,     0}, {13310, 13690, 14050}, 14580},  // 16
    AwgRow{ 17, {12060,     0,     0}, {11910, 12240, 12600}, 13106},  // 17
    AwgRow{ 18, {10770,     0,     0}, {10620, 10950, 11280}, 11786},  // 18
    AwgRow{ 19, { 9630,     0,     0}, { 9470,  9800, 10110}, 10617},  // 19
    AwgRow{ 20, { 8610,     0,     0}, { 8510,  8790,  9090},  9576},  // 20
    AwgRow{ 21, { 7700,     0,     0}, { 7570,  7870,  8150},  8636},  // 21
    AwgRow{ 22, { 6860,     0,     0}, { 6760,  7010,  7290},  7772},  // 22
    AwgRow{ 23, { 6170,     0,     0}, { 6070,  6320,  6580},  7036},  // 23
    AwgRow{ 24, { 5510,  5770,  6050}, {    0,     0,     0},  6350},  // 24
    AwgRow{ 25, { 4930,  5160,  5440}, {    0,     0,     0},  5740},  // 25
    AwgRow{ 26, { 4390,  4620,  4900}, {    0,     0,     0},  5182},  // 26
    AwgRow{ 27, { 3960,  4170,  4390}, {    0,     0,     0},  4699},  // 27
    AwgRow{ 28, { 3560,  3730,  3960}, {    0,     0,     0},  4242},  // 28
    AwgRow{ 29, { 3200,  3380,  3610}, {    0,     0,     0},  3835},  // 29
    AwgRow{ 30, { 2840,  3020,  3250}, {    0,     0,     0},  3505},  // 30
    AwgRow{ 31, { 2540,  2740,  2900}, {    0,     0,     0},  3175},  // 31
    AwgRow{ 32, { 2310,  2490,  2620}, {    0,     0,     0},  2845},  // 32
    AwgRow{ 33, { 2060,  2240,  2340}, {    0,     0,     0},  2565},  // 33
    AwgRow{ 34, { 1830,  1980,  2080}, {    0,     0,     0},  2311},  // 34
    AwgRow{ 35, { 1630,  1780,  1880}, {    0,     0,     0},  2083},  // 35
    AwgRow{ 36, { 1470,  1600,  1700}, {    0,     0,     0},  1880},  // 36
    AwgRow{ 37, { 1320,  1450,  1520}, {    0,     0,     0},  1702},  // 37
    AwgRow{ 38, { 1190,  1300,  1370}, {    0,     0,     0},  1524},  // 38
    AwgRow{ 39, { 1040,  1140,  1220}, {    0,     0,     0},  1372},  // 39
    AwgRow{ 40, {  940,  1020,  1090}, {    0,     0,     0},  1245},  // 40
    AwgRow{ 41, {  840,   910,   990}, {    0,     0,     0},  1118},  // 41
    AwgRow{ 42, {  760,   810,   890}, {    0,     0,     0},   991},  // 42
    AwgRow{ 43, {  660,   740,   810}, {    0,     0,     0},   914},  // 43
    AwgRow{ 44, {  610,   690,   740}, {    0,     0,     0},   813},  // 44
    AwgRow{ 45, {  521,   584,   648}, {    0,     0,     0},   737},  // 45
    AwgRow{ 46, {  470,   533,   597}, {    0,     0,     0},   660},  // 46
};
// clang-format on

// BS 3737's defined diameters (ETB for all, AV agreeing at 11-33). ETB
// prints 8.236 mm at 1/0; 0.324 in is 8.2296 mm, and the inch is the
// definition.
// clang-format off
constexpr SwgRow kSwg[] = {
    //    gauge  0.0001 in
    SwgRow{"7/0", 5000},
    SwgRow{"6/0", 4640},
    SwgRow{"5/0", 4320},
    SwgRow{"4/0", 4000},
    SwgRow{"3/0", 3720},
    SwgRow{"2/0", 3480},
    SwgRow{"1/0", 3240},
    SwgRow{"1", 3000},
    SwgRow{"2", 2760},
    SwgRow{"3", 2520},
    SwgRow{"4", 2320},
    SwgRow{"5", 2120},
    SwgRow{"6", 1920},
    SwgRow{"7", 1760},
    SwgRow{"8", 1600},
    SwgRow{"9", 1440},
    SwgRow{"10", 1280},
    SwgRow{"11", 1160},
    SwgRow{"12", 1040},
    SwgRow{"13",  920},
    SwgRow{"14",  800},
    SwgRow{"15",  720},
    SwgRow{"16",  640},
    SwgRow{"17",  560},
    SwgRow{"18",  480},
    SwgRow{"19",  400},
    SwgRow{"20",  360},
    SwgRow{"21",  320},
    SwgRow{"22",  280},
    SwgRow{"23",  240},
    SwgRow{"24",  220},
    SwgRow{"25",  200},
    SwgRow{"26",  180},
    SwgRow{"27",  164},
    SwgRow{"28",  148},
    SwgRow{"29",  136},
    SwgRow{"30",  124},
    SwgRow{"31",  116},
    SwgRow{"32",  108},
    SwgRow{"33",  100},
    SwgRow{"34",   92},
    SwgRow{"35",   84},
    SwgRow{"36",   76},
    SwgRow{"37",   68},
    SwgRow{"38",   60},
    SwgRow{"39",   52},
    SwgRow{"40",   48},
    SwgRow{"41",   44},
    SwgRow{"42",   40},
    SwgRow{"43",   36},
    SwgRow{"44",   32},
    SwgRow{"45",   28},
    SwgRow{"46",   24},
    SwgRow{"47",   20},
    SwgRow{"48",   16},
    SwgRow{"49",   12},
    SwgRow{"50",   10},
};
// clang-format on

// IEC 60317-0-1 maxima. Up to 0.500 mm EL, cross-checked by LP
// (0.018-0.100), SH (0.030-0.125, grades 1-2) and ML (0.200-0.500); grade 3
// at 0.530-0.710 EL; R20 0.560-5.000 OM, identical to ML at 0.63-2.80, and
// ML alone for grades 1-2 at 1.32, 1.50, 1.70, 1.90 and 2.12 and grade 3 at
// 1.32. Grade 3 at 0.056 and 0.063 is LP's (EL gives 0.079 and 0.088):
// the standard's, where a maker may publish a tighter limit. Not found:
// grades 1-2 at R40 0.530-1.180 and 2.36-4.75, grade 3 at R40 0.750-1.180,
// 1.50, 1.70, 1.90, 2.12 and 2.36-4.75.
// Checked: 0.500 mm grade 2, EL and ML 0.566 mm.
// clang-format off
constexpr IecRow kIec[] = {
    //   nominal  R20    grade 1  2     3 (um)
    IecRow{  18, true , {  22,   24,   26}},
    IecRow{  19, false, {  23,   26,   28}},
    IecRow{  20, true , {  24,   27,   30}},
    IecRow{  21, false, {  26,   28,   31}},
    IecRow{  22, true , {  27,   30,   33}},
    IecRow{  23, false, {  28,   31,   34}},
    IecRow{  25, true , {  31,   34,   37}},
    IecRow{  27, false, {  33,   36,   40}},
    IecRow{  28, true , {  34,   38,   42}},
    IecRow{  30, false, {  37,   41,   44}},
    IecRow{  32, true , {  39,   43,   47}},
    IecRow{  34, false, {  41,   46,   50}},
    IecRow{  36, true , {  44,   49,   53}},
    IecRow{  38, false, {  46,   51,   55}},
    IecRow{  40, true , {  49,   54,   58}},
    IecRow{  43, false, {  52,   58,   63}},
    IecRow{  45, true , {  55,   61,   66}},
    IecRow{  48, false, {  59,   64,   69}},
    IecRow{  50, true , {  60,   66,   72}},
    IecRow{  53, false, {  64,   70,   76}},
    IecRow{  56, true , {  67,   74,   81}},
    IecRow{  60, false, {  72,   79,   85}},
    IecRow{  63, true , {  76,   83,   90}},
    IecRow{  67, false, {  80,   88,   91}},
    IecRow{  71, true , {  84,   91,   98}},
    IecRow{  75, false, {  89,   95,  102}},
    IecRow{  80, true , {  94,  101,  108}},
    IecRow{  85, false, { 100,  107,  114}},
    IecRow{  90, true , { 105,  113,  120}},
    IecRow{  95, false, { 111,  119,  126}},
    IecRow{ 100, true , { 117,  125,  132}},
    IecRow{ 106, false, { 123,  132,  140}},
    IecRow{ 112, true , { 130,  139,  147}},
    IecRow{ 118, false, { 136,  145,  154}},
    IecRow{ 125, true , { 144,  154,  163}},
    IecRow{ 132, false, { 152,  162,  171}},
    IecRow{ 140, true , { 160,  171,  181}},
    IecRow{ 150, false, { 171,  182,  193}},
    IecRow{ 160, true , { 182,  194,  205}},
    IecRow{ 170, false, { 194,  205,  217}},
    IecRow{ 180, true , { 204,  217,  229}},
    IecRow{ 190, false, { 216,  228,  240}},
    IecRow{ 200, true , { 226,  239,  252}},
    IecRow{ 212, false, { 240,  254,  268}},
    IecRow{ 224, true , { 252,  266,  280}},
    IecRow{ 236, false, { 267,  283,  298}},
    IecRow{ 250, true , { 281,  297,  312}},
    IecRow{ 265, false, { 297,  314,  330}},
    IecRow{ 280, true , { 312,  329,  345}},
    IecRow{ 300, false, { 334,  352,  369}},
    IecRow{ 315, true , { 349,  367,  384}},
    IecRow{ 335, false, { 372,  391,  408}},
    IecRow{ 355, true , { 392,  411,  428}},
    IecRow{ 375, false, { 414,  434,  453}},
    IecRow{ 400, true , { 439,  459,  478}},
    IecRow{ 425, false, { 466,  488,  508}},
    IecRow{ 450, true , { 491,  513,  533}},
    IecRow{ 475, false, { 519,  541,  562}},
    IecRow{ 500, true , { 544,  566,  587}},
    IecRow{ 530, false, {   0,    0,  623}},
    IecRow{ 560, true , { 606,  630,  653}},
    IecRow{ 600, false, {   0,    0,  698}},
    IecRow{ 630, true , { 679,  704,  728}},
    IecRow{ 670, false, {   0,    0,  774}},
    IecRow{ 710, true , { 762,  789,  814}},
    IecRow{ 750, false, {   0,    0,    0}},
    IecRow{ 800, true , { 855,  884,  911}},
    IecRow{ 850, false, {   0,    0,    0}},
    IecRow{ 900, true , { 959,  989, 1018}},
    IecRow{ 950, false, {   0,    0,    0}},
    IecRow{1000, true , {1062, 1094, 1124}},
    IecRow{1060, false, {   0,    0,    0}},
    IecRow{1120, true , {1184, 1217, 1248}},
    IecRow{1180, false, {   0,    0,    0}},
    IecRow{1250, true , {1316, 1349, 1381}},
    IecRow{1320, false, {1388, 1422, 1455}},
    IecRow{1400, true , {1468, 1502, 1535}},
    IecRow{1500, false, {1570, 1606,    0}},
    IecRow{1600, true , {1670, 1706, 1740}},
    IecRow{1700, false, {1772, 1809,    0}},
    IecRow{1800, true , {1872, 1909, 1944}},
    IecRow{1900, false, {1974, 2012,    0}},
    IecRow{2000, true , {2074, 2112, 2148}},
    IecRow{2120, false, {2196, 2235,    0}},
    IecRow{2240, true , {2316, 2355, 2392}},
    IecRow{2360, false, {   0,    0,    0}},
    IecRow{2500, true , {2578, 2618, 2656}},
    IecRow{2650, false, {   0,    0,    0}},
    IecRow{2800, true , {2880, 2922, 2961}},
    IecRow{3000, false, {   0,    0,    0}},
    IecRow{3150, true , {3233, 3276, 3316}},
    IecRow{3350, false, {   0,    0,    0}},
    IecRow{3550, true , {3635, 3679, 3721}},
    IecRow{3750, false, {   0,    0,    0}},
    IecRow{4000, true , {4088, 4133, 4176}},
    IecRow{4250, false, {   0,    0,    0}},
    IecRow{4500, true , {4591, 4637, 4681}},
    IecRow{4750, false, {   0,    0,    0}},
    IecRow{5000, true , {5093, 5141, 5186}},
};
// clang-format on

}  // namespace

std::span<const AwgRow> awg_rows() { return kAwg; }
std::span<const SwgRow> swg_rows() { return kSwg; }
std::span<const IecRow> iec_rows() { return kIec; }

}  // namespace aircoil
