// Drawing on the game canvas. Positions come in layout pixels (720 x 1280) and are scaled
// to the canvas's drawing buffer, which has the device's pixel density (at most 2, see
// WebApp::kMostDensity), so everything is sharp. Each image (an SVG) is drawn as a bitmap made for the size it is drawn at, away
// from the frames (images.js); until that bitmap is there a stand-in is stretched to the
// size (another size's bitmap, a preview), and an image with nothing made yet draws nothing.
// Texts are black, in a Korean font stack that starts with NanumGothic.
//
// The game calls for a frame only when its picture differs from the one on the canvas (the
// game's C++ keeps the last frame's draws and compares); a frame that drew a picture still
// being made asks for the next one to be painted too (wantsPaint). Of a frame, only the
// places where its draws differ from those on the canvas are painted again (damage.js): a tap
// changes a few numbers and a coin, and the rest of the big canvas stays as it is.
(function (root) {
  'use strict';

  const damage = typeof module === 'object' && module.exports ? require('./damage.js')
                                                              : root.Orv.damage;

  const LAYOUT_WIDTH = 720;
  const FONT_STACK = '"NanumGothic", "Nanum Gothic", "Apple SD Gothic Neo", "Noto Sans KR", ' +
                     '"Malgun Gothic", sans-serif';
  // Behind the screen's own background picture; light, as the texts are black.
  const BACKGROUND = '#f4efe4';
  // The large bitmaps kept (backgrounds, properties, level pictures), in canvases' worth:
  // what one screen draws at once (the play screen's background and a level picture as
  // large as the screen). Every other large picture waits as a preview (images.js),
  // stretched for the moment its sharp bitmap takes in the image worker; keeping more
  // screens sharp would hold about 9 MB a background on a 3x phone.
  const LARGE_BITMAPS_IN_CANVASES = 2;
  // A picture is large once it holds more than this part of the canvas: a tenth, at any
  // density (at 3x the backgrounds, the properties and the level pictures).
  const LARGE_PICTURES_FROM_CANVAS_PARTS = 10;
  // The kinds of draw.
  const IMAGE = 0, PART = 1, TEXT = 2, BANNER = 3, VEIL = 4;
  // Canvas pixels around a text's box, for the smoothing of its edges.
  const WORDS_MARGIN = 2;

  function place(d, x0, y0, x1, y1) {
    d.x0 = x0;
    d.y0 = y0;
    d.x1 = x1;
    d.y1 = y1;
    d.placed = true;
  }

  function grow(d, box) {
    place(d, Math.min(d.x0, box[0]), Math.min(d.y0, box[1]), Math.max(d.x1, box[2]),
          Math.max(d.y1, box[3]));
  }

  const bannerFont = (t, size) => `${t.bold ? 'bold ' : ''}${size}px ${FONT_STACK}`;

  class CanvasGraphics {
    // `images` (an ImageStore, images.js) makes the bitmaps of the pictures by file name
    // without ".svg" (spr_bank1, spr_thief_0). `wholeFrames` paints every frame whole (to
    // compare with, and to measure against).
    constructor(canvas, images, { wholeFrames = false } = {}) {
      this.canvas = canvas;
      this.ctx = canvas.getContext('2d', { alpha: false });
      this.images = images;
      this.sprites = [];
      this.aheadList = [];  // [sprite id, frame] in the order to make them ahead
      this.fonts = [];
      this.scale = 1;
      this.density = 1;
      this.frameNo = 0;
      // The house banner (defineBanner); its picture is made at the banner's size.
      this.bannerArt = null;
      this.lastBanner = null;  // where the last frame painted it
      this.state = {};
      // Images drawn in this frame whose bitmap for this size is not made yet.
      this.missing = 0;
      this.paints = 0;  // frames painted, for tests and measurements
      this.onPainted = null;  // called after each painted frame
      // The draws on the canvas and those of the frame being drawn; whether the canvas is
      // known to show the former.
      this.shown = new damage.DrawList();
      this.next = new damage.DrawList();
      this.known = false;
      this.wholeFrames = wholeFrames;
      this.lineUpTable = null;
      // What the last frame painted: its places (null: the whole canvas) and their pixels.
      this.painted = null;
      // A canvas whose memory the browser took back comes back blank, and is painted whole
      // again even where the game's picture has not changed.
      this.blank = false;
      if (canvas.addEventListener) {
        canvas.addEventListener('contextrestored', () => {
          this.blank = true;
          this.forget();
        });
      }
    }

    // What the canvas shows is no longer known: the next frame is painted whole.
    forget() {
      this.known = false;
    }

    defineSprite(id, name, width, height, originX, originY, frames) {
      const files = [];
      if (frames <= 1) files.push(name);
      for (let f = 0; frames > 1 && f < frames; ++f) files.push(`${name}_${f}`);
      this.sprites[id] = {
        name, width, height, originX, originY,
        frames: files.map((file) => ({ file })),
      };
    }

    // One image to make ahead of being drawn, in the order the game lists them.
    ahead(id, frame) {
      this.aheadList.push([id, frame]);
    }

    defineFont(slot, sizePx, bold) {
      this.fonts[slot] = { sizePx, bold, css: '' };
    }

    // The drawing buffer changed size: every bitmap is made again at its new size, those
    // drawn first, then the list made ahead, in its order.
    resize(width, height, density) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.scale = width / LAYOUT_WIDTH;
      this.density = density;
      this.images.budget = LARGE_BITMAPS_IN_CANVASES * width * height * 4;
      this.images.largeFrom = (width * height * 4) / LARGE_PICTURES_FROM_CANVAS_PARTS;
      const jobs = [];
      for (const [id, frame] of this.aheadList) {
        const sprite = this.sprites[id];
        const entry = sprite && sprite.frames[frame];
        if (entry) jobs.push({ name: entry.file, width: this.widthOf(sprite), height: this.heightOf(sprite) });
      }
      this.images.ahead(jobs);
      for (const font of this.fonts) {
        if (font) font.css = '';
      }
      this.state = {};  // a new size resets the canvas's state
      this.forget();
    }

    // [SECTION] Bitmaps

    widthOf(sprite) {
      return Math.max(1, Math.round(sprite.width * this.scale));
    }

    heightOf(sprite) {
      return Math.max(1, Math.round(sprite.height * this.scale));
    }

    // The bitmap to draw for a sprite's frame, to be drawn at widthOf x heightOf: the one
    // made for this size, a stand-in of another size while that one is made, or null while
    // nothing is there (and for good where the picture failed).
    bitmapOf(sprite, frame) {
      const entry = sprite.frames[frame];
      if (!entry) return null;
      return this.bitmapAt(entry.file, this.widthOf(sprite), this.heightOf(sprite));
    }

    bitmapAt(name, width, height) {
      const got = this.images.lookup(name, width, height, this.frameNo);
      if (!got.exact && !got.failed) this.missing += 1;
      return got.bitmap;
    }

    // Keeps the large bitmaps within their budget, none this frame drew going.
    trimCache() {
      this.images.trim(this.frameNo);
    }

    // [SECTION] Drawing

    // The game's draws are taken down as they come (with the bitmap each paints) and painted
    // at the frame's end, where only what changed is painted again (see damage.js).

    image(id, frame, x, y, alpha, mirrored) {
      const sprite = this.sprites[id];
      if (!sprite || alpha <= 0) return;
      const bitmap = this.bitmapOf(sprite, frame);
      if (!bitmap) return;
      const s = this.scale;
      const d = this.take(IMAGE, id, frame, x, y, 0, 0, alpha, mirrored ? 1 : 0, '', bitmap);
      // Whole device pixels, so the bitmap is copied 1:1 and stays sharp (a stand-in of
      // another size is stretched to the same place). Mirrored, it is flipped about the
      // origin: its right edge lands where the origin's offset says.
      const w = this.widthOf(sprite), h = this.heightOf(sprite);
      d.left = mirrored ? Math.round((x + sprite.originX) * s) - w
                        : Math.round((x - sprite.originX) * s);
      d.top = Math.round((y - sprite.originY) * s);
      d.stretched = bitmap.width !== w || bitmap.height !== h;
      place(d, d.left, d.top, d.left + w, d.top + h);
    }

    imagePart(id, frame, width, x, y) {
      const sprite = this.sprites[id];
      if (!sprite) return;
      const bitmap = this.bitmapOf(sprite, frame);
      if (!bitmap) return;
      const s = this.scale;
      const w = Math.min(this.widthOf(sprite), Math.round(width * s));
      if (w <= 0) return;
      const d = this.take(PART, id, frame, x, y, width, 0, 1, 0, '', bitmap);
      d.left = Math.round((x - sprite.originX) * s);
      d.top = Math.round((y - sprite.originY) * s);
      d.stretched = bitmap.width !== this.widthOf(sprite) || bitmap.height !== this.heightOf(sprite);
      place(d, d.left, d.top, d.left + w, d.top + this.heightOf(sprite));
    }

    text(slot, align, x, y, text) {
      if (!this.fonts[slot]) return;
      this.take(TEXT, slot, 0, x, y, 0, 0, 1, align === 1 ? 1 : 0, text, null);
    }

    // A veil of a colour ('rgb(...)') at an opacity over the whole canvas, under the yes/no
    // question's panel.
    veil(colour, opacity) {
      const d = this.take(VEIL, 0, 0, 0, 0, 0, 0, opacity, 0, colour, null);
      place(d, 0, 0, this.canvas.width, this.canvas.height);
    }

    // A draw of the frame being drawn, its fields set; its place is set by its kind.
    take(kind, id, frame, x, y, w, h, alpha, flag, text, drawable) {
      const d = this.next.add();
      d.kind = kind;
      d.id = id;
      d.frame = frame;
      d.x = x;
      d.y = y;
      d.w = w;
      d.h = h;
      d.alpha = alpha;
      d.flag = flag;
      d.text = text;
      d.drawable = drawable;
      return d;
    }

    fontOf(slot) {
      const font = this.fonts[slot];
      if (!font.css) {
        font.css = `${font.bold ? 'bold ' : ''}${Math.round(font.sizePx * this.scale)}px ${FONT_STACK}`;
      }
      return font.css;
    }

    // The pixels a text or the banner may touch, measured once it is new on the canvas.
    // Glyphs reach past their advance (bold strokes, Hangul's jamo) and are smoothed over a
    // pixel more: the box is the larger of the ink the font reports and the font size's
    // height over the advance, and a few pixels around that.
    placeWords(d) {
      if (d.kind === BANNER) {
        place(d, d.x, d.y, d.x + d.w, d.y + d.h);
        const art = this.bannerArt;
        const unit = d.w / art.units;
        for (const t of art.texts) {
          const size = Math.round(t.size * unit);
          this.useWords(bannerFont(t, size), 'left');
          grow(d, this.wordsBox(t.text, d.x + t.left * unit, d.y + t.centreY * unit, size, 1));
        }
        return;
      }
      const size = Math.round(this.fonts[d.id].sizePx * this.scale);
      this.useWords(this.fontOf(d.id), d.flag === 1 ? 'left' : 'center');
      const box = this.wordsBox(d.text, d.x * this.scale, d.y * this.scale, size, d.flag);
      place(d, box[0], box[1], box[2], box[3]);
    }

    wordsBox(text, x, y, size, leftAligned) {
      const m = this.ctx.measureText(text);
      const fromLeft = leftAligned === 1 ? 0 : m.width / 2;
      let left = fromLeft, right = m.width - fromLeft;
      let up = 0.75 * size, down = 0.75 * size;
      if (Number.isFinite(m.actualBoundingBoxLeft)) left = Math.max(left, m.actualBoundingBoxLeft);
      if (Number.isFinite(m.actualBoundingBoxRight)) right = Math.max(right, m.actualBoundingBoxRight);
      if (Number.isFinite(m.actualBoundingBoxAscent)) up = Math.max(up, m.actualBoundingBoxAscent);
      if (Number.isFinite(m.actualBoundingBoxDescent)) down = Math.max(down, m.actualBoundingBoxDescent);
      return [Math.floor(x - left) - WORDS_MARGIN, Math.floor(y - up) - WORDS_MARGIN,
              Math.ceil(x + right) + WORDS_MARGIN, Math.ceil(y + down) + WORDS_MARGIN];
    }

    setAlpha(alpha) {
      if (this.state.alpha !== alpha) this.ctx.globalAlpha = this.state.alpha = alpha;
    }

    setFill(colour) {
      if (this.state.fill !== colour) this.ctx.fillStyle = this.state.fill = colour;
    }

    useWords(font, align) {
      if (this.state.font !== font) this.ctx.font = this.state.font = font;
      if (this.state.textAlign !== align) this.ctx.textAlign = this.state.textAlign = align;
    }

    // [SECTION] Painting

    beginFrame() {
      this.paints += 1;
      this.frameNo += 1;
      this.missing = 0;
      this.next.clear();
    }

    endFrame() {
      this.paint();
      const shown = this.shown;
      this.shown = this.next;
      this.next = shown;
      this.trimCache();
      if (this.onPainted) this.onPainted();
    }

    // The canvas's pixels: {width, height, data} (tests look at them).
    pixels() {
      const { width, height } = this.canvas;
      return { width, height, data: this.ctx.getImageData(0, 0, width, height).data };
    }

    snapshot() {
      return Promise.resolve(this.pixels());
    }

    // Whether the next frame must be painted whatever it holds: a picture this one drew is
    // still being made, and is drawn once it is there; or the canvas lost what it showed.
    wantsPaint() {
      return this.missing > 0 || this.blank;
    }

    // Paints the frame taken down: where it differs from the frame on the canvas, or whole
    // when that is not known (the first frame, a new size) or most of it changed.
    paint() {
      const places = this.known && !this.wholeFrames ? this.changedPlaces() : null;
      this.known = true;
      this.blank = false;
      const ctx = this.ctx;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.textBaseline = 'middle';
      const draws = this.next.items, count = this.next.count;
      if (!places) {
        this.painted = { places: null, pixels: this.canvas.width * this.canvas.height };
        this.paintPlace(0, 0, this.canvas.width, this.canvas.height, draws, count, false);
        return;
      }
      this.painted = { places, pixels: 0 };
      for (const p of places) {
        this.painted.pixels += (p[2] - p[0]) * (p[3] - p[1]);
        // Cut to the place: the state the canvas had before comes back after it.
        const state = Object.assign({}, this.state);
        ctx.save();
        ctx.beginPath();
        ctx.rect(p[0], p[1], p[2] - p[0], p[3] - p[1]);
        ctx.clip();
        this.paintPlace(p[0], p[1], p[2], p[3], draws, count, true);
        ctx.restore();
        this.state = state;
      }
    }

    // The places where the frame taken down differs from the one on the canvas, as
    // rectangles [x0, y0, x1, y1] of whole canvas pixels (none: nothing changed), or null
    // for the whole canvas.
    changedPlaces() {
      const shown = this.shown, next = this.next;
      this.lineUpTable = damage.lineUp(shown, next, this.lineUpTable);
      const damaged = [];
      for (let j = 0; j < next.count; ++j) {
        const d = next.items[j];
        if (d.match >= 0) {
          const was = shown.items[d.match];
          if (was.placed) place(d, was.x0, was.y0, was.x1, was.y1);
        } else {
          if (!d.placed) this.placeWords(d);
          damaged.push([d.x0, d.y0, d.x1, d.y1]);
        }
      }
      for (let i = 0; i < shown.count; ++i) {
        const d = shown.items[i];
        if (d.match >= 0) continue;
        if (!d.placed) this.placeWords(d);
        damaged.push([d.x0, d.y0, d.x1, d.y1]);
      }
      const { width, height } = this.canvas;
      return damage.takeInStretched(damage.placesToPaint(damaged, width, height), next, width,
                                    height);
    }

    // The background, then every draw that reaches into x0..x1, y0..y1, in order.
    paintPlace(x0, y0, x1, y1, draws, count, cut) {
      this.setAlpha(1);
      this.setFill(BACKGROUND);
      this.ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
      for (let i = 0; i < count; ++i) {
        const d = draws[i];
        if (cut) {
          if (!d.placed) this.placeWords(d);
          if (d.x1 <= x0 || d.x0 >= x1 || d.y1 <= y0 || d.y0 >= y1) continue;
        }
        this.paintDraw(d);
      }
    }

    // A stand-in of another size (a preview, or the old size after a resize) is stretched
    // with its pixels as they are: smoothing it costs a slow phone 30-50 ms a frame over a
    // whole screen, for a picture that is sharp again a moment later.
    paintDraw(d) {
      if (!d.stretched) {
        this.paintDrawAsIs(d);
        return;
      }
      this.ctx.imageSmoothingEnabled = false;
      this.paintDrawAsIs(d);
      this.ctx.imageSmoothingEnabled = true;
    }

    paintDrawAsIs(d) {
      const ctx = this.ctx;
      const bitmap = d.drawable;
      switch (d.kind) {
        case IMAGE: {
          const w = d.x1 - d.x0, h = d.y1 - d.y0;
          this.setAlpha(d.alpha);  // within 0..1: the core clamps it
          if (d.flag === 1) {
            ctx.setTransform(-1, 0, 0, 1, d.left + w, 0);
            ctx.drawImage(bitmap, 0, d.top, w, h);
            ctx.setTransform(1, 0, 0, 1, 0, 0);
          } else {
            ctx.drawImage(bitmap, d.left, d.top, w, h);
          }
          break;
        }
        case PART: {
          // A stand-in of another size gives the same part of the picture.
          const w = d.x1 - d.x0, h = d.y1 - d.y0;
          const sprite = this.sprites[d.id];
          const sourceW = (w * bitmap.width) / this.widthOf(sprite);
          this.setAlpha(1);
          ctx.drawImage(bitmap, 0, 0, sourceW, bitmap.height, d.left, d.top, w, h);
          break;
        }
        case TEXT:
          this.setAlpha(1);
          this.setFill('#000');
          this.useWords(this.fontOf(d.id), d.flag === 1 ? 'left' : 'center');
          ctx.fillText(d.text, d.x * this.scale, d.y * this.scale);
          break;
        case BANNER:
          this.paintBanner(d);
          break;
        case VEIL:
          this.setAlpha(d.alpha);
          this.setFill(d.text);
          ctx.fillRect(d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0);
          break;
      }
    }

    // [SECTION] Banner

    // The house banner as the game describes it: its picture's name and width in its own
    // units, its ink and the panel's colour while the picture loads, and its words with
    // where they stand in those units (left edge, vertical centre, font size).
    defineBanner(image, units, ink, cream) {
      this.bannerArt = { image, units, ink, cream, texts: [] };
    }

    defineBannerText(text, left, centreY, size, bold) {
      this.bannerArt.texts.push({ text, left, centreY, size, bold });
    }

    // The banner stand-in, in display (canvas) pixels: the house banner's picture rasterized
    // at exactly the banner's size, and its words written over it at that size. Until the
    // picture has loaded a panel of its colour stands there.
    banner(bx, by, bw, bh) {
      this.lastBanner = { x: bx, y: by, width: bw, height: bh };  // for tests
      if (!this.bannerArt) return;
      const x = Math.round(bx), y = Math.round(by);
      const w = Math.round(bw), h = Math.round(bh);
      const d = this.take(BANNER, 0, 0, x, y, w, h, 1, 0, '', this.bannerBitmap(w, h));
      d.stretched = d.drawable !== null && (d.drawable.width !== w || d.drawable.height !== h);
    }

    paintBanner(d) {
      const ctx = this.ctx;
      const art = this.bannerArt;
      this.setAlpha(1);
      if (d.drawable) {
        ctx.drawImage(d.drawable, d.x, d.y, d.w, d.h);
      } else {
        this.setFill(art.cream);
        ctx.fillRect(d.x, d.y, d.w, d.h);
      }
      const unit = d.w / art.units;
      this.setFill(art.ink);
      for (const t of art.texts) {
        this.useWords(bannerFont(t, Math.round(t.size * unit)), 'left');
        ctx.fillText(t.text, d.x + t.left * unit, d.y + t.centreY * unit);
      }
    }

    bannerBitmap(w, h) {
      return this.bitmapAt(this.bannerArt.image, w, h);
    }
  }

  root.Orv = root.Orv || {};
  root.Orv.CanvasGraphics = CanvasGraphics;
  if (typeof module === 'object' && module.exports) module.exports = { CanvasGraphics };
})(typeof globalThis !== 'undefined' ? globalThis : this);
