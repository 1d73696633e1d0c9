// The single file carries the core's WebAssembly deflated (a quarter of its
// size once the file is sent gzipped, where base64 of the raw bytes
// compresses poorly). The browser's DecompressionStream inflates it; for a
// browser without one (Safari before 16.4), a small inflater of raw deflate
// data (RFC 1951) written after zlib's puff.c.

const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
  131, 163, 195, 227, 258];
const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
  2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
  13, 13];
const CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
const MAX_BITS = 15;

// A canonical Huffman code from its code lengths: how many codes of each
// length, and the symbols in code order.
function huffmanCode(lengths) {
  const counts = new Uint16Array(MAX_BITS + 1);
  for (const length of lengths) counts[length] += 1;
  counts[0] = 0;
  const offsets = new Uint16Array(MAX_BITS + 2);
  for (let length = 1; length <= MAX_BITS; length += 1) offsets[length + 1] = offsets[length] + counts[length];
  const symbols = new Uint16Array(lengths.length);
  lengths.forEach((length, symbol) => {
    if (length !== 0) symbols[offsets[length]++] = symbol;
  });
  return { counts, symbols };
}

const FIXED_LITERALS = huffmanCode(Array.from({ length: 288 },
  (_, symbol) => (symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8)));
const FIXED_DISTANCES = huffmanCode(new Array(30).fill(5));

class Inflater {
  constructor(input) {
    this.input = input;
    this.position = 0;
    this.bitBuffer = 0;
    this.bitCount = 0;
    this.output = new Uint8Array(Math.max(1024, input.length * 4));
    this.length = 0;
  }

  bits(count) {
    while (this.bitCount < count) {
      if (this.position >= this.input.length) throw new Error('inflate: the data ends early');
      this.bitBuffer |= this.input[this.position++] << this.bitCount;
      this.bitCount += 8;
    }
    const value = this.bitBuffer & ((1 << count) - 1);
    this.bitBuffer >>>= count;
    this.bitCount -= count;
    return value;
  }

  decode({ counts, symbols }) {
    let code = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length <= MAX_BITS; length += 1) {
      code |= this.bits(1);
      const count = counts[length];
      if (code - count < first) return symbols[index + (code - first)];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    throw new Error('inflate: a code the tables do not have');
  }

  put(byte) {
    if (this.length === this.output.length) {
      const larger = new Uint8Array(this.output.length * 2);
      larger.set(this.output);
      this.output = larger;
    }
    this.output[this.length++] = byte;
  }

  stored() {
    this.bitBuffer = 0;
    this.bitCount = 0;
    const at = this.position;
    if (at + 4 > this.input.length) throw new Error('inflate: the data ends early');
    const size = this.input[at] | (this.input[at + 1] << 8);
    if ((size ^ 0xffff) !== (this.input[at + 2] | (this.input[at + 3] << 8))) throw new Error('inflate: a bad block');
    if (at + 4 + size > this.input.length) throw new Error('inflate: the data ends early');
    for (let i = 0; i < size; i += 1) this.put(this.input[at + 4 + i]);
    this.position = at + 4 + size;
  }

  dynamicCodes() {
    const literalCount = this.bits(5) + 257;
    const distanceCount = this.bits(5) + 1;
    const codeLengthCount = this.bits(4) + 4;
    const codeLengthLengths = new Array(19).fill(0);
    for (let i = 0; i < codeLengthCount; i += 1) codeLengthLengths[CODE_LENGTH_ORDER[i]] = this.bits(3);
    const codeLengths = huffmanCode(codeLengthLengths);
    const lengths = [];
    while (lengths.length < literalCount + distanceCount) {
      const symbol = this.decode(codeLengths);
      if (symbol < 16) {
        lengths.push(symbol);
      } else {
        if (symbol === 16 && lengths.length === 0) throw new Error('inflate: a repeat with nothing before it');
        const [value, repeat] = symbol === 16 ? [lengths.at(-1), 3 + this.bits(2)]
          : symbol === 17 ? [0, 3 + this.bits(3)] : [0, 11 + this.bits(7)];
        for (let i = 0; i < repeat; i += 1) lengths.push(value);
      }
    }
    if (lengths.length > literalCount + distanceCount) throw new Error('inflate: too many code lengths');
    return [huffmanCode(lengths.slice(0, literalCount)), huffmanCode(lengths.slice(literalCount))];
  }

  compressed(literals, distances) {
    for (;;) {
      const symbol = this.decode(literals);
      if (symbol < 256) {
        this.put(symbol);
      } else if (symbol === 256) {
        return;
      } else {
        const lengthCode = symbol - 257;
        if (lengthCode >= LENGTH_BASE.length) throw new Error('inflate: a bad length');
        const length = LENGTH_BASE[lengthCode] + this.bits(LENGTH_EXTRA[lengthCode]);
        const distanceCode = this.decode(distances);
        if (distanceCode >= DISTANCE_BASE.length) throw new Error('inflate: a bad distance');
        const distance = DISTANCE_BASE[distanceCode] + this.bits(DISTANCE_EXTRA[distanceCode]);
        if (distance > this.length) throw new Error('inflate: a distance before the start');
        for (let i = 0; i < length; i += 1) this.put(this.output[this.length - distance]);
      }
    }
  }

  run() {
    let last;
    do {
      last = this.bits(1);
      const type = this.bits(2);
      if (type === 0) this.stored();
      else if (type === 1) this.compressed(FIXED_LITERALS, FIXED_DISTANCES);
      else if (type === 2) this.compressed(...this.dynamicCodes());
      else throw new Error('inflate: a block of unknown type');
    } while (!last);
    return this.output.slice(0, this.length);
  }
}

// Raw deflate data inflated by this script alone.
export function inflateRawHere(bytes) {
  return new Inflater(bytes).run();
}

// Raw deflate data inflated, by the browser where it can.
export async function inflateRaw(bytes) {
  try {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  } catch {
    return inflateRawHere(bytes);
  }
}

// The text of base64 as bytes.
export function base64Bytes(text) {
  const binary = atob(text.replace(/\s+/g, ''));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
