#pragma once

namespace ruvi {

// Which SDL renderer a window draws with. On a machine without a graphics device (no /dev/dri,
// no NVIDIA device: a server, a virtual machine, a virtual display) OpenGL would be Mesa's
// software rasteriser, which maps its LLVM (about 75 MiB) and compiles shaders before the first
// frame; SDL's own software renderer draws the same picture without either. A renderer or
// framebuffer choice in the environment (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) wins.
// Call before the window is made: it sets the hints the software renderer needs.
bool ChooseSoftwareRenderer();

}  // namespace ruvi
