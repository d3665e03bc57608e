// The page: the form, the address, the language, and the worker's answers
// shown as the answer's HTML and the two pictures.
'use strict';

// The fields of each form, in the order the address lists them. Only the
// fields of the form shown are read, sent and kept in the address.
var WINDING_FIELDS = ['kind', 'pitch', 'inter', 'sections', 'gap', 'leads', 'outer'];
var FORM_FIELDS = {
  coil: ['d', 'l', 'wire', 'copper', 'ind', 'unit', 'f', 'funit', 'eps'].concat(WINDING_FIELDS),
  turns: ['n', 'd', 'l', 'wire', 'copper', 'f', 'funit', 'eps'].concat(WINDING_FIELDS),
  // A design's bobbin is one piece: no sections.
  design: ['ind', 'unit', 'wire', 'copper', 'd', 'l', 'ohm', 'family', 'kind', 'pitch', 'inter',
           'leads', 'outer'],
};
var ALL_FIELDS = ['n', 'd', 'l', 'wire', 'copper', 'ind', 'unit', 'ohm', 'family', 'f', 'funit', 'eps']
  .concat(WINDING_FIELDS);
// What a field left at its default is: not written into the address, and
// a winding left square not sent (the answer then has no winding's echo,
// as the program's without its options).
var DEFAULTS = {unit: 'mH', family: '', funit: 'Hz', kind: 'square'};
var UNSENT_AT_DEFAULT = ['kind'];
// At most this many turn counts along the curve, fewer for deep windings:
// each is one sum of the coil's turns.
var CURVE_POINTS = 40;
var CURVE_POINTS_DEEP = 16;
var DEEP = 5000;

var form = document.getElementById('coil');
var reportElement = document.getElementById('report');
var answerElement = document.getElementById('answer');
var pictures = document.getElementById('pictures');
var working = document.getElementById('working');
var language = chooseLanguage();
var current = 0;      // the id of the request whose answers are shown
var clickedAt = 0;    // performance.now() at the request, for the answer's time
var busy = false;     // a request of the current worker is not yet answered
var pending = {};     // what each request asked, by its id
var drawn = null;     // what the pictures show, to draw again at another width
// Values of the address that no choice of the form holds ("unit=constructor"):
// sent once as they are, so that the entry names them beside their field.
var addressChoices = {};

function has(object, key) { return Object.prototype.hasOwnProperty.call(object, key); }

function chooseLanguage() {
  var asked = new URLSearchParams(location.search).get('lang');
  if (asked === 'hu' || asked === 'en') return asked;
  var browser = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return browser.toLowerCase().indexOf('hu') === 0 ? 'hu' : 'en';
}

function texts() { return TEXTS[language]; }

function showTexts() {
  var t = texts();
  document.documentElement.lang = language;
  document.title = 'aircoil: ' + t.title;
  document.querySelectorAll('[data-text]').forEach(function (e) { e.textContent = t[e.dataset.text]; });
  document.getElementById('unit').setAttribute('aria-label', t.unit);
  document.getElementById('funit').setAttribute('aria-label', t.funit);
  var button = document.getElementById('language');
  button.lang = language === 'hu' ? 'en' : 'hu';
  button.setAttribute('aria-label', t.switchLabel);
}

// A worker: beside the page over HTTP; from a file, out of the script that
// holds it and its module as one string (aircoil-embedded.js), since a page
// opened from a file may not start a worker from another file.
var embedded = null;
function newWorker() {
  if (location.protocol !== 'file:') return Promise.resolve(new Worker('worker.js'));
  if (!embedded) {
    embedded = new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = 'aircoil-embedded.js';
      script.onload = function () {
        resolve(URL.createObjectURL(new Blob([AIRCOIL_WORKER_SOURCE], {type: 'text/javascript'})));
      };
      script.onerror = reject;
      document.head.appendChild(script);
    });
  }
  return embedded.then(function (url) { return new Worker(url); });
}

var workerReady = null;
// One calculation at a time: a worker still busy with an answer no longer
// wanted is ended, and a fresh one takes the new request.
function freshWorker() {
  if (workerReady) workerReady.then(function (w) { w.terminate(); });
  workerReady = newWorker().then(function (w) {
    w.onmessage = function (event) { received(event.data); };
    return w;
  });
}

function mode() { return form.elements.mode.value; }

function values() {
  var v = {mode: mode()};
  FORM_FIELDS[v.mode].forEach(function (name) {
    v[name] = has(addressChoices, name) ? addressChoices[name] : form.elements[name].value.trim();
    if (UNSENT_AT_DEFAULT.indexOf(name) >= 0 && v[name] === DEFAULTS[name]) delete v[name];
  });
  if (has(addressChoices, 'mode')) v.mode = addressChoices.mode;
  addressChoices = {};
  return v;
}

function showProblems(problems) {
  ALL_FIELDS.concat(['form']).forEach(function (name) {
    document.getElementById(name + '-error').textContent = '';
    if (form.elements[name]) form.elements[name].removeAttribute('aria-invalid');
  });
  (problems || []).forEach(function (p) {
    var field = ALL_FIELDS.indexOf(p.field) >= 0 ? p.field : 'form';
    var e = document.getElementById(field + '-error');
    e.textContent = e.textContent ? e.textContent + ' ' + p.message : p.message;
    if (form.elements[field]) form.elements[field].setAttribute('aria-invalid', 'true');
  });
}

// The state in the address: a link gives the same coil, and the back
// button the one before. Only the form's own fields, and of those only the
// ones not empty or at their default.
function toAddress(v, push) {
  var query = new URLSearchParams();
  if (v.mode !== 'coil') query.set('mode', v.mode);
  FORM_FIELDS[has(FORM_FIELDS, v.mode) ? v.mode : 'coil'].forEach(function (name) {
    var value = v[name];
    if (value === undefined || value === '' || (has(DEFAULTS, name) && value === DEFAULTS[name])) return;
    query.set(name, value);
  });
  query.set('lang', language);
  var address = '?' + query.toString();
  if (address === location.search) return;
  if (push) history.pushState(null, '', address); else history.replaceState(null, '', address);
}

function selectHolds(select, value) {
  return Array.prototype.some.call(select.options, function (o) { return o.value === value; });
}

// The form from the address; whether it asks for a calculation. A value
// for a choice that the form does not offer is kept aside for the entry,
// which names it.
function fromAddress() {
  var query = new URLSearchParams(location.search);
  addressChoices = {};
  var asked = query.get('mode');
  var m = asked === 'turns' || asked === 'design' ? asked : 'coil';
  if (asked !== null && asked !== '' && asked !== m) addressChoices.mode = asked;
  form.elements.mode.value = m;
  ALL_FIELDS.forEach(function (name) {
    var e = form.elements[name];
    var value = query.get(name);
    if (e.tagName === 'SELECT') {
      var fallback = has(DEFAULTS, name) ? DEFAULTS[name] : '';
      if (value !== null && !selectHolds(e, value)) addressChoices[name] = value;
      e.value = value !== null && selectHolds(e, value) ? value : fallback;
    } else {
      e.value = value === null ? '' : value;
    }
  });
  var lang = query.get('lang');
  if ((lang === 'hu' || lang === 'en') && lang !== language) {
    language = lang;
    showTexts();
  }
  showMode();
  return FORM_FIELDS[m].some(function (name) {
    return query.get(name) !== null && name !== 'unit' && name !== 'funit';
  });
}

function showMode() {
  var m = mode();
  document.body.classList.toggle('design', m === 'design');
  document.querySelectorAll('[data-modes]').forEach(function (field) {
    field.hidden = field.dataset.modes.split(' ').indexOf(m) < 0;
  });
}

function noAnswer(id) {
  reportElement.hidden = true;
  pictures.hidden = true;
  reportElement.removeAttribute('data-json');
  drawn = null;
  document.body.setAttribute('data-drawn', String(id));
}

function calculate(push) {
  var v = values();
  toAddress(v, push);
  if (busy) freshWorker();
  current += 1;
  busy = true;
  clickedAt = performance.now();
  working.hidden = false;
  form.setAttribute('aria-busy', 'true');
  var fields = {};
  Object.keys(v).forEach(function (name) { fields[name] = v[name]; });
  pending = {};
  pending[current] = {values: v};
  var request = {id: current, kind: 'answer', fields: fields, language: language};
  workerReady.then(function (w) { w.postMessage(request); });
}

function done() {
  busy = false;
  working.hidden = true;
  form.removeAttribute('aria-busy');
}

function received(message) {
  if (message.id !== current) return;
  var asked = pending[message.id];
  var t = texts();
  if (message.kind === 'error') {
    done();
    showProblems([{field: 'form', message: t.stopped + ': ' + message.message}]);
    document.body.setAttribute('data-answered', String(message.id));
    noAnswer(message.id);
    return;
  }
  if (message.kind === 'answer') {
    // For a reader that waits on the page, a test among them: which
    // request's answer and pictures are shown.
    document.body.setAttribute('data-answered', String(message.id));
    var answer = message.answer;
    showProblems(answer.problems);
    if (answer.status !== 0) {
      done();
      if (answer.message) showProblems([{field: 'form', message: answer.message}]);
      noAnswer(message.id);
      return;
    }
    var m = asked.values.mode;
    showAnswer(answerElement, m, message.parsed, message.texts, t);
    reportElement.hidden = false;
    reportElement.setAttribute('data-json', message.json);
    reportElement.setAttribute('data-elapsed-ms', (performance.now() - clickedAt).toFixed(1));
    askCurve(message.id, m, message.parsed, message.texts, asked.values);
    return;
  }
  if (message.kind === 'curve') {
    drawn.points = message.points;
    if (drawn.frequencyAsk) {
      // The frequency's plot next, from the same worker.
      var ask = drawn.frequencyAsk;
      workerReady.then(function (w) {
        w.postMessage({id: message.id, kind: 'frequencies', frequencies: ask.frequencies, fields: ask.fields,
                       language: language});
      });
      draw();
      return;
    }
    done();
    draw();
    document.body.setAttribute('data-drawn', String(message.id));
  }
  if (message.kind === 'frequencies') {
    done();
    var K = REPORT_KEYS;
    drawn.frequencyPlot = {
      resonance: drawn.frequencyAsk.resonance,
      points: message.points.filter(function (p) { return p.frequency && p.frequency[K.q] !== null; })
        .map(function (p) {
          var f = p.frequency;
          var reactance = 2 * Math.PI * p.f * f[K.apparentInductance];
          return {f: p.f, q: f[K.q], z: Math.sqrt(f[K.apparentResistance] * f[K.apparentResistance] +
                                                   reactance * reactance),
                  asked: p.f === drawn.frequencyAsk.at};
        }),
    };
    draw();
    document.body.setAttribute('data-drawn', String(message.id));
  }
}

// The coil's own turns and fields for its plot against frequency, and the
// frequencies to ask at (the asked one among them, where it is under 0.8
// of the resonance); nothing without a resonance.
function frequencyAsk(m, coil, fields, v) {
  var K = REPORT_KEYS;
  var f = coil[K.frequency];
  if (!f || f[K.selfResonance] === null) return null;
  var turns = m === 'turns' ? coil[K.turns] : (coil[K.toWind] || coil[K.wound] || coil[K.formula])[K.turns];
  var ask = Object.assign({mode: 'turns', n: String(turns)}, fields);
  if (v.eps) ask.eps = v.eps;
  var frequencies = plotFrequencies(f[K.selfResonance]);
  var at = has(f, K.at) && f[K.at] < LUMPED_UP_TO * f[K.selfResonance] ? f[K.at] : null;
  if (at !== null && frequencies.indexOf(at) < 0) {
    frequencies.push(at);
    frequencies.sort(function (a, b) { return a - b; });
  }
  return {resonance: f[K.selfResonance], at: at, frequencies: frequencies, fields: ask};
}

// What the pictures need of the answer: the coil as wound, its labels,
// and the coil's fields for the curve's turn counts.
function askCurve(id, m, parsed, figureTexts, v) {
  var K = REPORT_KEYS;
  var coil = m === 'design' ? parsed[K.designCoil] : parsed;
  var ct = m === 'design' ? figureTexts[K.designCoil] : figureTexts;
  var wound = m === 'turns' ? coil : coil[K.wound] || coil[K.formula];
  var woundTexts = m === 'turns' ? ct : ct[K.wound] || ct[K.formula];
  var marks, most;
  if (m === 'turns') {
    most = Math.min(32767, Math.ceil(1.2 * coil[K.turns]));
    marks = [{N: coil[K.turns], curve: 'formula'}, {N: coil[K.turns], curve: 'summed'}];
  } else {
    var toWind = coil[K.toWind] ? coil[K.toWind][K.turns] : wound[K.turns];
    most = Math.min(32767, Math.ceil(1.2 * Math.max(coil[K.formula][K.turns], toWind)));
    marks = [{N: coil[K.formula][K.turns], curve: 'formula'}, {N: toWind, curve: 'summed'}];
  }
  var count = most > DEEP ? CURVE_POINTS_DEEP : Math.min(most, CURVE_POINTS);
  var counts = [];
  for (var k = 1; k <= count; ++k) counts.push(Math.max(1, Math.round(most * k / count)));
  marks.forEach(function (mark) { counts.push(mark.N); });
  counts = counts.filter(function (n, i, all) { return all.indexOf(n) === i; })
                 .sort(function (a, b) { return a - b; });
  drawn = {
    winding: {d: coil[K.innerDiameter] * 1000, l: coil[K.length] * 1000, cu: coil[K.wireDiameter] * 1000,
              layerTurns: wound[K.layerTurns], turns: wound[K.turns], length: ct[K.length],
              radius: ct.inner_radius, outer: woundTexts[K.outerDiameter], wire: ct[K.wireDiameter],
              laying: laying(coil[K.windingGiven])},
    wanted: m === 'turns' ? null : coil[K.wanted],
    marks: marks,
    points: null,
    frequencyAsk: null,
    frequencyPlot: null,
  };
  pictures.hidden = false;
  draw();
  var fields = {d: v.d, l: v.l, wire: v.wire, copper: v.copper};
  if (m === 'design') fields = designedFields(parsed);
  // The curve's coils are wound as this one (the flange left aside, so
  // that the curve runs past it).
  WINDING_FIELDS.forEach(function (name) {
    if (name !== 'outer' && v[name] !== undefined && v[name] !== '') fields[name] = v[name];
  });
  drawn.frequencyAsk = frequencyAsk(m, coil, fields, v);
  workerReady.then(function (w) {
    w.postMessage({id: id, kind: 'curve', counts: counts, fields: fields, language: language});
  });
}

// How the turns are laid, in mm, from the answer's "winding" (metres, null
// where not given); nothing where none of it was given.
function laying(given) {
  var K = REPORT_KEYS;
  if (!given) return null;
  var mm = function (key) { return given[key] === null ? null : given[key] * 1000; };
  return {pitch: mm(K.pitch), orthocyclic: given[K.kind] === 'orthocyclic', inter: mm(K.interlayer),
          sections: given[K.sections], gap: mm(K.sectionGap)};
}

// The designed coil as a form's fields, in millimetres; its wire by name
// where it has one.
function designedFields(design) {
  var K = REPORT_KEYS;
  var coil = design[K.designCoil];
  var mmText = function (metres) { return String(Number((metres * 1000).toPrecision(8))); };
  var fields = {d: mmText(coil[K.innerDiameter]), l: mmText(coil[K.length])};
  if (coil[K.wire][K.system] !== 'diameter') {
    fields.wire = design[K.wire][K.name];
  } else {
    fields.wire = mmText(coil[K.wireDiameter]);
    if (coil[K.copperDiameter] !== coil[K.wireDiameter]) fields.copper = mmText(coil[K.copperDiameter]);
  }
  return fields;
}

function draw() {
  if (!drawn) return;
  var t = texts();
  var K = REPORT_KEYS;
  drawWinding(document.getElementById('winding'), drawn.winding, t);
  var frequencyFigure = document.getElementById('frequency-figure');
  var plot = drawn.frequencyPlot;
  frequencyFigure.hidden = !plot || plot.points.length < 2;
  if (!frequencyFigure.hidden) {
    drawFrequencyPlot(document.getElementById('q-plot'), document.getElementById('z-plot'), plot, t);
  }
  var curveFigure = document.getElementById('curve-figure');
  var curve = (drawn.points || []).filter(function (p) { return p.answer; }).map(function (p) {
    return {N: p.N, formula: p.answer[K.formulaInductance],
            summed: p.answer[K.summedInductance] === null ? NaN : p.answer[K.summedInductance]};
  });
  curveFigure.hidden = curve.length === 0;
  if (curve.length === 0) return;
  var at = function (N, key) {
    var p = curve.filter(function (q) { return q.N === N; })[0];
    return p ? p[key] : 0;
  };
  var marks = drawn.marks.map(function (mark) {
    return {N: mark.N, L: at(mark.N, mark.curve), curve: mark.curve,
            label: mark.curve === 'formula' ? t.curveFormula : t.curveSummedShort};
  });
  drawCurve(document.getElementById('curve'), curve, drawn.wanted, marks, t);
}

var resizeTimer = 0;
window.addEventListener('resize', function () {
  clearTimeout(resizeTimer);
  resizeTimer = setTimeout(draw, 100);
});

form.addEventListener('submit', function (event) {
  event.preventDefault();
  calculate(true);
});
form.elements.mode.forEach(function (radio) { radio.addEventListener('change', showMode); });
document.getElementById('language').addEventListener('click', function () {
  language = language === 'hu' ? 'en' : 'hu';
  showTexts();
  if (reportElement.hasAttribute('data-json')) {
    calculate(false);
  } else {
    toAddress(values(), false);
  }
});
window.addEventListener('popstate', function () {
  if (fromAddress()) calculate(false);
});

freshWorker();
showTexts();
if (fromAddress()) calculate(false);
