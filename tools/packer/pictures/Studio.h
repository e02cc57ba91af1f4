#pragma once

#include "packer/pictures/Drawings.h"
#include "packer/pictures/Fonts.h"
#include "packer/pictures/Kit.h"

namespace packer {

/// What all picture sources of one job share.
struct Studio {
    explicit Studio(Job& job) : job(job), drawings(job), kit(job), fonts(job) {}

    Job& job;
    Drawings drawings;
    Kit kit;
    Fonts fonts;
};

} // namespace packer
