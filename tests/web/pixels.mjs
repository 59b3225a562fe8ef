// Reading a page's pixels: colours in a screenshot, and whether a font drew
// real glyphs for some text.
import { inflateSync } from 'node:zlib';

// The RGBA pixels of an 8-bit RGB or RGBA PNG, as Chromium writes them.
export function decodePng(png) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 4;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
      if (body[8] !== 8 || (body[9] !== 6 && body[9] !== 2) || body[12] !== 0) {
        throw new Error('not an 8-bit RGB(A) PNG without interlace');
      }
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x += 1) {
      const a = x >= channels ? line[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      const predictors = [0, a, b, (a + b) >> 1, paeth(a, b, c)];
      line[x] = (line[x] + predictors[filter]) & 0xff;
    }
    for (let x = 0; x < width; x += 1) {
      line.copy(pixels, (y * width + x) * 4, x * channels, x * channels + 3);
      pixels[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous = line;
  }
  return { width, height, pixels };
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) {
    return a;
  }
  return pb <= pc ? b : c;
}

// The share of the screenshot's pixels that are `rgb` exactly.
export function colourShare(png, [r, g, b]) {
  const { width, height, pixels } = decodePng(png);
  let count = 0;
  for (let i = 0; i < width * height * 4; i += 4) {
    if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b) {
      count += 1;
    }
  }
  return count / (width * height);
}

// Whether some character of `text` has no glyph in the page's fonts: drawn
// in the page's font and in a font that has no glyph at all, a character
// without a glyph comes out as the same empty box.
export async function hasTofu(page, text) {
  return page.evaluate((characters) => {
    const canvas = document.createElement('canvas');
    canvas.width = 64;
    canvas.height = 64;
    const context = canvas.getContext('2d');
    const pageFont = getComputedStyle(document.body).fontFamily;
    const draw = (character, family) => {
      context.clearRect(0, 0, 64, 64);
      context.font = `40px ${family}`;
      context.fillText(character, 4, 48);
      return context.getImageData(0, 0, 64, 64).data.join(',');
    };
    // U+10FFFF is no character: whatever font draws it draws the box a
    // missing glyph gets.
    const missing = draw('\u{10FFFF}', pageFont);
    return [...characters].some((character) => draw(character, pageFont) === missing);
  }, text);
}
