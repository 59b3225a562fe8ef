// The preview's zoom, as a desktop print preview has it: the pages fitted to
// the width the preview has, or at a fixed size (100% is the paper's own).
// The pages are laid out at their printed size while each new set of them
// has its long lines fitted, then drawn at the zoom chosen.
import { fitLines } from './pages.js';

const preview = document.getElementById('preview');
const choice = document.getElementById('zoom');

function show({ fit }) {
  preview.style.setProperty('--zoom', '1');
  if (fit) {
    fitLines(preview);
  }
  let zoom = Number(choice.value);
  if (choice.value === 'width') {
    const widest = Math.max(...[...preview.querySelectorAll('.side')].map((side) => side.getBoundingClientRect().width));
    // Floored, so that rounding never brings back a scroll bar across.
    zoom = widest > 0 ? Math.floor((preview.clientWidth / widest) * 1000) / 1000 : 1;
  }
  preview.style.setProperty('--zoom', String(zoom));
}

new MutationObserver(() => show({ fit: true })).observe(preview, { childList: true, subtree: true });
// Only a change of width changes the zoom that fits it; the preview's height
// follows its pages.
let width = 0;
new ResizeObserver(() => {
  if (preview.clientWidth !== width) {
    width = preview.clientWidth;
    show({ fit: false });
  }
}).observe(preview);
choice.addEventListener('change', () => show({ fit: false }));
// A face that came after the pages were first laid out may set them wider.
document.fonts.ready.then(() => show({ fit: true }));
