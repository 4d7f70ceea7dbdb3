#pragma once
// Sound files and waits for tests that play through the mixer on SDL's dummy driver, where sounds play
// silently in real time with real state.

#include <functional>
#include <string>

namespace lvtest {

// Without an explicit driver SDL tries the sound card; call before anything opens the mixer.
void useDummyAudioDriver();

// A mono 16-bit PCM WAV file of a quiet tone. The mixer knows a sound by its content, so a ".mp3"
// name can hold it.
std::string toneWav(double seconds);

// Silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, 417 bytes each, 1152 samples): music is
// decoded by its file name's kind, so ".mp3" music needs real MP3 frames.
std::string silentMp3(double seconds);

// Polls the condition for up to about three seconds, for a sound that has to finish on its own.
bool eventually(const std::function<bool()>& condition);

}  // namespace lvtest
