// The page: the form, the address, the language, and the answers of the
// worker drawn into the report and the two pictures.
'use strict';

// The form's inductance units, with each one's factor from henries. The
// program's own unit is mH: a value in mH goes to it as it was typed.
var UNITS = {nH: 1e9, uH: 1e6, mH: 1e3, H: 1};
var UNIT_NAMES = {nH: 'nH', uH: 'µH', mH: 'mH', H: 'H'};
var FIELDS = ['d', 'l', 'wire', 'ind', 'ohm'];
// At most this many turn counts along the curve, fewer for deep windings:
// each is one sum of the coil's turns.
var CURVE_POINTS = 40;
var CURVE_POINTS_DEEP = 16;
var DEEP = 5000;

var form = document.getElementById('coil');
var reportElement = document.getElementById('report');
var working = document.getElementById('working');
var language = chooseLanguage();
var current = 0;      // the id of the request whose answers are shown
var clickedAt = 0;    // performance.now() at the request, for the answer's time
var lastAnswer = null;
var pending = {};     // what each request asked, by its id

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
  var unit = document.getElementById('unit');
  unit.setAttribute('aria-label', t.unit);
  var button = document.getElementById('language');
  button.lang = language === 'hu' ? 'en' : 'hu';
  button.setAttribute('aria-label', t.switchLabel);
}

// The worker: beside the page over HTTP; from a file, out of the script
// that holds it and its module as one string (aircoil-embedded.js), since
// a page opened from a file may not start a worker from another file.
function startWorker() {
  if (location.protocol !== 'file:') return Promise.resolve(new Worker('worker.js'));
  return new Promise(function (resolve, reject) {
    var script = document.createElement('script');
    script.src = 'aircoil-embedded.js';
    script.onload = function () {
      var blob = new Blob([AIRCOIL_WORKER_SOURCE], {type: 'text/javascript'});
      resolve(new Worker(URL.createObjectURL(blob)));
    };
    script.onerror = reject;
    document.head.appendChild(script);
  });
}

function values() {
  var v = {};
  FIELDS.forEach(function (name) { v[name] = form.elements[name].value.trim(); });
  v.unit = form.elements.unit.value;
  v.mode = form.elements.mode.value;
  return v;
}

function inductanceArgument(v) {
  return v.unit === 'mH' ? v.ind : v.ind + v.unit;
}

// The command line for the values, and which field each argument is, so
// that a refused argument is named beside its field.
function commandLine(v) {
  if (v.mode === 'design') {
    var args = ['--design', inductanceArgument(v)];
    var fields = [null, 'ind'];
    [['--max-ohm', 'ohm'], ['--wire', 'wire'], ['--inner', 'd'], ['--length', 'l']]
      .forEach(function (option) {
        if (v[option[1]] === '') return;
        args.push(option[0], v[option[1]]);
        fields.push(null, option[1]);
      });
    return {args: args, fields: fields};
  }
  return {args: [v.d, v.l, v.wire, inductanceArgument(v)], fields: ['d', 'l', 'wire', 'ind']};
}

function showProblems(answer, fields) {
  FIELDS.concat(['form']).forEach(function (name) {
    var e = document.getElementById(name + '-error');
    e.textContent = '';
    if (form.elements[name]) form.elements[name].removeAttribute('aria-invalid');
  });
  if (!answer || answer.status === 0) return;
  // The program's first line, without its name: "CU must be ...: 'x'".
  var message = answer.err.split('\n')[0].replace(/^aircoil: /, '');
  var field = answer.argument >= 0 ? fields[answer.argument] : null;
  if (field) {
    document.getElementById(field + '-error').textContent = message;
    form.elements[field].setAttribute('aria-invalid', 'true');
  } else {
    document.getElementById('form-error').textContent = message;
  }
}

// The state in the address: a link gives the same coil, and the back
// button the one before.
function toAddress(v, push) {
  var query = new URLSearchParams();
  FIELDS.forEach(function (name) { if (v[name] !== '') query.set(name, v[name]); });
  if (v.unit !== 'mH') query.set('unit', v.unit);
  if (v.mode !== 'coil') query.set('mode', v.mode);
  query.set('lang', language);
  var address = '?' + query.toString();
  if (address === location.search) return;
  if (push) history.pushState(null, '', address); else history.replaceState(null, '', address);
}

function fromAddress() {
  var query = new URLSearchParams(location.search);
  FIELDS.forEach(function (name) { form.elements[name].value = query.get(name) || ''; });
  form.elements.unit.value = UNITS[query.get('unit')] ? query.get('unit') : 'mH';
  form.elements.mode.value = query.get('mode') === 'design' ? 'design' : 'coil';
  var asked = query.get('lang');
  if ((asked === 'hu' || asked === 'en') && asked !== language) {
    language = asked;
    showTexts();
  }
  showMode();
  return query.has('ind');
}

function showMode() {
  document.body.classList.toggle('design', form.elements.mode.value === 'design');
}

var workerReady = startWorker().then(function (worker) {
  worker.onmessage = function (event) { received(event.data); };
  return worker;
});

function calculate(push) {
  var v = values();
  toAddress(v, push);
  var line = commandLine(v);
  current += 1;
  clickedAt = performance.now();
  working.hidden = false;
  form.setAttribute('aria-busy', 'true');
  var request = {id: current, kind: 'report', language: language,
                 report: line.args.concat(['--report', '--json']),
                 text: line.args.concat(['--report'])};
  if (v.mode === 'design') {
    request.report = line.args.concat(['--json']);
    request.text = line.args.slice();
  }
  pending[current] = {fields: line.fields, values: v};
  workerReady.then(function (worker) { worker.postMessage(request); });
}

function done() {
  working.hidden = true;
  form.removeAttribute('aria-busy');
}

function received(message) {
  if (message.id !== current) return;
  var asked = pending[message.id];
  if (message.kind === 'error') {
    done();
    document.getElementById('form-error').textContent = message.message;
    document.body.setAttribute('data-answered', String(message.id));
    document.body.setAttribute('data-drawn', String(message.id));
    return;
  }
  if (message.kind === 'report') {
    // For a reader that waits on the page, a test among them: which
    // request's answer and pictures are shown.
    document.body.setAttribute('data-answered', String(message.id));
    showProblems(message.report, asked.fields);
    if (message.report.status !== 0) {
      done();
      document.body.setAttribute('data-drawn', String(message.id));
      // No answer, so no pictures of an earlier one beside the message.
      reportElement.hidden = true;
      reportElement.removeAttribute('data-json');
      clear(document.getElementById('winding'));
      clear(document.getElementById('curve'));
      return;
    }
    var json = message.report.out.replace(/\n$/, '');
    var parsed = JSON.parse(json);
    var coil = asked.values.mode === 'design' ? parsed[REPORT_KEYS.designCoil] : parsed;
    lastAnswer = {coil: coil, values: asked.values};
    document.getElementById('report-text').textContent = message.text ? message.text.out : '';
    reportElement.hidden = false;
    reportElement.setAttribute('data-json', json);
    reportElement.setAttribute('data-elapsed-ms', (performance.now() - clickedAt).toFixed(1));
    if (coil) {
      drawWinding(document.getElementById('winding'), coil, texts());
      askCurve(message.id, coil, asked.values);
    } else {
      done();
      document.body.setAttribute('data-drawn', String(message.id));
    }
    return;
  }
  if (message.kind === 'curve') {
    done();
    showCurve(message.points);
    document.body.setAttribute('data-drawn', String(message.id));
  }
}

// The coil of the answer by its values in millimetres, as --turns takes
// them; the copper given apart where it is not the wire's overall diameter.
function coilArguments(coil) {
  var K = REPORT_KEYS;
  var mmText = function (metres) { return String(Number((metres * 1000).toPrecision(8))); };
  var args = [mmText(coil[K.innerDiameter]), mmText(coil[K.length]), mmText(coil[K.wireDiameter])];
  if (coil[K.copperDiameter] !== coil[K.wireDiameter]) {
    args.push('--copper', mmText(coil[K.copperDiameter]));
  }
  return args;
}

// The coil of the curve: the form's own values where the bobbin and the
// wire were given (a gauge stays a gauge), else the designed coil's.
function askCurve(id, coil, v) {
  var K = REPORT_KEYS;
  var toWind = coil[K.toWind] ? coil[K.toWind][K.turns] : coil[K.wound][K.turns];
  var most = Math.min(32767, Math.ceil(1.2 * Math.max(coil[K.formula][K.turns], toWind)));
  var count = most > DEEP ? CURVE_POINTS_DEEP : Math.min(most, CURVE_POINTS);
  var counts = [];
  for (var k = 1; k <= count; ++k) counts.push(Math.max(1, Math.round(most * k / count)));
  counts.push(coil[K.formula][K.turns], toWind);
  counts = counts.filter(function (n, i, all) { return all.indexOf(n) === i; })
                 .sort(function (a, b) { return a - b; });
  workerReady.then(function (worker) {
    var args = v.mode === 'coil' ? [v.d, v.l, v.wire] : coilArguments(coil);
    worker.postMessage({id: id, kind: 'curve', counts: counts, coil: args, language: language});
  });
}

function showCurve(points) {
  var K = REPORT_KEYS;
  var coil = lastAnswer.coil;
  var curve = points.filter(function (p) { return p.answer.status === 0; }).map(function (p) {
    var t = JSON.parse(p.answer.out);
    return {N: p.N, formula: t[K.formulaInductance], summed: t[K.summedInductance]};
  });
  if (curve.length === 0) return;
  var at = function (N, key) {
    var p = curve.filter(function (q) { return q.N === N; })[0];
    return p ? p[key] : 0;
  };
  var Nf = coil[K.formula][K.turns];
  var Ns = coil[K.toWind] ? coil[K.toWind][K.turns] : coil[K.wound][K.turns];
  var unit = lastAnswer.values.unit;
  drawCurve(document.getElementById('curve'), curve, coil[K.wanted],
            [{N: Nf, L: at(Nf, 'formula'), curve: 'formula', label: texts().curveFormula},
             {N: Ns, L: at(Ns, 'summed'), curve: 'summed', label: texts().curveSummedShort}],
            {factor: UNITS[unit], name: UNIT_NAMES[unit]}, texts());
}

form.addEventListener('submit', function (event) {
  event.preventDefault();
  calculate(true);
});
form.elements.mode.forEach(function (radio) { radio.addEventListener('change', showMode); });
document.getElementById('language').addEventListener('click', function () {
  language = language === 'hu' ? 'en' : 'hu';
  showTexts();
  if (reportElement.hasAttribute('data-json') || values().ind !== '') {
    calculate(false);
  } else {
    toAddress(values(), false);
  }
});
window.addEventListener('popstate', function () {
  if (fromAddress()) calculate(false);
});

showTexts();
if (fromAddress()) calculate(false);
