/*
 * Builds the file path from the decimal id: 12 gives "faceicon/12.jpg".
 */
#include "host/kit/face_image.h"

#include <string>

std::shared_ptr<ZUImage> getFaceImg(uint32_t faceId) {
    return ZUImage::imageWithFile("faceicon/" + std::to_string(faceId) + ".jpg");
}
