/*
 * Plays sounds through one mixer device, building each chunk on first use and caching it by id
 * until destruction. A successful open comes first: it sizes the cache and fixes the rate and
 * channel count used for synthesis. Until then, play and stop do nothing.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "art/synth.h"
#include "platform/sdl/override_file.h"

namespace platform {

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may not match the request: its rate and channel count are adopted, but any other
    // sample format is refused.
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    if (format != AUDIO_S16SYS) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    clips_.resize(static_cast<size_t>(assets_.sound_count()));
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudio::chunk(eng::SoundId id) {
    if (id < 0 || static_cast<size_t>(id) >= clips_.size()) return nullptr;
    Clip& c = clips_[static_cast<size_t>(id)];
    if (c.tried) return c.chunk;
    // Set first, so a sound that yields no chunk is not retried.
    c.tried = true;
    const eng::Sound& s = assets_.sound_at(id);
    const std::string path = sound_override_path(assets_dir_, s);
    if (override_present(path) && override_is_plain_file(path, "sound")) {
        c.chunk = Mix_LoadWAV(path.c_str());
        if (c.chunk) return c.chunk;
        report_unreadable_override(path, "sound");
    }
    const std::vector<int16_t> mono = art::synthesise(s, rate_, steps_per_second_);
    c.samples.resize(mono.size() * static_cast<size_t>(channels_));
    // Interleaves the mono signal: with 2 channels, mono sample 3 fills slots 6 and 7.
    for (size_t i = 0; i < mono.size(); ++i)
        for (int ch = 0; ch < channels_; ++ch) c.samples[i * channels_ + ch] = mono[i];
    // The mixer plays this buffer without copying it, so it must outlive the chunk.
    if (!c.samples.empty())
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()), static_cast<Uint32>(c.samples.size() * 2));
    return c.chunk;
}

void SdlAudio::play(eng::SoundId id) {
    if (!open_) return;
    if (Mix_Chunk* c = chunk(id)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::stop(eng::SoundId id) {
    if (!open_ || id < 0 || static_cast<size_t>(id) >= clips_.size()) return;
    // Read straight from the cache, so stopping never builds a chunk.
    Mix_Chunk* c = clips_[static_cast<size_t>(id)].chunk;
    if (!c) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) Mix_HaltChannel(ch);
}

void SdlAudio::stop_all() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace platform
