// Face pictures: the portrait of a face id, as the host draws it in lists and tips.
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <memory>

// The picture "faceicon/<id>.jpg" as an image node; null when the pack has no such file.
std::shared_ptr<ZUImage> getFaceImg(uint32_t faceId);
