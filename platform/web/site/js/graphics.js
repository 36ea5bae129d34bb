// Drawing on the game canvas. Positions come in layout pixels (720 x 1280) and are scaled
// to the canvas's drawing buffer, which has the device's pixel density, so everything is
// sharp. Each image (an SVG) is rasterized once for the size it is drawn at into a bitmap
// of its own, and then only copied: no SVG is drawn per frame. A missing image draws
// nothing. Texts are black, in a Korean font stack that starts with NanumGothic.
//
// The game calls for a frame only when its picture differs from the one on the canvas (the
// game's C++ keeps the last frame's draws and compares); a frame that drew a picture still
// loading asks for the next one to be painted too (wantsPaint).
(function (root) {
  'use strict';

  const LAYOUT_WIDTH = 720;
  const FONT_STACK = '"NanumGothic", "Nanum Gothic", "Apple SD Gothic Neo", "Noto Sans KR", ' +
                     '"Malgun Gothic", sans-serif';
  // Behind the screen's own background picture; light, as the texts are black.
  const BACKGROUND = '#f4efe4';

  class CanvasGraphics {
    // `images` maps a file name without ".svg" (spr_bank1, spr_thief_0) to a loaded image,
    // or to null once it failed to load; `makeBitmap(w, h)` makes an offscreen canvas.
    constructor(canvas, images, makeBitmap) {
      this.canvas = canvas;
      this.ctx = canvas.getContext('2d', { alpha: false });
      this.images = images;
      this.makeBitmap = makeBitmap;
      this.sprites = [];
      this.fonts = [];
      this.scale = 1;
      this.density = 1;
      this.frameNo = 0;
      this.cachedPixels = 0;
      // The house banner (defineBanner) and its picture at the banner's size.
      this.bannerArt = null;
      this.bannerBitmapMade = null;
      this.lastBanner = null;  // where the last frame painted it
      this.state = {};
      // Images asked for in this frame that have not loaded yet, and who hears of each.
      this.missing = 0;
      this.onMissing = null;
      this.paints = 0;  // frames painted, for tests and measurements
    }

    defineSprite(id, name, width, height, originX, originY, frames) {
      const files = [];
      if (frames <= 1) files.push(name);
      for (let f = 0; frames > 1 && f < frames; ++f) files.push(`${name}_${f}`);
      this.sprites[id] = {
        name, width, height, originX, originY,
        frames: files.map((file) => ({ file, image: this.images.get(file) || null,
                                       bitmap: null, scale: 0, lastUsed: 0 })),
      };
    }

    defineFont(slot, sizePx, bold) {
      this.fonts[slot] = { sizePx, bold, css: '' };
    }

    // The drawing buffer changed size: every bitmap is made again at its new size when it
    // is next drawn.
    resize(width, height, density) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.scale = width / LAYOUT_WIDTH;
      this.density = density;
      for (const font of this.fonts) {
        if (font) font.css = '';
      }
      this.state = {};
    }

    // [SECTION] Bitmaps

    bitmapOf(sprite, frame) {
      const entry = sprite.frames[frame];
      if (!entry) return null;
      // Images load while the game runs: one that has come since is taken up now.
      if (!entry.image) entry.image = this.images.get(entry.file) || null;
      if (!entry.image) {
        // One that failed to load is in the map as null and draws nothing, for good.
        if (this.images.has(entry.file)) return null;
        this.missing += 1;
        if (this.onMissing) this.onMissing(entry.file);
        return null;
      }
      entry.lastUsed = this.frameNo;
      if (entry.bitmap && entry.scale === this.scale) return entry.bitmap;
      this.drop(entry);
      const w = Math.max(1, Math.round(sprite.width * this.scale));
      const h = Math.max(1, Math.round(sprite.height * this.scale));
      const bitmap = this.makeBitmap(w, h);
      bitmap.getContext('2d').drawImage(entry.image, 0, 0, w, h);
      entry.bitmap = bitmap;
      entry.scale = this.scale;
      this.cachedPixels += w * h;
      return bitmap;
    }

    drop(entry) {
      if (!entry.bitmap) return;
      this.cachedPixels -= entry.bitmap.width * entry.bitmap.height;
      entry.bitmap.width = 0;  // hands the memory back at once
      entry.bitmap = null;
    }

    // Keeps the bitmaps within a few screens' worth of pixels: those not drawn for the
    // longest go first (a screen's backgrounds once it is left, say).
    trimCache() {
      const budget = 6 * this.canvas.width * this.canvas.height;
      if (this.cachedPixels <= budget) return;
      const entries = [];
      for (const sprite of this.sprites) {
        for (const entry of sprite ? sprite.frames : []) {
          if (entry.bitmap && entry.lastUsed !== this.frameNo) entries.push(entry);
        }
      }
      entries.sort((a, b) => a.lastUsed - b.lastUsed);
      for (const entry of entries) {
        if (this.cachedPixels <= budget) break;
        this.drop(entry);
      }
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
      this.setAlpha(alpha);  // within 0..1: the core clamps it
      if (mirrored) {
        // Flipped about the origin: the right edge lands where the origin's offset says.
        this.ctx.setTransform(-1, 0, 0, 1, Math.round((x + sprite.originX) * s), 0);
        this.ctx.drawImage(bitmap, 0, top);
        this.ctx.setTransform(1, 0, 0, 1, 0, 0);
      } else {
        this.ctx.drawImage(bitmap, Math.round((x - sprite.originX) * s), top);
      }
    }

    imagePart(id, frame, width, x, y) {
      const sprite = this.sprites[id];
      if (!sprite) return;
      const bitmap = this.bitmapOf(sprite, frame);
      if (!bitmap) return;
      const s = this.scale;
      const w = Math.min(bitmap.width, Math.round(width * s));
      if (w <= 0) return;
      this.setAlpha(1);
      this.ctx.drawImage(bitmap, 0, 0, w, bitmap.height, Math.round((x - sprite.originX) * s),
                         Math.round((y - sprite.originY) * s), w, bitmap.height);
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
        ctx.drawImage(bitmap, x, y);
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
      const name = this.bannerArt.image;
      const image = this.images.get(name);
      if (!image) {
        if (!this.images.has(name)) {
          this.missing += 1;
          if (this.onMissing) this.onMissing(name);
        }
        return null;
      }
      const made = this.bannerBitmapMade;
      if (made && made.width === w && made.height === h) return made;
      if (made) made.width = 0;
      this.bannerBitmapMade = this.makeBitmap(w, h);
      this.bannerBitmapMade.getContext('2d').drawImage(image, 0, 0, w, h);
      return this.bannerBitmapMade;
    }
  }

  root.Orv = root.Orv || {};
  root.Orv.CanvasGraphics = CanvasGraphics;
  if (typeof module === 'object' && module.exports) module.exports = { CanvasGraphics };
})(typeof globalThis !== 'undefined' ? globalThis : this);
