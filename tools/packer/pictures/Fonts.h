#pragma once

#include "packer/Job.h"

#include <QTemporaryDir>
#include <optional>

namespace packer {

/// The only fonts that `<text>` can be set in, so that a picture comes out the same on every machine.
class Fonts {
public:
    explicit Fonts(Job& job) : job_(job) {}

    /// Puts the pinned fonts in the place of the system's, for the whole process. Call it before text is drawn.
    void install();

private:
    Path unpack(const Path& woffFile);

    Job& job_;
    std::optional<QTemporaryDir> folder_;
};

} // namespace packer
