// The game's pictures without the browser's SVG engine: a reader of the small SVG vocabulary
// the art tools write (tools/art/svg.py) and a painter that draws it on any 2D canvas
// context, a worker's OffscreenCanvas included. Reading a picture is done once; painting it
// at a size is one pass over its shapes.
//
// What the art uses: rect (rx, ry), circle, ellipse, line, polyline, polygon, path (every
// path command), g; transforms (translate, rotate, scale, matrix); linear and radial
// gradients in user space with their stops; fill, stroke and their opacities, opacity,
// stroke width, joins, caps, dashes, miter limit, fill rule. Anything else is refused with
// an error naming the picture, the element and the attribute: a picture drawn wrong without
// a word would be worse than one that fails its test (tests/web/svg-paint.test.js reads
// every picture of the game).
//
// [SECTION] Reading  [SECTION] Values  [SECTION] Paths  [SECTION] Painting  [SECTION] Shelf
(function (root) {
  'use strict';

  // [SECTION] Reading ----------------------------------------------------------------------

  // The attributes each element may carry beyond the painting ones (PAINT_ATTRS).
  const SHAPE_ATTRS = {
    rect: ['x', 'y', 'width', 'height', 'rx', 'ry'],
    circle: ['cx', 'cy', 'r'],
    ellipse: ['cx', 'cy', 'rx', 'ry'],
    line: ['x1', 'y1', 'x2', 'y2'],
    polyline: ['points'],
    polygon: ['points'],
    path: ['d'],
    g: [],
  };
  const PAINT_ATTRS = new Set([
    'fill', 'stroke', 'opacity', 'fill-opacity', 'stroke-opacity', 'stroke-width',
    'stroke-linejoin', 'stroke-linecap', 'stroke-dasharray', 'stroke-dashoffset',
    'stroke-miterlimit', 'fill-rule', 'transform', 'id']);
  const GRADIENT_ATTRS = {
    linearGradient: new Set(['id', 'gradientUnits', 'x1', 'y1', 'x2', 'y2']),
    radialGradient: new Set(['id', 'gradientUnits', 'cx', 'cy', 'r', 'fx', 'fy']),
  };
  const STOP_ATTRS = new Set(['offset', 'stop-color', 'stop-opacity']);
  const ROOT_ATTRS = new Set(['xmlns', 'width', 'height', 'viewBox', 'version']);

  class SvgError extends Error {}

  // The document as a tree of {tag, attrs, children}. Only elements and whitespace between
  // them: text, entities, CDATA and processing instructions other than the XML declaration
  // are refused.
  function readTree(text, where) {
    const fail = (why, at) => {
      throw new SvgError(`${where}: ${why} at character ${at}`);
    };
    const top = { tag: '#document', attrs: {}, children: [] };
    const open = [top];
    let i = 0;
    while (i < text.length) {
      const lt = text.indexOf('<', i);
      const between = text.slice(i, lt < 0 ? text.length : lt);
      if (between.trim() !== '') fail('text outside the shapes', i);
      if (lt < 0) break;
      if (text.startsWith('<!--', lt)) {
        const end = text.indexOf('-->', lt + 4);
        if (end < 0) fail('unclosed comment', lt);
        i = end + 3;
        continue;
      }
      if (text.startsWith('<?xml', lt) && open.length === 1 && top.children.length === 0) {
        const end = text.indexOf('?>', lt);
        if (end < 0) fail('unclosed declaration', lt);
        i = end + 2;
        continue;
      }
      if (text[lt + 1] === '/') {
        const end = text.indexOf('>', lt);
        if (end < 0) fail('unclosed end tag', lt);
        const name = text.slice(lt + 2, end).trim();
        const current = open.pop();
        if (open.length === 0 || current.tag !== name) fail(`</${name}> closes nothing open`, lt);
        i = end + 1;
        continue;
      }
      const tag = /^<([A-Za-z][\w:-]*)/.exec(text.slice(lt, lt + 64));
      if (!tag) fail('markup the pictures do not use', lt);
      const node = { tag: tag[1], attrs: {}, children: [] };
      let j = lt + tag[0].length;
      const attr = /\s*([A-Za-z_:][\w:.-]*)\s*=\s*("([^"]*)"|'([^']*)')|\s*(\/?>)/y;
      for (;;) {
        attr.lastIndex = j;
        const m = attr.exec(text);
        if (!m) fail(`a broken tag <${node.tag}>`, j);
        j = attr.lastIndex;
        if (m[5]) {
          open[open.length - 1].children.push(node);
          if (m[5] === '>') open.push(node);
          break;
        }
        const value = m[3] !== undefined ? m[3] : m[4];
        if (value.includes('&')) fail(`an entity in ${m[1]}`, j);
        if (m[1] in node.attrs) fail(`${m[1]} given twice`, j);
        node.attrs[m[1]] = value;
      }
      i = j;
    }
    if (open.length !== 1) fail(`<${open[open.length - 1].tag}> left open`, text.length);
    if (top.children.length !== 1 || top.children[0].tag !== 'svg') {
      throw new SvgError(`${where}: not one <svg> picture`);
    }
    return top.children[0];
  }

  // [SECTION] Values -----------------------------------------------------------------------

  const NUMBER = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/;

  function numberOf(text, what) {
    const s = String(text).trim().replace(/px$/, '');
    const m = NUMBER.exec(s);
    if (!m || m[0].length !== s.length) throw new SvgError(`${what}: not a number "${text}"`);
    return Number(m[0]);
  }

  function numberList(text, what) {
    const s = String(text).trim();
    if (s === '') return [];
    return s.split(/[\s,]+/).map((part) => numberOf(part, what));
  }

  const NAMED_COLOURS = { black: [0, 0, 0], white: [255, 255, 255] };

  // [r, g, b] from #rgb, #rrggbb or the two names the art may write.
  function colourOf(text, what) {
    const s = text.trim();
    let m = /^#([0-9a-fA-F]{6})$/.exec(s);
    if (m) {
      const v = parseInt(m[1], 16);
      return [v >> 16, (v >> 8) & 255, v & 255];
    }
    m = /^#([0-9a-fA-F]{3})$/.exec(s);
    if (m) return [...m[1]].map((c) => parseInt(c + c, 16));
    if (s.toLowerCase() in NAMED_COLOURS) return NAMED_COLOURS[s.toLowerCase()];
    throw new SvgError(`${what}: a colour the pictures do not use "${text}"`);
  }

  function cssColour([r, g, b], alpha) {
    return alpha >= 1 ? `rgb(${r},${g},${b})` : `rgba(${r},${g},${b},${alpha})`;
  }

  // A fill or stroke: null (none), {colour} or {gradient: id}.
  function paintOf(text, what) {
    const s = text.trim();
    if (s === 'none') return null;
    const url = /^url\(#([^)\s]+)\)$/.exec(s);
    if (url) return { gradient: url[1] };
    return { colour: colourOf(s, what) };
  }

  function opacityOf(text, what) {
    return Math.min(1, Math.max(0, numberOf(text, what)));
  }

  function multiply(a, b) {
    return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]];
  }

  // The transform list as one matrix [a, b, c, d, e, f].
  function transformOf(text, what) {
    let m = [1, 0, 0, 1, 0, 0];
    const s = text.trim();
    const item = /\s*(translate|rotate|scale|matrix)\s*\(([^)]*)\)\s*,?/y;
    let at = 0;
    while (at < s.length) {
      item.lastIndex = at;
      const found = item.exec(s);
      if (!found) throw new SvgError(`${what}: a transform the pictures do not use "${text}"`);
      at = item.lastIndex;
      const v = numberList(found[2], what);
      const arity = { translate: [1, 2], rotate: [1, 3], scale: [1, 2], matrix: [6] }[found[1]];
      if (!arity.includes(v.length)) throw new SvgError(`${what}: ${found[1]} of ${v.length}`);
      if (found[1] === 'translate') {
        m = multiply(m, [1, 0, 0, 1, v[0], v[1] || 0]);
      } else if (found[1] === 'scale') {
        m = multiply(m, [v[0], 0, 0, v.length > 1 ? v[1] : v[0], 0, 0]);
      } else if (found[1] === 'matrix') {
        m = multiply(m, v);
      } else {
        const a = (v[0] * Math.PI) / 180;
        const [cx, cy] = v.length === 3 ? [v[1], v[2]] : [0, 0];
        m = multiply(m, [1, 0, 0, 1, cx, cy]);
        m = multiply(m, [Math.cos(a), Math.sin(a), -Math.sin(a), Math.cos(a), 0, 0]);
        m = multiply(m, [1, 0, 0, 1, -cx, -cy]);
      }
    }
    return m;
  }

  const ENUMS = {
    'stroke-linejoin': ['miter', 'round', 'bevel'],
    'stroke-linecap': ['butt', 'round', 'square'],
    'fill-rule': ['nonzero', 'evenodd'],
  };

  // The painting attributes of one element, read: only those it sets.
  function styleOf(attrs, what) {
    const style = {};
    for (const [key, value] of Object.entries(attrs)) {
      const at = `${what} ${key}`;
      switch (key) {
        case 'fill': case 'stroke': style[key] = paintOf(value, at); break;
        case 'fill-opacity': case 'stroke-opacity': style[key] = opacityOf(value, at); break;
        case 'stroke-width': case 'stroke-dashoffset':
          style[key] = numberOf(value, at);
          break;
        case 'stroke-miterlimit': style[key] = Math.max(1, numberOf(value, at)); break;
        case 'stroke-dasharray': {
          const dashes = value.trim() === 'none' ? [] : numberList(value, at);
          if (dashes.some((d) => d < 0)) throw new SvgError(`${at}: a negative dash`);
          // No dashes at all where they add up to nothing.
          style[key] = dashes.reduce((a, b) => a + b, 0) > 0 ? dashes : [];
          break;
        }
        case 'stroke-linejoin': case 'stroke-linecap': case 'fill-rule':
          if (!ENUMS[key].includes(value.trim())) throw new SvgError(`${at}: "${value}"`);
          style[key] = value.trim();
          break;
        default: break;
      }
    }
    return style;
  }

  // [SECTION] Paths ------------------------------------------------------------------------

  // The commands of a path as absolute segments: ['M', x, y], ['L', x, y],
  // ['C', x1, y1, x2, y2, x, y], ['Q', x1, y1, x, y], ['A', rx, ry, angle, large, sweep, x, y],
  // ['Z'].
  const PATH_ARITY = { M: 2, L: 2, H: 1, V: 1, C: 6, S: 4, Q: 4, T: 2, A: 7, Z: 0 };

  function pathOf(d, what) {
    const tokens = [];
    const token = /\s*,?\s*([MmLlHhVvCcSsQqTtAaZz]|[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/y;
    let at = 0;
    const s = d.trim();
    while (at < s.length) {
      token.lastIndex = at;
      const m = token.exec(s);
      if (!m) throw new SvgError(`${what}: a path the pictures do not write, at "${s.slice(at, at + 12)}"`);
      tokens.push(m[1]);
      at = token.lastIndex;
    }
    const out = [];
    let x = 0, y = 0, startX = 0, startY = 0;
    let lastC = null, lastQ = null;  // the previous curve's second control point
    let i = 0;
    let command = null;
    const isNumber = (t) => t !== undefined && !/^[A-Za-z]$/.test(t);
    while (i < tokens.length) {
      if (!isNumber(tokens[i])) {
        command = tokens[i++];
      } else if (command === null) {
        throw new SvgError(`${what}: a path that starts without a command`);
      }
      const upper = command.toUpperCase();
      const relative = command !== upper;
      const n = PATH_ARITY[upper];
      const v = [];
      for (let k = 0; k < n; ++k) {
        if (!isNumber(tokens[i])) throw new SvgError(`${what}: ${command} short of numbers`);
        v.push(Number(tokens[i++]));
      }
      if (upper === 'A') {
        if (v[3] !== 0 && v[3] !== 1) throw new SvgError(`${what}: an arc flag ${v[3]}`);
        if (v[4] !== 0 && v[4] !== 1) throw new SvgError(`${what}: an arc flag ${v[4]}`);
      }
      const ox = relative ? x : 0, oy = relative ? y : 0;
      let curveC = null, curveQ = null;
      switch (upper) {
        case 'M':
          x = v[0] + ox; y = v[1] + oy; startX = x; startY = y;
          out.push(['M', x, y]);
          // Pairs after a moveto are linetos.
          command = relative ? 'l' : 'L';
          break;
        case 'L': x = v[0] + ox; y = v[1] + oy; out.push(['L', x, y]); break;
        case 'H': x = v[0] + ox; out.push(['L', x, y]); break;
        case 'V': y = v[0] + oy; out.push(['L', x, y]); break;
        case 'C':
          out.push(['C', v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy, v[4] + ox, v[5] + oy]);
          curveC = [v[2] + ox, v[3] + oy];
          x = v[4] + ox; y = v[5] + oy;
          break;
        case 'S': {
          const [cx, cy] = lastC ? [2 * x - lastC[0], 2 * y - lastC[1]] : [x, y];
          out.push(['C', cx, cy, v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy]);
          curveC = [v[0] + ox, v[1] + oy];
          x = v[2] + ox; y = v[3] + oy;
          break;
        }
        case 'Q':
          out.push(['Q', v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy]);
          curveQ = [v[0] + ox, v[1] + oy];
          x = v[2] + ox; y = v[3] + oy;
          break;
        case 'T': {
          const [cx, cy] = lastQ ? [2 * x - lastQ[0], 2 * y - lastQ[1]] : [x, y];
          out.push(['Q', cx, cy, v[0] + ox, v[1] + oy]);
          curveQ = [cx, cy];
          x = v[0] + ox; y = v[1] + oy;
          break;
        }
        case 'A':
          out.push(['A', Math.abs(v[0]), Math.abs(v[1]), v[2], v[3], v[4], v[5] + ox, v[6] + oy]);
          x = v[5] + ox; y = v[6] + oy;
          break;
        default:  // Z
          out.push(['Z']);
          x = startX; y = startY;
          break;
      }
      lastC = curveC;
      lastQ = curveQ;
    }
    if (out.length && out[0][0] !== 'M') throw new SvgError(`${what}: a path that starts without M`);
    return out;
  }

  function pointsOf(text, what) {
    const v = numberList(text, what);
    if (v.length % 2) throw new SvgError(`${what}: an odd count of coordinates`);
    const out = [];
    for (let k = 0; k < v.length; k += 2) out.push([k === 0 ? 'M' : 'L', v[k], v[k + 1]]);
    return out;
  }

  // An endpoint arc as the canvas draws it: ellipse(cx, cy, rx, ry, angle, from, to, ccw), by
  // the conversion to centre form in SVG's own implementation notes; a straight line where
  // a radius is zero, and radii scaled up where they cannot reach the end point.
  function arcTo(ctx, x0, y0, [, rxIn, ryIn, degrees, large, sweep, x, y]) {
    if (x0 === x && y0 === y) return;
    let rx = rxIn, ry = ryIn;
    if (rx === 0 || ry === 0) {
      ctx.lineTo(x, y);
      return;
    }
    const phi = (degrees * Math.PI) / 180;
    const cos = Math.cos(phi), sin = Math.sin(phi);
    const dx = (x0 - x) / 2, dy = (y0 - y) / 2;
    const x1 = cos * dx + sin * dy, y1 = -sin * dx + cos * dy;
    const lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
      rx *= Math.sqrt(lambda);
      ry *= Math.sqrt(lambda);
    }
    const num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    let k = Math.sqrt(Math.max(0, num / den));
    if (large === sweep) k = -k;
    const cx1 = (k * rx * y1) / ry, cy1 = (-k * ry * x1) / rx;
    const cx = cos * cx1 - sin * cy1 + (x0 + x) / 2;
    const cy = sin * cx1 + cos * cy1 + (y0 + y) / 2;
    const angle = (ux, uy, vx, vy) => {
      const a = Math.atan2(ux * vy - uy * vx, ux * vx + uy * vy);
      return a;
    };
    const from = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    let delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sweep && delta > 0) delta -= 2 * Math.PI;
    if (sweep && delta < 0) delta += 2 * Math.PI;
    ctx.ellipse(cx, cy, rx, ry, phi, from, from + delta, !sweep);
  }

  // [SECTION] Shapes and the document ------------------------------------------------------

  // One shape's outline as path segments (or null where the shape draws nothing), in its
  // own user space; a rect's corners, circles and ellipses as arcs.
  function outlineOf(tag, a, what) {
    const num = (key, fallback) => (key in a ? numberOf(a[key], `${what} ${key}`) : fallback);
    switch (tag) {
      case 'rect': {
        const x = num('x', 0), y = num('y', 0), w = num('width', 0), h = num('height', 0);
        if (w <= 0 || h <= 0) return null;
        let rx = 'rx' in a ? num('rx', 0) : null;
        let ry = 'ry' in a ? num('ry', 0) : null;
        if (rx === null) rx = ry === null ? 0 : ry;
        if (ry === null) ry = rx;
        rx = Math.min(Math.max(0, rx), w / 2);
        ry = Math.min(Math.max(0, ry), h / 2);
        if (rx === 0 || ry === 0) {
          return [['M', x, y], ['L', x + w, y], ['L', x + w, y + h], ['L', x, y + h], ['Z']];
        }
        const arc = (ex, ey) => ['A', rx, ry, 0, 0, 1, ex, ey];
        return [['M', x + rx, y], ['L', x + w - rx, y], arc(x + w, y + ry),
                ['L', x + w, y + h - ry], arc(x + w - rx, y + h), ['L', x + rx, y + h],
                arc(x, y + h - ry), ['L', x, y + ry], arc(x + rx, y), ['Z']];
      }
      case 'circle': {
        const r = num('r', 0);
        return r > 0 ? [['E', num('cx', 0), num('cy', 0), r, r]] : null;
      }
      case 'ellipse': {
        const rx = num('rx', 0), ry = num('ry', 0);
        return rx > 0 && ry > 0 ? [['E', num('cx', 0), num('cy', 0), rx, ry]] : null;
      }
      case 'line':
        return [['M', num('x1', 0), num('y1', 0)], ['L', num('x2', 0), num('y2', 0)]];
      case 'polyline':
      case 'polygon': {
        const points = pointsOf(a.points || '', `${what} points`);
        if (points.length < 2) return null;
        if (tag === 'polygon') points.push(['Z']);
        return points;
      }
      default:  // path
        return 'd' in a ? pathOf(a.d, `${what} d`) : null;
    }
  }

  function gradientOf(node, where) {
    const what = `${where} <${node.tag} id="${node.attrs.id}">`;
    for (const key of Object.keys(node.attrs)) {
      if (!GRADIENT_ATTRS[node.tag].has(key)) throw new SvgError(`${what}: ${key} is not used`);
    }
    // Every gradient of the art is in user space: a gradient in the shape's box would need
    // the box, and is refused rather than drawn wrong.
    if (node.attrs.gradientUnits !== 'userSpaceOnUse') {
      throw new SvgError(`${what}: gradientUnits must be userSpaceOnUse`);
    }
    const num = (key, fallback) => (key in node.attrs ? numberOf(node.attrs[key], `${what} ${key}`) : fallback);
    const stops = [];
    let last = 0;
    for (const stop of node.children) {
      if (stop.tag !== 'stop') throw new SvgError(`${what}: <${stop.tag}> in a gradient`);
      for (const key of Object.keys(stop.attrs)) {
        if (!STOP_ATTRS.has(key)) throw new SvgError(`${what} <stop>: ${key} is not used`);
      }
      const raw = stop.attrs.offset || '0';
      let offset = raw.trim().endsWith('%')
        ? numberOf(raw.trim().slice(0, -1), `${what} offset`) / 100
        : numberOf(raw, `${what} offset`);
      // Offsets within 0..1 and never going back, as SVG reads them.
      offset = Math.max(last, Math.min(1, Math.max(0, offset)));
      last = offset;
      const colour = colourOf(stop.attrs['stop-color'] || 'black', `${what} stop-color`);
      const alpha = 'stop-opacity' in stop.attrs ? opacityOf(stop.attrs['stop-opacity'], `${what} stop-opacity`) : 1;
      stops.push({ offset, colour, alpha });
    }
    if (node.tag === 'linearGradient') {
      return { kind: 'linear', stops, x1: num('x1', 0), y1: num('y1', 0), x2: num('x2', 1), y2: num('y2', 0) };
    }
    const cx = num('cx', 0.5), cy = num('cy', 0.5);
    return { kind: 'radial', stops, cx, cy, r: num('r', 0.5), fx: num('fx', cx), fy: num('fy', cy) };
  }

  // A drawable node: {shape, outline, style, transform, opacity} or {group, children, ...}.
  function nodeOf(node, gradients, where) {
    const what = `${where} <${node.tag}>`;
    const own = SHAPE_ATTRS[node.tag];
    if (!own) throw new SvgError(`${what}: an element the pictures do not use`);
    for (const key of Object.keys(node.attrs)) {
      if (!own.includes(key) && !PAINT_ATTRS.has(key)) throw new SvgError(`${what}: ${key} is not used`);
    }
    const out = {
      tag: node.tag,
      style: styleOf(node.attrs, what),
      transform: node.attrs.transform ? transformOf(node.attrs.transform, `${what} transform`) : null,
      opacity: 'opacity' in node.attrs ? opacityOf(node.attrs.opacity, `${what} opacity`) : 1,
    };
    for (const key of ['fill', 'stroke']) {
      const paint = out.style[key];
      if (paint && paint.gradient && !gradients.has(paint.gradient)) {
        throw new SvgError(`${what}: ${key} names no gradient "${paint.gradient}"`);
      }
    }
    if (node.tag === 'g') {
      out.children = node.children.map((child) => nodeOf(child, gradients, where));
    } else {
      if (node.children.length) throw new SvgError(`${what}: a shape with content`);
      out.outline = outlineOf(node.tag, node.attrs, what);
    }
    return out;
  }

  // Reads a picture: {width, height, viewBox: [x, y, w, h], gradients, children}. `where`
  // names it in errors. Throws an SvgError for anything outside the art's vocabulary.
  function parseSvg(text, where = 'picture') {
    const svg = readTree(text, where);
    for (const key of Object.keys(svg.attrs)) {
      if (!ROOT_ATTRS.has(key)) throw new SvgError(`${where} <svg>: ${key} is not used`);
    }
    const width = numberOf(svg.attrs.width || '0', `${where} width`);
    const height = numberOf(svg.attrs.height || '0', `${where} height`);
    const viewBox = svg.attrs.viewBox ? numberList(svg.attrs.viewBox, `${where} viewBox`) : [0, 0, width, height];
    if (viewBox.length !== 4 || viewBox[2] <= 0 || viewBox[3] <= 0 || width <= 0 || height <= 0) {
      throw new SvgError(`${where}: a picture without a size`);
    }
    const gradients = new Map();
    const body = [];
    // Gradients may stand before or after the shapes that use them.
    for (const child of svg.children) {
      if (child.tag !== 'defs') continue;
      if (Object.keys(child.attrs).length) throw new SvgError(`${where} <defs>: attributes`);
      for (const def of child.children) {
        if (!GRADIENT_ATTRS[def.tag]) throw new SvgError(`${where} <defs>: <${def.tag}> is not used`);
        if (!def.attrs.id || gradients.has(def.attrs.id)) throw new SvgError(`${where}: a gradient without a name of its own`);
        gradients.set(def.attrs.id, gradientOf(def, where));
      }
    }
    for (const child of svg.children) {
      if (child.tag !== 'defs') body.push(nodeOf(child, gradients, where));
    }
    return { width, height, viewBox, gradients, children: body };
  }

  // [SECTION] Painting ---------------------------------------------------------------------

  // What a shape inherits from the groups around it.
  const INITIAL_STYLE = {
    fill: { colour: [0, 0, 0] }, stroke: null, 'fill-opacity': 1, 'stroke-opacity': 1,
    'stroke-width': 1, 'stroke-linejoin': 'miter', 'stroke-linecap': 'butt',
    'stroke-dasharray': [], 'stroke-dashoffset': 0, 'stroke-miterlimit': 4,
    'fill-rule': 'nonzero',
  };

  function trace(ctx, outline) {
    ctx.beginPath();
    let x = 0, y = 0, sx = 0, sy = 0;
    for (const seg of outline) {
      switch (seg[0]) {
        case 'M': ctx.moveTo(seg[1], seg[2]); x = sx = seg[1]; y = sy = seg[2]; break;
        case 'L': ctx.lineTo(seg[1], seg[2]); x = seg[1]; y = seg[2]; break;
        case 'C': ctx.bezierCurveTo(seg[1], seg[2], seg[3], seg[4], seg[5], seg[6]); x = seg[5]; y = seg[6]; break;
        case 'Q': ctx.quadraticCurveTo(seg[1], seg[2], seg[3], seg[4]); x = seg[3]; y = seg[4]; break;
        case 'A': arcTo(ctx, x, y, seg); x = seg[6]; y = seg[7]; break;
        case 'E':
          // A whole ellipse, begun at its rightmost point and drawn clockwise as SVG does.
          ctx.moveTo(seg[1] + seg[3], seg[2]);
          ctx.ellipse(seg[1], seg[2], seg[3], seg[4], 0, 0, 2 * Math.PI);
          ctx.closePath();
          break;
        default: ctx.closePath(); x = sx; y = sy; break;
      }
    }
  }

  // The device pixels a shape can touch, [x0, y0, x1, y1]: its outline's points through
  // `m` (curves lie within their control points, an arc within twice its radius or chord
  // of its ends), widened by the stroke at a miter's longest and a pixel of smoothing.
  function deviceBox(outline, m, stroke) {
    const xs = [], ys = [];
    const put = (x, y, r = 0) => {
      for (const [dx, dy] of [[-r, -r], [r, -r], [-r, r], [r, r]]) {
        xs.push(m[0] * (x + dx) + m[2] * (y + dy) + m[4]);
        ys.push(m[1] * (x + dx) + m[3] * (y + dy) + m[5]);
      }
    };
    let x = 0, y = 0, sx = 0, sy = 0;
    for (const seg of outline) {
      if (seg[0] === 'Z') {
        x = sx;
        y = sy;
      } else if (seg[0] === 'A') {
        const r = 2 * Math.max(seg[1], seg[2], Math.hypot(seg[6] - x, seg[7] - y));
        put(x, y, r);
        put(seg[6], seg[7], r);
        x = seg[6];
        y = seg[7];
      } else if (seg[0] === 'E') {
        put(seg[1], seg[2], Math.max(seg[3], seg[4]));
      } else {
        for (let i = 1; i + 1 < seg.length; i += 2) put(seg[i], seg[i + 1]);
        x = seg[seg.length - 2];
        y = seg[seg.length - 1];
        if (seg[0] === 'M') {
          sx = x;
          sy = y;
        }
      }
    }
    const scale = Math.max(Math.hypot(m[0], m[1]), Math.hypot(m[2], m[3]));
    const reach = stroke ? (stroke['stroke-width'] / 2) * Math.max(stroke['stroke-miterlimit'], 1.5) : 0;
    const pad = 2 + reach * scale;
    return [Math.min(...xs) - pad, Math.min(...ys) - pad, Math.max(...xs) + pad, Math.max(...ys) + pad];
  }

  // Whole pixels of a box within the picture; the whole picture where there is no box.
  function clampBox(box, width, height) {
    const w = Math.ceil(width), h = Math.ceil(height);
    if (!box) return [0, 0, w, h];
    return [Math.max(0, Math.floor(box[0])), Math.max(0, Math.floor(box[1])),
            Math.min(w, Math.ceil(box[2])), Math.min(h, Math.ceil(box[3]))];
  }

  function styleFor(ctx, doc, paint, alpha) {
    if (paint.colour) return cssColour(paint.colour, alpha);
    const g = doc.gradients.get(paint.gradient);
    const made = g.kind === 'linear'
      ? ctx.createLinearGradient(g.x1, g.y1, g.x2, g.y2)
      : ctx.createRadialGradient(g.fx, g.fy, 0, g.cx, g.cy, g.r);
    if (g.stops.length === 0) return null;
    for (const stop of g.stops) made.addColorStop(stop.offset, cssColour(stop.colour, stop.alpha * alpha));
    return made;
  }

  class Painter {
    // `makeLayer(w, h)` gives a blank canvas of that size, for what is drawn at a group's
    // opacity (or a shape's, where its fill and stroke overlap).
    constructor(makeLayer) {
      this.makeLayer = makeLayer;
    }

    // Draws the picture over the context's (0, 0, width, height), stretched as an image of
    // its own size would be.
    paint(ctx, doc, width, height) {
      const [vx, vy, vw, vh] = doc.viewBox;
      const base = [width / vw, 0, 0, height / vh, (-vx * width) / vw, (-vy * height) / vh];
      this.width = width;
      this.height = height;
      ctx.save();
      for (const node of doc.children) this.draw(ctx, doc, node, base, INITIAL_STYLE);
      ctx.restore();
    }

    draw(ctx, doc, node, outer, inherited) {
      if (node.opacity <= 0) return;
      const style = Object.assign({}, inherited, node.style);
      const m = node.transform ? multiply(outer, node.transform) : outer;
      const fill = style.fill, stroke = style['stroke-width'] > 0 ? style.stroke : null;
      const layered = node.opacity < 1 && (node.children ? node.children.length > 0 : !!(fill && stroke));
      if (node.outline === null || (!node.children && !fill && !stroke)) return;
      if (layered) {
        // Drawn whole on a layer of its own, then put down at its opacity. A shape's layer
        // covers only the pixels it can touch: a layer of the whole picture for each of the
        // market background's dozen see-through shapes took a slow phone a second.
        const box = node.children ? null : deviceBox(node.outline, m, stroke ? style : null);
        const [x0, y0, x1, y1] = clampBox(box, this.width, this.height);
        if (x1 <= x0 || y1 <= y0) return;
        const layer = this.makeLayer(x1 - x0, y1 - y0);
        const lctx = layer.getContext('2d');
        const shifted = [m[0], m[1], m[2], m[3], m[4] - x0, m[5] - y0];
        this.drawInside(lctx, doc, node, shifted, style, fill, stroke, 1);
        ctx.save();
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = node.opacity;
        ctx.drawImage(layer, x0, y0);
        ctx.restore();
        layer.width = 0;
        return;
      }
      this.drawInside(ctx, doc, node, m, style, fill, stroke, node.opacity);
    }

    drawInside(ctx, doc, node, m, style, fill, stroke, alpha) {
      if (node.children) {
        for (const child of node.children) this.draw(ctx, doc, child, m, style);
        return;
      }
      ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      trace(ctx, node.outline);
      // A line has no inside to fill.
      if (fill && node.tag !== 'line') {
        const paint = styleFor(ctx, doc, fill, alpha * style['fill-opacity']);
        if (paint) {
          ctx.fillStyle = paint;
          ctx.fill(style['fill-rule']);
        }
      }
      if (stroke) {
        const paint = styleFor(ctx, doc, stroke, alpha * style['stroke-opacity']);
        if (!paint) return;
        ctx.strokeStyle = paint;
        ctx.lineWidth = style['stroke-width'];
        ctx.lineJoin = style['stroke-linejoin'];
        ctx.lineCap = style['stroke-linecap'];
        ctx.miterLimit = style['stroke-miterlimit'];
        ctx.setLineDash(style['stroke-dasharray']);
        ctx.lineDashOffset = style['stroke-dashoffset'];
        ctx.stroke();
      }
    }
  }

  // [SECTION] Shelf ------------------------------------------------------------------------

  // The pictures read and not yet painted, and the one painted last (a large picture's
  // preview follows its full size): a painted picture's bitmap is what is kept, and reading
  // it again when that goes takes a millisecond or two, so the shapes of all 79 pictures
  // (about 4 MB) are not held for good. `fetchText(name)` gives a picture's SVG text.
  class PictureShelf {
    constructor(fetchText) {
      this.fetchText = fetchText;
      this.pictures = new Map();  // name -> Promise of the read picture
      this.last = null;
      this.paintedOnce = new Set();  // read ahead no more: painted, and let go
    }

    get(name) {
      if (!this.pictures.has(name)) {
        this.pictures.set(name, Promise.resolve().then(() => this.fetchText(name))
          .then((text) => parseSvg(text, `${name}.svg`)));
      }
      return this.pictures.get(name);
    }

    // Reads these now, ahead of being painted; reading errors come out with the painting.
    read(names) {
      for (const name of names) {
        if (!this.paintedOnce.has(name)) this.get(name).catch(() => {});
      }
    }

    painted(name) {
      this.paintedOnce.add(name);
      if (this.last !== null && this.last !== name) this.pictures.delete(this.last);
      this.last = name;
    }
  }

  const api = { parseSvg, Painter, SvgError, PictureShelf };
  root.Orv = root.Orv || {};
  root.Orv.svg = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
