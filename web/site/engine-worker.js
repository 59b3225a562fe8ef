// The sheet page's engine, in a worker of its own: a class set of 50 sheets
// takes seconds to make, and the form must answer every key meanwhile.
// Each request carries its number; requests that queue while a set is being
// made collapse to the latest, and only its answer is worth making.
import { loadEngine, pageEngine } from './engine-calls.js';

const engine = loadEngine('quorlin-engine').then(pageEngine);
let latest = null;

engine.then((ready) => postMessage({ form: ready.formChoices() }),
  (failure) => postMessage({ failed: failure.message }));

function makeLatest(ready) {
  const { number, fields } = latest;
  latest = null;
  postMessage({ number, made: ready.makeSheet(fields) });
}

// A request waits for those already queued to arrive, so that only the
// last of them is made.
onmessage = ({ data }) => {
  if (latest === null) {
    setTimeout(() => engine.then(makeLatest, () => {}));
  }
  latest = data;
};
