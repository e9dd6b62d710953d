// Writes a small Ogg Vorbis test sound: a sine tone at half of full scale.
// Usage: ogg_fixture_writer OUT CHANNELS RATE FRAMES FREQUENCY
// Built and run at build time (the reference encoder, libvorbisenc, is never
// linked into a program that also holds the Tremor decoder).
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Moves finished pages from the stream to the file. Without flush only pages that libogg considers
// full come out and the rest waits for more packets; with flush everything pending is forced out.
// Returns false on the first short write.
bool writePages(ogg_stream_state* os, FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        if (fwrite(page.header, 1, page.header_len, out) != static_cast<size_t>(page.header_len)) return false;
        if (fwrite(page.body, 1, page.body_len, out) != static_cast<size_t>(page.body_len)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: %s OUT CHANNELS RATE FRAMES FREQUENCY\n", argv[0]);
        return 2;
    }
    const int channels = atoi(argv[2]);
    const long rate = atol(argv[3]);
    const long frames = atol(argv[4]);
    const double frequency = atof(argv[5]);
    FILE* out = fopen(argv[1], "wb");
    // Text that is not a number becomes 0 in atoi and atol, so these range checks catch it as
    // well.
    if (!out || channels < 1 || channels > 2 || rate <= 0 || frames <= 0) {
        fprintf(stderr, "ogg_fixture_writer: bad arguments or cannot write %s\n", argv[1]);
        if (out) fclose(out);
        return 1;
    }

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
        fprintf(stderr, "ogg_fixture_writer: encoder set-up failed\n");
        fclose(out);
        return 1;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 20251216);  // a fixed serial keeps the file the same on every build

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // The three header packets must go in this order, and the flush ends their page so that audio
    // starts on a fresh one, as Vorbis in Ogg requires.
    bool ok = writePages(&os, out, true);

    const long chunk = 1024;
    for (long done = 0; done < frames && ok; done += chunk) {
        // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
        const long n = frames - done < chunk ? frames - done : chunk;
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (long i = 0; i < n; i++) {
            // Time comes from the absolute frame number, so the sine runs on without a jump
            // between chunks.
            const double t = static_cast<double>(done + i) / static_cast<double>(rate);
            const float s = static_cast<float>(0.5 * std::sin(2.0 * M_PI * frequency * t));
            for (int c = 0; c < channels; c++) buffer[c][i] = s;
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        // One chunk may complete no block or several, so blocks are taken until the encoder wants
        // more input.
        while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is asked for here because the bitrate manager collects the block and hands
            // out the packets below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                ok = writePages(&os, out, false);
            }
        }
    }
    // Zero frames tells the encoder the sound has ended. It then releases the blocks it was
    // holding back and marks the last packet as the end of the stream, so the loop below has to
    // follow.
    vorbis_analysis_wrote(&vd, 0);
    while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            ok = writePages(&os, out, false);
        }
    }
    // Writes the last, partly filled page; skipped after an earlier failure.
    ok = ok && writePages(&os, out, true);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Buffered bytes may reach the disk only now, so a failing close counts as a failed write.
    if (fclose(out) != 0) ok = false;
    if (!ok) {
        fprintf(stderr, "ogg_fixture_writer: writing %s failed\n", argv[1]);
        return 1;
    }
    return 0;
}
