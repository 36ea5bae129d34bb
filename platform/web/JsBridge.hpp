#pragma once
// The functions of library.js, as the C++ side calls them. Strings go as a pointer and a
// byte length (UTF-8, not terminated); sounds and images as their ids.

#include <cstdint>

extern "C" {

// Graphics, in layout pixels. The sprite table and font slots are handed over once.
void orv_gfx_define_sprite(int sprite, const char* name, int nameLength, int width, int height,
                           int originX, int originY, int frames);
void orv_gfx_define_font(int slot, int sizePx, int bold);
// The images to make ahead of being drawn, one call each, in the order they are worth
// having (Game::haveReady).
void orv_gfx_ahead(int sprite, int frame);
// The house banner: its picture, width in its own units and colours, then each of its words.
void orv_gfx_define_banner(const char* image, int imageLength, double units, int inkR, int inkG,
                           int inkB, int creamR, int creamG, int creamB);
void orv_gfx_define_banner_text(const char* text, int length, double left, double centreY,
                                double size, int bold);
void orv_gfx_image(int sprite, int frame, double x, double y, double alpha, int mirrored);
void orv_gfx_image_part(int sprite, int frame, double width, double x, double y);
void orv_gfx_text(int slot, int align, double x, double y, const char* text, int length);
// A frame is painted between begin and end; the banner stand-in, in display pixels, on top.
void orv_gfx_begin_frame();
void orv_gfx_banner(double x, double y, double width, double height);
// A veil of the colour at `opacity` (0 to 1) over the whole canvas.
void orv_gfx_veil(int red, int green, int blue, double opacity);
void orv_gfx_end_frame();
// 1 while the page wants the next frame painted whatever it holds (a picture still loading).
int orv_gfx_wants_paint();

// Audio. orv_audio_render_ahead asks for a sound to be rendered before the game plays it;
// orv_audio_samples hands over a sound rendered here (where the page has no worker for it);
// the page copies it.
void orv_audio_define(int sound, const char* name, int nameLength, int isMusic);
void orv_audio_render_ahead(int sound);
void orv_audio_play(int sound);
void orv_audio_pause(int sound);
void orv_audio_resume(int sound);
void orv_audio_stop_all();
int orv_audio_is_playing(int sound);
void orv_audio_samples(int sound, const std::int16_t* samples, int count, int sampleRate);

// Storage. read returns a malloc'd text the caller frees, or null when there is none.
char* orv_storage_read(int* length);
int orv_storage_write(const char* text, int length);
void orv_storage_keep_damaged(const char* text, int length);

// The game waits here, its step suspended, until the page has the answer (1: yes); the
// page meanwhile calls in only to hand the panel the player's pointers and keys.
int orv_question_ask(const char* text, int length);
// The panel has its answer: the page resumes the waiting step with it.
void orv_question_answer(int yes);

// The page's view: its width and height in CSS pixels and the device's pixel ratio.
void orv_page_view(double* out3);
// The canvas is to have this drawing buffer, shown at `density` display pixels per CSS pixel.
void orv_gfx_resize(int width, int height, double density);

void orv_system_quit();
void orv_system_entropy(std::uint32_t* out2);

// Hands the running game to the page's loop, with the rate to render sounds at.
void orv_page_start(void* app, int sampleRate);
}
