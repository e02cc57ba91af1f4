/*
 * Lays pictures out in rows of eight with a label under each. draw() first has the background and
 * labels rendered as an SVG picture, then paints the stored pictures over it. Both steps place
 * things by footOf(), which keeps a label under its picture. Pictures are not scaled, so they must
 * fit pictureSide already.
 */
#include "packer/pictures/ContactSheet.h"

#include "packer/pictures/PictureSource.h"
#include "packer/pictures/Svg.h"

#include <QPainter>

namespace packer {
namespace {

constexpr int columns = 8;
// A cell is 136 by 150: 6 above the picture, 120 for it, and 24 below, where the label's baseline
// lies 16 under the foot.
constexpr QSize cellSize(ContactSheet::pictureSide + 16, ContactSheet::pictureSide + 30);

/// The point under the middle of a cell's picture.
QPoint footOf(std::size_t cell) {
    // Cell 9 is in column 1 of row 1, so its foot is at x = 136 + 68 = 204 and y = 150 + 126 =
    // 276.
    const int column = static_cast<int>(cell % columns), row = static_cast<int>(cell / columns);
    return {column * cellSize.width() + cellSize.width() / 2, row * cellSize.height() + ContactSheet::pictureSide + 6};
}

} // namespace

QImage ContactSheet::draw(Studio& studio) const {
    QImage sheet = PictureSource(studio, "contact sheet", labelledGrid()).draw();
    QPainter painter(&sheet);
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        const QImage& picture = cells_[cell].picture;
        painter.drawImage(footOf(cell) - QPoint(picture.width() / 2, picture.height()), picture);
    }
    // The painter must let go of the sheet here, as its destructor would run only after the return
    // value is made.
    painter.end();
    return sheet;
}

pugi::xml_document ContactSheet::labelledGrid() const {
    // Rounds up, so 9 cells take 2 rows. An empty sheet still gets one row, because PictureSource
    // refuses an empty viewBox.
    const std::size_t rows = std::max<std::size_t>(1, (cells_.size() + columns - 1) / columns);
    pugi::xml_document document = emptySvg();
    pugi::xml_node svg = document.document_element();
    svg.append_attribute("viewBox") =
        qPrintable(QString("0 0 %1 %2").arg(columns * cellSize.width()).arg(rows * cellSize.height()));
    svg.append_attribute("style") = "font: 12px 'Liberation Sans'; text-anchor: middle";
    constexpr std::string_view paper = R"(<rect width="100%" height="100%" fill="#d9d2c3"/>)";
    svg.append_buffer(paper.data(), paper.size());
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        pugi::xml_node label = svg.append_child("text");
        label.append_attribute("x") = footOf(cell).x();
        label.append_attribute("y") = footOf(cell).y() + 16;
        label.text() = cells_[cell].label.c_str();
    }
    return document;
}

} // namespace packer
