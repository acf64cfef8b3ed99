#pragma once
// The sound timeline.
//
// Whether a sound "is playing" is the engine's own count of steps, not the audio
// device's answer, so a headless run and a windowed run behave alike. Each asset has a
// length in steps; a sound started in step S with length L is playing in steps S to
// S + L - 1. The timeline also logs what started and stopped in the current step.
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/platform.h"

namespace eng {

class SoundTimeline {
public:
    explicit SoundTimeline(const Assets& assets) : assets_(assets) {}

    void set_sink(AudioSink* sink) { sink_ = sink; }
    void play(SoundId id);
    bool is_playing(SoundId id) const;
    void stop(SoundId id);
    void stop_all();
    // Ends the step: every playing sound has one step less to go; the step's log is kept
    // until the next begin_step().
    void end_step();
    void begin_step();

    const std::vector<SoundId>& started() const { return started_; }
    const std::vector<SoundId>& stopped() const { return stopped_; }
    size_t playing_count() const { return playing_.size(); }

private:
    struct Playing {
        SoundId id;
        int remaining;
    };
    const Assets& assets_;
    AudioSink* sink_ = nullptr;
    std::vector<Playing> playing_;
    std::vector<SoundId> started_, stopped_;
};

}  // namespace eng
