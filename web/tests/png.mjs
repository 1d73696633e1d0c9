// Reads a PNG into RGBA pixels, for comparing the page's drawing with
// molvana-draw's: 8-bit grey, RGB, grey with alpha and RGBA, and palette
// images of 1 to 8 bits, without interlacing (what both write).
import { inflateSync } from 'node:zlib';

const CHANNELS = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// The filtered scan lines back to raw bytes, in place of a copy.
function unfilter(data, height, stride, bytesPerPixel) {
  const raw = new Uint8Array(height * stride);
  for (let y = 0; y < height; y += 1) {
    const filter = data[y * (stride + 1)];
    const line = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; x += 1) {
      const left = x >= bytesPerPixel ? raw[out + x - bytesPerPixel] : 0;
      const up = y > 0 ? raw[out - stride + x] : 0;
      const upLeft = y > 0 && x >= bytesPerPixel ? raw[out - stride + x - bytesPerPixel] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) throw new Error(`PNG: unknown filter ${filter}`);
      raw[out + x] = (line[x] + predictor) & 0xff;
    }
  }
  return raw;
}

export function decodePng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8;
  let header;
  let palette = null;
  let transparency = null;
  const compressed = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const chunk = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = { width: chunk.readUInt32BE(0), height: chunk.readUInt32BE(4), depth: chunk[8], colour: chunk[9],
        interlace: chunk[12] };
    } else if (type === 'PLTE') {
      palette = chunk;
    } else if (type === 'tRNS') {
      transparency = chunk;
    } else if (type === 'IDAT') {
      compressed.push(chunk);
    }
    offset += 12 + length;
  }
  const { width, height, depth, colour, interlace } = header;
  if (interlace !== 0) throw new Error('PNG: interlaced images are not read');
  if (colour !== 3 && depth !== 8) throw new Error(`PNG: ${depth}-bit colour type ${colour} is not read`);
  const channels = CHANNELS[colour];
  const stride = Math.ceil((width * channels * depth) / 8);
  const raw = unfilter(inflateSync(Buffer.concat(compressed)), height, stride, Math.max(1, (channels * depth) >> 3));

  const rgba = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const at = (y * width + x) * 4;
      let r; let g; let b; let a = 255;
      if (colour === 3) {
        const bit = x * depth;
        const index = (raw[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        [r, g, b] = palette.subarray(index * 3, index * 3 + 3);
        if (transparency && index < transparency.length) a = transparency[index];
      } else {
        const p = y * stride + x * channels;
        if (channels <= 2) {
          r = g = b = raw[p];
          if (channels === 2) a = raw[p + 1];
        } else {
          [r, g, b] = raw.subarray(p, p + 3);
          if (channels === 4) a = raw[p + 3];
        }
      }
      rgba.set([r, g, b, a], at);
    }
  }
  return { width, height, rgba };
}
