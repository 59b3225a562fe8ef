// The drill page: the drill window's four buttons. The engine draws and
// writes every problem; the page shows and copies its texts as they are.
import { copyText } from './clipboard.js';
import { startPage } from './engine.js';

const $ = (id) => document.getElementById(id);

function show(problem) {
  for (const name of ['equation1', 'equation2', 'answerX', 'answerY']) {
    $(name).textContent = problem[name];
  }
  $('copy1').disabled = false;
  $('copy2').disabled = false;
  $('status').textContent =
    `新しい問題。式①${problem.equation1.trim()}、式②${problem.equation2.trim()}`;
}

async function copyRow(id, caption) {
  // Exactly what the row shows, its leading space included, as the drill
  // window copies it.
  const copied = await copyText($(id).textContent);
  $('status').textContent = copied
    ? `${caption}をコピーしました`
    : `${caption}をコピーできませんでした。式を選択して Ctrl＋C で写してください`;
}

async function start() {
  // Off until the engine is ready; the copy buttons wait for a problem,
  // whatever state a reload brings back (Firefox restores a button's).
  for (const id of ['add', 'sub', 'copy1', 'copy2']) {
    $(id).disabled = true;
  }
  const engine = await startPage($('plain-http'), $('engine-error'));
  if (engine === null) {
    return;
  }
  const session = engine.drillSession();
  $('add').disabled = false;
  $('sub').disabled = false;
  $('add').addEventListener('click', () => show(session.next('add')));
  $('sub').addEventListener('click', () => show(session.next('sub')));
  $('copy1').addEventListener('click', () => copyRow('equation1', '式①'));
  $('copy2').addEventListener('click', () => copyRow('equation2', '式②'));
  // For the browser tests: the window has no seed to type, and neither has
  // the page; a test seeds the source to know the problems that come.
  window.quorlinTest = { seed: (seed) => session.seed(String(seed)) };
  document.body.dataset.ready = 'true';
}

start();
