#pragma once

#include <ZXing/BarcodeFormat.h>

#include <string>

#include "platform/services/CameraFrame.h"

namespace testing_support {

// A camera picture of one grey level.
services::CameraFrame PlainPicture(int width, int height, std::uint8_t grey = 0xC0);

// A white camera picture with a barcode of `format` holding `text`, drawn by
// the decoder library's own writer, `codeWidth` × `codeHeight` pixels at its centre.
services::CameraFrame PictureWithCode(int width, int height, ZXing::BarcodeFormat format,
                                      const std::string& text, int codeWidth, int codeHeight);

// The picture turned a quarter turn clockwise.
services::CameraFrame TurnedClockwise(const services::CameraFrame& picture);

// A picture whose pixel at (x, y) holds x in its red and green bytes (low and
// high) and y in its blue and alpha bytes, so a copy tells where each pixel came from.
services::CameraFrame CoordinatePicture(int width, int height);

}  // namespace testing_support
