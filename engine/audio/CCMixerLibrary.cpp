/*
 * Binds SDL_mixer's functions from the shared library into the one table that mixer() hands out.
 */
#include "CCMixerLibrary.h"

#include "CCSharedLibrary.h"

namespace {

CCMixerApi g_api;

}  // namespace

bool loadMixer() {
    static CCSharedLibrary* library = new CCSharedLibrary("libSDL2_mixer-2.0.so.0", "SDL_mixer");  // never closed
    return library->load([](CCSharedLibrary& lib) {
        bool ok = true;
// bind comes before && ok, so each function is tried even after one fails.
#define LV_MIXER_BIND(name) ok = lib.bind(g_api.name, "Mix_" #name) && ok;
        LV_MIXER_FUNCTIONS(LV_MIXER_BIND)
#undef LV_MIXER_BIND
        return ok;
    });
}

const CCMixerApi& mixer() { return g_api; }
