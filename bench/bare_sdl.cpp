// The floor as a program of its own, to be started side by side with the game. Its argument is the resource folder.

#include <iostream>

#include "floor.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const wobble::Floor floor(argv[1], 1136, 640);
  if (!floor.isReady()) return 1;
  for (int frame = 0; SDL_QuitRequested() == SDL_FALSE; ++frame) {
    floor.draw();
    SDL_RenderPresent(&floor.renderer());
    if (frame == 10) std::cout << "running" << std::endl;
    SDL_Delay(16);
  }
  return 0;
}
