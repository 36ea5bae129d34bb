// Makes the game's pictures off the page's thread: reads each SVG once (svg-paint.js) and
// paints it at the size asked for on an OffscreenCanvas. Messages in:
//   {read: [names]}                 read these pictures now, ahead of being asked for;
//   {job, name, width, height}      paint `name` at width x height device pixels.
// Messages out: {able} once, whether this browser can paint here at all; then per job
// {job, name, width, height, bitmap} (an ImageBitmap, transferred) or {job, name, failed}.
'use strict';

importScripts('../files.js');
function named(file) {
  return ((self.OrvFiles || {}).names || {})[file] || file;
}
importScripts(`../${named('js/svg-paint.js')}`);

const { parseSvg, Painter } = self.Orv.svg;
const pictures = new Map();  // name -> Promise of the read picture
const painter = new Painter((w, h) => new OffscreenCanvas(w, h));

function picture(name) {
  if (!pictures.has(name)) {
    pictures.set(name, fetch(`../images/${name}.svg`).then((response) => {
      if (!response.ok) throw new Error(`images/${name}.svg: ${response.status}`);
      return response.text();
    }).then((text) => parseSvg(text, `${name}.svg`)));
  }
  return pictures.get(name);
}

function able() {
  try {
    return typeof OffscreenCanvas === 'function' && !!new OffscreenCanvas(1, 1).getContext('2d');
  } catch (err) {
    return false;
  }
}

// One job at a time, in the order asked: the page sends the next when it wants it.
async function paint({ job, name, width, height }) {
  try {
    const doc = await picture(name);
    const canvas = new OffscreenCanvas(width, height);
    painter.paint(canvas.getContext('2d'), doc, width, height);
    const bitmap = canvas.transferToImageBitmap();
    self.postMessage({ job, name, width, height, bitmap }, [bitmap]);
  } catch (err) {
    // A picture that cannot be read stays unreadable: the page draws nothing for it.
    self.postMessage({ job, name, failed: true, why: String(err && err.message) });
  }
}

self.onmessage = (e) => {
  if (e.data.read) {
    // Reading errors come out with the first job that needs the picture.
    for (const name of e.data.read) picture(name).catch(() => {});
  } else {
    paint(e.data);
  }
};

self.postMessage({ able: able() });
