// Synthesizes the program's six sound effects into the given folder: short
// tones with soft attack and decay, 16-bit mono at 22050 Hz.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

struct Note {
    double freq;     // Hz; 0 is a rest
    double seconds;
};

// Notes are joined end to end, and a rest still adds its full count of zero samples. Each note
// restarts its time at 0, so its sine begins at zero.
std::vector<short> render(const std::vector<Note>& notes, double volume)
{
    std::vector<short> out;
    for (const Note& n : notes) {
        const int count = static_cast<int>(n.seconds * kRate);
        // The ramps are at most 110 and 220 samples, or a quarter of a shorter note. Below four
        // samples both are 0 and neither branch runs, so nothing is divided by zero.
        const int attack = std::min(count / 4, kRate / 200);
        // A short release to silence, so no note ends with a click.
        const int release = std::min(count / 4, kRate / 100);
        for (int i = 0; i < count; ++i) {
            double env = 1.0;
            if (i < attack)
                env = double(i) / attack;
            if (count - i <= release)
                env *= double(count - 1 - i) / release;
            // The decay falls to about 5 % (e to the -3) by the end of a note, whatever its
            // length.
            env *= std::exp(-3.0 * double(i) / count);
            double t = double(i) / kRate;
            double s = n.freq > 0 ? std::sin(2 * M_PI * n.freq * t) + 0.25 * std::sin(4 * M_PI * n.freq * t) : 0;
            // The two partials peak at 1 and 0.25, so dividing by 1.25 keeps the wave within 1.
            // With a volume up to 1 the product fits a short.
            out.push_back(static_cast<short>(s / 1.25 * env * volume * 32767));
        }
    }
    return out;
}

bool write(const std::string& path, const std::vector<short>& samples)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    // The file is closed before the count is compared, so a short write also releases the handle
    // and then returns false.
    sf_count_t n = sf_write_short(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
    return n == static_cast<sf_count_t>(samples.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: makewaves FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    // C5 E5 G5 C6 and friends: bright, short, friendly.
    const struct {
        const char* name;
        std::vector<Note> notes;
        double volume;
    } sounds[] = {
        {"opening.wav", {{523.25, 0.16}, {659.25, 0.16}, {783.99, 0.16}, {1046.5, 0.45}}, 0.5},
        {"fourth.wav", {{783.99, 0.12}, {1046.5, 0.3}}, 0.45},
        {"start.wav", {{659.25, 0.08}, {987.77, 0.22}}, 0.45},
        {"click.wav", {{1318.5, 0.06}}, 0.4},
        {"font.wav", {{880.0, 0.1}, {1174.7, 0.2}}, 0.4},
        {"end.wav", {{1046.5, 0.18}, {783.99, 0.18}, {659.25, 0.18}, {523.25, 0.5}}, 0.5},
    };
    // The first failure ends the run with 1; files already written stay in the folder.
    for (const auto& s : sounds) {
        if (!write(dir + "/" + s.name, render(s.notes, s.volume))) {
            std::fprintf(stderr, "makewaves: cannot write %s\n", s.name);
            return 1;
        }
    }
    return 0;
}
