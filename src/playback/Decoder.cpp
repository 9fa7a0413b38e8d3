/*
 * DecodeFrame alternates between taking frames out of the codec and feeding it packets from the
 * queue until it has a frame, the end or an abort. The serial of the last fed packets decides
 * whether codec output is still current.
 */
#include "playback/Decoder.h"

CodecContextPtr Decoder::OpenCodec(const AVStream* stream, int threads) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return nullptr;
  CodecContextPtr ctx(avcodec_alloc_context3(codec));
  if (!ctx) return nullptr;
  if (avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0) return nullptr;
  ctx->pkt_timebase = stream->time_base;
  ctx->thread_count = threads;
  if (avcodec_open2(ctx.get(), codec, nullptr) < 0) return nullptr;
  return ctx;
}

Decoder::Result Decoder::DecodeFrame(AVFrame* frame, int* serial, int64_t* target) {
  for (;;) {
    // After a seek the queue's serial has moved on, so frames still inside the codec are not taken
    // out.
    if (packetSerial_ >= 0 && queue_->Serial() == packetSerial_) {
      for (;;) {
        const int ret = avcodec_receive_frame(codec_.get(), frame);
        if (ret >= 0) {
          *serial = packetSerial_;
          *target = target_;
          return Result::kFrame;
        }
        if (ret == AVERROR_EOF) {
          // A drained codec accepts no more packets until it is flushed.
          avcodec_flush_buffers(codec_.get());
          *serial = packetSerial_;
          *target = target_;
          return Result::kEndOfStream;
        }
        if (ret == AVERROR(EAGAIN)) break;
        // A broken frame: carry on with the next packet, the picture stays as it was.
        break;
      }
    }

    PacketPtr packet;
    if (pending_) {
      packet = std::move(pending_);
    } else {
      int packetSerial = 0;
      int64_t packetTarget = 0;
      // Packets that a seek has already outdated are dropped here.
      do {
        if (!queue_->Get(&packet, &packetSerial, &packetTarget)) return Result::kAborted;
        if (packetSerial != packetSerial_) {
          avcodec_flush_buffers(codec_.get());
          packetSerial_ = packetSerial;
          target_ = packetTarget;
        }
      } while (packetSerial != queue_->Serial());
    }

    // An empty packet marks the end; sending null makes the codec release its remaining frames.
    const bool drain = packet->data == nullptr && packet->side_data_elems == 0;
    const int ret = avcodec_send_packet(codec_.get(), drain ? nullptr : packet.get());
    if (ret == AVERROR(EAGAIN)) pending_ = std::move(packet);
  }
}
