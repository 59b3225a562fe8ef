// The printed pages as the engine's document holds them: each page's
// header, its columns of problems or of the key's entries, and its footer,
// every word and formula as the document writes it. The page only places
// them, in the rows the plan counts.
import { formulaNode } from './math.js';

function element(name, className, children = []) {
  const node = document.createElement(name);
  if (className) {
    node.className = className;
  }
  node.append(...children);
  return node;
}

const SVG = 'http://www.w3.org/2000/svg';

// The brace over a problem's rows, stretched to their height, as the
// printed sheets draw it.
function braceNode() {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('class', 'brace');
  svg.setAttribute('viewBox', '0 0 100 1000');
  svg.setAttribute('preserveAspectRatio', 'none');
  svg.setAttribute('aria-hidden', 'true');
  const path = document.createElementNS(SVG, 'path');
  path.setAttribute('d', 'M100 0C50 0 50 20 50 60L50 440C50 490 10 500 0 500C10 500 50 510 50 560L50 940C50 980 50 1000 100 1000');
  svg.append(path);
  return svg;
}

// A line of the plan's height: a row with its mark, or the values stated.
function lineNode(formula, rows, mark) {
  const line = element('p', 'line', [formulaNode(formula)]);
  if (mark) {
    line.append(element('span', 'mark', [mark]));
  }
  line.style.height = `calc(var(--row) * ${rows})`;
  return line;
}

const total = (numbers) => numbers.reduce((sum, number) => sum + number, 0);

// Its answer boxes in the rows at the foot of its room to work: 答, then
// each value's name and its box; on the key in red, each value in its box.
function answerBoxesNode(problem, answerMark) {
  const words = problem.answerUnits.length > 0;
  const node = element('div', words ? 'answer-boxes words' : 'answer-boxes', [element('span', 'answer-mark', [answerMark])]);
  node.style.height = `calc(var(--row) * ${problem.answerRows})`;
  problem.answerNames.forEach((name, index) => {
    const value = problem.redAnswers[index];
    node.append(element('span', 'answer-name', [name]),
      element('span', 'answer-box', value ? [formulaNode(value)] : []));
    // A word problem's unit after its box: 「個，」.
    const unit = problem.answerUnits[index];
    if (unit) {
      node.append(element('span', 'answer-unit', [unit]));
    }
  });
  return node;
}

// As tall as its heading and lines, its answer boxes and the room to work
// that the document shares out to it, so that its column is filled to the
// foot as printed.
function problemNode(problem, answerMark) {
  const node = element('div', 'problem');
  const height = problem.headingRows + total(problem.lineRows) + problem.answerRows + problem.roomRows;
  node.style.height = `calc(var(--row) * ${height})`;
  for (const line of problem.headingLines) {
    node.append(element('p', 'heading', [line]));
  }
  // The gap the plan leaves between a heading and its first problem.
  if (problem.headingLines.length > 0) {
    node.lastChild.style.marginBottom = `calc(var(--row) * ${problem.headingRows - problem.headingLines.length})`;
  }
  if (problem.storyLines.length > 0) {
    // A word problem: its story, line by line as its column holds them, in
    // place of rows the pupil makes.
    const story = element('div', 'story', problem.storyLines.map((text, index) => {
      const line = element('p', 'line', [text]);
      line.style.height = `calc(var(--row) * ${problem.lineRows[index]})`;
      return line;
    }));
    node.append(element('div', 'set story-set', [element('span', 'label', [problem.label]), story]));
  } else {
    const rows = element('div', 'rows',
      problem.rows.map((row, index) => lineNode(row, problem.lineRows[index], problem.marks[index])));
    node.append(element('div', 'set', [
      element('span', 'label', [problem.label]),
      ...(problem.rows.length > 1 ? [braceNode()] : []),
      rows,
    ]));
  }
  if (problem.given) {
    const given = lineNode(problem.given, problem.lineRows[problem.rows.length]);
    given.classList.add('given');
    node.append(given);
  }
  if (problem.answerRows > 0) {
    node.append(answerBoxesNode(problem, answerMark));
  }
  return node;
}

// A line of the key, at least the rows of the key's column the plan gives it.
function keyLineNode(children, rows, keyRow) {
  const line = element('p', 'line', children);
  line.style.minHeight = `calc(${keyRow} * ${rows})`;
  return line;
}

// A word problem's words in the key, a row each: a line of text, or a run
// of rows of several cells set as a ruled table.
function keyTextNodes(rows, keyRow) {
  const nodes = [];
  for (let index = 0; index < rows.length;) {
    if (rows[index].length === 1) {
      nodes.push(keyLineNode([rows[index][0]], 1, keyRow));
      index += 1;
      continue;
    }
    const table = element('table', 'story-table');
    for (; index < rows.length && rows[index].length > 1; index += 1) {
      const row = element('tr', '', rows[index].map((cell) => element('td', '', [cell])));
      row.style.height = keyRow;
      table.append(row);
    }
    nodes.push(table);
  }
  return nodes;
}

// Its answers after its label on one line; or its label, its working line by
// line and the answer line, with the empty row the plan counts after them. A
// word problem's words open and close it: 文字の決定 and its table before
// the working, 解の吟味 and 答 after; without the working, its 答 alone.
function keyEntryNode(entry, keyRow) {
  const node = element('div', 'key-entry');
  node.style.minHeight = `calc(${keyRow} * ${entry.rows})`;
  const answers = entry.answers.map(formulaNode);
  const answerRows = entry.lineRows[entry.working.length];
  if (entry.working.length === 0) {
    const [first = [], ...rest] = entry.closing;
    node.append(keyLineNode([element('span', 'label', [entry.label]), ...answers, ...first], answerRows ?? 1, keyRow),
      ...keyTextNodes(rest, keyRow));
    return node;
  }
  node.append(keyLineNode([entry.label], 1, keyRow), ...keyTextNodes(entry.opening, keyRow));
  for (let index = 0; index < entry.working.length; index += 1) {
    const sum = entry.sums.find((s) => s.line - s.multiplied === index);
    if (sum) {
      node.append(columnSumNode(sum, keyRow));
      index = sum.line;
    } else {
      // A long label on a row of its own, the equation set in below it.
      const label = entry.apartLabels[index];
      if (label) {
        node.append(keyLineNode([label], 1, keyRow));
      }
      const line = keyLineNode([formulaNode(entry.working[index])], entry.lineRows[index], keyRow);
      line.classList.toggle('set-in', Boolean(label));
      node.append(line);
    }
  }
  if (answers.length > 0) {
    node.append(keyLineNode(answers, answerRows, keyRow));
  }
  node.append(...keyTextNodes(entry.closing, keyRow));
  return node;
}

// An elimination as a column sum, in the three rows of the key the plan
// gives it: a grid of the rows' labels, the second's sign, each column's
// cells ranged right, and the marks; the rule above the result is the
// second row's cells' border.
function columnSumNode(sum, keyRow) {
  const node = element('div', 'column-sum');
  node.style.gridTemplateColumns = `auto auto repeat(${sum.result.cells.length}, auto) auto`;
  node.style.gridAutoRows = keyRow;
  for (const [row, sign] of [[sum.first, ''], [sum.second, sum.sign], [sum.result, '']]) {
    const over = row === sum.second ? ' over' : '';
    node.append(
      element('span', 'sum-label', [row.label]),
      element('span', `sum-sign${over}`, [sign]),
      ...row.cells.map((cell) => element('span', `sum-cell${over}`, [cell])),
      element('span', 'sum-mark', [row.mark]),
    );
  }
  return node;
}

// The header's fields as blanks to write in: each run of ideographic spaces
// a blank with a line under it, and the name's after 名前.
function fieldsNode(text, nameBlank) {
  const node = element('span', 'fields');
  for (const part of text.match(/\u3000+|[^\u3000]+/gu)) {
    node.append(part.startsWith('\u3000') ? element('span', 'blank') : part);
  }
  if (nameBlank) {
    node.append(element('span', 'blank name'));
  }
  return node;
}

const keyPages = ['answers', 'answerTable'];

// The key's heading; or the pupil's header: the title, the version's label,
// the score box at the right of the title's line and the fields to fill
// in, and on the key in red its heading in red above them all.
function head(page) {
  if (keyPages.includes(page.kind)) {
    return element('div', 'page-head', [element('h2', 'page-title', [page.keyHeading])]);
  }
  const title = element('h2', 'page-title', [page.title]);
  if (page.versionLabel) {
    title.append(element('span', 'version', [page.versionLabel]));
  }
  const node = element('div', 'page-head', [
    title,
    element('p', 'page-fields', [fieldsNode(page.dateField, false), fieldsNode(page.nameFields, true)]),
  ]);
  if (page.scoreField) {
    node.append(element('span', 'score', [page.scoreField]));
  }
  if (page.kind === 'redKey') {
    node.append(element('p', 'red-heading', [page.keyHeading]));
  }
  return node;
}

// A class set's answer table: "(1)" over its values' names across the head,
// a row for each version, each cell's answers as the key writes them.
function answerTableNode(table, keyRow) {
  const columns = element('colgroup', '', [element('col', 'version-column'),
    ...table.columnEms.map((ems) => {
      const column = element('col');
      column.style.width = `${ems}em`;
      return column;
    })]);
  const headRow = (cells, corner) => element('tr', '', [...corner,
    ...cells.map((text) => {
      const cell = element('th', '', [text]);
      cell.scope = 'col';
      return cell;
    })]);
  const corner = element('td');
  corner.rowSpan = 2;
  const rows = table.versionLabels.map((label, v) => {
    const side = element('th', '', [label]);
    side.scope = 'row';
    const row = element('tr', '', [side, ...table.cells[v].map((cell) => element('td', '', [formulaNode(cell)]))]);
    row.style.height = `calc(${keyRow} * ${table.rowRows[v]})`;
    return row;
  });
  return element('table', 'answer-table', [columns,
    element('thead', '', [headRow(table.problemLabels, [corner]), headRow(table.answerNames, [])]),
    element('tbody', '', rows)]);
}

function body(printed, form, keyRow) {
  if (printed.kind === 'answerTable') {
    return answerTableNode(printed.table, keyRow);
  }
  return element('div', 'columns', printed.columns.map((column) => element('div', 'column',
    printed.kind === 'answers'
      ? column.entries.map((entry) => keyEntryNode(entry, keyRow))
      : column.problems.map((problem) => problemNode(problem, form.answerMark)))));
}

function foot(page) {
  return element('div', 'page-foot', [element('span', '', [page.footer]), element('span', '', [page.pageNumber])]);
}

const kindNames = { problems: '問題', answers: '解答', redKey: '朱書きの解答', answerTable: '解答一覧' };

function pageNode(printed, plan, form) {
  const keyRow = `calc(var(--row) * ${form.rowsPerColumn / form.keyRowsPerColumn})`;
  const page = element('article', `page ${printed.kind}`);
  page.style.setProperty('--scale', String(plan.size.width / 210));
  page.style.setProperty('--width', `${plan.size.width}mm`);
  page.style.setProperty('--height', `${plan.size.height}mm`);
  page.setAttribute('aria-label', `${printed.versionLabel}${kindNames[printed.kind]} ${printed.number}/${printed.of}`);
  page.append(head(printed), body(printed, form, keyRow), foot(printed));
  return page;
}

// The pages of one side of paper of the class set `plan` (the engine's
// JSON), `side` holding their indices as the plan pairs them; `form` gives
// the rows down a column of problems and of the key, and the mark before
// the answer boxes.
export function sidePages(plan, form, side) {
  return side.map((index) => pageNode(plan.pages[index], plan, form));
}

// What must keep within its column or line, as the printed sheets keep it:
// the title on its one line, a row and its marks, a line of the key, a
// column sum, a ruled table of the key.
const fitted = '.page-title, .problem .line, .key-entry .line, .column-sum, .story-table';

// The room `node` has across, inside its padding: its own, or for a table,
// which grows to its cells, its parent's.
function room(node) {
  const box = node.tagName === 'TABLE' ? node.parentElement : node;
  const style = getComputedStyle(box);
  return box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
}

// The width its words and formulas take, from the first to the last.
function needed(node) {
  if (node.tagName === 'TABLE') {
    return node.getBoundingClientRect().width;
  }
  const range = document.createRange();
  range.selectNodeContents(node);
  return range.getBoundingClientRect().width;
}

// Makes the type of each line wider than its room smaller, in proportion, as
// the desktop's PDF does, so that nothing runs into the next column or off
// the paper. The pages under `root` must be laid out at their printed size,
// unzoomed: the lengths read are in CSS pixels. Every line is read before
// any is changed, so that the page is laid out once for them all; a line
// whose type does not scale quite in proportion (a mark, a padding) is made
// smaller again.
export function fitLines(root) {
  let over = [...root.querySelectorAll(fitted)].filter((node) => needed(node) > room(node));
  for (let pass = 0; pass < 4 && over.length > 0; pass += 1) {
    const changes = over.map((node) => [node, parseFloat(getComputedStyle(node).fontSize) * (room(node) / needed(node))]);
    for (const [node, size] of changes) {
      node.style.fontSize = `${Math.floor(size * 0.98 * 100) / 100}px`;
    }
    over = over.filter((node) => needed(node) > room(node));
  }
}
