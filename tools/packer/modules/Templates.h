#pragma once

#include "packer/Files.h"

#include <string>

namespace packer {

/// The text of an XML document with each use of a template replaced by that template's children; docs/content.md gives
/// the notation. Throws `std::runtime_error`, naming the file and the template, at the first fault.
std::string expandTemplates(const Path& file);

} // namespace packer
