/*
 * Picks the SDL audio driver, builds sounds of a wanted length as bytes in memory, and polls a
 * condition so that a test can wait for one to end.
 */
#include "AudioTestSupport.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace lvtest {

void useDummyAudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

std::string toneWav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string data;
    for (uint32_t i = 0; i < samples; ++i) {
        const auto s = static_cast<int16_t>(2000 * std::sin(i * 0.05));
        // WAV samples are little-endian, so the low byte goes first.
        data.push_back(static_cast<char>(s & 0xFF));
        data.push_back(static_cast<char>((s >> 8) & 0xFF));
    }
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The 36 counts the header bytes after this size field: 4 for WAVE, 24 for the format chunk, 8
    // for the head of the data chunk.
    return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) +
           data;
}

std::string silentMp3(double seconds) {
    // One second gives 38.28, cut to 38, plus 1: 39 frames, so the music lasts at least the time
    // asked.
    const int frames = static_cast<int>(seconds * 44100 / 1152) + 1;
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\x64';
    std::string out;
    for (int i = 0; i < frames; ++i) out += frame;
    return out;
}

bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 300; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A condition met during the last sleep still counts.
    return condition();
}

}  // namespace lvtest
