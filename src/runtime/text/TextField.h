#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace runtime {

class TextBox;
class TextEditor;

/// A box of text, 100 by 100 at first, that cuts off what does not fit. The whole box takes pointer input.
/// Indices count code points, and "\n" breaks a line. Event::CHANGE tells of each edit by the user.
class TextField : public DisplayObject {
public:
    static constexpr EventType<Event> FOCUS_IN{"focusIn"};
    static constexpr EventType<Event> FOCUS_OUT{"focusOut"};
    /// The units between the box's edge and its text, on every side.
    static constexpr double GUTTER = 2;

    explicit TextField(TextFormat format = {});
    ~TextField() override;

    const std::string& text() const;
    /// New text takes the default format. Setting the text that is already shown lays nothing out.
    void setText(std::string_view text);
    void appendText(std::string_view text);
    std::size_t length() const;

    const TextFormat& defaultFormat() const;
    void setDefaultFormat(TextFormat format);
    /// Formats the present text, or its characters from `begin` up to `end`; the default format stays.
    void setFormat(const TextFormat& format);
    void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);
    const TextFormat& formatAt(std::size_t index) const;

    /// The box in the field's own coordinates; setting it does not scale the text.
    Size size() const;
    void setSize(double width, double height);
    /// On, the box follows the text from its top-left corner; with word wrap, only its height does.
    void setAutoSize(bool enabled);
    /// The extent of the laid-out text, without the gutter.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;
    /// The first line shown, counted from 0. Held so that the last line can be at the bottom of the box.
    int scrollLine() const;
    void setScrollLine(int line);

    /// Off at first. A word that is wider than the box is broken.
    void setWordWrap(bool enabled);
    /// Off at first; decides whether the user can enter line breaks.
    void setMultiline(bool enabled);
    /// Off at first: the format's font is then taken from the system's fonts rather than from the FontLibrary.
    void setEmbedFonts(bool enabled);
    /// On at first.
    bool selectable() const;
    void setSelectable(bool enabled);
    /// Off at first. A press gives an editable field the focus.
    bool editable() const;
    void setEditable(bool enabled);
    void setBackground(std::optional<Rgb> color);
    void setBorder(std::optional<Rgb> color);

    /// Begin and end; both are the caret's place when nothing is selected.
    std::pair<std::size_t, std::size_t> selection() const;
    void setSelection(std::size_t begin, std::size_t end);

    Rect contentBounds() const override;
    const Artwork* artwork() const override;
    /// Where the runtime takes the user's input.
    TextEditor editor();

private:
    std::unique_ptr<TextBox> box_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace runtime
