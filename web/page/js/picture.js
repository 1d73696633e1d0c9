// The drawing area as files and on the clipboard: the core's SVG as it is,
// a PNG made from that SVG by the browser, and the text with names and
// formula strings. Nothing of the drawing is made here.

const FONT_FAMILY = 'Molvana Sans';

// The page's web font as a data URL, read from its own @font-face rule (a
// data URL already in the single file, a file of the folder otherwise).
async function fontDataUrl() {
  for (const sheet of document.styleSheets) {
    for (const rule of sheet.cssRules) {
      if (!(rule instanceof CSSFontFaceRule)) continue;
      if (rule.style.getPropertyValue('font-family').replaceAll('"', '') !== FONT_FAMILY) continue;
      if (rule.style.getPropertyValue('font-weight') === 'bold') continue;
      const url = /url\("?([^")]+)"?\)/.exec(rule.style.getPropertyValue('src'))?.[1];
      if (!url) continue;
      if (url.startsWith('data:')) return url;
      const bytes = await (await fetch(new URL(url, sheet.href ?? document.baseURI))).blob();
      return new Promise((resolve, reject) => {
        const reader = new FileReader();
        reader.onload = () => resolve(reader.result);
        reader.onerror = () => reject(reader.error);
        reader.readAsDataURL(bytes);
      });
    }
  }
  return null;
}

let fontUrl;

// The SVG with the web font inside, for the browser to draw as a picture
// (a picture sees no fonts of the page).
async function svgWithFont(svg) {
  fontUrl ??= fontDataUrl();
  const url = await fontUrl;
  if (!url) return svg;
  const style = `<style>@font-face{font-family:"${FONT_FAMILY}";src:url(${url}) format("woff2")}` +
    `text{font-family:"${FONT_FAMILY}"}</style>`;
  return svg.replace(/(<svg[^>]*>)/, `$1\n${style}`);
}

function svgSize(svg) {
  const width = Number(/<svg[^>]*\swidth="(\d+)"/.exec(svg)?.[1] ?? 710);
  const height = Number(/<svg[^>]*\sheight="(\d+)"/.exec(svg)?.[1] ?? 692);
  return { width, height };
}

// The drawing as a PNG at `scale` device pixels per pixel.
export async function pngBlob(svg, scale = 1) {
  const source = URL.createObjectURL(new Blob([await svgWithFont(svg)], { type: 'image/svg+xml' }));
  try {
    const image = new Image();
    image.src = source;
    await image.decode();
    const { width, height } = svgSize(svg);
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(width * scale);
    canvas.height = Math.round(height * scale);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return await new Promise((resolve, reject) => {
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('PNG'))), 'image/png');
    });
  } finally {
    URL.revokeObjectURL(source);
  }
}

export function svgBlob(svg) { return new Blob([svg], { type: 'image/svg+xml' }); }

export function download(blob, fileName) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// Puts PNG, SVG and text on the clipboard, or as much of it as the browser
// takes; throws when it takes nothing.
export async function copyToClipboard(png, svg, text) {
  if (!navigator.clipboard?.write || typeof ClipboardItem === 'undefined') {
    throw new Error('no clipboard to write to');  // caught: the page offers a download
  }
  const kinds = [
    { 'image/png': png, 'image/svg+xml': svgBlob(svg), 'text/plain': new Blob([text], { type: 'text/plain' }) },
    { 'image/png': png, 'text/plain': new Blob([text], { type: 'text/plain' }) },
  ];
  let refusal;
  for (const items of kinds) {
    const supported = Object.fromEntries(Object.entries(items).filter(
      ([type]) => typeof ClipboardItem.supports !== 'function' || ClipboardItem.supports(type)));
    try {
      await navigator.clipboard.write([new ClipboardItem(supported)]);
      return;
    } catch (error) {
      refusal = error;
    }
  }
  throw refusal;
}
