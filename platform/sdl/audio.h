#pragma once
// Sound through SDL2_mixer: many channels, each sound made in memory on its first play
// (or read from assets/sounds/<name>.wav). Without an audio device it stays silent.
#include <string>
#include <vector>

#include "engine/platform.h"

struct Mix_Chunk;

namespace platform {

class SdlAudio : public eng::AudioSink {
public:
    SdlAudio(const eng::Assets& assets, std::string assets_dir, int steps_per_second)
        : assets_(assets), assets_dir_(std::move(assets_dir)), steps_per_second_(steps_per_second) {}
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device; false (and silence) when there is none.
    bool open();
    bool is_open() const { return open_; }

    void play(eng::SoundId id) override;
    void stop(eng::SoundId id) override;
    void stop_all() override;

    static constexpr int kChannels = 64;

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> samples;  // owned buffer of a synthesised chunk
        bool tried = false;
    };
    Mix_Chunk* chunk(eng::SoundId id);

    const eng::Assets& assets_;
    std::string assets_dir_;
    int steps_per_second_;
    bool open_ = false;
    int rate_ = 22050, channels_ = 1;
    std::vector<Clip> clips_;
};

}  // namespace platform
