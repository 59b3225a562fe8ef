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

function problemNode(problem) {
  const node = element('div', 'problem');
  node.style.height = `calc(var(--row) * ${problem.rowCount + problem.workingRows})`;
  for (const line of problem.heading) {
    node.append(element('p', 'heading', [line]));
  }
  const lines = [...problem.rows, ...(problem.given ? [problem.given] : [])];
  // The gap the plan leaves between a heading and its first problem.
  const gap = problem.rowCount - problem.lineRows.reduce((sum, rows) => sum + rows, 0) - problem.heading.length;
  if (problem.heading.length > 0) {
    node.lastChild.style.marginBottom = `calc(var(--row) * ${gap})`;
  }
  lines.forEach((line, index) => {
    const row = element('p', 'line', [element('span', 'label', [index === 0 ? problem.label : ''])]);
    row.style.height = `calc(var(--row) * ${problem.lineRows[index]})`;
    row.append(formulaNode(line));
    node.append(row);
  });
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

function head(plan, sheet, printed) {
  if (printed.kind === 'answers') {
    return element('div', 'page-head', [element('h2', 'page-title', [sheet.keyHeading])]);
  }
  const title = sheet.label ? `${sheet.title}　${sheet.label}` : sheet.title;
  return element('div', 'page-head', [
    element('h2', 'page-title', [title]),
    element('p', 'page-fields', [element('span', '', [plan.dateField]), element('span', '', [plan.nameFields])]),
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
