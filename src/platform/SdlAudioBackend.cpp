/*
 * Plays clips through SDL_mixer and tells sounds apart by voice numbers. Once the device is open,
 * clips become mixer chunks; raw samples pass through a WAV image in memory so that the mixer
 * converts them as it would a file. play() puts a chunk on a free channel and notes the new voice
 * in channelVoice_; stop(), setVolume() and isPlaying() look the voice up there first, so an old
 * number does nothing to a later sound.
 */
#include "platform/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// A RIFF/WAVE image of the samples, so that the mixer converts rate and channels on loading.
std::vector<uint8_t> wavImage(const std::vector<int16_t>& pcm, int sampleRate, int channels) {
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size field leaves out the first 8 of the 44 header bytes, hence 36.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (int16_t s : pcm)
        put16(out, static_cast<uint16_t>(s));
    return out;
}

std::shared_ptr<void> own(Mix_Chunk* chunk) {
    return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
}

// Counts bytes in the device's format, after conversion: at 44100 Hz, stereo and 16 bits, a second
// takes 176400 bytes, so 88200 last 0.5 s.
float chunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0.0f;
    int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency);
}

std::string fileStem(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    // "a/b.c.wav" gives "b.c"; a name whose only dot comes first, like ".wav", stays whole.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Rounds to the mixer's 0 to 128: 0.3 makes 38.4, with the half 38.9, so 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() = default;

void SdlAudioBackend::open() {
    // The guard is the subsystem, not the device: after a failed Mix_OpenAudio a later call
    // returns here too, while a failed SDL_InitSubSystem can be tried again.
    if (audioInitialised_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audioInitialised_ = true;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) return;
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, kNoVoice);
    Mix_MasterVolume(mixerVolume(master_));  // as set before the device opened
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::AudioClipPtr SdlAudioBackend::loadClip(const std::string& path) {
    if (!open_) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return nullptr;
    float seconds = chunkSeconds(chunk);
    return std::make_shared<engine::AudioClip>(fileStem(path), seconds, own(chunk));
}

engine::AudioClipPtr SdlAudioBackend::makeClip(std::string name, std::vector<int16_t> pcm, int sampleRate,
                                               int channels) {
    // Such a clip carries its samples instead of a mixer chunk.
    if (!open_ || pcm.empty() || sampleRate <= 0 || channels <= 0)
        return std::make_shared<engine::AudioClip>(std::move(name), std::move(pcm), sampleRate, channels);
    std::vector<uint8_t> wav = wavImage(pcm, sampleRate, channels);
    // The mixer copies (and converts) the samples, so the image can go right after.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk)
        return std::make_shared<engine::AudioClip>(std::move(name), std::move(pcm), sampleRate, channels);
    // The samples of all channels are counted: 44100 of them at 22050 Hz stereo last 1 s.
    float seconds = static_cast<float>(pcm.size()) / static_cast<float>(sampleRate * channels);
    return std::make_shared<engine::AudioClip>(std::move(name), seconds, own(chunk));
}

int SdlAudioBackend::play(const engine::AudioClip& clip, bool loop, float volume) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.native());
    if (!open_ || !chunk) return kNoVoice;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return kNoVoice;
    // A channel keeps the volume of its last sound, so each play sets it anew.
    Mix_Volume(channel, mixerVolume(volume));
    // The channel rides in the low bits so that a stale id never reaches a reused channel.
    serial_ = serial_ >= std::numeric_limits<int>::max() / kChannels - 1 ? 1 : serial_ + 1;
    // Serial 3 on channel 5 gives 3 * 64 + 5 = 197. The serial goes back to 1 after 33554430,
    // whose highest voice, 2147483583, still fits an int.
    int voice = serial_ * kChannels + channel;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
}

// 197 % 64 gives channel 5 back; once serial 4 plays there, the entry is 261 and 197 no longer
// matches.
int SdlAudioBackend::channelOf(int voice) const {
    if (!open_ || voice < 0) return -1;
    int channel = voice % kChannels;
    return channelVoice_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlAudioBackend::stop(int voice) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
}

void SdlAudioBackend::setVolume(int voice, float volume) {
    int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

bool SdlAudioBackend::isPlaying(int voice) const {
    int channel = channelOf(voice);
    // A sound that ended by itself keeps its entry in channelVoice_, so the mixer is asked as
    // well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::setMasterVolume(float volume) {
    master_ = volume;
    if (open_) Mix_MasterVolume(mixerVolume(volume));
}

}  // namespace platform
