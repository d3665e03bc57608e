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
  // the wire: how it was named, its diameters
  wire: 'wire',
  system: 'system',
  size: 'size',
  enamel: 'enamel',
  name: 'name',
  overallDiameter: 'overall_diameter',
  outerDiameter: 'outer_diameter',
  interpolated: 'interpolated',
  // what to wind: its turns (and layer_turns), the count the report opens with
  toWind: 'wind',
  spacing: 'spacing',
  // its windings: the formula's, the summed one as laid, the evenly spread one
  formula: 'formula',
  wound: 'summed',
  spread: 'spread',
  notes: 'notes',
  // in each winding
  turns: 'turns',
  layers: 'layers',
  layerTurns: 'layer_turns',
  capacity: 'layer_capacity',
  lastFill: 'last_layer_fill',
  thickness: 'thickness',
  wireLength: 'wire_length',
  modelLength: 'model_wire_length',
  resistance: 'resistance',
  mass: 'mass',
  inductance: 'inductance',
  ratio: 'ratio',
  reached: 'reached',
  // --turns --json: the formula's and the summed inductance of N turns
  formulaInductance: 'formula_inductance',
  summedInductance: 'summed_inductance',
  // --design --json: the chosen coil, as --report --json writes it, and
  // how it was chosen
  designCoil: 'coil',
  designForm: 'form',
  maxOhm: 'max_ohm',
  meets: 'meets',
  lightest: 'lightest_meeting',
  candidates: 'candidates',
  chosen: 'chosen',
  // how the coil is wound, where any of it was given: metres, null where not
  windingGiven: 'winding',
  pitch: 'pitch',
  kind: 'kind',
  interlayer: 'interlayer',
  sections: 'sections',
  sectionGap: 'section_gap',
  leads: 'leads',
  maxOuter: 'max_outer',
  // the coil at its working frequency: always its self-capacitance and
  // resonance (null where they cannot be given), at a frequency the rest
  frequency: 'frequency',
  selfCapacitance: 'self_capacitance',
  selfResonance: 'self_resonance',
  capacitanceModel: 'capacitance_model',
  at: 'at',
  skinDepth: 'skin_depth',
  acResistance: 'ac_resistance',
  skinFactor: 'skin_factor',
  proximityFactor: 'proximity_factor',
  q: 'q',
  apparentInductance: 'apparent_inductance',
  apparentResistance: 'apparent_resistance',
};
