// Compares two pictures of the same drawing area stroke for stroke: every
// line and ring of the SVG must be drawn in both, in the stroke colour, and
// neither may have stroke pixels where the SVG has no stroke. A stroke's
// ends (the cap, one pixel) and a ring's edge pixels may differ, as may the
// antialiasing of letters; a letter must still lie where the other has it.

const CAP = 1.5;          // pixels past a line's end still counted as its cap
const HALF_WIDTH = 1.25;  // half the 2-pixel pen, and a little of its edge
const RING_BAND = 2.5;    // pixels either side of a ring's radius
const LETTER_SLACK = 2;   // pixels a letter's ink may move by hinting and rounding

const isStroke = (p, i) => p.rgba[i + 2] > 180 && p.rgba[i] < 120 && p.rgba[i + 1] < 120;
const isInk = (p, i) => p.rgba[i] < 110 && p.rgba[i + 1] < 110 && p.rgba[i + 2] < 110;

function shapesOf(svg) {
  const number = (element, name) => Number(new RegExp(`\\s${name}="(-?[\\d.]+)"`).exec(element)[1]);
  const lines = [...svg.matchAll(/<line [^>]*>/g)].map(([e]) => ['x1', 'y1', 'x2', 'y2'].map((n) => number(e, n)));
  const rings = [...svg.matchAll(/<circle [^>]*>/g)].map(([e]) => ['cx', 'cy', 'r'].map((n) => number(e, n)));
  return { lines, rings };
}

// Distance from (px, py) to the segment, and how far along it the foot lies.
function toSegment([x1, y1, x2, y2], px, py) {
  const dx = x2 - x1;
  const dy = y2 - y1;
  const length = Math.hypot(dx, dy) || 1;
  const along = ((px - x1) * dx + (py - y1) * dy) / length;
  const across = Math.abs((px - x1) * dy - (py - y1) * dx) / length;
  return { along, across, length };
}

// Whether a pixel's centre lies on a stroke of the SVG, caps included.
function onSomeStroke({ lines, rings }, x, y) {
  const cx = x + 0.5;
  const cy = y + 0.5;
  for (const line of lines) {
    const { along, across, length } = toSegment(line, cx, cy);
    if (across <= HALF_WIDTH && along >= -CAP && along <= length + CAP) return true;
  }
  return rings.some(([rx, ry, r]) => Math.abs(Math.hypot(cx - rx, cy - ry) - r) <= RING_BAND);
}

function near(picture, x, y, test, slack = 1) {
  for (let dy = -slack; dy <= slack; dy += 1) {
    for (let dx = -slack; dx <= slack; dx += 1) {
      const nx = x + dx;
      const ny = y + dy;
      const inside = nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height;
      if (inside && test(picture, (ny * picture.width + nx) * 4)) return true;
    }
  }
  return false;
}

// The differences, described; none when both show the same strokes.
// `textApart` lists boxes ({left, top, right, bottom}) of words whose
// letters an engine may space otherwise (it then places them with the
// font's unhinted advances): their ink is not compared letter by letter.
export function strokeDifferences(expected, actual, svg, { textApart = [] } = {}) {
  if (expected.width !== actual.width || expected.height !== actual.height) {
    return [`sizes ${expected.width}x${expected.height} and ${actual.width}x${actual.height}`];
  }
  const shapes = shapesOf(svg);
  const differences = [];
  const note = (text) => { if (differences.length < 20) differences.push(text); };

  // Nothing in the stroke colour off the strokes; every letter's ink where
  // the other picture has ink too.
  for (const [name, picture, other] of [['molvana-draw', expected, actual], ['page', actual, expected]]) {
    for (let y = 0; y < picture.height; y += 1) {
      for (let x = 0; x < picture.width; x += 1) {
        const i = (y * picture.width + x) * 4;
        if (isStroke(picture, i) && !onSomeStroke(shapes, x, y)) {
          note(`${name}: stroke colour at ${x},${y} off every stroke`);
        }
        const apart = textApart.some((box) => x >= box.left && x < box.right && y >= box.top && y < box.bottom);
        if (isInk(picture, i) && !apart && !near(other, x, y, isInk, LETTER_SLACK)) {
          note(`${name}: letter ink at ${x},${y} that the other lacks`);
        }
      }
    }
  }
  // Every line's body and every ring drawn in both: a level or upright
  // line on the very pixels, a slanting one within its antialiasing.
  for (const line of shapes.lines) {
    const [x1, y1, x2, y2] = line;
    const length = Math.hypot(x2 - x1, y2 - y1);
    const slack = x1 === x2 || y1 === y2 ? 0 : 1;
    for (let t = CAP + 0.5; t <= length - CAP - 0.5; t += 1) {
      const x = Math.floor(x1 + ((x2 - x1) * t) / length);
      const y = Math.floor(y1 + ((y2 - y1) * t) / length);
      for (const [name, picture] of [['molvana-draw', expected], ['page', actual]]) {
        if (!near(picture, x, y, isStroke, slack)) note(`${name}: line ${line.join(',')} missing at ${x},${y}`);
      }
    }
  }
  for (const [rx, ry, r] of shapes.rings) {
    for (let degree = 0; degree < 360; degree += 3) {
      const x = Math.floor(rx + r * Math.cos((degree * Math.PI) / 180));
      const y = Math.floor(ry + r * Math.sin((degree * Math.PI) / 180));
      for (const [name, picture] of [['molvana-draw', expected], ['page', actual]]) {
        if (!near(picture, x, y, isStroke, 2)) note(`${name}: ring at ${rx},${ry} missing at ${x},${y}`);
      }
    }
  }
  return differences;
}
