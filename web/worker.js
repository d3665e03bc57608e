// The page's calculations, off the page's thread: each request runs the
// program's command line in the WebAssembly module and posts its answers
// back, so the page never freezes on a deep winding.
//
// Requests, answered in turn:
//   {id, kind: 'report', report: [args], text: [args], language: 'hu' | 'en'}
//     -> {id, kind: 'report', report: answer, text: answer or null}
//   {id, kind: 'curve', counts: [N, ...], coil: [D, L, CU, ...], language}
//     -> {id, kind: 'curve', points: [{N, answer}, ...]}, from --turns
// where an answer is the module's {status, out, err, argument}.
'use strict';

// Served over HTTP the module is a file beside this one; in a page opened
// from a file it was put before this script, in the same Blob.
if (typeof createAircoil === 'undefined') importScripts('aircoil.js');

function loadModule() {
  return createAircoil().then(function (module) {
    return module.cwrap('aircoil_answer', 'string', ['string', 'number']);
  });
}

var answerFunction = loadModule();

function run(answer, args, language) {
  var joined = args.map(function (a) { return a + '\n'; }).join('');
  return JSON.parse(answer(joined, language === 'hu' ? 1 : 0));
}

var queue = Promise.resolve();

onmessage = function (event) {
  var request = event.data;
  queue = queue.then(function () { return answerFunction; }).then(function (answer) {
    if (request.kind === 'report') {
      var report = run(answer, request.report, request.language);
      var text = report.status === 0 ? run(answer, request.text, request.language) : null;
      postMessage({id: request.id, kind: 'report', report: report, text: text});
    } else {
      var points = request.counts.map(function (N) {
        var args = ['--turns', '--json', String(N)].concat(request.coil);
        return {N: N, answer: run(answer, args, request.language)};
      });
      postMessage({id: request.id, kind: 'curve', points: points});
    }
  }).catch(function (error) {
    // A module that stopped (a fault ends it as it ends the program) is
    // made afresh for the next request.
    answerFunction = loadModule();
    postMessage({id: request.id, kind: 'error', message: String(error)});
  });
};
