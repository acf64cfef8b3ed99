/*
 * Keeps a countdown for each started sound and forwards the same requests to the sink, if one is
 * set. begin_step() must open a step and end_step() close it, since the first empties the logs and
 * the second shortens the countdowns.
 */
#include "engine/sound.h"

#include <algorithm>

namespace eng {

void SoundTimeline::play(SoundId id) {
    if (id < 0 || id >= assets_.sound_count()) return;
    playing_.push_back({id, assets_.sound_at(id).length});
    started_.push_back(id);
    if (sink_) sink_->play(id);
}

bool SoundTimeline::is_playing(SoundId id) const {
    return std::any_of(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; });
}

void SoundTimeline::stop(SoundId id) {
    const auto before = playing_.size();
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; }),
                   playing_.end());
    // Logged only if a copy was playing, and once however many copies were; the sink is told
    // either way.
    if (playing_.size() != before) stopped_.push_back(id);
    if (sink_) sink_->stop(id);
}

void SoundTimeline::stop_all() {
    for (const auto& p : playing_)
        if (std::find(stopped_.begin(), stopped_.end(), p.id) == stopped_.end()) stopped_.push_back(p.id);
    playing_.clear();
    if (sink_) sink_->stop_all();
}

void SoundTimeline::begin_step() {
    started_.clear();
    stopped_.clear();
}

void SoundTimeline::end_step() {
    for (auto& p : playing_) --p.remaining;
    // A sound of length 1 goes here, in its starting step.
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [](const Playing& p) { return p.remaining <= 0; }),
                   playing_.end());
}

}  // namespace eng
