#pragma once

#include <atomic>
#include <cstdint>

#include "playback/FFmpegPtr.h"
#include "playback/PacketQueue.h"

// Turns the packets of one stream into frames, one call at a time, on that stream's decoder
// thread. Packets of an old serial are skipped and the codec is flushed when the serial
// changes, so nothing decoded before a seek leaks past it.
class Decoder {
 public:
  Decoder(CodecContextPtr codec, PacketQueue* queue) : codec_(std::move(codec)), queue_(queue) {}

  // Opens a decoder for the stream, or returns null when no decoder knows it.
  static CodecContextPtr OpenCodec(const AVStream* stream, int threads);

  enum class Result { kFrame, kEndOfStream, kAborted };
  // Decoder thread. On kFrame, frame holds the next frame; serial and target are those of
  // the packets it came from. kEndOfStream: the stream is drained for *serial.
  Result DecodeFrame(AVFrame* frame, int* serial, int64_t* target);

  AVCodecContext* Codec() const { return codec_.get(); }

 private:
  CodecContextPtr codec_;
  PacketQueue* queue_;
  PacketPtr pending_;      // a packet the codec refused until frames were taken out
  int packetSerial_ = -1;  // serial of the packets fed since the last flush
  int64_t target_ = 0;
};
