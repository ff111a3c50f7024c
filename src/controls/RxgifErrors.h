// Error texts of the GIF image. Each says what is wrong with the picture, so a broken picture in a
// skin or a stored layout reports its reason instead of an empty error box.
#pragma once

namespace rxgif::texts {

inline constexpr const char* kSGIFImage = "GIF Image";  // file type description
inline constexpr const char* kSNotAGIF = "The file is not a GIF image";
inline constexpr const char* kSCodeStack = "The GIF image data is corrupt: a code chain cannot be followed";
inline constexpr const char* kSBadCodeSize = "The GIF image data has an invalid code size";
inline constexpr const char* kSWrongBitCount = "The GIF image has an invalid number of bits per pixel";
// Formatted with the block's label.
inline constexpr const char* kSBadExtensionLabel =
    "The GIF image has an unrecognised extension block (label 0x%02X)";
inline constexpr const char* kSChangeGIFSize = "The size of a GIF image cannot be changed";
inline constexpr const char* kSBitmapDepth = "A GIF image cannot be made from a bitmap of this colour depth";
inline constexpr const char* kSNoGIFData = "The GIF image holds no image to write";

// The bounds of Rxgif.h.
inline constexpr const char* kSTooManyFrames = "The GIF image has more than %d frames";
inline constexpr const char* kSTooManyExtensions =
    "The GIF image has more than %d graphic control and comment blocks";

}  // namespace rxgif::texts
