import { canWriteClipboard } from './clipboard.js';
import { keepOffline } from './offline.js';

// Loads the engine (the WebAssembly module) once for the page. The glue is a
// classic script, quorlin-engine.js, which defines the global QuorlinEngine.
let loading = null;

function loadEngine() {
  if (loading === null) {
    loading = new Promise((resolve, reject) => {
      const start = () => globalThis.QuorlinEngine().then(resolve, reject);
      if (typeof globalThis.QuorlinEngine === 'function') {
        start();
      } else {
        window.addEventListener('load', () => {
          if (typeof globalThis.QuorlinEngine === 'function') {
            start();
          } else {
            reject(new Error('quorlin-engine.js が読み込めません'));
          }
        });
      }
    });
  }
  return loading;
}

// An answer of the engine, which is JSON text; a refusal, {"error": …},
// becomes an Error with the engine's reason as its message.
function accepted(answer) {
  const result = JSON.parse(answer);
  if (result.error !== undefined) {
    throw new Error(result.error);
  }
  return result;
}

// The engine as the pages use it, over the module's bindings: answers
// parsed, and the drill session's refusals thrown as Errors. The sheet's
// refusals stay results ({error, field}), which the form shows beside the
// field at fault. The numbers go over as they are: the engine refuses any
// that is not whole or out of range rather than rounding it.
export function pageEngine(module) {
  return {
    formChoices: () => JSON.parse(module.formChoices()),
    makeSheet: ({ kinds, level, seed, code, answers, steps, perPage, paper, versions, title, score, answerBoxes, key }) =>
      JSON.parse(module.makeSheet(kinds, level, seed, code, answers, steps, perPage, paper, versions, title, score,
        answerBoxes, key)),
    drillSession() {
      const session = new module.DrillSession();
      return {
        seed: (seed) => {
          accepted(session.seed(seed));
        },
        next: (method) => accepted(session.next(method)),
      };
    },
  };
}

// What every page does first: the plain-HTTP notice shown where the
// clipboard cannot be written, the offline copy kept, and the engine loaded.
// Null, with the reason shown in `error` (an element), if it cannot load.
export async function startPage(plainHttpNotice, error) {
  plainHttpNotice.hidden = canWriteClipboard();
  keepOffline();
  try {
    return pageEngine(await loadEngine());
  } catch (failure) {
    error.hidden = false;
    error.textContent = `問題を作る部分が読み込めませんでした（${failure.message}）`;
    return null;
  }
}
