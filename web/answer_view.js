// The answer as HTML, from the answer's JSON and the program's text of
// each of its figures (the worker's `texts`, the same tree of keys): what
// to wind in a sentence, the formula's winding beside the coil as wound,
// the wire, and the notes, in the page's words.
'use strict';

function hasKey(object, key) { return Object.prototype.hasOwnProperty.call(object, key); }

function htmlElement(name, attributes, text) {
  var e = document.createElement(name);
  Object.keys(attributes || {}).forEach(function (key) { e.setAttribute(key, attributes[key]); });
  if (text !== undefined) e.textContent = text;
  return e;
}

function paragraph(parent, text, className) {
  parent.appendChild(htmlElement('p', className ? {class: className} : {}, text));
}

// "18 AWG, heavy build", "0.5 mm, IEC 60317, grade 2".
function wireName(wire, w) {
  var enamel = w.enamel[wire[REPORT_KEYS.enamel]] || '';
  return wire[REPORT_KEYS.size] + (w.gauge[wire[REPORT_KEYS.system]] || '') + (enamel ? ', ' + enamel : '');
}

function wireSentence(report, t, w) {
  var K = REPORT_KEYS;
  var wire = report[K.wire];
  var wt = t[K.wire];
  if (wire[K.system] === 'diameter') {
    if (wire[K.copperDiameter] === wire[K.overallDiameter]) return w.wireAsGiven(wt[K.overallDiameter]);
    return w.wireWithCopper(wt[K.overallDiameter], wt[K.copperDiameter]);
  }
  var out = w.wireNamed(wireName(wire, w), wt[K.copperDiameter], wt[K.overallDiameter]);
  return wire[K.interpolated] ? out + ' ' + w.interpolated : out;
}

// A table: a header of columns, then each row's label and cells.
function figureTable(parent, header, rows) {
  var table = htmlElement('table', {class: 'figures'});
  table.style.setProperty('--columns', String(rows.length ? rows[0].cells.length : 1));
  if (header) {
    var head = htmlElement('tr');
    head.appendChild(htmlElement('td'));
    header.forEach(function (h) { head.appendChild(htmlElement('th', {scope: 'col'}, h)); });
    table.appendChild(htmlElement('thead')).appendChild(head);
  }
  var body = table.appendChild(htmlElement('tbody'));
  rows.forEach(function (row) {
    var tr = htmlElement('tr', {'data-row': row.key});
    tr.appendChild(htmlElement('th', {scope: 'row'}, row.label));
    row.cells.forEach(function (c) { tr.appendChild(htmlElement('td', {}, c)); });
    body.appendChild(tr);
  });
  parent.appendChild(table);
}

function notesList(parent, notes, w) {
  if (notes.length === 0) return;
  var list = htmlElement('ul', {class: 'notes'});
  notes.forEach(function (n) { list.appendChild(htmlElement('li', {}, n)); });
  parent.appendChild(list);
}

// How the coil is wound, where any of it was given: one sentence.
function windingSentence(parent, a, t, w) {
  var K = REPORT_KEYS;
  var g = a[K.windingGiven];
  if (!g) return;
  // The square winding at the wire's own pitch, and nothing else, is the
  // coil as every answer winds it: no sentence.
  var plain = g[K.kind] === 'square' && (g[K.pitch] === null || g[K.pitch] === a[K.wireDiameter]) &&
    [K.interlayer, K.sections, K.sectionGap, K.leads, K.maxOuter].every(function (k) { return g[k] === null; });
  if (plain) return;
  var gt = t[K.windingGiven];
  var parts = [w.kinds[g[K.kind]] || g[K.kind]];
  if (g[K.pitch] !== null) parts.push(w.atPitch(gt[K.pitch]));
  if (g[K.interlayer] !== null) parts.push(w.withInterlayer(gt[K.interlayer]));
  if (g[K.sections] !== null) {
    parts.push(w.inSections(g[K.sections], g[K.sectionGap] === null ? null : gt[K.sectionGap]));
  }
  if (g[K.leads] !== null) parts.push(w.withLeads(gt[K.leads]));
  if (g[K.maxOuter] !== null) parts.push(w.withinOuter(gt[K.maxOuter]));
  paragraph(parent, w.woundAs(parts.join(', ')), 'winding-given');
}

// The coil at its working frequency: its self-capacitance and resonance,
// and at a frequency its losses and Q, or why they are not given.
function frequencySection(parent, a, t, layers, w) {
  var K = REPORT_KEYS;
  var f = a[K.frequency];
  if (!f) return;
  var ft = t[K.frequency];
  var section = htmlElement('div', {class: 'at-frequency'});
  section.appendChild(htmlElement('h3', {}, w.atFrequency));
  var sentence;
  if (f[K.selfCapacitance] === null) {
    sentence = layers > 1 ? w.capacitanceNeedsEnamel : w.capacitanceTooShort;
  } else {
    sentence = f[K.capacitanceModel] === 'layers_estimate'
      ? w.capacitanceLayers(ft[K.selfCapacitance]) : w.capacitanceSingle(ft[K.selfCapacitance]);
    sentence += ' ' + (f[K.selfResonance] === null ? w.noResonance : w.resonance(ft[K.selfResonance]));
  }
  paragraph(section, sentence);
  if (hasKey(f, K.at)) {
    var rows = [
      ['at', K.at], ['skin-depth', K.skinDepth], ['skin-factor', K.skinFactor],
      ['proximity-factor', K.proximityFactor], ['ac-resistance', K.acResistance]];
    if (f[K.q] !== null) {
      rows.push(['q', K.q], ['apparent-inductance', K.apparentInductance],
                ['apparent-resistance', K.apparentResistance]);
    }
    figureTable(section, null, rows.map(function (r) {
      return {key: r[0], label: w.frequencyRows[r[1]], cells: [ft[r[1]]]};
    }));
    if (f[K.q] === null) {
      var past = f[K.selfResonance] !== null && f[K.at] >= 0.8 * f[K.selfResonance];
      paragraph(section, past ? w.pastResonance(ft[K.at]) : w.noLumped, 'past-resonance');
    }
  }
  parent.appendChild(section);
}

// The report of a coil: what `aircoil --report --json` answers.
function showReport(parent, report, t, w) {
  var K = REPORT_KEYS;
  paragraph(parent, w.bobbin(t[K.innerDiameter], t[K.length]) + ' ' + w.wanted(t[K.wanted]));
  paragraph(parent, wireSentence(report, t, w));
  windingSentence(parent, report, t, w);
  var wind = report[K.toWind];
  if (wind) {
    var wt = t[K.toWind];
    var sentence = w.wind(wind[K.turns], w.layers(wind[K.layerTurns]), wt[K.wireLength], wt[K.resistance]);
    if (wind[K.spread]) {
      var s = wind[K.spread], st = wt[K.spread];
      sentence += '; ' + w.spread(s[K.turns], st[K.spacing], st[K.wireLength], st[K.resistance]);
    }
    paragraph(parent, sentence + '.', 'wind');
  } else {
    paragraph(parent, w.noWind, 'wind');
  }
  var columns = [['formula', K.formula], ['summed', K.wound], ['spread', K.spread]].filter(function (c) {
    return report[c[1]];
  });
  var cells = function (figure) {
    return columns.map(function (c) { return figure(report[c[1]], t[c[1]], c[0]); });
  };
  var text = function (key) { return function (f, ft) { return ft[key] || ''; }; };
  var count = function (key) { return function (f) { return String(f[key]); }; };
  var r = w.rows;
  var rows = [
    {key: 'turns', label: r.turns, cells: cells(count(K.turns))},
    {key: 'layers', label: r.layers, cells: cells(count(K.layers))},
    {key: 'capacity', label: r.capacity, cells: cells(function (f, ft, name) {
      // The formula's quotient to four digits, the coil's whole turns.
      return name === 'formula' || f[K.capacity] >= 1e15 ? ft[K.capacity] : String(f[K.capacity]);
    })},
    {key: 'last-turns', label: r.lastTurns, cells: cells(function (f) {
      return String(f[K.layerTurns][f[K.layerTurns].length - 1]);
    })},
    {key: 'last-fill', label: r.lastFill, cells: cells(text(K.lastFill))},
    {key: 'thickness', label: r.thickness, cells: cells(text(K.thickness))},
    {key: 'outer', label: r.outer, cells: cells(text(K.outerDiameter))},
    {key: 'length', label: r.length, cells: cells(text(K.wireLength))},
    {key: 'model-length', label: r.modelLength, cells: cells(text(K.modelLength))},
    {key: 'resistance', label: r.resistance, cells: cells(text(K.resistance))},
    {key: 'mass', label: r.mass, cells: cells(text(K.mass))},
    {key: 'formula-inductance', label: r.formulaInductance, cells: cells(text(K.formulaInductance))},
    {key: 'inductance', label: r.inductance, cells: cells(text(K.inductance))},
    {key: 'ratio', label: r.ratio, cells: cells(text(K.ratio))},
  ];
  figureTable(parent, columns.map(function (c) { return w.columns[c[0]]; }), rows);
  var notes = [w.lengthNote];
  var summed = report[K.wound];
  if (summed && summed[K.reached] === false) notes.push(w.summedLimit);
  if (!summed || report[K.formula][K.inductance] === null) notes.push(w.notComputable);
  report[K.notes].forEach(function (key) {
    if (Object.prototype.hasOwnProperty.call(w.notes, key)) notes.push(w.noteWord + ': ' + w.notes[key]);
  });
  notesList(parent, notes, w);
  var asWound = report[K.wound] || report[K.formula];
  frequencySection(parent, report, t, asWound[K.layers], w);
}

// The inductance of a turn count: what `aircoil --turns --json` answers.
function showTurns(parent, a, t, w) {
  var K = REPORT_KEYS;
  paragraph(parent, w.bobbin(t[K.innerDiameter], t[K.length]));
  paragraph(parent, wireSentence(a, t, w));
  windingSentence(parent, a, t, w);
  paragraph(parent, w.turnsSentence(a[K.turns], t[K.summedInductance], t[K.formulaInductance]), 'wind');
  var r = w.rows;
  figureTable(parent, null, [
    {key: 'formula-inductance', label: r.formulaInductance, cells: [t[K.formulaInductance]]},
    {key: 'inductance', label: r.inductance, cells: [t[K.summedInductance]]},
    {key: 'layers', label: r.layers, cells: [String(a[K.layers])]},
    {key: 'last-turns', label: r.lastTurns, cells: [String(a[K.layerTurns][a[K.layerTurns].length - 1])]},
    {key: 'outer', label: r.outer, cells: [t[K.outerDiameter]]},
    {key: 'length', label: r.length, cells: [t[K.wireLength]]},
    {key: 'model-length', label: r.modelLength, cells: [t[K.modelLength]]},
    {key: 'resistance', label: r.resistance, cells: [t[K.resistance]]},
    {key: 'mass', label: r.mass, cells: [t[K.mass]]},
  ]);
  var notes = [w.lengthNote];
  if (a[K.summedInductance] === null) notes.push(w.notComputable);
  a[K.notes].forEach(function (key) {
    if (Object.prototype.hasOwnProperty.call(w.notes, key)) notes.push(w.noteWord + ': ' + w.notes[key]);
  });
  notesList(parent, notes, w);
  frequencySection(parent, a, t, a[K.layers], w);
}

// A design: the bobbin and wire chosen, the resistance, the candidates, and
// the report of the chosen coil.
function showDesign(parent, a, t, w) {
  var K = REPORT_KEYS;
  var coil = a[K.designCoil], ct = t[K.designCoil];
  paragraph(parent, w.designSentence(t[K.wanted], w.designForm[a[K.designForm]] || '',
                                     ct[K.innerDiameter], ct[K.length], wireName(coil[K.wire], w)), 'wind');
  if (a[K.maxOhm] !== null) {
    var lightest = a[K.lightest] ? a[K.lightest][K.wire][K.name] : null;
    paragraph(parent, a[K.meets] ? w.meets(t[K.maxOhm]) : w.notMet(t[K.maxOhm], lightest));
  }
  if (a[K.candidates]) {
    parent.appendChild(htmlElement('h3', {}, w.candidates));
    var c = w.candidateColumns;
    figureTable(parent, c.slice(1), a[K.candidates].map(function (k, i) {
      var kt = t[K.candidates][i];
      return {key: k[K.chosen] ? 'chosen' : 'candidate', label: (k[K.chosen] ? '▶ ' : '') + k[K.wire][K.name],
              cells: [k[K.turns] === null ? '' : String(k[K.turns]), kt[K.resistance], kt[K.mass]]};
    }));
  }
  var section = htmlElement('div', {class: 'design-coil'});
  showReport(section, coil, ct, w);
  parent.appendChild(section);
}

function showAnswer(parent, mode, parsed, figureTextTree, w) {
  while (parent.firstChild) parent.removeChild(parent.firstChild);
  if (mode === 'design') showDesign(parent, parsed, figureTextTree, w);
  else if (mode === 'turns') showTurns(parent, parsed, figureTextTree, w);
  else showReport(parent, parsed, figureTextTree, w);
}
