// The preview of a class set: every side of paper a box of its size at
// once, its pages drawn as it comes near the view, and all of them before
// the page prints. A set of 50 sheets holds hundreds of pages, and drawing
// them all at each key would stall the form.
import { sidePages } from './pages.js';

// Sides drawn with the set, before it shows: the first screenful and more.
const drawnAtOnce = 3;
// How near the view a side is drawn, ahead of the scroll of the preview
// (which scrolls on its own, under the toolbar).
const nearView = '2000px 0px';

let observer = null;
const waiting = new Map(); // a side's box, to the drawing of its pages

function draw(box) {
  const pages = waiting.get(box);
  waiting.delete(box);
  observer.unobserve(box);
  box.classList.remove('waiting');
  box.style.width = '';
  box.style.height = '';
  box.replaceChildren(...pages());
}

// Shows the sides of `plan` in `preview`, in order; `form` as sidePages takes it.
export function showSides(preview, plan, form) {
  observer?.disconnect();
  waiting.clear();
  observer = new IntersectionObserver((entries) => {
    entries.filter((entry) => entry.isIntersecting && waiting.has(entry.target)).forEach((entry) => draw(entry.target));
  }, { root: preview, rootMargin: nearView });
  preview.replaceChildren(...plan.sides.map((side, index) => {
    const box = document.createElement('div');
    box.className = 'side';
    if (index < drawnAtOnce) {
      box.append(...sidePages(plan, form, side));
    } else {
      box.classList.add('waiting');
      box.style.width = `${plan.size.width * side.length}mm`;
      box.style.height = `${plan.size.height}mm`;
      waiting.set(box, () => sidePages(plan, form, side));
      observer.observe(box);
    }
    return box;
  }));
}

// Draws every side not drawn yet, for printing.
export function drawAllSides() {
  [...waiting.keys()].forEach(draw);
}
