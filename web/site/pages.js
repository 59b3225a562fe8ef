// The printed pages as the engine plans them: which problems and which
// entries of the key stand in which column of which page. The page only
// places them, in the rows the plan counts.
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

function problemNode(problem) {
  const node = element('div', 'problem');
  node.style.height = `calc(var(--row) * ${problem.rowCount + problem.workingRows})`;
  for (const line of problem.heading) {
    node.append(element('p', 'heading', [line]));
  }
  // The gap the plan leaves between a heading and its first problem.
  const gap = problem.rowCount - problem.lineRows.reduce((sum, rows) => sum + rows, 0) - problem.heading.length;
  if (problem.heading.length > 0) {
    node.lastChild.style.marginBottom = `calc(var(--row) * ${gap})`;
  }
  const rows = element('div', 'rows',
    problem.rows.map((row, index) => lineNode(row, problem.lineRows[index], problem.marks[index])));
  node.append(element('div', 'set', [
    element('span', 'label', [problem.label]),
    ...(problem.rows.length > 1 ? [braceNode()] : []),
    rows,
  ]));
  if (problem.given) {
    const given = lineNode(problem.given, problem.lineRows[problem.rows.length]);
    given.classList.add('given');
    node.append(given);
  }
  return node;
}

function keyEntryNode(entry, keyRowsPerColumn, rowsPerColumn) {
  const node = element('div', 'key-entry');
  const keyRow = `calc(var(--row) * ${rowsPerColumn / keyRowsPerColumn})`;
  node.style.minHeight = `calc(${keyRow} * ${entry.rowCount})`;
  for (const line of entry.lines) {
    const row = element('p', 'line', [formulaNode(line)]);
    row.style.minHeight = keyRow;
    node.append(row);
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

function head(plan, sheet, printed) {
  if (printed.kind === 'answers') {
    return element('div', 'page-head', [element('h2', 'page-title', [sheet.keyHeading])]);
  }
  const title = sheet.label ? `${sheet.title}　${sheet.label}` : sheet.title;
  return element('div', 'page-head', [
    element('h2', 'page-title', [title]),
    element('p', 'page-fields', [fieldsNode(plan.dateField, false), fieldsNode(plan.nameFields, true)]),
  ]);
}

function foot(sheet, printed) {
  return element('div', 'page-foot', [
    element('span', '', [`${sheet.level}　${sheet.remake}`]),
    element('span', '', [`${printed.number}/${printed.of}`]),
  ]);
}

// Every printed page of the class set `plan` (the engine's JSON), in order.
export function pageNodes(plan, form) {
  const scale = plan.width / 210;
  return plan.pages.map((printed) => {
    const sheet = plan.sheets[printed.sheet];
    const page = element('article', `page ${printed.kind}`);
    page.style.setProperty('--scale', String(scale));
    page.style.setProperty('--width', `${plan.width}mm`);
    page.style.setProperty('--height', `${plan.height}mm`);
    page.setAttribute('aria-label', `${sheet.label || ''}${printed.kind === 'answers' ? '解答' : '問題'} ${printed.number}/${printed.of}`);
    const columns = element('div', 'columns');
    for (const column of printed.columns) {
      const items = printed.kind === 'problems' ? sheet.problems : sheet.key;
      const nodes = items.slice(column.first, column.first + column.count).map((item) =>
        (printed.kind === 'problems'
          ? problemNode(item)
          : keyEntryNode(item, form.keyRowsPerColumn, form.rowsPerColumn)));
      columns.append(element('div', 'column', nodes));
    }
    page.append(head(plan, sheet, printed), columns, foot(sheet, printed));
    return page;
  });
}
