// The two pictures, drawn as SVG from the numbers of the program's JSON:
// the winding's cross-section in the coil's own millimetres (to scale at
// any size), and the inductance against the turn count. Each is drawn for
// the width it is shown at, so that its text is the page's size at any
// width, and drawn again when that changes.
'use strict';

var SVG_NS = 'http://www.w3.org/2000/svg';

// Above this many turns each layer is drawn as one band, not turn by turn.
var TURNS_DRAWN_ONE_BY_ONE = 2000;
// The pictures' text, in CSS pixels whatever the width.
var PICTURE_FONT_PX = 14;

function svgElement(name, attributes, text) {
  var e = document.createElementNS(SVG_NS, name);
  Object.keys(attributes).forEach(function (key) { e.setAttribute(key, attributes[key]); });
  if (text !== undefined) e.textContent = text;
  return e;
}

function clear(svg) {
  while (svg.firstChild) svg.removeChild(svg.firstChild);
}

function shownWidth(svg) {
  var box = svg.parentNode.getBoundingClientRect();
  return box.width > 0 ? box.width : 600;
}

// Each section's layers: the first section's (the answer's layer_turns),
// and one turn fewer in the last layer of the sections that get
// floor(N / K) where the first N mod K get ceil(N / K).
function sectionLayers(layerTurns, turns, sections) {
  var fewer = turns % sections;
  var out = [];
  for (var k = 0; k < sections; ++k) {
    var layers = layerTurns.slice();
    if (fewer !== 0 && k >= fewer) {
      layers[layers.length - 1] -= 1;
      if (layers[layers.length - 1] === 0) layers.pop();
    }
    out.push(layers);
  }
  return out;
}

// The upper half of the coil's section through its axis: the bobbin from
// the axis to d/2 along l (its radius, so labelled), and over it each turn
// of wire as a circle of the wire's overall diameter where the coil as
// wound lays it: layer j's centres at d/2 + CU/2 + j step, where the step
// is CU, CU + T over insulation T (drawn as a band under the layer), or
// sqrt(3)/2 CU for an orthocyclic winding, whose odd layers start CU/2
// along; the turns of a layer P apart (the pitch, CU unless given); in K
// sections of (l - (K - 1) G) / K, G apart. Millimetres throughout, to one
// scale; the labels in lines under the coil, inside the picture.
//
// `coil`: {d, l, cu} in mm, layerTurns (of the first section), turns (all
// of them), laying {pitch, orthocyclic, inter, sections, gap} (mm), and the
// labels' figure texts: length, radius, outer.
function drawWinding(svg, coil, texts) {
  var laying = coil.laying || {};
  var sections = laying.sections || 1;
  var gap = laying.gap || 0;
  var inter = laying.inter || 0;
  var pitch = laying.pitch || coil.cu;
  var orthocyclic = !!laying.orthocyclic;
  var step = orthocyclic ? Math.sqrt(3) / 2 * coil.cu : coil.cu + inter;
  var sectionLength = (coil.l - (sections - 1) * gap) / sections;
  var layout = sectionLayers(coil.layerTurns, coil.turns, sections);
  var layerCount = coil.layerTurns.length;
  var tallest = coil.d / 2 + coil.cu + (layerCount - 1) * step;
  // Not taller than wide: a long thin bobbin keeps room to the right. The
  // picture is 1000 units wide whatever the coil's size, so that a
  // kilometre's bobbin and a hair's draw alike.
  var scale = 1000 / Math.max(coil.l, tallest / 0.8);
  var d = coil.d * scale, l = coil.l * scale, cu = coil.cu * scale;
  var top = tallest * scale;
  var width = 1000;
  var pad = width * 0.02;
  var viewWidth = width + 2 * pad;
  var font = PICTURE_FONT_PX * viewWidth / shownWidth(svg);
  var lastTurns = coil.layerTurns[layerCount - 1];
  var lines = [
    texts.lengthLabel + ' ' + coil.length,
    texts.bobbinRadius + ' ' + coil.radius,
    texts.outer + ' ' + coil.outer,
    texts.lastLayer + ': ' + lastTurns + ' × ' + coil.wire,
  ];
  var textTop = top + pad + font * 0.6;
  var viewHeight = textTop + lines.length * font * 1.35 + pad;
  clear(svg);
  svg.setAttribute('viewBox', [-pad, -pad, viewWidth, viewHeight + pad]
                   .map(function (v) { return v.toPrecision(7); }).join(' '));
  svg.setAttribute('data-turns', String(coil.turns));
  svg.setAttribute('data-layers', String(layerCount));
  svg.setAttribute('data-kind', orthocyclic ? 'orthocyclic' : 'square');
  svg.setAttribute('data-sections', String(sections));
  var y = function (r) { return top - r; };  // the axis at the bottom

  svg.appendChild(svgElement('title', {}, texts.winding));
  svg.appendChild(svgElement('rect', {class: 'bobbin', x: 0, y: y(d / 2), width: l,
                                      height: Math.max(d / 2, cu / 10)}));
  svg.appendChild(svgElement('line', {class: 'axis', x1: 0, y1: y(0), x2: width, y2: y(0)}));
  var g = svgElement('g', {class: 'turns'});
  var bands = coil.turns > TURNS_DRAWN_ONE_BY_ONE;
  var p = pitch * scale;
  var s = sectionLength * scale;
  layout.forEach(function (layers, k) {
    var start = k * (sectionLength + gap) * scale;
    layers.forEach(function (n, j) {
      var last = k === 0 && j === layers.length - 1;
      var centre = d / 2 + cu / 2 + j * step * scale;
      var shift = orthocyclic && j % 2 === 1 ? cu / 2 : 0;
      if (inter > 0 && j > 0) {
        g.appendChild(svgElement('rect', {class: 'insulation', 'data-layer': j, 'data-section': k,
                                          x: start, y: y(centre - cu / 2), width: s,
                                          height: inter * scale}));
      }
      if (bands) {
        g.appendChild(svgElement('rect', {
          class: 'layer' + (last ? ' last' : ''), 'data-layer': j, 'data-section': k, 'data-turns': n,
          x: start + shift, y: y(centre + cu / 2), width: (n - 1) * p + cu, height: cu}));
        return;
      }
      for (var i = 0; i < n; ++i) {
        g.appendChild(svgElement('circle', {
          class: 'turn' + (last ? ' last' : ''), 'data-layer': j, 'data-section': k,
          cx: (start + shift + cu / 2 + i * p).toPrecision(7), cy: y(centre).toPrecision(7), r: cu / 2}));
      }
    });
  });
  svg.appendChild(g);
  var labels = svgElement('g', {class: 'labels', 'font-size': font.toPrecision(5)});
  lines.forEach(function (line, i) {
    labels.appendChild(svgElement('text', {x: 0, y: (textTop + (i + 0.8) * font * 1.35).toPrecision(7),
                                           class: i === 3 ? 'last-label' : ''}, line));
  });
  svg.appendChild(labels);
}

// A step of 1, 2 or 5 times a power of ten that cuts `range` into about
// `count` parts; whole numbers only where `whole`.
function roundStep(range, count, whole) {
  var raw = range / count;
  var power = Math.pow(10, Math.floor(Math.log10(raw)));
  var step = [1, 2, 5, 10].map(function (m) { return m * power; })
    .filter(function (s) { return s >= raw; })[0];
  return whole ? Math.max(1, Math.round(step)) : step;
}

// The unit for inductances up to `henries`: nH, µH, mH or H.
function inductanceUnit(henries) {
  if (henries < 1e-6) return {factor: 1e9, name: 'nH'};
  if (henries < 1e-3) return {factor: 1e6, name: 'µH'};
  if (henries < 1) return {factor: 1e3, name: 'mH'};
  return {factor: 1, name: 'H'};
}

// A text moved back inside [0, W] x [0, H] where it would stick out.
function keepInside(text, W, H) {
  var box = text.getBBox();
  var dx = box.x < 0 ? -box.x : (box.x + box.width > W ? W - box.x - box.width : 0);
  var dy = box.y < 0 ? -box.y : (box.y + box.height > H ? H - box.y - box.height : 0);
  if (dx || dy) text.setAttribute('transform', 'translate(' + dx.toFixed(1) + ' ' + dy.toFixed(1) + ')');
}

// Inductance against turns: the formula's Lpr(N) and the sum turn by turn
// at each counted N, the wanted inductance as a line (where one is), and
// the answer's counts marked on their curves. `points` are {N, formula,
// summed} in henries.
function drawCurve(svg, points, wanted, marks, texts) {
  var W = Math.round(shownWidth(svg));
  var H = Math.round(Math.min(380, Math.max(260, W * 0.62)));
  var font = PICTURE_FONT_PX;
  var left = 4.2 * font, right = 1.2 * font, topMargin = 1.8 * font, bottom = 3.2 * font;
  clear(svg);
  svg.setAttribute('viewBox', '0 0 ' + W + ' ' + H);
  svg.appendChild(svgElement('title', {}, texts.curve));
  var maxN = Math.max.apply(null, points.map(function (p) { return p.N; }));
  var highest = Math.max(wanted || 0, Math.max.apply(null, points.map(function (p) {
    return Math.max(p.formula, isFinite(p.summed) ? p.summed : 0);
  })));
  var unit = inductanceUnit(highest);
  var stepN = roundStep(maxN, W < 500 ? 4 : 6, true);
  var stepL = roundStep(highest * unit.factor, 5, false);
  var topN = Math.ceil(maxN / stepN) * stepN;
  var topL = Math.ceil(highest * unit.factor * 1.02 / stepL) * stepL;
  var x = function (N) { return left + (W - left - right) * N / topN; };
  var y = function (L) { return H - bottom - (H - bottom - topMargin) * L * unit.factor / topL; };
  var axes = svgElement('g', {class: 'axes', 'font-size': font});
  axes.appendChild(svgElement('line', {x1: left, y1: y(0), x2: W - right, y2: y(0)}));
  axes.appendChild(svgElement('line', {x1: left, y1: y(0), x2: left, y2: topMargin}));
  for (var N = 0; N <= topN + stepN / 2; N += stepN) {
    axes.appendChild(svgElement('text', {class: 'tick-n', x: x(N), y: y(0) + font * 1.2,
                                         'text-anchor': 'middle'}, String(N)));
  }
  for (var k = 0; k * stepL <= topL * (1 + 1e-9); ++k) {
    var value = Number((k * stepL).toPrecision(6));
    axes.appendChild(svgElement('text', {class: 'tick-l', x: left - 6, y: y(value / unit.factor) + font / 3,
                                         'text-anchor': 'end'}, String(value)));
  }
  axes.appendChild(svgElement('text', {x: (left + W - right) / 2, y: H - font * 0.5,
                                       'text-anchor': 'middle'}, texts.turnsAxis));
  axes.appendChild(svgElement('text', {class: 'unit', x: left - 6, y: font, 'text-anchor': 'end'}, unit.name));
  svg.appendChild(axes);
  if (wanted) {
    svg.appendChild(svgElement('line', {class: 'target', x1: left, y1: y(wanted), x2: W - right,
                                        y2: y(wanted)}));
  }
  ['formula', 'summed'].forEach(function (key) {
    var path = points.filter(function (p) { return isFinite(p[key]); })
      .map(function (p) { return x(p.N).toFixed(1) + ',' + y(p[key]).toFixed(1); });
    svg.appendChild(svgElement('polyline', {class: key, points: path.join(' ')}));
  });
  // The formula's count labelled below its mark, the summed one above:
  // the two are often a turn apart. Marks that would cover each other are
  // a ring round a dot.
  var near = marks.length === 2 && Math.abs(x(marks[0].N) - x(marks[1].N)) < 12 &&
             Math.abs(y(marks[0].L) - y(marks[1].L)) < 12;
  marks.forEach(function (m, i) {
    var ring = near && i === 0;
    svg.appendChild(svgElement('circle', {class: 'count ' + m.curve + (ring ? ' ring' : ''),
                                          'data-turns': m.N, cx: x(m.N), cy: y(m.L), r: ring ? 8 : 4.5}));
    var label = svgElement('text', {class: 'count-label', 'font-size': font,
                                    x: x(m.N) + (i === 0 ? 10 : -10), y: y(m.L) + (i === 0 ? font * 1.4 : -font * 0.8),
                                    'text-anchor': i === 0 ? 'start' : 'end'}, m.N + ' (' + m.label + ')');
    svg.appendChild(label);
    keepInside(label, W, H);
  });
  var legend = svgElement('g', {class: 'legend', 'font-size': font});
  var entries = [['formula', texts.curveFormula], ['summed', texts.curveSummed]];
  if (wanted) entries.push(['target', texts.curveTarget]);
  entries.forEach(function (entry, i) {
    var ly = topMargin + font * (0.6 + 1.3 * i);
    legend.appendChild(svgElement('line', {class: 'key ' + entry[0], x1: left + 10, x2: left + 34, y1: ly, y2: ly}));
    legend.appendChild(svgElement('text', {x: left + 40, y: ly + font / 3}, entry[1]));
  });
  svg.appendChild(legend);
}
