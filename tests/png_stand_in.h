// For exporter tests without a graphical application: PNG pictures made by
// a stand-in, every other picture drawn as the program draws it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "export/picture_bytes.h"

namespace molvana::test {

// A picture maker for DrawEnvironment::drawPicture: `makePng` makes each
// PNG from the upper formula (and throws an Error when it cannot).
inline PictureMaker PngsBy(std::function<std::string(std::string_view formula)> makePng) {
    return [makePng = std::move(makePng)](const PictureRequest& request) -> PictureJob {
        if (request.format != Format::kPng) return DrawPicture(request);
        return [png = makePng(request.upper)] { return png; };
    };
}

}  // namespace molvana::test
