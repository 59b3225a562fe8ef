// The sheet page: the form's options go to the engine, which makes the class
// set; the page shows its pages as the plan lays them out, prints them on the
// sheet's paper and copies the text form.
import { copyText } from './clipboard.js';
import { openWorkerEngine, startPage } from './engine.js';
import { drawAllSides, showSides } from './preview.js';
import './zoom.js';

const $ = (id) => document.getElementById(id);
let engine = null;
let form = null;
let plan = null;
// The number of the latest request for a class set: an answer to any other
// is out of date and never shown.
let requested = 0;

// A line beside `field` that says why its value is refused, hidden while
// there is nothing to say; placed after `after` (the field itself, or the
// row that holds it).
function addErrorLine(field, after = field) {
  const line = document.createElement('span');
  line.className = 'field-error';
  line.id = `${field.id}-error`;
  line.setAttribute('role', 'alert');
  line.hidden = true;
  field.setAttribute('aria-describedby', line.id);
  after.after(line);
}

function buildForm() {
  for (const kind of form.kinds) {
    const id = `kind-${kind.name}`;
    const label = document.createElement('label');
    label.className = 'kind';
    label.htmlFor = id;
    label.textContent = kind.title;
    const count = document.createElement('input');
    count.id = id;
    count.inputMode = 'numeric';
    count.autocomplete = 'off';
    count.dataset.kind = kind.name;
    count.value = String(form.defaultKinds.find((chosen) => chosen.name === kind.name)?.count ?? 0);
    label.append(count);
    $('kinds').append(label);
    addErrorLine(count, label);
  }
  for (const level of form.levels) {
    $('level').append(new Option(level.name, String(level.value), false, level.value === form.defaultLevel));
  }
  $('per-page').append(new Option('解く余白に合わせる', ''));
  for (let count = form.minPerPage; count <= form.maxPerPage; count += 1) {
    $('per-page').append(new Option(`${count}問`, String(count)));
  }
  // No maxLength: it counts UTF-16 units, so only half as many emoji would
  // fit; the engine counts characters and says so beside the field.
  for (const id of ['total', 'level', 'per-page', 'versions', 'title']) {
    addErrorLine($(id));
  }
}

const countFields = () => [...document.querySelectorAll('#kinds input')];

// A number field's text as typed: the engine reads it, fullwidth digits
// and all, and refuses beside the field what is not a whole number in range.
const typed = (input) => input.value.trim();

// Each kind with a count typed other than 0 (or ０); an empty field counts 0.
function kindsField() {
  return countFields()
    .filter((input) => !/^[0０]*$/.test(typed(input)))
    .map((input) => `${input.dataset.kind}:${typed(input)}`)
    .join(',');
}

// The total of the counts that read as whole numbers, for the line under
// them; the engine says what is wrong with any other.
function showTotal() {
  const total = countFields().map((input) => typed(input).normalize('NFKC'))
    .filter((count) => /^\d+$/.test(count))
    .reduce((sum, count) => sum + Number(count), 0);
  $('total').textContent = `合わせて ${total} 問（${form.maxCount} 問まで）`;
}

// The field the engine names in a refusal, if it has an error line of its
// own; other refusals are said under the form.
function fieldNamed(name) {
  const id = name.startsWith('count:')
    ? `kind-${name.slice('count:'.length)}`
    : { kinds: 'total', level: 'level', perPage: 'per-page', versions: 'versions', title: 'title' }[name];
  const field = id === undefined ? null : $(id);
  return field !== null && $(`${field.id}-error`) !== null ? field : null;
}

function showRefusal(refusal) {
  for (const line of document.querySelectorAll('.field-error')) {
    line.hidden = true;
    line.textContent = '';
  }
  for (const field of document.querySelectorAll('[aria-invalid]')) {
    field.removeAttribute('aria-invalid');
  }
  const field = refusal ? fieldNamed(refusal.field ?? '') : null;
  if (field !== null) {
    field.setAttribute('aria-invalid', 'true');
    $(`${field.id}-error`).hidden = false;
    $(`${field.id}-error`).textContent = refusal.error;
  }
  $('error').hidden = !refusal || field !== null;
  $('error').textContent = refusal && field === null ? refusal.error : '';
}

// The preview and the buttons that print or copy it, while the set they
// show is not the form's: marked out of date with `note` said over it, the
// buttons off; with no note, current.
function markPreview(note) {
  $('preview').classList.toggle('out-of-date', note !== '');
  $('preview').dataset.note = note;
  $('print').disabled = note !== '';
  $('copy-text').disabled = note !== '';
}

function update() {
  showTotal();
  const code = $('code').value.trim();
  for (const input of $('options').querySelectorAll('input, select')) {
    if (!['code', 'title'].includes(input.id)) {
      input.disabled = code !== '';
    }
  }
  // The working and the key in red are written in the answers; the key in
  // red is a copy of the pupil's pages with the values in their boxes.
  const answers = $('answers').checked;
  $('steps').disabled ||= !answers;
  $('key').disabled ||= !answers;
  const red = answers && $('key').value === 'red';
  if (red) {
    $('answer-boxes').checked = true;
  }
  $('answer-boxes').disabled ||= red;
  requested += 1;
  document.body.dataset.pending = 'true';
  markPreview('プレビューを作っています…');
  engine.makeSheet(requested, {
    kinds: kindsField(), level: $('level').value, seed: $('seed').value.trim(), code,
    answers, steps: answers && $('steps').checked, perPage: $('per-page').value,
    paper: $('paper').value, versions: typed($('versions')), title: $('title').value,
    score: $('score').checked, answerBoxes: $('answer-boxes').checked, key: red ? 'red' : 'pages',
  });
}

// The engine's answer to request `number`, shown only if it is the latest.
function show({ number, made }) {
  if (number !== requested) {
    return;
  }
  document.body.dataset.pending = 'false';
  showRefusal(made.error ? made : null);
  if (made.error) {
    markPreview('設定を直すと、プレビューが新しくなります');
    $('status').textContent = $('preview').dataset.note;
    return;
  }
  plan = made;
  if ($('code').value.trim() === '' && $('seed').value.trim() === '') {
    $('seed').value = plan.seed;
  }
  // In millimetres: CSS's keywords B5 and B4 are ISO sizes, not JIS. A side
  // of the paper holds its pages side by side: two B5 pages make JIS B4
  // landscape, 364 by 257 mm. The rule is the first of sheet.css, set
  // through the CSSOM, which the page's Content-Security-Policy allows where
  // it refuses a <style> in the page.
  const rules = $('sheet-css').sheet;
  if (rules.cssRules[0] instanceof CSSPageRule) {
    rules.deleteRule(0);
  }
  rules.insertRule(`@page { size: ${plan.size.width * plan.pagesAcross}mm ${plan.size.height}mm; margin: 0; }`, 0);
  showSides($('preview'), plan, form);
  // One sheet's code as its pages print it, or why it has none; a class
  // set's codes are on its sheets.
  const [only] = plan.sheets.length === 1 ? plan.sheets : [];
  const remake = only === undefined ? '' : `　${only.code === null ? only.noCode : plan.pages[0].remakeNote}`;
  document.body.dataset.pages = String(plan.pages.length);
  $('status').textContent = `${plan.pages.length}ページ${remake}`;
  markPreview('');
}

// Every control of the form, off until the engine is ready.
const controls = () => $('options').querySelectorAll('input, select, button');

async function start() {
  // 印刷 and テキストをコピー, in the toolbar, come on with the first sheet.
  [...controls(), $('print'), $('copy-text')].forEach((control) => {
    control.disabled = true;
  });
  engine = await startPage($('plain-http'), $('error'), () => openWorkerEngine(show));
  if (engine === null) {
    return;
  }
  ({ form } = engine);
  buildForm();
  controls().forEach((control) => {
    control.disabled = false;
  });
  $('options').addEventListener('input', update);
  $('options').addEventListener('submit', (event) => event.preventDefault());
  $('fresh').addEventListener('click', () => {
    $('seed').value = '';
    update();
  });
  $('print').addEventListener('click', () => window.print());
  window.addEventListener('beforeprint', drawAllSides);
  $('copy-text').addEventListener('click', async () => {
    const copied = plan !== null && await copyText(plan.text);
    $('status').textContent = copied ? 'テキストをコピーしました' : 'テキストをコピーできませんでした';
  });
  update();
  document.body.dataset.ready = 'true';
}

start();
