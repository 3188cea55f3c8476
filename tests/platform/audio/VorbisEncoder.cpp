/*
 * Encodes interleaved 16-bit samples into a complete Ogg Vorbis file in memory, for tests that
 * need real compressed input. Encoder owns the libvorbis and libogg state and collects finished
 * pages in out. The order matters: headers first, then blocks of samples, each drained as it is
 * submitted, then an empty write that ends the stream and a last flush.
 */
#include "VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace tavro::test {

namespace {

// The destructor frees what the libraries allocated, so a copy would free it twice.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::vector<uint8_t> out;

    Encoder(int rate, int channels) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, rate, 0.5f) != 0) {
            // When a constructor throws, its destructor does not run, so info must be cleared
            // here.
            vorbis_info_clear(&info);
            throw std::runtime_error("vorbis encoder setup failed");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
    }
    // Undoes the setup in reverse: block refers to dsp and dsp to info, so info goes last.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    void append(const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
    void headers() {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // Flush, not pageout, forces out a page that is not full, so the audio starts on a fresh
        // page as Vorbis requires.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page)) append(page);
    }
    void drain() {
        // Submitted samples may not complete a block, and pageout below waits for a full page, so
        // data can stay behind for a later call.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page)) append(page);
            }
        }
    }
};

}  // namespace

std::vector<uint8_t> encodeVorbis(const std::vector<int16_t>& interleaved, int rate, int channels) {
    Encoder enc(rate, channels);
    enc.headers();
    const size_t frames = interleaved.size() / size_t(channels);
    for (size_t at = 0; at < frames; at += 1024) {
        // The last piece may be short: 44100 frames make 43 pieces of 1024 and one of 68.
        const int n = int(std::min<size_t>(1024, frames - at));
        // Vorbis takes one float array per channel, from -1 to 1, so the loop separates the
        // interleaved samples and scales them.
        float** buf = vorbis_analysis_buffer(&enc.dsp, n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buf[c][i] = interleaved[(at + size_t(i)) * size_t(channels) + size_t(c)] / 32768.0f;
        vorbis_analysis_wrote(&enc.dsp, n);
        enc.drain();
    }
    // A count of zero marks the end of the input, which lets the drain below get the final blocks.
    vorbis_analysis_wrote(&enc.dsp, 0);
    enc.drain();
    ogg_page page;
    while (ogg_stream_flush(&enc.stream, &page)) enc.append(page);
    return enc.out;
}

}  // namespace tavro::test
