#pragma once

#include "packer/pictures/Studio.h"

#include <QImage>
#include <string>
#include <vector>

namespace packer {

/// A grid of labelled pictures, for a painter to look over.
class ContactSheet {
public:
    /// The longest side of a picture that fits a cell.
    static constexpr int pictureSide = 120;

    void add(std::string label, QImage picture) { cells_.push_back({std::move(label), std::move(picture)}); }
    QImage draw(Studio& studio) const;

private:
    struct Cell {
        std::string label;
        QImage picture;
    };

    pugi::xml_document labelledGrid() const;

    std::vector<Cell> cells_;
};

} // namespace packer
