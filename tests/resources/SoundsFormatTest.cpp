// The six sounds are played from memory by the platform's WAV player, which takes plain PCM:
// each resource must be a complete RIFF WAVE file, mono, of about the length of its event,
// and never at full scale (a clipped sound crackles).

#include "support/Seams.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// The fmt chunk fields the test checks, plus a view of the samples that points into the caller's
// bytes and so lives only as long as they do.
struct Wave {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::string_view data;
};

// Reads size bytes from at as a little-endian number, walking from the last byte down, so 44 AC 00
// 00 gives 0xAC44 = 44100.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The format and sample data of a RIFF WAVE file; false when it is none.
bool ParseWave(std::string_view bytes, Wave& wave) {
    // The RIFF size field counts everything after its own first 8 bytes, so it must equal the file
    // size minus 8.
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE" ||
        Little(bytes, 4, 4) + 8 != bytes.size())
        return false;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        // A chunk that runs past the end rejects the file instead of being cut short.
        if (at + 8 + size > bytes.size()) return false;
        if (id == "fmt " && size >= 16) {
            wave.format = static_cast<std::uint16_t>(Little(bytes, at + 8, 2));
            wave.channels = static_cast<std::uint16_t>(Little(bytes, at + 10, 2));
            wave.rate = Little(bytes, at + 12, 4);
            // Offsets 8 to 21 hold format, channels, rate, byte rate and block align, so bits per
            // sample sits at 22.
            wave.bits = static_cast<std::uint16_t>(Little(bytes, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            wave.data = bytes.substr(at + 8, size);
        }
        // Chunks are padded to an even size, so an odd size skips one extra byte.
        at += 8 + size + size % 2;
    }
    return haveFormat && !wave.data.empty();
}

TEST(SoundsFormat, EverySoundIsAnUnclippedPcmWaveOfItsEventsLength) {
    constexpr int kPcm = 1;
    const std::pair<int, double> sounds[] = {{101, 0.24}, {102, 0.99}, {103, 0.48},
                                             {104, 1.85}, {105, 2.73}, {106, 1.40}};
    for (const auto& [number, seconds] : sounds) {
        const std::string name = "resources/SONS" + std::to_string(number) + ".wav";
        const std::string bytes = ReadSourceFile(name);
        Wave wave;
        ASSERT_TRUE(ParseWave(bytes, wave)) << name;
        EXPECT_EQ(wave.format, kPcm) << name;
        EXPECT_EQ(wave.channels, 1) << name;
        ASSERT_TRUE(wave.bits == 8 || wave.bits == 16) << name;
        EXPECT_GE(wave.rate, 11025u) << name;
        const std::size_t bytesPerSample = wave.bits / 8;
        // With one channel, the sample count over the rate is the duration: 10584 bytes at 16 bits
        // and 22050 Hz are 5292 samples, 0.24 s.
        const double length = static_cast<double>(wave.data.size() / bytesPerSample) / wave.rate;
        // Allows 20% either way, so 0.24 s accepts 0.192 to 0.288 s.
        EXPECT_NEAR(length, seconds, seconds * 0.2) << name;

        int peak = 0;
        for (std::size_t i = 0; i + bytesPerSample <= wave.data.size(); i += bytesPerSample) {
            // 8-bit samples are unsigned with 128 as silence; 16-bit ones are signed
            // little-endian.
            const int sample = wave.bits == 8 ? static_cast<unsigned char>(wave.data[i]) - 128
                                              : static_cast<std::int16_t>(Little(wave.data, i, 2));
            peak = std::max(peak, std::abs(sample));
        }
        const int fullScale = wave.bits == 8 ? 127 : 32767;
        // The peak must stay below full scale yet exceed a quarter of it.
        EXPECT_LT(peak, fullScale) << name;
        EXPECT_GT(peak, fullScale / 4) << name << " is nearly silent";
    }
}

} // namespace
