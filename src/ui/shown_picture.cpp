/*
 * Turns a picture reference into its stored image by choosing the store and passing the index on
 * unchanged; None, or a value outside the enum, ends in null.
 */
#include "ui/shown_picture.h"

#include "assets/pictures.h"

namespace piko {

const QImage* ShownPicture(const Picture& picture) {
    switch (picture.store) {
        case Picture::Obj:
            return &pictures::Obj(picture.index);
        case Picture::Command:
            return &pictures::Command(picture.index);
        case Picture::CatX:
            return &pictures::CatX(picture.index);
        case Picture::Dead:
            return &pictures::Dead(picture.index);
        case Picture::None:
            break;
    }
    return nullptr;
}

}  // namespace piko
