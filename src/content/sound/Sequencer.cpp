// Plays a Song's tables through the band into one loop. Every part is its own mix so each can be
// levelled; all of them wrap, so a note ringing over the end of the loop is heard at its start.

#include <array>
#include <cmath>
#include <functional>
#include <future>
#include <string>
#include <system_error>

#include "content/sound/Song.h"

namespace content::sound {
namespace {

constexpr int kStepsPerBar = 16;
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

/// Levels of the parts in the mix.
constexpr float kKick = 0.9f, kSnare = 0.45f, kHat = 0.12f, kCrash = 0.16f;
constexpr float kBass = 0.55f, kChords = 0.42f, kLead = 0.34f, kHarmony = 0.14f;

/// Semitones above the tonic of scale degree `degree` (7 the octave, negative below).
int Semitones(const Song& song, int degree) {
    const auto& scale = song.minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return 12 * octave + scale[static_cast<size_t>(degree - 7 * octave)];
}

/// The space-separated numbers of a chord table.
std::vector<int> ReadChords(std::string_view text) {
    std::vector<int> roots;
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        if (end > i) roots.push_back(std::stoi(std::string(text.substr(i, end - i))));
        i = end;
    }
    return roots;
}

/// One entry of the tune: a degree, or nothing for a rest; `hold` is true for '.'.
struct Token {
    bool hold = false;
    bool rest = false;
    int degree = 0;
};

std::vector<Token> ReadMelody(std::string_view text) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ' || c == '|') {
            ++i;
        } else if (c == '.' || c == '-') {
            tokens.push_back({.hold = c == '.', .rest = c == '-'});
            ++i;
        } else {
            size_t end = text.find_first_of(" |", i);
            if (end == std::string_view::npos) end = text.size();
            tokens.push_back({.degree = std::stoi(std::string(text.substr(i, end - i)))});
            i = end;
        }
    }
    return tokens;
}

/// How many steps from `at` the pattern holds (counting '.' after it), wrapping round the bar.
int HeldSteps(std::string_view pattern, size_t at) {
    int steps = 1;
    for (size_t i = at + 1; i < at + pattern.size() && pattern[i % pattern.size()] == '.'; ++i) ++steps;
    return steps;
}

class Band {
public:
    explicit Band(const Song& song)
        : song_(song),
          step_(60.0 / song.bpm / 4.0),
          frames_(Frames(SongLength(song))),
          roots_(ReadChords(song.chords)),
          drums_(frames_, true),
          bass_(frames_, true),
          chords_(frames_, true),
          lead_(frames_, true) {}

    std::vector<float> Play(float peak) {
        // A loop takes a good part of a second, and a race asks for its song as it starts. The parts
        // are mixes of their own, each played in the order it always is, so each can have a thread.
        const std::function<void()> parts[] = {
            [this] { ForEachStep([this](int bar, int s, int64_t at) { PlayDrums(bar, s, at); }); },
            [this] { ForEachStep([this](int bar, int s, int64_t at) { PlayBass(bar, s, at); }); },
            [this] { ForEachStep([this](int bar, int s, int64_t at) { PlayChord(bar, s, at); }); },
            [this] { PlayTune(); },
        };
        std::vector<std::future<void>> running;
        for (const auto& part : parts) {
            try {
                running.push_back(std::async(std::launch::async, part));
            } catch (const std::system_error&) {
                part();  // no thread to be had
            }
        }
        for (auto& r : running) r.get();
        // The parts are summed into the drums, each freed once added and the echo added as it is
        // made, so no more than the four mixes are held at once: they are a loading race's largest.
        Mix& out = drums_;
        out.Add(bass_, kBass);
        Free(bass_);
        out.Add(chords_, kChords);
        Free(chords_);
        AddEcho(lead_, out);
        Free(lead_);
        Normalise(out.Samples(), peak);
        return std::move(out.Samples());
    }

private:
    int64_t At(double step) const { return static_cast<int64_t>(std::lround(step * step_ * kSampleRate)); }
    int Root(int bar) const { return roots_.empty() ? 0 : roots_[static_cast<size_t>(bar) % roots_.size()]; }

    /// Calls `play(bar, step, frame)` for every sixteenth of the loop, in order.
    template <class F>
    void ForEachStep(F play) const {
        for (int bar = 0; bar < song_.bars; ++bar) {
            const int first = bar * kStepsPerBar;
            for (int s = 0; s < kStepsPerBar; ++s) play(bar, s, At(first + s));
        }
    }

    void PlayDrums(int bar, int s, int64_t at) {
        const bool lastOfPhrase = bar % 4 == 3;
        if (s == 0 && bar % 8 == 0) Crash(drums_, at, kCrash);
        const auto i = static_cast<size_t>(s);
        const std::string_view snare = lastOfPhrase ? song_.fill : song_.snare;
        if (i < song_.kick.size() && song_.kick[i] == 'x') Kick(drums_, at, kKick);
        if (i < snare.size() && snare[i] == 'x')
            Snare(drums_, at, kSnare * (s >= 12 && lastOfPhrase ? 0.8f : 1.0f));
        if (i < song_.hat.size() && song_.hat[i] != '.') HiHat(drums_, at, kHat, song_.hat[i] == 'o');
    }

    void PlayBass(int bar, int s, int64_t at) {
        const std::string_view pattern = song_.bass;
        const char c = pattern.empty() ? '-' : pattern[static_cast<size_t>(s) % pattern.size()];
        int degree = Root(bar);
        int octave = 0;
        switch (c) {
            case 'R':
                break;
            case '3':
                degree += 2;
                break;
            case '5':
                degree += 4;
                break;
            case 'O':
                octave = 12;
                break;
            default:
                return;
        }
        const float note = static_cast<float>(song_.key - 24 + Semitones(song_, degree) + octave);
        const double held = HeldSteps(pattern, static_cast<size_t>(s) % pattern.size()) * step_ * 0.9;
        Bass(bass_, at, note, static_cast<float>(held), 1.0f);
    }

    void PlayChord(int bar, int s, int64_t at) {
        const std::string_view pattern = song_.chordRhythm;
        if (pattern.empty() || pattern[static_cast<size_t>(s) % pattern.size()] != 'x') return;
        // Roots high in the scale are voiced an octave down, so the chords stay around the key.
        const int root = Root(bar) >= 5 ? Root(bar) - 7 : Root(bar);
        std::array<float, 3> notes{};
        for (int v = 0; v < 3; ++v) {
            notes[static_cast<size_t>(v)] = static_cast<float>(song_.key + Semitones(song_, root + 2 * v));
        }
        const double held = HeldSteps(pattern, static_cast<size_t>(s) % pattern.size()) * step_ * 0.85;
        Chord(chords_, at, notes, static_cast<float>(held), 1.0f);
    }

    void PlayTune() {
        const std::vector<Token> tune = ReadMelody(song_.melody);
        if (tune.empty()) return;
        const int total = song_.bars * kStepsPerBar / 2;  // Eighths in the loop.
        for (int e = 0; e < total; ++e) {
            const Token& t = tune[static_cast<size_t>(e) % tune.size()];
            if (t.hold || t.rest) continue;
            int eighths = 1;
            while (e + eighths < total && tune[static_cast<size_t>(e + eighths) % tune.size()].hold)
                ++eighths;
            const float held = static_cast<float>(eighths * 2 * step_ * 0.92);
            const int64_t at = At(2.0 * e);
            const int tonic = song_.key + song_.leadShift;
            Lead(lead_, at, static_cast<float>(tonic + Semitones(song_, t.degree)), held, kLead, song_.lead);
            // Second time round, a third below follows the tune.
            if (e >= static_cast<int>(tune.size())) {
                Lead(lead_, at, static_cast<float>(tonic + Semitones(song_, t.degree - 2)), held, kHarmony,
                     song_.lead);
            }
        }
    }

    /// Two repeats of the tune a dotted eighth apart, read round the loop.
    /// Adds `dry` with its echoes to `mix`.
    void AddEcho(const Mix& dry, Mix& mix) const {
        const int64_t delay = At(3);
        const auto& in = dry.Samples();
        auto& out = mix.Samples();
        for (int64_t i = 0; i < frames_; ++i) {
            const auto tap = [&](int64_t d) {
                return in[static_cast<size_t>(((i - d) % frames_ + frames_) % frames_)];
            };
            const float wet = in[static_cast<size_t>(i)] + 0.32f * tap(delay) + 0.12f * tap(2 * delay);
            out[static_cast<size_t>(i)] += wet;
        }
    }

    static void Free(Mix& mix) { std::vector<float>().swap(mix.Samples()); }

    const Song& song_;
    double step_;  ///< Seconds of a sixteenth.
    int64_t frames_;
    std::vector<int> roots_;
    Mix drums_, bass_, chords_, lead_;
};

}  // namespace

double SongLength(const Song& song) {
    return song.bars * kStepsPerBar * 60.0 / song.bpm / 4.0;
}

std::vector<float> RenderSong(const Song& song, float peak) {
    return Band(song).Play(peak);
}

}  // namespace content::sound
