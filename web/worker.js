// The page's calculations, off the page's thread: each request hands the
// form's named values to the WebAssembly module's entry and posts its
// answer back, so the page never freezes on a deep winding. The page ends a
// worker whose calculation is no longer wanted and starts a fresh one.
//
// Requests, answered in turn:
//   {id, kind: 'answer', fields: {name: text}, language: 'hu' | 'en'}
//     -> {id, kind: 'answer', answer: entry's envelope, json: the answer's
//         bytes without the line end, parsed: its JSON, texts: its figures}
//   {id, kind: 'curve', counts: [N, ...], fields: {d, l, wire, copper}, language}
//     -> {id, kind: 'curve', points: [{N, answer: parsed turns JSON or null}]}
//   {id, kind: 'frequencies', frequencies: [Hz, ...], fields: {mode: 'turns', n, ...}, language}
//     -> {id, kind: 'frequencies', points: [{f, frequency: the answer's
//         "frequency" object or null}]}
'use strict';

// Served over HTTP the module is a file beside this one; in a page opened
// from a file it was put before this script, in the same Blob.
if (typeof createAircoil === 'undefined') importScripts('aircoil.js');

// The kind of each figure of the answer's JSON, for the report's own text
// of it (web/figure_kinds.h). "_float": the JSON holds a float's value.
var FIGURE_KINDS = {
  inner_diameter: 'mm_float', length: 'mm_float',
  wire_diameter: 'wire_mm_float', copper_diameter: 'wire_mm_float',
  overall_diameter: 'wire_mm_float',
  inductance_wanted: 'henries_float', formula_inductance: 'henries_float',
  inductance: 'henries', summed_inductance: 'henries',
  thickness: 'mm', outer_diameter: 'mm', spacing: 'mm',
  wire_length: 'm', model_wire_length: 'm_float',
  resistance: 'ohm', max_ohm: 'ohm_float', mass: 'mass',
  ratio: 'ratio', last_layer_fill: 'percent', layer_capacity: 'capacity',
  pitch: 'mm', interlayer: 'mm', section_gap: 'mm', leads: 'mm', max_outer: 'mm',
  self_capacitance: 'F', self_resonance: 'Hz', at: 'Hz_float', skin_depth: 'prefixed_m',
  ac_resistance: 'ohm', skin_factor: 'four', proximity_factor: 'four', q: 'four',
  apparent_inductance: 'H', apparent_resistance: 'ohm',
};

function loadModule() {
  return createAircoil().then(function (module) {
    return {
      answer: module.cwrap('aircoil_field_answer', 'string', ['string', 'number']),
      figure: module.cwrap('aircoil_figure', 'string', ['string', 'number', 'number']),
    };
  });
}

var moduleReady = loadModule();

// The fields as the entry takes them, one "name=value" a line; a line end
// inside a value would start another field, so it is a blank there (which
// no rule accepts).
function fieldLines(fields) {
  return Object.keys(fields).map(function (name) {
    return name + '=' + String(fields[name]).replace(/[\r\n]/g, ' ') + '\n';
  }).join('');
}

function run(m, fields, language) {
  return JSON.parse(m.answer(fieldLines(fields), language === 'hu' ? 1 : 0));
}

// The figures' texts, an object beside each object of the JSON.
function figureTexts(m, value, hungarian) {
  if (Array.isArray(value)) return value.map(function (v) { return figureTexts(m, v, hungarian); });
  if (value === null || typeof value !== 'object') return null;
  var texts = {};
  Object.keys(value).forEach(function (key) {
    var v = value[key];
    var kind = Object.prototype.hasOwnProperty.call(FIGURE_KINDS, key) ? FIGURE_KINDS[key] : null;
    if (kind && (typeof v === 'number' || v === null)) {
      texts[key] = m.figure(kind, v === null ? NaN : v, hungarian);
      // The bobbin's radius, as the winding's picture labels it.
      if (key === 'inner_diameter') texts.inner_radius = m.figure(kind, v === null ? NaN : v / 2, hungarian);
    } else if (v !== null && typeof v === 'object') {
      texts[key] = figureTexts(m, v, hungarian);
    }
  });
  return texts;
}

var queue = Promise.resolve();

onmessage = function (event) {
  var request = event.data;
  queue = queue.then(function () { return moduleReady; }).then(function (m) {
    var hungarian = request.language === 'hu' ? 1 : 0;
    if (request.kind === 'answer') {
      var answer = run(m, request.fields, request.language);
      var message = {id: request.id, kind: 'answer', answer: answer};
      if (answer.status === 0) {
        message.json = answer.answer.replace(/\n$/, '');
        message.parsed = JSON.parse(message.json);
        message.texts = figureTexts(m, message.parsed, hungarian);
      }
      postMessage(message);
    } else if (request.kind === 'frequencies') {
      var figures = request.frequencies.map(function (f) {
        var fields = Object.assign({}, request.fields, {f: String(f), funit: 'Hz'});
        var a = run(m, fields, request.language);
        return {f: f, frequency: a.status === 0 ? JSON.parse(a.answer).frequency : null};
      });
      postMessage({id: request.id, kind: 'frequencies', points: figures});
    } else {
      var points = request.counts.map(function (N) {
        var fields = Object.assign({mode: 'turns', n: String(N)}, request.fields);
        var a = run(m, fields, request.language);
        return {N: N, answer: a.status === 0 ? JSON.parse(a.answer) : null};
      });
      postMessage({id: request.id, kind: 'curve', points: points});
    }
  }).catch(function (error) {
    // A module that stopped is made afresh for the next request.
    moduleReady = loadModule();
    postMessage({id: request.id, kind: 'error', message: String(error)});
  });
};
