// Drawing on the game canvas. Positions come in layout pixels (720 x 1280) and are scaled
// to the canvas's drawing buffer, which has the device's pixel density, so everything is
// sharp. Each image (an SVG) is drawn as a bitmap made for the size it is drawn at, away
// from the frames (images.js); until that bitmap is there a stand-in is stretched to the
// size (another size's bitmap, a preview), and an image with nothing made yet draws nothing.
// Texts are black, in a Korean font stack that starts with NanumGothic.
//
// The game calls for a frame only when its picture differs from the one on the canvas (the
// game's C++ keeps the last frame's draws and compares); a frame that drew a picture still
// being made asks for the next one to be painted too (wantsPaint).
(function (root) {
  'use strict';

  const LAYOUT_WIDTH = 720;
  const FONT_STACK = '"NanumGothic", "Nanum Gothic", "Apple SD Gothic Neo", "Noto Sans KR", ' +
                     '"Malgun Gothic", sans-serif';
  // Behind the screen's own background picture; light, as the texts are black.
  const BACKGROUND = '#f4efe4';
  // The large bitmaps kept (backgrounds, properties, level pictures), in canvases' worth:
  // every screen's background (five), a property and a level picture. Fewer sends a player
  // who goes round the screens through a background made again on every visit (a preview
  // stretched meanwhile, 50-80 ms frames on a slow phone); more holds what no screen shows.
  const LARGE_BITMAPS_IN_CANVASES = 5.5;

  class CanvasGraphics {
    // `images` (an ImageStore, images.js) makes the bitmaps of the pictures by file name
    // without ".svg" (spr_bank1, spr_thief_0).
    constructor(canvas, images) {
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
      this.state = {};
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

    setAlpha(alpha) {
      if (this.state.alpha !== alpha) this.ctx.globalAlpha = this.state.alpha = alpha;
    }

    // [SECTION] Painting

    beginFrame() {
      this.paints += 1;
      this.startPainting();
    }

    endFrame() {
      this.trimCache();
    }

    // Whether the next frame must be painted whatever it holds: a picture this one drew has
    // not loaded yet, and is drawn once it has come.
    wantsPaint() {
      return this.missing > 0;
    }

    startPainting() {
      this.frameNo += 1;
      this.missing = 0;
      const ctx = this.ctx;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      this.setAlpha(1);
      ctx.fillStyle = BACKGROUND;
      ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
      ctx.fillStyle = '#000';
      ctx.textBaseline = 'middle';
    }

    image(id, frame, x, y, alpha, mirrored) {
      const sprite = this.sprites[id];
      if (!sprite || alpha <= 0) return;
      const bitmap = this.bitmapOf(sprite, frame);
      if (!bitmap) return;
      const s = this.scale;
      // Whole device pixels, so the bitmap is copied 1:1 and stays sharp.
      const top = Math.round((y - sprite.originY) * s);
      const w = this.widthOf(sprite), h = this.heightOf(sprite);
      this.setAlpha(alpha);  // within 0..1: the core clamps it
      if (mirrored) {
        // Flipped about the origin: the right edge lands where the origin's offset says.
        this.ctx.setTransform(-1, 0, 0, 1, Math.round((x + sprite.originX) * s), 0);
        this.ctx.drawImage(bitmap, 0, top, w, h);
        this.ctx.setTransform(1, 0, 0, 1, 0, 0);
      } else {
        this.ctx.drawImage(bitmap, Math.round((x - sprite.originX) * s), top, w, h);
      }
    }

    imagePart(id, frame, width, x, y) {
      const sprite = this.sprites[id];
      if (!sprite) return;
      const bitmap = this.bitmapOf(sprite, frame);
      if (!bitmap) return;
      const s = this.scale;
      const fullW = this.widthOf(sprite), h = this.heightOf(sprite);
      const w = Math.min(fullW, Math.round(width * s));
      if (w <= 0) return;
      // A stand-in of another size gives the same part of the picture.
      const sourceW = (w * bitmap.width) / fullW;
      this.setAlpha(1);
      this.ctx.drawImage(bitmap, 0, 0, sourceW, bitmap.height, Math.round((x - sprite.originX) * s),
                         Math.round((y - sprite.originY) * s), w, h);
    }

    text(slot, align, x, y, text) {
      const font = this.fonts[slot];
      if (!font) return;
      if (!font.css) {
        font.css = `${font.bold ? 'bold ' : ''}${Math.round(font.sizePx * this.scale)}px ${FONT_STACK}`;
      }
      const ctx = this.ctx;
      if (this.state.font !== font.css) ctx.font = this.state.font = font.css;
      const textAlign = align === 1 ? 'left' : 'center';
      if (this.state.textAlign !== textAlign) ctx.textAlign = this.state.textAlign = textAlign;
      this.setAlpha(1);
      ctx.fillText(text, x * this.scale, y * this.scale);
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
      const ctx = this.ctx;
      const art = this.bannerArt;
      this.lastBanner = { x: bx, y: by, width: bw, height: bh };  // for tests
      if (!art) return;
      const x = Math.round(bx), y = Math.round(by);
      const w = Math.round(bw), h = Math.round(bh);
      this.setAlpha(1);
      const bitmap = this.bannerBitmap(w, h);
      if (bitmap) {
        ctx.drawImage(bitmap, x, y, w, h);
      } else {
        ctx.fillStyle = art.cream;
        ctx.fillRect(x, y, w, h);
      }
      const unit = w / art.units;
      ctx.fillStyle = art.ink;
      if (this.state.textAlign !== 'left') ctx.textAlign = this.state.textAlign = 'left';
      for (const t of art.texts) {
        ctx.font = this.state.font = `${t.bold ? 'bold ' : ''}${Math.round(t.size * unit)}px ${FONT_STACK}`;
        ctx.fillText(t.text, x + t.left * unit, y + t.centreY * unit);
      }
      ctx.fillStyle = '#000';
    }

    bannerBitmap(w, h) {
      return this.bitmapAt(this.bannerArt.image, w, h);
    }
  }

  root.Orv = root.Orv || {};
  root.Orv.CanvasGraphics = CanvasGraphics;
  if (typeof module === 'object' && module.exports) module.exports = { CanvasGraphics };
})(typeof globalThis !== 'undefined' ? globalThis : this);
