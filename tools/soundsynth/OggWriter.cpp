/*
 * Encodes one channel of float samples as Vorbis and writes the Ogg pages to disk as they fill.
 * Samples enter the encoder in chunks, come out as blocks, turn into packets and collect in the
 * Ogg stream until a page is ready. The codec states are plain C structs, so they are cleared by
 * hand at the end, in the reverse of the order they were set up.
 */
#include "tools/soundsynth/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace soundsynth {

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int rate, float quality, std::string& error) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        error = "the Vorbis encoder refuses rate " + std::to_string(rate);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "soundsynth");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x54525543);  // a fixed serial keeps the files stable between runs

    bool ok = true;
    // After one short write ok stays false and later pages are skipped, but encoding runs on to
    // its end so that the cleanup is still reached.
    auto writePage = [&](const ogg_page& page) {
        ok = ok && std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file.get()) == static_cast<std::size_t>(page.header_len);
        ok = ok && std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file.get()) == static_cast<std::size_t>(page.body_len);
    };
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    // Flushing closes the page after the three headers even though it is not full, because Vorbis
    // audio has to begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) writePage(page);

    std::size_t pos = 0;
    bool eos = false;
    while (!eos) {
        const std::size_t n = std::min<std::size_t>(4096, samples.size() - pos);
        // A count of zero tells the encoder that the input has ended; the last packet then carries
        // the end-of-stream mark, which sets eos and ends the loop. For example, 10000 samples go
        // in as 4096, 4096 and 1808, then 0.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(pos), samples.begin() + static_cast<std::ptrdiff_t>(pos + n), buffer[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // One chunk may yield no block or several, so drain them all before feeding more.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    writePage(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (!ok) error = "writing " + path + " failed";
    return ok;
}

}  // namespace soundsynth
