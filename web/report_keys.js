// The keys of the program's JSON that the page reads, all in one place: a
// change of the JSON's keys is one edit here.
'use strict';

var REPORT_KEYS = {
  // --report --json: the coil as given, in metres and henries
  innerDiameter: 'inner_diameter',
  length: 'length',
  wireDiameter: 'wire_diameter',
  copperDiameter: 'copper_diameter',
  wanted: 'inductance_wanted',
  // what to wind: its turns (and layer_turns), the count the report opens with
  toWind: 'wind',
  // its windings: the formula's, and the summed one, as laid
  formula: 'formula',
  wound: 'summed',
  // in each winding
  turns: 'turns',
  layers: 'layers',
  layerTurns: 'layer_turns',
  outerDiameter: 'outer_diameter',
  thickness: 'thickness',
  inductance: 'inductance',
  // --turns --json: the formula's and the summed inductance of N turns
  formulaInductance: 'formula_inductance',
  summedInductance: 'summed_inductance',
  // --design --json: the chosen coil, as --report --json writes it
  designCoil: 'coil',
};
