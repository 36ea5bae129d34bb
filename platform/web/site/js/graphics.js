// Drawing on the game canvas. Positions come in layout pixels (720 x 1280) and are scaled
// to the canvas's drawing buffer, which has the device's pixel density, so everything is
// sharp. Each image (an SVG) is rasterized once for the size it is drawn at into a bitmap
// of its own, and then only copied: no SVG is drawn per frame. A missing image draws
// nothing. Texts are black, in a Korean font stack that starts with NanumGothic.
//
// A frame's draws are recorded first and painted at its end, and only when they differ from
// the frame on the canvas: the idle play screen shows the same picture for most steps (the
// jackpot line and the gauge change once a second), and on a phone painting the canvas 30
// times a second for nothing is what an idle game would spend its battery on.
(function (root) {
  'use strict';

  const LAYOUT_WIDTH = 720;
  const FONT_STACK = '"NanumGothic", "Nanum Gothic", "Apple SD Gothic Neo", "Noto Sans KR", ' +
                     '"Malgun Gothic", sans-serif';
  // Behind the screen's own background picture; light, as the texts are black.
  const BACKGROUND = '#f4efe4';

  const OP_SIZE = 7;  // a recorded draw: its kind and six arguments

  // The house banner: its picture's name and width in its own units, and its words with
  // where they stand in those units (left edge, vertical centre, font size). The desktop
  // writes the same words at the same places (platform/sdl/HouseBanner.hpp).
  const BANNER_IMAGE = 'banner';
  const BANNER_UNITS = 640;
  const BANNER_TEXTS = [
    { text: 'Orvanelle', left: 104, centreY: 37, size: 36, bold: true },
    { text: '톡톡 두드려 부자 되기!', left: 106, centreY: 71, size: 23, bold: false },
  ];
  const BANNER_INK = '#2B2340';
  const BANNER_CREAM = '#FFF3C8';

  function sameDraws(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) return false;
    }
    return true;
  }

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
      this.banner = null;
      this.bannerArt = null;  // the banner's picture at the banner's size
      this.state = {};
      // Images asked for in this frame that have not loaded yet, and who hears of each.
      this.missing = 0;
      this.onMissing = null;
      // The draws of the frame being made and of the frame on the canvas, flat: a kind code
      // and its arguments. dirty: the canvas must be painted whatever the draws.
      this.recording = [];
      this.painted = [];
      this.dirty = true;
      this.paints = 0;  // frames actually painted, for tests and measurements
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
      const old = { width: this.canvas.width, height: this.canvas.height };
      this.canvas.width = width;
      this.canvas.height = height;
      this.scale = width / LAYOUT_WIDTH;
      this.density = density;
      if (this.banner) this.keepBannerPlace(old);
      for (const font of this.fonts) {
        if (font) font.css = '';
      }
      this.state = {};
      this.dirty = true;
    }

    // The banner stand-in, in display (canvas) pixels.
    placeBanner(x, y, width, height) {
      this.banner = { x, y, width, height, cssWidth: width / this.density,
                      cssHeight: height / this.density };
      this.dirty = true;
    }

    // After a resize the banner keeps its place against the bottom centre, at its size in
    // CSS pixels.
    keepBannerPlace(old) {
      const b = this.banner;
      const fromCentre = b.x - (old.width - b.width) / 2;
      const fromBottom = old.height - (b.y + b.height);
      b.width = b.cssWidth * this.density;
      b.height = b.cssHeight * this.density;
      b.x = (this.canvas.width - b.width) / 2 + fromCentre;
      b.y = this.canvas.height - b.height - fromBottom;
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

    // [SECTION] Recording

    beginFrame() {
      this.recording.length = 0;
    }

    image(id, frame, x, y, alpha, mirrored) {
      this.recording.push(0, id, frame, x, y, alpha, mirrored);
    }

    imagePart(id, frame, width, x, y) {
      this.recording.push(1, id, frame, width, x, y, 0);
    }

    text(slot, align, x, y, text) {
      this.recording.push(2, slot, align, x, y, text, 0);
    }

    endFrame() {
      if (!this.dirty && sameDraws(this.recording, this.painted)) return;
      this.paint(this.recording);
      // Kept as painted; the old list's memory takes the next frame's draws.
      const painted = this.painted;
      this.painted = this.recording;
      this.recording = painted;
      // A picture still loading is drawn once it has come, though nothing else changed.
      this.dirty = this.missing > 0;
    }

    // [SECTION] Painting

    paint(ops) {
      this.paints += 1;
      this.startPainting();
      for (let i = 0; i < ops.length; i += OP_SIZE) {
        switch (ops[i]) {
          case 0: this.paintImage(ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4], ops[i + 5], ops[i + 6]); break;
          case 1: this.paintImagePart(ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4], ops[i + 5]); break;
          default: this.paintText(ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4], ops[i + 5]); break;
        }
      }
      if (this.banner) this.drawBanner(this.banner);
      this.trimCache();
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

    paintImage(id, frame, x, y, alpha, mirrored) {
      const sprite = this.sprites[id];
      if (!sprite || alpha <= 0) return;
      const bitmap = this.bitmapOf(sprite, frame);
      if (!bitmap) return;
      const s = this.scale;
      // Whole device pixels, so the bitmap is copied 1:1 and stays sharp.
      const top = Math.round((y - sprite.originY) * s);
      this.setAlpha(Math.min(1, alpha));
      if (mirrored) {
        // Flipped about the origin: the right edge lands where the origin's offset says.
        this.ctx.setTransform(-1, 0, 0, 1, Math.round((x + sprite.originX) * s), 0);
        this.ctx.drawImage(bitmap, 0, top);
        this.ctx.setTransform(1, 0, 0, 1, 0, 0);
      } else {
        this.ctx.drawImage(bitmap, Math.round((x - sprite.originX) * s), top);
      }
    }

    paintImagePart(id, frame, width, x, y) {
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

    paintText(slot, align, x, y, text) {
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

    // Whether a point on the canvas (canvas pixels) falls on the banner, whose presses are
    // its own and never the game's.
    onBanner(x, y) {
      const b = this.banner;
      return !!b && x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height;
    }

    // The house banner: its picture (banner.svg, made by tools/art/banner.py) rasterized at
    // exactly the banner's size, and the game's name and line written over its quiet band
    // at that size. Until the picture has loaded a cream panel stands there.
    drawBanner(b) {
      const ctx = this.ctx;
      const x = Math.round(b.x), y = Math.round(b.y);
      const w = Math.round(b.width), h = Math.round(b.height);
      this.setAlpha(1);
      const art = this.bannerBitmap(w, h);
      if (art) {
        ctx.drawImage(art, x, y);
      } else {
        ctx.fillStyle = BANNER_CREAM;
        ctx.fillRect(x, y, w, h);
      }
      const unit = w / BANNER_UNITS;
      ctx.fillStyle = BANNER_INK;
      if (this.state.textAlign !== 'left') ctx.textAlign = this.state.textAlign = 'left';
      for (const t of BANNER_TEXTS) {
        ctx.font = this.state.font = `${t.bold ? 'bold ' : ''}${Math.round(t.size * unit)}px ${FONT_STACK}`;
        ctx.fillText(t.text, x + t.left * unit, y + t.centreY * unit);
      }
      ctx.fillStyle = '#000';
    }

    bannerBitmap(w, h) {
      const image = this.images.get(BANNER_IMAGE);
      if (!image) {
        if (!this.images.has(BANNER_IMAGE)) {
          this.missing += 1;
          if (this.onMissing) this.onMissing(BANNER_IMAGE);
        }
        return null;
      }
      const art = this.bannerArt;
      if (art && art.width === w && art.height === h) return art;
      if (art) art.width = 0;
      this.bannerArt = this.makeBitmap(w, h);
      this.bannerArt.getContext('2d').drawImage(image, 0, 0, w, h);
      return this.bannerArt;
    }
  }

  root.Orv = root.Orv || {};
  root.Orv.CanvasGraphics = CanvasGraphics;
  if (typeof module === 'object' && module.exports) module.exports = { CanvasGraphics };
})(typeof globalThis !== 'undefined' ? globalThis : this);
