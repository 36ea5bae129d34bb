// The bridge from the C++ side (JsBridge.hpp) to the page (site/js/*.js). Each function
// only moves its arguments across; what it does lives in the page's objects, reached
// through the global OrvPage that site/js/page.js sets up before the game starts.

mergeInto(LibraryManager.library, {
  // [SECTION] Graphics
  orv_gfx_define_sprite: function (id, namePtr, nameLength, width, height, originX, originY,
                                   frames) {
    OrvPage.gfx.defineSprite(id, UTF8ToString(namePtr, nameLength), width, height, originX,
                             originY, frames);
  },
  orv_gfx_define_font: function (slot, sizePx, bold) {
    OrvPage.gfx.defineFont(slot, sizePx, bold !== 0);
  },
  orv_gfx_ahead: function (sprite, frame) { OrvPage.gfx.ahead(sprite, frame); },
  orv_gfx_image: function (sprite, frame, x, y, alpha, mirrored) {
    OrvPage.gfx.image(sprite, frame, x, y, alpha, mirrored !== 0);
  },
  orv_gfx_image_part: function (sprite, frame, width, x, y) {
    OrvPage.gfx.imagePart(sprite, frame, width, x, y);
  },
  orv_gfx_text: function (slot, align, x, y, textPtr, length) {
    OrvPage.gfx.text(slot, align, x, y, UTF8ToString(textPtr, length));
  },
  orv_gfx_define_banner: function (imagePtr, imageLength, units, inkR, inkG, inkB, creamR,
                                   creamG, creamB) {
    OrvPage.gfx.defineBanner(UTF8ToString(imagePtr, imageLength), units,
                             'rgb(' + inkR + ',' + inkG + ',' + inkB + ')',
                             'rgb(' + creamR + ',' + creamG + ',' + creamB + ')');
  },
  orv_gfx_define_banner_text: function (textPtr, length, left, centreY, size, bold) {
    OrvPage.gfx.defineBannerText(UTF8ToString(textPtr, length), left, centreY, size, bold !== 0);
  },
  orv_gfx_begin_frame: function () { OrvPage.gfx.beginFrame(); },
  orv_gfx_banner: function (x, y, width, height) { OrvPage.gfx.banner(x, y, width, height); },
  orv_gfx_end_frame: function () { OrvPage.gfx.endFrame(); },
  orv_gfx_wants_paint: function () { return OrvPage.gfx.wantsPaint() ? 1 : 0; },

  // [SECTION] Audio
  orv_audio_define: function (sound, namePtr, nameLength, isMusic) {
    OrvPage.audio.define(sound, UTF8ToString(namePtr, nameLength), isMusic !== 0);
  },
  orv_audio_play: function (sound) { OrvPage.audio.play(sound); },
  orv_audio_pause: function (sound) { OrvPage.audio.pause(sound); },
  orv_audio_resume: function (sound) { OrvPage.audio.resume(sound); },
  orv_audio_stop_all: function () { OrvPage.audio.stopAll(); },
  orv_audio_is_playing: function (sound) { return OrvPage.audio.isPlaying(sound) ? 1 : 0; },
  orv_audio_render_ahead: function (sound) { OrvPage.audio.renderAhead(sound); },
  orv_audio_samples: function (sound, samplesPtr, count, sampleRate) {
    OrvPage.audio.samples(sound, Orv.floatSamples(HEAP16.subarray(samplesPtr >> 1,
                                                                  (samplesPtr >> 1) + count)),
                          sampleRate);
  },

  // [SECTION] Storage
  // The save's text crosses whole, NUL bytes and all: decoded from its length, never up to a
  // terminator (a damaged save's copy keeps every byte).
  $orvText: function (ptr, length) {
    return new TextDecoder().decode(HEAPU8.subarray(ptr, ptr + length));
  },
  orv_storage_read: function (lengthPtr) {
    var text = OrvPage.storage.read();
    if (text === null) return 0;
    var bytes = new TextEncoder().encode(text);
    var ptr = _malloc(bytes.length + 1);
    if (!ptr) return 0;
    HEAPU8.set(bytes, ptr);
    HEAP32[lengthPtr >> 2] = bytes.length;
    return ptr;
  },
  orv_storage_read__deps: ['malloc'],
  orv_storage_write: function (textPtr, length) {
    return OrvPage.storage.write(orvText(textPtr, length)) ? 1 : 0;
  },
  orv_storage_write__deps: ['$orvText'],
  orv_storage_keep_damaged: function (textPtr, length) {
    OrvPage.storage.keepDamagedCopy(orvText(textPtr, length), new Date());
  },
  orv_storage_keep_damaged__deps: ['$orvText'],

  // [SECTION] Question, Display, System
  // The game's step waits here (Asyncify) until the page calls back with the answer.
  orv_question_ask: function (textPtr, length) {
    var text = UTF8ToString(textPtr, length);
    return Asyncify.handleSleep(function (wakeUp) {
      OrvPage.ask(text, function (yes) { wakeUp(yes ? 1 : 0); });
    });
  },
  orv_question_ask__deps: ['$Asyncify'],
  orv_question_answer: function (yes) { OrvPage.answered(yes !== 0); },
  orv_gfx_veil: function (red, green, blue, opacity) {
    OrvPage.gfx.veil('rgb(' + red + ',' + green + ',' + blue + ')', opacity);
  },
  orv_page_view: function (outPtr) { HEAPF64.set(OrvPage.view(), outPtr >> 3); },
  orv_gfx_resize: function (width, height, density) {
    OrvPage.resizeCanvas(width, height, density);
  },
  orv_system_quit: function () { OrvPage.quit(); },
  orv_system_entropy: function (outPtr) {
    crypto.getRandomValues(HEAPU32.subarray(outPtr >> 2, (outPtr >> 2) + 2));
  },
  orv_page_start: function (app, sampleRate) { OrvPage.start(Module, app, sampleRate); },
});
