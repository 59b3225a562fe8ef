import { canWriteClipboard } from './clipboard.js';
import { loadEngine, pageEngine } from './engine-calls.js';
import { keepOffline } from './offline.js';

// The drill page's own small module, on the page's thread: its problems
// take a moment each.
async function openEngine() {
  return pageEngine(await loadEngine('quorlin-drill'));
}

// The engine in a worker (engine-worker.js), as the sheet page uses it: the
// form's choices, and makeSheet(number, fields), which asks for a class set;
// `made` gets {number, made} with the engine's answer, the answers to
// requests superseded in the worker's queue never coming.
export function openWorkerEngine(made) {
  const worker = new Worker(new URL('./engine-worker.js', import.meta.url), { type: 'module' });
  return new Promise((resolve, reject) => {
    worker.addEventListener('error', () => reject(new Error('engine-worker.js が動きません')));
    worker.addEventListener('message', ({ data }) => {
      if (data.failed !== undefined) {
        reject(new Error(data.failed));
      } else if (data.form !== undefined) {
        resolve({ form: data.form, makeSheet: (number, fields) => worker.postMessage({ number, fields }) });
      } else {
        made(data);
      }
    });
  });
}

// What every page does first: the plain-HTTP notice shown where the
// clipboard cannot be written, the offline copy kept, and the engine opened
// by `open` while 「読み込み中…」 (#loading) shows. Null, with the reason
// shown in `error` (an element), if it cannot load.
export async function startPage(plainHttpNotice, error, open = openEngine) {
  plainHttpNotice.hidden = canWriteClipboard();
  keepOffline();
  try {
    return await open();
  } catch (failure) {
    error.hidden = false;
    error.textContent = `問題を作る部分が読み込めませんでした（${failure.message}）`;
    return null;
  } finally {
    document.getElementById('loading').hidden = true;
  }
}
