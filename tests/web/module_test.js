// The WebAssembly module against the native program, byte for byte: a
// table of coils through every form of the command line, JSON and text,
// in both languages, and the refusals, compared on standard output,
// standard error and the exit status.
//
//   node module_test.js MODULE.js NATIVE_PROGRAM
//
// MODULE.js is the single-file build: Node's own fetch cannot load the
// .wasm beside a loader named by a plain path.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const path = require('path');

const [modulePath, nativeProgram] = process.argv.slice(2);

// D L CU IND: shallow and deep windings, a part-filled layer, a zero
// inner diameter, a turn limit, and a wire as thick as the bobbin.
const COILS = [
  ['20', '30', '0.5', '1'],
  ['30', '30', '1', '3.3'],
  ['10', '10', '0.2', '50'],
  ['40', '40', '1.25', '0.5'],
  ['20', '100', '1', '0.01'],
  ['0', '20', '0.5', '0.02'],
  ['5', '50', '0.3', '0.002'],
  ['20', '30', '0.5', '222000'],
  ['50', '10', '2', '0.8'],
  ['3', '3', '3', '0.0001'],
  ['12.7', '25.4', '0.8', '0.47'],
  // gauges with their enamel, and units
  ['20', '30', '18awg', '1'],
  ['2cm', '3cm', '0.5/g2', '1000uH'],
  ['1in', '1in', '24swg/g1', '0.47mH'],
  ['10', '40', '30awg/single', '470000nH'],
];

// Every form of a coil's values: plain, --report, --turns, --copper; each
// as text and as JSON.
function forms([d, l, cu, ind]) {
  const out = [];
  const turns = ['--turns', '150', d, l, cu];
  const copper = ['--copper', String(Number(cu) * 0.9)];
  for (const base of [[d, l, cu, ind], ['--report', d, l, cu, ind], turns,
                      ['--report', ...copper, d, l, cu, ind], [...turns, ...copper]]) {
    out.push(base, ['--json', ...base]);
  }
  return out;
}

// The design's forms: for a wire, with a bobbin partly given, and through
// a wire family for a resistance.
const DESIGNS = [
  ['--design', '1', '--wire', '0.5'], ['--design', '1', '--max-ohm', '0.3'],
  ['--design', '470uH', '--wire', '22awg', '--inner', '20'],
  ['--design', '2.2', '--max-ohm', '0.5', '--family', 'awg'],
  ['--design', '1', '--wire', '0.5', '--length', '30'],
  ['--design', '1'], ['--design', '1', '--max-ohm', 'x'],
].flatMap((args) => [args, ['--json', ...args]]);

const REFUSED = [
  ['20', '30', 'x', '1'], ['20', '30', '0,5', '1'], ['-1', '30', '0.5', '1'],
  ['20', '30', '0.5'], ['20', '0.4', '0.5', '1'], ['--bogus'], ['--copper'],
  ['--report', '--turns', '20', '30', '0.5', '1'], ['--turns', '0', '20', '30', '0.5'],
  ['20', '30', '0.5', '1e39'], ['--help'], ['--version'],
  ['20', '30', '99awg', '1'], ['20', '30', '0.5', '1kH'], ['20ft', '30', '0.5', '1'],
];

// At a working frequency: a single layer's Q, several layers' estimate,
// the words past the resonance, and the refusals of the options.
const AT_FREQUENCY = [
  ['--report', '20', '40', '1.2', '0.005', '--frequency', '10MHz'],
  ['--report', '20', '30', '18awg', '1', '--frequency', '100kHz'],
  ['--turns', '900', '100', '300', '0.3', '--frequency', '1MHz', '--former-permittivity', '2.55'],
  ['--turns', '1', '1000', '1', '0.1', '--frequency', '10MHz'],
  ['--turns', '30', '20', '40', '1.2', '--frequency', '10MF'],
].flatMap((args) => [args, ['--json', ...args]]);

// Where two texts part, with a little of each around it.
function difference(got, want) {
  let i = 0;
  while (i < got.length && got[i] === want[i]) ++i;
  const from = Math.max(0, i - 30);
  return `at byte ${i}:\n  module: ${JSON.stringify(got.slice(from, i + 30))}\n` +
         `  native: ${JSON.stringify(want.slice(from, i + 30))}`;
}

function native(args, language) {
  const env = {PATH: process.env.PATH, LC_ALL: language === 1 ? 'hu_HU.UTF-8' : 'C.UTF-8'};
  const r = childProcess.spawnSync(nativeProgram, args, {env, encoding: 'buffer'});
  return {status: r.status, out: r.stdout.toString('utf8'), err: r.stderr.toString('utf8')};
}

require(path.resolve(modulePath))().then((module) => {
  const answer = module.cwrap('aircoil_answer', 'string', ['string', 'number']);
  let compared = 0;
  const failures = [];
  const cases = COILS.flatMap(forms).concat(DESIGNS, REFUSED, AT_FREQUENCY);
  for (const language of [0, 1]) {
    for (const args of cases) {
      const got = JSON.parse(answer(args.map((a) => a + '\n').join(''), language));
      const want = native(args, language);
      ++compared;
      for (const key of ['status', 'out', 'err']) {
        if (got[key] !== want[key] && failures.length < 10) {
          failures.push(`${args.join(' ')} (language ${language}) ${key} ` +
                        difference(String(got[key]), String(want[key])));
        }
      }
    }
  }
  // The page's entry: the same values as named fields give the program's
  // answer, its bytes inside the entry's envelope, and its status.
  const fieldAnswer = module.cwrap('aircoil_field_answer', 'string', ['string', 'number']);
  const fieldLines = (fields) => Object.entries(fields).map(([k, v]) => `${k}=${v}\n`).join('');
  const FIELD_CASES = COILS.flatMap(([d, l, wire, ind]) => [
    [{d, l, wire, ind}, ['--report', '--json', d, l, wire, ind]],
    [{mode: 'turns', n: '150', d, l, wire}, ['--turns', '--json', '150', d, l, wire]],
  ]).concat([
    [{mode: 'design', ind: '1', ohm: '0.3'}, ['--design', '1', '--max-ohm', '0.3', '--json']],
    [{mode: 'design', ind: '470', unit: 'uH', wire: '22awg', d: '20'},
     ['--design', '470uH', '--wire', '22awg', '--inner', '20', '--json']],
    [{d: '20', l: '30', wire: '0.5', copper: '0.45', ind: '1'},
     ['--report', '--json', '--copper', '0.45', '20', '30', '0.5', '1']],
    // The working frequency and the winding's kinds, as fields.
    [{d: '20', l: '40', wire: '1.2', ind: '5', unit: 'uH', f: '10', funit: 'MHz', eps: '2.55'},
     ['--report', '--json', '20', '40', '1.2', '5uH', '--frequency', '10MHz',
      '--former-permittivity', '2.55']],
    [{mode: 'turns', n: '400', d: '20', l: '30', wire: '0.5/g2', f: '30MHz', funit: 'Hz'},
     ['--turns', '--json', '400', '20', '30', '0.5/g2', '--frequency', '30MHz']],
    [{d: '20', l: '30', wire: '0.5', ind: '1', kind: 'orthocyclic', leads: '100', outer: '40'},
     ['--report', '--json', '20', '30', '0.5', '1', '--winding', 'orthocyclic', '--leads', '100',
      '--max-outer', '40']],
    [{d: '20', l: '30', wire: '0.5', ind: '1', outer: '22'},
     ['--report', '--json', '20', '30', '0.5', '1', '--max-outer', '22']],
    [{mode: 'turns', n: '151', d: '20', l: '30', wire: '0.5', pitch: '0.6', inter: '0.2',
      sections: '3', gap: '2', f: '1', funit: 'MHz'},
     ['--turns', '--json', '151', '20', '30', '0.5', '--pitch', '0.6', '--interlayer', '0.2',
      '--sections', '3', '--section-gap', '2', '--frequency', '1MHz']],
    [{mode: 'design', ind: '0.1', wire: '0.5', pitch: '0.7', leads: '50', kind: 'square'},
     ['--design', '0.1', '--json', '--wire', '0.5', '--pitch', '0.7', '--leads', '50',
      '--winding', 'square']],
  ]);
  for (const language of [0, 1]) {
    for (const [fields, args] of FIELD_CASES) {
      const got = JSON.parse(fieldAnswer(fieldLines(fields), language));
      const want = native(args, language);
      ++compared;
      if ((got.answer !== want.out || got.status !== want.status ||
           (got.message === '') !== (want.err === '')) && failures.length < 10) {
        failures.push(`fields ${JSON.stringify(fields)} (language ${language}): status ` +
                      `${got.status}/${want.status} ` + difference(got.answer, want.out));
      }
    }
  }
  // A wrong value is named by its place among the arguments, for the form.
  const wrong = JSON.parse(answer('--report\n20\n30\nx\n1\n', 0));
  assert.strictEqual(wrong.argument, 3);
  assert.strictEqual(JSON.parse(answer('20\n30\n0.5\n', 0)).argument, -1);
  if (failures.length > 0) {
    console.error(failures.join('\n'));
    process.exit(1);
  }
  console.log(`${compared} answers the same bytes as the native program's`);
});
