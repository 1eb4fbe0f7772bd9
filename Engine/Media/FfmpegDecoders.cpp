/*
 * Decodes audio and video from files held in memory, using FFmpeg. MediaStream feeds the bytes to
 * the demuxer through its own read and seek callbacks and yields the decoded frames of one stream.
 * FfmpegAudio resamples those frames to interleaved floats and hands them out in whatever amounts
 * are asked for, while FfmpegVideo converts each to an RGBA image with its time. The factory at
 * the end makes either decoder, or null when the file can't be opened as that kind.
 */
#include "Engine/Audio/Decoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {
namespace {

/// The decoded frames of one stream of a file in memory.
class MediaStream {
public:
    MediaStream(MediaFile file, AVMediaType type) : file(std::move(file)), ready(openFile() && openCodec(type)) {}
    // Not copyable, because the I/O context holds `this` as the argument for its callbacks.
    MediaStream(const MediaStream&) = delete;
    MediaStream& operator=(const MediaStream&) = delete;
    ~MediaStream() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        // Closing the format leaves a caller's own I/O context alone, so that is freed here, after
        // its last use. The buffer is reached through the context, since FFmpeg may have replaced
        // the one that openFile allocated.
        if (input) av_freep(&input->buffer);
        avio_context_free(&input);
    }

    bool isReady() const { return ready; }
    // Ticks count in the stream's time base: 45000 ticks of 1/90000 second are 0.5 seconds. An
    // unknown time reads as 0.
    double inSeconds(std::int64_t ticks) const {
        return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(stream->time_base);
    }
    double getDuration() const { return inSeconds(stream->duration); }

    /// Null at the end. Valid until the next call.
    const AVFrame* nextFrame() {
        while (ready) {
            // Takes what the decoder has ready first, and feeds it only when it answers EAGAIN.
            // One packet may give no frame or several, so the loop may go round more than once.
            const int result = avcodec_receive_frame(codec, frame);
            if (result != AVERROR(EAGAIN)) return result == 0 ? frame : nullptr;
            const bool more = av_read_frame(format, packet) == 0;
            // Packets of other streams are skipped. At the end of the file a null packet tells the
            // decoder to give up the frames it still holds; after those it reports the end rather
            // than EAGAIN, and the loop stops.
            if (!more || packet->stream_index == stream->index) avcodec_send_packet(codec, more ? packet : nullptr);
            av_packet_unref(packet);
        }
        return nullptr;
    }

private:
    static constexpr int BUFFER_SIZE = 4096;

    bool openFile() {
        av_log_set_level(AV_LOG_QUIET);
        auto* buffer = static_cast<unsigned char*>(av_malloc(BUFFER_SIZE));
        input = avio_alloc_context(buffer, BUFFER_SIZE, 0, this, readBytes, nullptr, seekTo);
        format = avformat_alloc_context();
        if (!input || !format) return false;
        format->pb = input;
        // On failure FFmpeg frees the format context and sets the pointer to null, which the
        // destructor's close accepts.
        return avformat_open_input(&format, nullptr, nullptr, nullptr) == 0;
    }

    bool openCodec(AVMediaType type) {
        const std::span streams(format->streams, format->nb_streams);
        // The first stream of the type is used, and any further ones are ignored.
        const auto found = std::ranges::find(streams, type, [](AVStream* each) { return each->codecpar->codec_type; });
        if (found == streams.end()) return false;
        stream = *found;
        const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
        codec = avcodec_alloc_context3(decoder);
        if (!decoder || !codec || avcodec_parameters_to_context(codec, stream->codecpar) < 0) return false;
        // Lets the decoder read packet times in the stream's units.
        codec->pkt_timebase = stream->time_base;
        return packet && frame && avcodec_open2(codec, decoder, nullptr) == 0;
    }

    static int readBytes(void* opaque, std::uint8_t* buffer, int room) {
        auto& self = *static_cast<MediaStream*>(opaque);
        const auto count = std::min<std::int64_t>(room, std::ssize(*self.file) - self.position);
        // Also covers a position beyond the end, which seekTo accepts.
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(buffer, self.file->data() + self.position, count);
        self.position += count;
        return static_cast<int>(count);
    }

    static std::int64_t seekTo(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<MediaStream*>(opaque);
        // With AVSEEK_SIZE FFmpeg asks for the size of the file and the position must not move.
        // Besides that, only absolute seeks are supported.
        if (whence == AVSEEK_SIZE) return std::ssize(*self.file);
        return whence == SEEK_SET && offset >= 0 ? self.position = offset : -1;
    }

    MediaFile file;
    std::int64_t position = 0;
    AVIOContext* input = nullptr;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Must stay the last member: its initialiser runs openFile and openCodec, which use the file,
    // the position, the packet and the frame, and set pointers that would otherwise be reset to
    // null after them.
    bool ready = false;
};

class FfmpegAudio : public AudioDecoder {
public:
    using Base = AudioDecoder;
    // Names the class because a virtual call in a constructor would not reach an override further
    // down anyway.
    explicit FfmpegAudio(MediaFile file) : file(std::move(file)) { FfmpegAudio::rewind(); }
    ~FfmpegAudio() override { swr_free(&resampler); }

    bool isReady() const { return stream->isReady(); }
    double getDuration() const override { return stream->getDuration(); }

    /// Opening the file again, unlike seeking, drops the encoder's lead-in again too, so a loop has no gap.
    void rewind() override {
        stream.emplace(file, AVMEDIA_TYPE_AUDIO);
        // Drops samples decoded before the rewind, which would otherwise be heard first.
        unread = {};
    }

    // Returns fewer samples than asked for only when decodeMore fails, at the end of the stream or
    // on an error. If 1000 are wanted and a frame gives 600, the next frame supplies 400 and the
    // rest of it waits in `unread`.
    std::size_t read(std::span<float> samples) override {
        std::size_t written = 0;
        while (written < samples.size() && (!unread.empty() || decodeMore())) {
            const std::size_t count = std::min(unread.size(), samples.size() - written);
            std::ranges::copy(unread.first(count), samples.subspan(written).begin());
            unread = unread.subspan(count);
            written += count;
        }
        return written;
    }

private:
    // Called only while `unread` is empty, since resizing `decoded` may move the memory that it
    // views. May succeed with no samples, in which case read simply asks again.
    bool decodeMore() {
        const AVFrame* frame = stream->nextFrame();
        if (!frame || !prepareResampler(*frame)) return false;
        // An upper bound that includes samples still buffered in the resampler. It counts samples
        // per channel, hence the factor of CHANNELS for the interleaved output.
        const int room = std::max(swr_get_out_samples(resampler, frame->nb_samples), 0);
        decoded.resize(static_cast<std::size_t>(room) * CHANNELS);
        auto* output = reinterpret_cast<std::uint8_t*>(decoded.data());
        const int count = swr_convert(resampler, &output, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                      frame->nb_samples);
        unread = std::span(decoded).first(static_cast<std::size_t>(std::max(count, 0)) * CHANNELS);
        return count >= 0;
    }

    /// Fails for a file that changes its format on the way.
    bool prepareResampler(const AVFrame& frame) {
        const std::tuple shape{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
        // The resampler is built from the first frame and kept. The second test refuses one that
        // was allocated but failed to initialise.
        if (resampler) return shape == sourceShape && swr_is_initialized(resampler);
        sourceShape = shape;
        AVChannelLayout from;
        AVChannelLayout to;
        av_channel_layout_default(&from, frame.ch_layout.nb_channels);
        av_channel_layout_default(&to, CHANNELS);
        return swr_alloc_set_opts2(&resampler, &to, AV_SAMPLE_FMT_FLT, SAMPLE_RATE, &from,
                                   static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr) == 0 &&
               swr_init(resampler) == 0;
    }

    MediaFile file;
    std::optional<MediaStream> stream;
    SwrContext* resampler = nullptr;
    std::tuple<int, int, int> sourceShape;
    std::vector<float> decoded;
    // The part of `decoded` that read has not yet handed out.
    std::span<const float> unread;
};

class FfmpegVideo : public VideoDecoder {
public:
    using Base = VideoDecoder;
    explicit FfmpegVideo(MediaFile file) : stream(std::move(file), AVMEDIA_TYPE_VIDEO) {}
    ~FfmpegVideo() override { sws_freeContext(converter); }

    bool isReady() const { return stream.isReady(); }

    std::optional<Frame> nextFrame() override {
        const AVFrame* frame = stream.nextFrame();
        if (!frame) return std::nullopt;
        // Keeps the converter while size and format stay the same, and replaces it when a frame
        // differs. Width and height are equal on both sides, so only the pixel format changes.
        converter =
            sws_getCachedContext(converter, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                 frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!converter) return std::nullopt;
        // The converter writes whole vectors of pixels, so the last row needs some slack after it.
        Image image = Image::blank(frame->width, frame->height);
        const std::size_t pixelCount = image.pixels.size();
        image.pixels.resize(pixelCount + AV_INPUT_BUFFER_PADDING_SIZE);
        // RGBA is packed into one plane, so the other three pointers stay null.
        std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(image.pixels.data())};
        const int pitches[4] = {image.getPitch()};
        sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes, pitches);
        // Takes the slack off again, so the image holds exactly its own pixels.
        image.pixels.resize(pixelCount);
        image.opaque = true;
        return Frame{stream.inSeconds(frame->best_effort_timestamp), std::move(image)};
    }

private:
    MediaStream stream;
    SwsContext* converter = nullptr;
};

template <class Decoder>
std::unique_ptr<typename Decoder::Base> openWith(const MediaFile& file) {
    // The decoder is built in full before it is asked whether it is ready, so a file that fails to
    // open is cleaned up by its destructor.
    auto decoder = std::make_unique<Decoder>(file);
    if (!decoder->isReady()) return nullptr;
    return decoder;
}

}  // namespace

}  // namespace engine

// C linkage keeps the name unmangled, so it can be looked up by that name at run time. The factory
// is static, so the pointer outlives the call.
extern "C" const engine::DecoderFactory* windmereDecoderFactory() {
    static constexpr engine::DecoderFactory factory{engine::openWith<engine::FfmpegAudio>,
                                                    engine::openWith<engine::FfmpegVideo>};
    return &factory;
}
