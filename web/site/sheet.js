// The sheet page: the form's options go to the engine, which makes the class
// set; the page shows its pages as the plan lays them out, prints them on the
// sheet's paper and copies the text form.
import { copyText } from './clipboard.js';
import { startPage } from './engine.js';
import { pageNodes } from './pages.js';

const $ = (id) => document.getElementById(id);
let engine = null;
let form = null;
let plan = null;

function buildForm() {
  for (const kind of form.kinds) {
    const id = `kind-${kind.name}`;
    const label = document.createElement('label');
    label.className = 'kind';
    label.htmlFor = id;
    label.textContent = kind.title;
    const count = document.createElement('input');
    count.type = 'number';
    count.id = id;
    count.min = '0';
    count.max = String(form.maxCount);
    count.dataset.kind = kind.name;
    count.value = String(form.defaultKinds.find((chosen) => chosen.name === kind.name)?.count ?? 0);
    label.append(count);
    $('kinds').append(label);
  }
  for (const level of form.levels) {
    $('level').append(new Option(level.name, String(level.value), false, level.value === form.defaultLevel));
  }
  $('per-page').append(new Option('解く余白に合わせる', '0'));
  for (let count = form.minPerPage; count <= form.maxPerPage; count += 1) {
    $('per-page').append(new Option(`${count}問`, String(count)));
  }
  $('versions').max = String(form.maxVersions);
  $('title').maxLength = form.maxTitleLength;
}

function kindsField() {
  return [...document.querySelectorAll('#kinds input')]
    .filter((input) => input.value.trim() !== '' && input.value.trim() !== '0')
    .map((input) => `${input.dataset.kind}:${input.value.trim()}`)
    .join(',');
}

function showTotal() {
  const total = [...document.querySelectorAll('#kinds input')]
    .reduce((sum, input) => sum + (Number.parseInt(input.value, 10) || 0), 0);
  $('total').textContent = `合わせて ${total} 問（${form.maxCount} 問まで）`;
}

function integer(id) {
  return Number.parseInt($(id).value, 10) || 0;
}

function update() {
  showTotal();
  const code = $('code').value.trim();
  for (const input of $('options').querySelectorAll('input, select')) {
    if (!['code', 'title'].includes(input.id)) {
      input.disabled = code !== '';
    }
  }
  $('steps').disabled ||= !$('answers').checked;
  const made = JSON.parse(engine.makeSheet(kindsField(), integer('level'), $('seed').value.trim(), code,
    $('answers').checked, $('steps').checked, integer('per-page'), $('paper').value, integer('versions'),
    $('title').value));
  $('error').hidden = !made.error;
  if (made.error) {
    $('error').textContent = made.error;
    return;
  }
  plan = made;
  if (code === '' && $('seed').value.trim() === '') {
    $('seed').value = plan.seed;
  }
  // In millimetres: CSS's keywords B5 and B4 are ISO sizes, not JIS.
  $('paper-size').textContent = `@page { size: ${plan.width}mm ${plan.height}mm; margin: 0; }`;
  $('preview').replaceChildren(...pageNodes(plan, form));
  const codes = plan.sheets.map((sheet) => sheet.code).filter(Boolean);
  document.body.dataset.pages = String(plan.pages.length);
  $('status').textContent = `${plan.pages.length}ページ${codes.length === 1 ? `　コード ${codes[0]}` : ''}`;
}

async function start() {
  engine = await startPage($('plain-http'), $('error'));
  if (engine === null) {
    return;
  }
  form = JSON.parse(engine.formChoices());
  buildForm();
  $('options').addEventListener('input', update);
  $('options').addEventListener('submit', (event) => event.preventDefault());
  $('fresh').addEventListener('click', () => {
    $('seed').value = '';
    update();
  });
  $('print').addEventListener('click', () => window.print());
  $('copy-text').addEventListener('click', async () => {
    const copied = plan !== null && await copyText(plan.text);
    $('status').textContent = copied ? 'テキストをコピーしました' : 'テキストをコピーできませんでした';
  });
  update();
  document.body.dataset.ready = 'true';
}

start();
