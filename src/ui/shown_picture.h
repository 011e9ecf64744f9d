// The image that a cell or a command slot shows, looked up in the picture stores.
#pragma once

#include "board/board.h"

class QImage;

namespace piko {

// Null for no picture; the stores hold their images for the whole run.
const QImage* ShownPicture(const Picture& picture);

}  // namespace piko
