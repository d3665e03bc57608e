// The two pictures, drawn as SVG from the numbers of the program's JSON:
// the winding's cross-section in the coil's own millimetres (to scale at
// any size), and the inductance against the turn count.
'use strict';

var SVG_NS = 'http://www.w3.org/2000/svg';

// Above this many turns each layer is drawn as one band, not turn by turn.
var TURNS_DRAWN_ONE_BY_ONE = 2000;

function svgElement(name, attributes, text) {
  var e = document.createElementNS(SVG_NS, name);
  Object.keys(attributes).forEach(function (key) { e.setAttribute(key, attributes[key]); });
  if (text !== undefined) e.textContent = text;
  return e;
}

function clear(svg) {
  while (svg.firstChild) svg.removeChild(svg.firstChild);
}

// A length in millimetres as a label: two decimals, trailing zeros off.
function mm(value) {
  return String(Number(value.toFixed(2))) + ' mm';
}

// The upper half of the coil's section through its axis: the bobbin from
// the axis to d/2 along l, and over it each turn of wire as a circle of the
// wire's overall diameter, layer j's centres at d/2 + (j + 1/2) CU, as the
// coil as wound lays them. Millimetres throughout.
function drawWinding(svg, report, texts) {
  var K = REPORT_KEYS;
  var wound = report[K.wound];
  var d = report[K.innerDiameter] * 1000;
  var l = report[K.length] * 1000;
  var cu = report[K.wireDiameter] * 1000;
  var layerTurns = wound[K.layerTurns];
  var turns = wound[K.turns];
  var top = d / 2 + layerTurns.length * cu;
  var widest = Math.max.apply(null, layerTurns.concat([0])) * cu;
  var width = Math.max(l, widest);
  // Room for the labels around the coil: "d = 20 mm" on the left,
  // "outer 25 mm" on the right, at a size that suits the picture's.
  var font = Math.max(width, top) / 30;
  var margin = font * 2;
  var left = font * 6.5;
  var right = font * 8;
  clear(svg);
  svg.setAttribute('viewBox', [-left, -margin, width + left + right, top + 2 * margin]
                   .map(function (v) { return v.toPrecision(6); }).join(' '));
  svg.setAttribute('data-turns', String(turns));
  svg.setAttribute('data-layers', String(layerTurns.length));
  var y = function (r) { return top - r; };  // the axis at the bottom

  svg.appendChild(svgElement('title', {}, texts.winding));
  svg.appendChild(svgElement('rect', {class: 'bobbin', x: 0, y: y(d / 2), width: l,
                                      height: Math.max(d / 2, cu / 10)}));
  svg.appendChild(svgElement('line', {class: 'axis', x1: -font, y1: y(0),
                                      x2: width + font, y2: y(0)}));
  var g = svgElement('g', {class: 'turns'});
  var bands = turns > TURNS_DRAWN_ONE_BY_ONE;
  layerTurns.forEach(function (n, j) {
    var last = j === layerTurns.length - 1;
    var centre = d / 2 + (j + 0.5) * cu;
    if (bands) {
      g.appendChild(svgElement('rect', {
        class: 'layer' + (last ? ' last' : ''), 'data-layer': j, 'data-turns': n,
        x: 0, y: y(centre + cu / 2), width: n * cu, height: cu}));
      return;
    }
    for (var i = 0; i < n; ++i) {
      g.appendChild(svgElement('circle', {
        class: 'turn' + (last ? ' last' : ''), 'data-layer': j,
        cx: ((i + 0.5) * cu).toPrecision(7), cy: y(centre).toPrecision(7), r: cu / 2}));
    }
  });
  svg.appendChild(g);

  // The main sizes: the length under the bobbin, the inner and the outer
  // diameter beside it, and the last layer named over its end.
  var labels = svgElement('g', {class: 'labels', 'font-size': font.toPrecision(4)});
  labels.appendChild(svgElement('text', {x: l / 2, y: y(0) + font * 1.4, 'text-anchor': 'middle'},
                                'l = ' + mm(l)));
  labels.appendChild(svgElement('text', {x: -font * 0.5, y: y(d / 4), 'text-anchor': 'end'},
                                'd = ' + mm(d)));
  labels.appendChild(svgElement('text', {x: width + font * 0.5, y: y(top - cu / 2) + font / 3},
                                texts.outer + ' ' + mm(wound[K.outerDiameter] * 1000)));
  var lastTurns = layerTurns[layerTurns.length - 1];
  labels.appendChild(svgElement('text', {class: 'last-label', x: lastTurns * cu / 2,
                                         y: y(top) - font * 0.5, 'text-anchor': 'middle'},
                                texts.lastLayer + ': ' + lastTurns + ' × ' + mm(cu)));
  labels.appendChild(svgElement('text', {x: l / 2, y: y(d / 4) + font / 3, 'text-anchor': 'middle',
                                         class: 'bobbin-label'}, texts.bobbin));
  svg.appendChild(labels);
}

// Inductance against turns: the formula's Lpr(N) and the sum turn by turn
// at each counted N, the wanted inductance as a line, and the two counts
// of the answer marked on their curves. `points` are {N, formula, summed}
// in henries; `unit` the form's, with its factor from henries.
function drawCurve(svg, points, wanted, marks, unit, texts) {
  var W = 640, H = 360, left = 70, right = 20, topMargin = 20, bottom = 50;
  clear(svg);
  svg.setAttribute('viewBox', '0 0 ' + W + ' ' + H);
  svg.appendChild(svgElement('title', {}, texts.curve));
  var maxN = Math.max.apply(null, points.map(function (p) { return p.N; }));
  var maxL = Math.max(wanted, Math.max.apply(null, points.map(function (p) {
    return Math.max(p.formula, p.summed);
  }))) * 1.05;
  var x = function (N) { return left + (W - left - right) * N / maxN; };
  var y = function (L) { return H - bottom - (H - bottom - topMargin) * L / maxL; };
  var axes = svgElement('g', {class: 'axes', 'font-size': 12});
  axes.appendChild(svgElement('line', {x1: left, y1: y(0), x2: W - right, y2: y(0)}));
  axes.appendChild(svgElement('line', {x1: left, y1: y(0), x2: left, y2: topMargin}));
  for (var k = 0; k <= 4; ++k) {
    var N = Math.round(maxN * k / 4);
    axes.appendChild(svgElement('text', {x: x(N), y: y(0) + 16, 'text-anchor': 'middle'}, String(N)));
    var L = maxL * k / 4;
    axes.appendChild(svgElement('text', {x: left - 6, y: y(L) + 4, 'text-anchor': 'end'},
                                String(Number((L * unit.factor).toPrecision(3)))));
  }
  axes.appendChild(svgElement('text', {x: (left + W - right) / 2, y: H - 10, 'text-anchor': 'middle'},
                              texts.turnsAxis));
  axes.appendChild(svgElement('text', {x: left - 6, y: 12, 'text-anchor': 'end'}, unit.name));
  svg.appendChild(axes);
  svg.appendChild(svgElement('line', {class: 'target', x1: left, y1: y(wanted), x2: W - right,
                                      y2: y(wanted)}));
  ['formula', 'summed'].forEach(function (key) {
    var path = points.map(function (p) { return x(p.N).toFixed(1) + ',' + y(p[key]).toFixed(1); });
    svg.appendChild(svgElement('polyline', {class: key, points: path.join(' ')}));
  });
  // The formula's count labelled below its mark, the summed one above:
  // the two are often a turn apart.
  marks.forEach(function (m, i) {
    svg.appendChild(svgElement('circle', {class: 'count ' + m.curve, 'data-turns': m.N,
                                          cx: x(m.N), cy: y(m.L), r: 5}));
    svg.appendChild(svgElement('text', {class: 'count-label', 'font-size': 12,
                                        x: x(m.N) + (i === 0 ? 8 : -8), y: y(m.L) + (i === 0 ? 18 : -9),
                                        'text-anchor': i === 0 ? 'start' : 'end'},
                                m.N + ' (' + m.label + ')'));
  });
  var legend = svgElement('g', {class: 'legend', 'font-size': 12});
  [['formula', texts.curveFormula], ['summed', texts.curveSummed], ['target', texts.curveTarget]]
    .forEach(function (entry, i) {
      legend.appendChild(svgElement('line', {class: 'key ' + entry[0], x1: left + 12, x2: left + 40,
                                             y1: topMargin + 10 + 18 * i, y2: topMargin + 10 + 18 * i}));
      legend.appendChild(svgElement('text', {x: left + 46, y: topMargin + 14 + 18 * i}, entry[1]));
    });
  svg.appendChild(legend);
}
