/*
 * Gives frames by index, either from samples in memory or from a Vorbis file decoded block by
 * block. Open picks the reader and rejects one without frames or a rate, so its callers may divide
 * by both. A Vorbis reader changes its block and file position as it is read, so one reader must
 * not serve two threads at once.
 */
#include "engine/audio/ClipReader.h"

#include "engine/core/Log.h"

#include <QFile>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {
namespace {

class SampleReader final : public ClipReader {
public:
    explicit SampleReader(std::shared_ptr<const std::vector<float>> samples) : _samples(std::move(samples)) {}

    int Rate() const override { return SampleRate; }
    std::int64_t FrameCount() const override { return std::ssize(*_samples); }
    // Both sides get the same mono sample. The index is not checked and must lie below
    // FrameCount().
    StereoFrame At(std::int64_t index) override { return {(*_samples)[index], (*_samples)[index]}; }

private:
    std::shared_ptr<const std::vector<float>> _samples;
};

// Holds one decoded block, whose first frame has the index _blockStart. A failed open leaves the
// rate and the frame count at 0, which Open turns into null.
class VorbisReader final : public ClipReader {
public:
    explicit VorbisReader(const QString& file) : _isOpen(ov_fopen(QFile::encodeName(file), &_file) == 0) {
        if (_isOpen) {
            _rate = static_cast<int>(ov_info(&_file, -1)->rate);
            _frameCount = ov_pcm_total(&_file, -1);
        }
    }

    ~VorbisReader() override {
        if (_isOpen) {
            ov_clear(&_file);
        }
    }

    int Rate() const override { return _rate; }
    std::int64_t FrameCount() const override { return _frameCount; }

    StereoFrame At(std::int64_t index) override {
        if (index < _blockStart || index >= _blockStart + std::ssize(_block)) {
            Decode(index);
        }
        return _block[index - _blockStart];
    }

private:
    static constexpr int BlockFrames = 2048;

    /// A damaged stretch reads as silence.
    void Decode(std::int64_t from) {
        // Interpolation looks back one frame, which must not cost a seek.
        const bool follows = !_block.empty() && from == _blockStart + std::ssize(_block);
        // The flag counts as 0 or 1 here. After a block of frames 0 to 1023, a read at 1024 keeps
        // frame 1023 in front, and _blockStart becomes 1023.
        _block.erase(_block.begin(), _block.end() - follows);
        _blockStart = from - follows;

        float** channels = nullptr;
        int link = 0;
        // Reading onwards finds the decoder already in place and skips the seek.
        const bool positioned = ov_pcm_tell(&_file) == from || ov_pcm_seek(&_file, from) == 0;
        const long count = positioned ? ov_read_float(&_file, &channels, BlockFrames, &link) : 0;
        if (count <= 0) {
            // A kept frame stays in front and zeros fill the rest, so the requested index lies
            // inside the block here too.
            _block.resize(BlockFrames);
            return;
        }
        // Asked of the link just read, since chained streams may differ in channels. Mono uses
        // channel 0 for both sides.
        const int right = ov_info(&_file, link)->channels > 1 ? 1 : 0;
        for (long frame = 0; frame < count; ++frame) {
            _block.push_back({channels[0][frame], channels[right][frame]});
        }
    }

    OggVorbis_File _file{};
    bool _isOpen;
    int _rate = 0;
    std::int64_t _frameCount = 0;
    std::int64_t _blockStart = 0;
    std::vector<StereoFrame> _block;
};

} // namespace

std::unique_ptr<ClipReader> ClipReader::Open(const AudioClip& clip) {
    if (!clip) {
        return nullptr;
    }
    std::unique_ptr<ClipReader> reader;
    if (clip.samples) {
        reader = std::make_unique<SampleReader>(clip.samples);
    } else {
        reader = std::make_unique<VorbisReader>(clip.file);
    }
    if (reader->FrameCount() <= 0 || reader->Rate() <= 0) {
        Log::Warning("[Audio] The clip \"{0}\" is empty or is not Ogg Vorbis.", clip.name);
        return nullptr;
    }
    return reader;
}

double AudioClip::Length() const {
    // Opens the clip anew on each call, which for a file means disk access.
    const auto reader = ClipReader::Open(*this);
    return reader ? static_cast<double>(reader->FrameCount()) / reader->Rate() : 0;
}

} // namespace Engine
