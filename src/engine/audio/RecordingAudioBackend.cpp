/*
 * Logs audio requests as text and imitates playback with a table of voices. play() adds an entry,
 * while stop() and advance() remove entries, so being in the table is what counts as playing. Time
 * passes only through advance(), which makes the end of a one-shot repeatable.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <sstream>

namespace engine {

namespace {

// Both slash styles count as separators, and only the last extension goes: "audio/a.b.ogg" gives
// "a.b". A name whose only dot comes first, such as ".ogg", is kept whole.
std::string fileStem(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

AudioClipPtr RecordingAudioBackend::loadClip(const std::string& path) {
    lines_.push_back("load " + path);
    return std::make_shared<AudioClip>(fileStem(path), std::vector<int16_t>{}, 44100, 2);
}

AudioClipPtr RecordingAudioBackend::makeClip(std::string name, std::vector<int16_t> pcm, int sampleRate,
                                             int channels) {
    lines_.push_back("make " + name);
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), sampleRate, channels);
}

int RecordingAudioBackend::play(const AudioClip& clip, bool loop, float volume) {
    std::string line = "play " + clip.name();
    if (loop) line += " loop";
    if (volume != 1.0f) line += " volume " + number(volume);
    lines_.push_back(std::move(line));
    // The line is already written, so a one-shot of a loaded file, which has no length, is logged
    // but gets no voice.
    if (!loop && clip.duration() <= 0.0f) return kNoVoice;  // over before it began
    int voice = nextVoice_++;
    voices_[voice] = Voice{clip.name(), clip.duration(), loop};
    return voice;
}

void RecordingAudioBackend::stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    lines_.push_back("stop " + it->second.name);
    voices_.erase(it);
}

void RecordingAudioBackend::setVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    lines_.push_back("volume " + it->second.name + " " + number(volume));
}

bool RecordingAudioBackend::isPlaying(int voice) const {
    return voices_.count(voice) != 0;
}

void RecordingAudioBackend::setMasterVolume(float volume) {
    master_ = volume;
    lines_.push_back("master " + number(volume));
}

void RecordingAudioBackend::advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= seconds;
        // A one-shot ends on reaching exactly zero: 0.5 seconds left is gone after two steps of
        // 0.25.
        if (v.loop || v.remaining > 0.0f)
            ++it;
        else
            it = voices_.erase(it);
    }
}

}  // namespace engine
