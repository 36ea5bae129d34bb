// The floor the desktop build is measured against: a minimal SDL2 program that opens the
// same window as the game and presents frames at 30 per second, sleeping in between.
// Prints "first-frame" on standard output after its first present; runs for SECONDS.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  const int width = argc > 2 ? std::atoi(argv[2]) : 450;
  const int height = argc > 3 ? std::atoi(argv[3]) : 800;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!window || !renderer) return 1;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 stepTicks = frequency / 30;
  Uint64 next = start;
  bool first = true;
  while ((SDL_GetPerformanceCounter() - start) < static_cast<Uint64>(seconds * frequency)) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return 0;
    }
    SDL_SetRenderDrawColor(renderer, 30, 90, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) {
      std::printf("first-frame\n");
      std::fflush(stdout);
      first = false;
    }
    next += stepTicks;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
