#include "AviProbe.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace capture_test {

namespace {

QImage ToImage(const AVFrame* frame) {
  // The scaler's vector code writes past the end of a row, so it draws into a padded frame.
  AVFrame* rgb = av_frame_alloc();
  rgb->format = AV_PIX_FMT_BGRA;
  rgb->width = frame->width;
  rgb->height = frame->height;
  av_frame_get_buffer(rgb, 64);
  SwsContext* sws = sws_getContext(frame->width, frame->height,
                                   static_cast<AVPixelFormat>(frame->format), frame->width,
                                   frame->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr,
                                   nullptr);
  sws_scale(sws, frame->data, frame->linesize, 0, frame->height, rgb->data, rgb->linesize);
  sws_freeContext(sws);
  QImage image(frame->width, frame->height, QImage::Format_RGB32);
  for (int y = 0; y < frame->height; ++y)
    std::memcpy(image.scanLine(y), rgb->data[0] + static_cast<ptrdiff_t>(y) * rgb->linesize[0],
                static_cast<size_t>(frame->width) * 4);
  av_frame_free(&rgb);
  return image;
}

AVCodecContext* OpenDecoder(const AVCodecParameters* par) {
  const AVCodec* codec = avcodec_find_decoder(par->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, par);
  if (avcodec_open2(decoder, codec, nullptr) < 0) avcodec_free_context(&decoder);
  return decoder;
}

// The length the header gives: libavformat leaves an AVI sound stream's duration unset and
// gives its length in units of its time base as the frame count.
double Seconds(const AVStream* stream) {
  const int64_t units = stream->duration > 0 ? stream->duration : stream->nb_frames;
  return units > 0 ? double(units) * av_q2d(stream->time_base) : 0;
}

// Every frame the decoder gives for one packet (null: the decoder's last ones).
void TakeAudio(AVCodecContext* decoder, const AVPacket* packet, AVFrame* frame, AviProbe& probe) {
  if (avcodec_send_packet(decoder, packet) < 0) {
    ++probe.audioErrors;
    return;
  }
  while (avcodec_receive_frame(decoder, frame) >= 0) {
    probe.decodedSamples += frame->nb_samples;
    if (frame->format == AV_SAMPLE_FMT_S16) {
      const auto* s = reinterpret_cast<const int16_t*>(frame->data[0]);
      const int channels = frame->ch_layout.nb_channels;
      for (int i = 0; i < frame->nb_samples; ++i) probe.firstChannel.push_back(s[i * channels]);
    }
  }
}

}  // namespace

AviProbe ProbeAvi(const std::string& path, bool decode, bool packets) {
  av_log_set_level(AV_LOG_ERROR);  // the readers' notes stay off the test's output
  AviProbe probe;
  AVFormatContext* in = nullptr;
  if (avformat_open_input(&in, path.c_str(), nullptr, nullptr) < 0) return probe;
  avformat_find_stream_info(in, nullptr);
  probe.opened = true;
  probe.container = in->iformat->name;
  const AVDictionaryEntry* tag = nullptr;
  while ((tag = av_dict_get(in->metadata, "", tag, AV_DICT_IGNORE_SUFFIX)))
    probe.tags[tag->key] = tag->value;
  int video = av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  int audio = av_find_best_stream(in, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  AVCodecContext* pictures = nullptr;
  AVCodecContext* sound = nullptr;
  if (video >= 0) {
    const AVCodecParameters* par = in->streams[video]->codecpar;
    probe.videoCodec = avcodec_get_name(par->codec_id);
    probe.width = par->width;
    probe.height = par->height;
    probe.frameRate = av_q2d(in->streams[video]->avg_frame_rate);
    probe.frames = static_cast<int>(in->streams[video]->nb_frames);
    probe.videoSeconds = Seconds(in->streams[video]);
    if (decode) pictures = OpenDecoder(par);
  }
  if (audio >= 0) {
    const AVCodecParameters* par = in->streams[audio]->codecpar;
    probe.hasAudio = true;
    probe.audioCodec = avcodec_get_name(par->codec_id);
    probe.channels = par->ch_layout.nb_channels;
    probe.sampleRate = par->sample_rate;
    probe.audioSeconds = Seconds(in->streams[audio]);
    if (decode) sound = OpenDecoder(par);
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  while (packets && av_read_frame(in, packet) >= 0) {
    if (packet->stream_index == video) {
      if (packet->size > 0) {
        ++probe.videoPackets;
        const AVRational frameTime = av_inv_q(in->streams[video]->avg_frame_rate);
        probe.videoSlots = std::max<int>(
            probe.videoSlots, int(av_rescale_q(packet->pts, in->streams[video]->time_base,
                                               frameTime)) + 1);
        if (pictures) {
          if (avcodec_send_packet(pictures, packet) >= 0 &&
              avcodec_receive_frame(pictures, frame) >= 0)
            probe.pictures.push_back(ToImage(frame));
          else
            ++probe.pictureErrors;
        }
      }
    } else if (packet->stream_index == audio) {
      const int block = in->streams[audio]->codecpar->block_align;
      if (block > 0) probe.audioSamples += packet->size / block;
      if (sound) TakeAudio(sound, packet, frame, probe);
    }
    av_packet_unref(packet);
  }
  if (sound) TakeAudio(sound, nullptr, frame, probe);
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&pictures);
  avcodec_free_context(&sound);
  avformat_close_input(&in);
  return probe;
}

}  // namespace capture_test
