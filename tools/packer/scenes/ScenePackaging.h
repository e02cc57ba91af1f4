#pragma once

#include "packer/pictures/Studio.h"

namespace packer {

/// Writes a scene's package. Its element of the scene document and its whole picture are left among the generated
/// files, for `packLevels`. Writes nothing when the source has a fault.
void packScene(Studio& studio, const Path& source, const Path& package);

/// Writes the scene document for a list of levels, and leaves "thumbs/<level id>.jpg" among the generated files.
void packLevels(Job& job, const Path& source, const Path& sceneDocument);

} // namespace packer
