// The page's own words in both languages: the form, the pictures, and the
// answer's sentences, labels and notes. The figures in them are the
// program's own text of each number; the messages about wrong fields come
// from the module.
'use strict';

var TEXTS = {
  hu: {
    title: 'Légmagos tekercs',
    intro: 'Hány menet és mennyi huzal kell egy hengeres csévetestre tekercselt légmagos tekercshez.',
    mode: 'Mit számoljon',
    modeCoil: 'A csévetest adott: hány menet kell',
    modeTurns: 'Feltekert tekercs: mekkora a menetek induktivitása',
    modeDesign: 'Tervezés: induktivitásból és megengedett ellenállásból',
    n: 'Menetszám',
    d: 'Belső átmérő',
    l: 'Hossz',
    wire: 'Huzal',
    wireHint: 'átmérő mm-ben a zománccal (0.5), AWG vagy SWG szám (18awg, 24swg) vagy IEC 60317 méret a fokozatával (0.5/g2)',
    wireOrOhm: 'vagy a megengedett ellenállás, vagy mindkettő',
    copper: 'Csupasz réz átmérője',
    copperHint: 'átmérővel megadott huzalhoz; üresen a réz átmérője a huzalé',
    ind: 'Induktivitás',
    unit: 'Mértékegység',
    ohm: 'Megengedett ellenállás (Ω)',
    family: 'Huzalcsalád a választáshoz',
    familyAsWire: 'a huzal szerint (különben IEC 60317)',
    familyIec: 'IEC 60317, 2. fokozat',
    familyAwg: 'AWG, kettős zománc',
    familySwg: 'SWG, IEC 60317 2. fokozat',
    atFrequency: 'A működési frekvencián',
    f: 'Frekvencia',
    funit: 'A frekvencia mértékegysége',
    eps: 'A csévetest relatív permittivitása',
    epsHint: 'a tekercsen belül; üresen 1, üreges csévetest',
    howWound: 'A tekercselés módja',
    kind: 'Tekercselés',
    kindSquare: 'négyzetes',
    kindOrthocyclic: 'ortociklikus',
    kindHint: 'négyzetes: minden réteg egyenesen az alatta lévő fölött; ortociklikus: az alatta lévő hornyaiban',
    pitch: 'Menetemelkedés',
    pitchHint: 'a szomszédos menetek középpontjainak távolsága; üresen a huzal átmérője',
    inter: 'Rétegszigetelés vastagsága',
    sections: 'Szekciók száma',
    gap: 'Hézag a szekciók között',
    leads: 'A két kivezetés együttes hossza',
    leadsHint: 'a huzalhosszhoz, az ellenálláshoz és a tömeghez adódik, az induktivitáshoz nem',
    outer: 'Legnagyobb külső átmérő (a perem)',
    frequencyPlot: 'A jósági tényező (Q) és az impedancia (|Z|) a frekvencia függvényében, a program értékeivel a saját rezonancia 0,8-szereséig; a szürke sávban a tekercs már nem koncentrált induktivitás, a szaggatott vonal a saját rezonancia',
    frequencyAxis: 'frekvencia (Hz)',
    resonanceShort: 'rezonancia',
    kinds: {square: 'négyzetes tekercselés', orthocyclic: 'ortociklikus tekercselés'},
    atPitch: function (p) { return p + ' menetemelkedéssel'; },
    withInterlayer: function (t) { return 'rétegenként ' + t + ' szigeteléssel'; },
    inSections: function (k, g) { return k + ' szekcióban' + (g ? ', köztük ' + g + ' hézaggal' : ''); },
    withLeads: function (l) { return 'a kivezetések együtt ' + l; },
    withinOuter: function (d) { return 'legfeljebb ' + d + ' külső átmérővel'; },
    woundAs: function (parts) { return 'Tekercselés: ' + parts + '.'; },
    capacitanceSingle: function (c) {
      return 'Saját kapacitás: ' + c + ' (egy réteg: Knight képlete Medhurst mérései szerint, belül a csévetest permittivitásával, kívül levegővel).';
    },
    capacitanceLayers: function (c) {
      return 'Saját kapacitás: legfeljebb körülbelül ' + c + ' (becslés a szomszédos rétegek közötti energiából, a zománcon és a huzalok közötti levegőn át).';
    },
    capacitanceNeedsEnamel: 'A saját kapacitáshoz több rétegnél a zománc vastagsága kell: adja meg a huzalt huzalszámmal vagy IEC mérettel, vagy adja meg a csupasz réz átmérőjét.',
    capacitanceTooShort: 'Az átmérője tizedénél rövidebb réteg saját kapacitása kívül esik Medhurst mérésein, ezért nem adjuk meg.',
    resonance: function (f) { return 'Saját rezonancia: ' + f + ', a két vége között, az egyik földelve.'; },
    noResonance: 'A saját rezonancia az összegzett induktivitás nélkül nem számítható ki.',
    frequencyRows: {
      at: 'frekvencia', skin_depth: 'behatolási mélység', skin_factor: 'szkinhatás szorzója',
      proximity_factor: 'közelségi szorzó', ac_resistance: 'váltakozó áramú ellenállás',
      q: 'jósági tényező (Q)', apparent_inductance: 'látszólagos induktivitás',
      apparent_resistance: 'látszólagos ellenállás',
    },
    pastResonance: function (f) {
      return f + ' frekvencián a tekercs túl van saját rezonanciájának 0,8-szeresén: ott már nem koncentrált induktivitás, ezért a Q-t, a látszólagos induktivitást és ellenállást nem adjuk meg.';
    },
    noLumped: 'Saját rezonancia nélkül a tekercs Q-ját, látszólagos induktivitását és ellenállását nem adjuk meg.',
    optional: 'elhagyható',
    calculate: 'Számolj',
    working: 'Számolok…',
    answer: 'Eredmény',
    winding: 'A tekercselés keresztmetszete a tengely fölött, méretarányosan',
    curve: 'Az induktivitás a menetszám függvényében',
    curveFormula: 'képlet',
    curveSummed: 'menetenként összegezve',
    curveSummedShort: 'összegezve',
    curveTarget: 'kívánt',
    turnsAxis: 'menet',
    lastLayer: 'utolsó réteg',
    bobbinRadius: 'a csévetest sugara',
    outer: 'külső átmérő',
    lengthLabel: 'hossz',
    switchTo: 'English',
    switchLabel: 'Switch to English',
    problem: 'Hiba',
    stopped: 'A számítás leállt',
    // The answer.
    bobbin: function (d, l) { return 'Csévetest: belső átmérő ' + d + ', hossz ' + l + '.'; },
    wanted: function (L) { return 'Kívánt induktivitás: ' + L + '.'; },
    wireAsGiven: function (w) {
      return 'Huzal: ' + w + ' a zománccal együtt; a réz átmérőjét ugyanennyinek vettük. ' +
             'A csupasz réz átmérőjével pontosabb az ellenállás és a tömeg.';
    },
    wireWithCopper: function (w, c) { return 'Huzal: ' + w + ' a zománccal együtt, a csupasz réz ' + c + '.'; },
    wireNamed: function (name, c, w) {
      return 'Huzal: ' + name + ': réz ' + c + ', a zománccal legfeljebb ' + w + '.';
    },
    interpolated: 'A táblázatokban ennek a méretnek nincs legnagyobb külső átmérője: a zománc vastagságát a szomszédos méretekből interpoláltuk.',
    gauge: {awg: ' AWG', swg: ' SWG', iec60317: ' mm, IEC 60317'},
    enamel: {single_build: 'egyszeres zománc', heavy_build: 'kettős zománc', triple_build: 'hármas zománc',
             grade_1: '1. fokozat', grade_2: '2. fokozat', grade_3: '3. fokozat', as_given: ''},
    layers: function (turns) {
      var n = turns.length;
      if (n === 1) return 'egy rétegben';
      if (turns[n - 1] === turns[0]) return n + ' rétegben, rétegenként ' + turns[0] + ' menet';
      return n + ' rétegben (' + (n - 1) + ' réteg ' + turns[0] + ' menettel, az utolsó ' + turns[n - 1] + ' menettel)';
    },
    wind: function (N, layers, m, ohm) {
      return 'Tekerjen ' + N + ' menetet szorosan egymás mellé ' + layers + ': ' + m + ' huzal, ' + ohm;
    },
    spread: function (N, spacing, m, ohm) {
      return 'vagy ' + N + ' menetet egyenletesen elosztva a csévetesten, ' + spacing +
             ' menettávolsággal: ' + m + ', ' + ohm;
    },
    noWind: '32767 egymás mellé tekert menet sem éri el a kívánt induktivitást.',
    columns: {formula: 'képlet', summed: 'összegezve', spread: 'egyenletesen'},
    rows: {
      turns: 'menetszám', layers: 'rétegek', capacity: 'menet egy teli rétegben',
      lastTurns: 'menet az utolsó rétegben', lastFill: 'az utolsó réteg telítettsége',
      thickness: 'a tekercselés vastagsága', outer: 'külső átmérő', length: 'huzalhossz',
      modelLength: 'huzalhossz, a képlet szerint', resistance: 'egyenáramú ellenállás 20 °C-on',
      mass: 'a réz tömege', formulaInductance: 'induktivitás, képlet',
      inductance: 'induktivitás, összegezve', ratio: 'összegezve / kívánt',
    },
    lengthNote: 'Huzalhossz, ellenállás és tömeg: a feltekert meneteké, mindegyik a rétege közepes átmérőjén. A képlet saját huzalhossza rétegenként egy huzalátmérővel bővül kettő helyett.',
    summedLimit: '32767 egymás mellé tekert menet sem éri el.',
    notComputable: 'Az összegzett induktivitás ilyen tekercselésre nem számítható ki: a huzal a csévetest átmérőjéhez képest olyan vékony, hogy kettős pontossággal a rétegei nem különböztethetők meg.',
    notes: {
      last_layer_under_half: 'Az utolsó réteg félig sincs tele; a képlet teljesnek veszi, és az ilyen tekercs akár 21 %-kal kisebb lesz.',
      two_layers: 'A két réteg a képlet leggyengébb többrétegű esete, 20 %-kal kevesebb és 15 %-kal több között.',
      part_filled_layer: 'A képlet a meneteket a csévetest teljes hosszán elosztva számolja; tekerje őket egyenletesen elosztva.',
      deeper_than_long: 'A tekercselés vastagabb, mint amilyen hosszú; az ilyen vastag tekercs néhány százalékkal a képlet értéke alatt marad.',
      model_layer_overfull: 'A képlet egy rétegébe több menet jut, mint amennyi elfér a csévetesten; a valódi tekercsben egy rétegben csak az elférő egész menetek vannak.',
      tight_turns: 'A legbelső menetek sugara kisebb a réz sugarának ötszörösénél; ott a menet saját induktivitása kívül esik a gyűrűképlet feltevésein, az összegzett érték durva.',
    },
    noteWord: 'Megjegyzés',
    turnsSentence: function (N, L, Lf) {
      return N + ' menet ezen a csévetesten: ' + L + ' menetenként összegezve (a képlet szerint ' + Lf + ').';
    },
    designForm: {
      brooks: 'Brooks-tekercs: adott huzalhosszal a legnagyobb induktivitás',
      length_chosen: 'a belső átmérő adott, a hosszt választottuk',
      inner_chosen: 'a hossz adott, a belső átmérőt választottuk',
      given: 'a csévetest adott',
      lightest: 'a család legkönnyebb tekercse, amely tartja az ellenállást',
    },
    designSentence: function (L, form, d, l, wire) {
      return 'Terv ' + L + ' induktivitásra (' + form + '): belső átmérő ' + d + ', hossz ' + l + ', huzal ' + wire + '.';
    },
    meets: function (ohm) { return 'A megengedett ' + ohm + ' ellenállás teljesül.'; },
    notMet: function (ohm, lightest) {
      return 'A megengedett ' + ohm + ' ellenállás nem teljesül' +
             (lightest ? '; a család legkönnyebb tekercse, amely tartja: ' + lightest + '.' : '; a család egyik huzalával sem.');
    },
    candidates: 'A család huzalai a választott körül',
    candidateColumns: ['huzal', 'menet', 'ellenállás', 'tömeg'],
  },
  en: {
    title: 'Air-core coil',
    intro: 'How many turns and how much wire an air-core coil on a cylindrical bobbin needs.',
    mode: 'What to work out',
    modeCoil: 'The bobbin is given: the turns needed',
    modeTurns: 'A wound coil: the inductance of its turns',
    modeDesign: 'Design: from the inductance and the resistance allowed',
    n: 'Turns',
    d: 'Inner diameter',
    l: 'Length',
    wire: 'Wire',
    wireHint: 'its diameter in mm with the enamel (0.5), an AWG or SWG gauge (18awg, 24swg), or an IEC 60317 size with its grade (0.5/g2)',
    wireOrOhm: 'or the resistance allowed, or both',
    copper: 'Bare copper diameter',
    copperHint: 'for a wire given by its diameter; left empty, the copper is the wire’s diameter',
    ind: 'Inductance',
    unit: 'Unit',
    ohm: 'Resistance allowed (Ω)',
    family: 'Wire family to choose from',
    familyAsWire: 'as the wire’s (else IEC 60317)',
    familyIec: 'IEC 60317, grade 2',
    familyAwg: 'AWG, heavy build',
    familySwg: 'SWG, IEC 60317 grade 2',
    atFrequency: 'At the working frequency',
    f: 'Frequency',
    funit: 'The frequency\'s unit',
    eps: 'The former\'s relative permittivity',
    epsHint: 'inside the winding; empty is 1, a hollow former',
    howWound: 'How it is wound',
    kind: 'Winding',
    kindSquare: 'square',
    kindOrthocyclic: 'orthocyclic',
    kindHint: 'square: each layer straight over the one below; orthocyclic: in the grooves of the one below',
    pitch: 'Pitch',
    pitchHint: 'between neighbouring turns\' centres; empty is the wire\'s diameter',
    inter: 'Insulation between layers',
    sections: 'Sections',
    gap: 'Gap between sections',
    leads: 'Both leads\' length together',
    leadsHint: 'added to the wire\'s length, resistance and mass, not to the inductance',
    outer: 'Largest outer diameter (the flange)',
    frequencyPlot: 'Q and the impedance |Z| against frequency, the program\'s figures up to 0.8 of the self-resonance; in the grey band the coil is no lumped inductance, and the dashed line is the self-resonance',
    frequencyAxis: 'frequency (Hz)',
    resonanceShort: 'resonance',
    kinds: {square: 'a square winding', orthocyclic: 'an orthocyclic winding'},
    atPitch: function (p) { return 'at a pitch of ' + p; },
    withInterlayer: function (t) { return t + ' of insulation between layers'; },
    inSections: function (k, g) { return 'in ' + k + ' sections' + (g ? ' ' + g + ' apart' : ''); },
    withLeads: function (l) { return 'leads of ' + l + ' together'; },
    withinOuter: function (d) { return 'within an outer diameter of ' + d; },
    woundAs: function (parts) { return 'Wound as ' + parts + '.'; },
    capacitanceSingle: function (c) {
      return 'Self-capacitance: ' + c + ' (one layer: Knight\'s formula on Medhurst\'s measurements, the former\'s permittivity inside and air outside).';
    },
    capacitanceLayers: function (c) {
      return 'Self-capacitance: up to about ' + c + ' (an estimate from the energy between neighbouring layers, through the enamel and the air between the wires).';
    },
    capacitanceNeedsEnamel: 'For several layers the self-capacitance needs the enamel\'s thickness: give the wire as a gauge or an IEC size, or give the bare copper\'s diameter.',
    capacitanceTooShort: 'A layer shorter than a tenth of its diameter is outside Medhurst\'s measurements: its self-capacitance is not given.',
    resonance: function (f) { return 'Self-resonance: ' + f + ', across the ends with one of them earthed.'; },
    noResonance: 'The self-resonance cannot be computed without the summed inductance.',
    frequencyRows: {
      at: 'frequency', skin_depth: 'skin depth', skin_factor: 'skin factor',
      proximity_factor: 'proximity factor', ac_resistance: 'AC resistance', q: 'Q',
      apparent_inductance: 'apparent inductance', apparent_resistance: 'apparent resistance',
    },
    pastResonance: function (f) {
      return 'At ' + f + ' the coil is past 0.8 of its self-resonance: it is no lumped inductance there, so its Q and apparent inductance and resistance are not given.';
    },
    noLumped: 'Without its self-resonance the coil\'s Q and apparent inductance and resistance are not given.',
    optional: 'may be left empty',
    calculate: 'Calculate',
    working: 'Working…',
    answer: 'Answer',
    winding: 'Cross-section of the winding above the axis, to scale',
    curve: 'Inductance against turns',
    curveFormula: 'formula',
    curveSummed: 'summed turn by turn',
    curveSummedShort: 'summed',
    curveTarget: 'wanted',
    turnsAxis: 'turns',
    lastLayer: 'last layer',
    bobbinRadius: 'bobbin radius',
    outer: 'outer diameter',
    lengthLabel: 'length',
    switchTo: 'Magyar',
    switchLabel: 'Váltás magyarra',
    problem: 'Problem',
    stopped: 'The calculation stopped',
    bobbin: function (d, l) { return 'Bobbin: inner diameter ' + d + ', length ' + l + '.'; },
    wanted: function (L) { return 'Inductance wanted: ' + L + '.'; },
    wireAsGiven: function (w) {
      return 'Wire: ' + w + ' with its enamel; its copper is taken to be as thick. ' +
             'The bare copper’s diameter gives a truer resistance and mass.';
    },
    wireWithCopper: function (w, c) { return 'Wire: ' + w + ' with its enamel, the bare copper ' + c + '.'; },
    wireNamed: function (name, c, w) {
      return 'Wire: ' + name + ': copper ' + c + ', with its enamel at most ' + w + '.';
    },
    interpolated: 'The tables give no overall diameter for this size: the enamel’s increase is interpolated from the neighbouring sizes.',
    gauge: {awg: ' AWG', swg: ' SWG', iec60317: ' mm, IEC 60317'},
    enamel: {single_build: 'single build', heavy_build: 'heavy build', triple_build: 'triple build',
             grade_1: 'grade 1', grade_2: 'grade 2', grade_3: 'grade 3', as_given: ''},
    layers: function (turns) {
      var n = turns.length;
      if (n === 1) return 'in one layer';
      if (turns[n - 1] === turns[0]) return 'in ' + n + ' layers of ' + turns[0] + ' turns';
      return 'in ' + n + ' layers, ' + (n - 1) + ' of ' + turns[0] + ' turns and the last of ' + turns[n - 1];
    },
    wind: function (N, layers, m, ohm) {
      return 'Wind ' + N + ' turns side by side ' + layers + ': ' + m + ' of wire, ' + ohm;
    },
    spread: function (N, spacing, m, ohm) {
      return 'or ' + N + ' turns spread evenly over the bobbin, ' + spacing + ' apart centre to centre: ' +
             m + ', ' + ohm;
    },
    noWind: '32767 turns laid side by side do not reach the inductance wanted.',
    columns: {formula: 'formula', summed: 'summed', spread: 'spread evenly'},
    rows: {
      turns: 'turns', layers: 'layers', capacity: 'turns a full layer holds',
      lastTurns: 'turns in the last layer', lastFill: 'last layer full',
      thickness: 'winding thickness', outer: 'outer diameter', length: 'wire length',
      modelLength: 'wire length, formula’s', resistance: 'DC resistance at 20 °C',
      mass: 'copper mass', formulaInductance: 'inductance, formula',
      inductance: 'inductance, summed', ratio: 'summed / wanted',
    },
    lengthNote: 'Wire length, resistance and mass: the turns as wound, each at its layer’s centre diameter. The formula’s own length widens each layer by one wire diameter instead of two.',
    summedLimit: '32767 turns laid side by side do not reach it.',
    notComputable: 'The summed inductance cannot be computed for such a winding: the wire is so thin beside the bobbin’s diameter that double precision cannot tell its layers apart.',
    notes: {
      last_layer_under_half: 'The last layer is under half full; the formula counts it as a full one, and such coils come out up to 21 % low.',
      two_layers: 'Two layers are the formula’s weakest case of several, from 20 % low to 15 % high.',
      part_filled_layer: 'The formula spreads the turns over the whole bobbin; spread them evenly over it.',
      deeper_than_long: 'The winding is deeper than it is long; such thick windings come out a few per cent below the formula.',
      model_layer_overfull: 'A layer of the formula holds more turns than fit on the bobbin; the coil as wound holds only the whole turns that fit.',
      tight_turns: 'The innermost turns’ radius is under five times the copper’s; a turn’s own inductance is outside the ring formula’s assumptions there, and the summed value is rough.',
    },
    noteWord: 'Note',
    turnsSentence: function (N, L, Lf) {
      return N + ' turns on this bobbin: ' + L + ' summed turn by turn (the formula gives ' + Lf + ').';
    },
    designForm: {
      brooks: 'the Brooks coil: the most inductance for a length of wire',
      length_chosen: 'the inner diameter given, the length chosen',
      inner_chosen: 'the length given, the inner diameter chosen',
      given: 'the bobbin given',
      lightest: 'the lightest coil of the family that keeps to the resistance',
    },
    designSentence: function (L, form, d, l, wire) {
      return 'Designed for ' + L + ' (' + form + '): inner diameter ' + d + ', length ' + l + ', wire ' + wire + '.';
    },
    meets: function (ohm) { return 'The resistance allowed, ' + ohm + ', is met.'; },
    notMet: function (ohm, lightest) {
      return 'The resistance allowed, ' + ohm + ', is not met' +
             (lightest ? '; the lightest coil of the family that keeps to it: ' + lightest + '.' : '; no wire of the family meets it.');
    },
    candidates: 'The family’s wires around the one chosen',
    candidateColumns: ['wire', 'turns', 'resistance', 'mass'],
  },
};
