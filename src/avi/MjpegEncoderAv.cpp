// The Motion JPEG encoder module over libavcodec: each frame is converted to full-range YUV 4:2:0
// and compressed on its own, as a Motion JPEG AVI stores it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "platform/capture/AviVideoEncoder.h"

namespace {

std::string AvErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

class MjpegEncoderAv final : public platform::AviVideoEncoder {
public:
  MjpegEncoderAv(int width, int height, int quality) : width_(width), height_(height) {
    open(quality);
  }

  ~MjpegEncoderAv() override {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&encoder_);
    sws_freeContext(scaler_);
  }

  bool encode(const uint8_t* rgb32, size_t stride, std::vector<uint8_t>& out) override {
    if (!error_.empty()) return false;
    if (av_frame_make_writable(frame_) < 0) return fail("Out of memory");
    // sws_scale reads four plane pointers and strides, whatever the format uses.
    const uint8_t* planes[4] = {rgb32, nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(stride), 0, 0, 0};
    sws_scale(scaler_, planes, strides, 0, height_, frame_->data, frame_->linesize);
    frame_->pts = ++frames_;
    int rc = avcodec_send_frame(encoder_, frame_);
    if (rc >= 0) rc = avcodec_receive_packet(encoder_, packet_);
    if (rc < 0) return fail("Cannot compress a frame: " + AvErrorText(rc));
    out.assign(packet_->data, packet_->data + packet_->size);
    av_packet_unref(packet_);
    return true;
  }

  std::string error() const override { return error_; }

private:
  void open(int quality) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec) {
      fail("No Motion JPEG encoder");
      return;
    }
    encoder_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!encoder_ || !frame_ || !packet_) {
      fail("Out of memory");
      return;
    }
    encoder_->width = width_;
    encoder_->height = height_;
    encoder_->pix_fmt = AV_PIX_FMT_YUVJ420P;
    encoder_->time_base = AVRational{1, 25};
    encoder_->flags |= AV_CODEC_FLAG_QSCALE;
    // Quality 100 is the finest quantiser (2), quality 1 the coarsest (31).
    quality = std::clamp(quality, 1, 100);
    encoder_->global_quality = FF_QP2LAMBDA * (2 + (100 - quality) * 29 / 99);
    const int rc = avcodec_open2(encoder_, codec, nullptr);
    if (rc < 0) {
      fail("Cannot open the Motion JPEG encoder: " + AvErrorText(rc));
      return;
    }
    frame_->format = encoder_->pix_fmt;
    frame_->width = width_;
    frame_->height = height_;
    if (av_frame_get_buffer(frame_, 0) < 0) {
      fail("Out of memory");
      return;
    }
    scaler_ = sws_getContext(width_, height_, AV_PIX_FMT_BGRA, width_, height_,
                             AV_PIX_FMT_YUVJ420P, SWS_POINT, nullptr, nullptr, nullptr);
    if (!scaler_) fail("No colour conversion for Motion JPEG");
  }

  bool fail(const std::string& text) {
    if (error_.empty()) error_ = text;
    return false;
  }

  int width_;
  int height_;
  AVCodecContext* encoder_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int64_t frames_ = 0;
  std::string error_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::AviVideoEncoder*
vyx_avi_mjpeg_encoder_new(int width, int height, int quality, char* error, size_t errorSize) {
  // Failures reach the caller through error(); the libraries' notes stay off the terminal.
  av_log_set_level(AV_LOG_ERROR);
  auto* encoder = new MjpegEncoderAv(width, height, quality);
  const std::string text = encoder->error();
  if (text.empty()) return encoder;
  delete encoder;
  if (error && errorSize > 0) std::snprintf(error, errorSize, "%s", text.c_str());
  return nullptr;
}
