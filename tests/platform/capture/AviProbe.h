// What a written AVI file holds, read back through libavformat's demuxer and decoders (the same
// reader a media player or ffprobe uses): stream formats, lengths, packet counts, the INFO tags,
// and with `decode` the decoded pictures and sound.
#pragma once

#include <QImage>

#include <map>
#include <string>
#include <vector>

namespace capture_test {

struct AviProbe {
  bool opened = false;
  std::string container;
  std::map<std::string, std::string> tags;  // the file's metadata ("software" is ISFT)
  // Video
  std::string videoCodec;
  int width = 0;
  int height = 0;
  double frameRate = 0;
  int frames = 0;             // frame count of the stream header, empty frames included
  double videoSeconds = 0;    // the stream's length as the header gives it
  int videoPackets = 0;       // packets with a picture (empty frames give none)
  int videoSlots = 0;         // frame times up to the last picture's end
  std::vector<QImage> pictures;  // decoded, RGB32, in file order
  int pictureErrors = 0;         // packets that did not decode
  // Sound
  bool hasAudio = false;
  std::string audioCodec;
  int channels = 0;
  int sampleRate = 0;
  long long audioSamples = 0;  // PCM: bytes in the packets over the block size
  double audioSeconds = 0;     // the stream's length as the header gives it (its count of units)
  long long decodedSamples = 0;  // with decode: sample frames the decoder gave
  int audioErrors = 0;           // with decode: packets that did not decode
  std::vector<int16_t> firstChannel;  // with decode, 16-bit PCM: the first channel's samples
};

// Without `packets` only what the headers say is read (the counts of packets stay 0).
AviProbe ProbeAvi(const std::string& path, bool decode = false, bool packets = true);

}  // namespace capture_test
