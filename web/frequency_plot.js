// Q and |Z| against frequency, from the program's own figures at each
// frequency (the worker asks the entry once a frequency): Q as the program
// gives it, |Z| = √(R'² + (2πf L')²) of its apparent resistance and
// inductance. Both on a logarithmic frequency axis that runs past the
// self-resonance; the program gives no lumped figures from 0.8 of it on, so
// the curves end there and the rest of the axis is shaded, with the
// resonance itself a line.
'use strict';

// The frequencies asked: this many, evenly on the logarithmic axis from
// the axis's start to just under 0.8 of the resonance.
var FREQUENCY_POINTS = 24;
var LUMPED_UP_TO = 0.8;

// The axis's ends: the decade two under the resonance's, and the 1-2-5
// value at or past twice the resonance.
function frequencyRange(resonance) {
  var low = Math.pow(10, Math.floor(Math.log10(resonance / 100)));
  var power = Math.pow(10, Math.floor(Math.log10(2 * resonance)));
  var high = [1, 2, 5, 10].map(function (m) { return m * power; })
    .filter(function (v) { return v >= 2 * resonance * (1 - 1e-12); })[0];
  return {low: low, high: high};
}

// The frequencies to ask the program at, in Hz, four digits each.
function plotFrequencies(resonance) {
  var r = frequencyRange(resonance);
  var top = LUMPED_UP_TO * resonance * 0.99;
  var out = [];
  for (var k = 0; k < FREQUENCY_POINTS; ++k) {
    var f = r.low * Math.pow(top / r.low, k / (FREQUENCY_POINTS - 1));
    out.push(Number(f.toPrecision(4)));
  }
  return out;
}

// 1, 10, 100, 1k, ... 1G: a round value with its prefix.
function prefixedRound(value) {
  var prefixes = [[1e9, 'G'], [1e6, 'M'], [1e3, 'k'], [1, '']];
  for (var i = 0; i < prefixes.length; ++i) {
    if (value >= prefixes[i][0] * (1 - 1e-9)) {
      return String(Number((value / prefixes[i][0]).toPrecision(6))) + prefixes[i][1];
    }
  }
  return String(Number(value.toPrecision(6)));
}

// The decades from `low` to `high`, every other where they would crowd.
function decades(low, high, room) {
  var out = [];
  for (var e = Math.ceil(Math.log10(low) - 1e-9); e <= Math.floor(Math.log10(high) + 1e-9); ++e) {
    out.push(Math.pow(10, e));
  }
  if (out.length > room) out = out.filter(function (v, i) { return i % 2 === 0; });
  return out;
}

// One panel: `key` of the points, on a linear axis (Q) or a logarithmic
// one (|Z|), with its unit's name over the axis.
function drawFrequencyPanel(svg, points, key, logarithmic, unitName, resonance, at, texts) {
  var W = Math.round(shownWidth(svg));
  var H = Math.round(Math.min(300, Math.max(220, W * 0.5)));
  var font = PICTURE_FONT_PX;
  var left = 4.2 * font, right = 1.2 * font, topMargin = 1.8 * font, bottom = 3.2 * font;
  clear(svg);
  svg.setAttribute('viewBox', '0 0 ' + W + ' ' + H);
  svg.appendChild(svgElement('title', {}, texts.frequencyPlot));
  var range = frequencyRange(resonance);
  var x = function (f) {
    return left + (W - left - right) * Math.log10(f / range.low) / Math.log10(range.high / range.low);
  };
  var shown = points.filter(function (p) { return isFinite(p[key]) && p[key] > 0; });
  var values = shown.map(function (p) { return p[key]; });
  var highest = Math.max.apply(null, values);
  var lowest = Math.min.apply(null, values);
  var y, ticks;
  if (logarithmic) {
    var bottomValue = Math.pow(10, Math.floor(Math.log10(lowest)));
    var topValue = Math.pow(10, Math.ceil(Math.log10(highest * 1.02)));
    if (topValue <= bottomValue) topValue = bottomValue * 10;
    y = function (v) {
      return H - bottom - (H - bottom - topMargin) * Math.log10(v / bottomValue) / Math.log10(topValue / bottomValue);
    };
    ticks = decades(bottomValue, topValue, 6);
  } else {
    var step = roundStep(highest, 4, false);
    var topLinear = Math.ceil(highest * 1.02 / step) * step;
    y = function (v) { return H - bottom - (H - bottom - topMargin) * v / topLinear; };
    ticks = [];
    for (var k = 0; k * step <= topLinear * (1 + 1e-9); ++k) ticks.push(Number((k * step).toPrecision(6)));
  }
  // Room on the left for the longest tick's text.
  var tickText = function (v) { return logarithmic ? prefixedRound(v) : String(v); };
  var longest = Math.max.apply(null, ticks.map(function (v) { return tickText(v).length; }));
  left = Math.max(left, longest * 0.62 * font + 10);
  var yBottom = H - bottom;
  // Past 0.8 of the resonance: no lumped figures.
  svg.appendChild(svgElement('rect', {class: 'not-lumped', x: x(LUMPED_UP_TO * resonance), y: topMargin,
                                      width: W - right - x(LUMPED_UP_TO * resonance), height: yBottom - topMargin}));
  svg.appendChild(svgElement('line', {class: 'resonance', x1: x(resonance), x2: x(resonance), y1: topMargin,
                                      y2: yBottom}));
  var axes = svgElement('g', {class: 'axes', 'font-size': font});
  svg.appendChild(axes);
  axes.appendChild(svgElement('line', {x1: left, y1: yBottom, x2: W - right, y2: yBottom}));
  axes.appendChild(svgElement('line', {x1: left, y1: yBottom, x2: left, y2: topMargin}));
  decades(range.low, range.high, W < 500 ? 4 : 7).forEach(function (f) {
    keepInside(axes.appendChild(svgElement('text', {class: 'tick-f', 'data-value': f, x: x(f),
                                                    y: yBottom + font * 1.2, 'text-anchor': 'middle'},
                                           prefixedRound(f))), W, H);
  });
  ticks.forEach(function (v) {
    axes.appendChild(svgElement('text', {class: 'tick-y', 'data-value': v, x: left - 6, y: y(v) + font / 3,
                                         'text-anchor': 'end'}, tickText(v)));
  });
  axes.appendChild(svgElement('text', {x: (left + W - right) / 2, y: H - font * 0.5, 'text-anchor': 'middle'},
                              texts.frequencyAxis));
  keepInside(axes.appendChild(svgElement('text', {class: 'unit', x: left - 6, y: font, 'text-anchor': 'end'},
                                         unitName)), W, H);
  svg.appendChild(svgElement('polyline', {class: 'figure ' + key, points: shown.map(function (p) {
    return x(p.f).toFixed(1) + ',' + y(p[key]).toFixed(1);
  }).join(' ')}));
  // The frequency asked, on its curve, where the program gave its figures.
  var asked = shown.filter(function (p) { return p.asked; })[0];
  if (asked) {
    svg.appendChild(svgElement('circle', {class: 'asked', cx: x(asked.f), cy: y(asked[key]), r: 4.5}));
  }
  var label = svgElement('text', {class: 'resonance-label', 'font-size': font, x: x(resonance) - 6,
                                  y: topMargin + font, 'text-anchor': 'end'}, texts.resonanceShort);
  svg.appendChild(label);
  keepInside(label, W, H);
}

// The figure's two panels; `plot`: {resonance, at, points: [{f, q, z,
// asked}]}.
function drawFrequencyPlot(qSvg, zSvg, plot, texts) {
  drawFrequencyPanel(qSvg, plot.points, 'q', false, 'Q', plot.resonance, plot.at, texts);
  drawFrequencyPanel(zSvg, plot.points, 'z', true, '|Z| (Ω)', plot.resonance, plot.at, texts);
}
