// The least a headless start can cost: SDL started, a surfaceless EGL context with its framebuffer, one
// frame cleared and finished. bench_startup times it beside the runner.

#include "CCGLContext.h"
#include "CCGL.h"

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    int status = 1;
    if (auto context = CCGLContext::createHeadless(640, 1096)) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        context->swapBuffers();
        glFinish();
        status = 0;
    }
    SDL_Quit();
    return status;
}
