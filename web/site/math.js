// A formula tree from the engine as a node of the page: a line without a
// fraction as plain text, as the text form writes it; one with a fraction in
// MathML, the fraction stacked.
const MATHML = 'http://www.w3.org/1998/Math/MathML';

function mathNode(tree) {
  const element = (name, children) => {
    const node = document.createElementNS(MATHML, name);
    node.append(...children);
    return node;
  };
  if (typeof tree === 'string') {
    return element('mtext', [tree]);
  }
  if ('row' in tree) {
    return element('mrow', tree.row.map(mathNode));
  }
  if ('frac' in tree) {
    return element('mfrac', tree.frac.map((part) => element('mrow', [mathNode(part)])));
  }
  const bracket = (text) => {
    const node = element('mo', [text]);
    node.setAttribute('stretchy', 'true');
    return node;
  };
  return element('mrow', [bracket('('), mathNode(tree.br), bracket(')')]);
}

function hasFraction(tree) {
  if (typeof tree === 'string') {
    return false;
  }
  return 'frac' in tree || (tree.row ?? [tree.br]).some(hasFraction);
}

// `formula` is {text, tree}; `text` is what a screen reader and the printed
// page's text layer say for it.
export function formulaNode(formula) {
  if (!hasFraction(formula.tree)) {
    const span = document.createElement('span');
    span.textContent = formula.text.trimStart();
    return span;
  }
  const math = document.createElementNS(MATHML, 'math');
  math.setAttribute('aria-label', formula.text.trimStart());
  math.append(mathNode(formula.tree));
  return math;
}
