#pragma once

class QString;

namespace runtime {

/// Keeps the screen awake while it lives, on desktops that offer the freedesktop.org screen saver service.
class ScreenSaverBlock {
public:
    explicit ScreenSaverBlock(const QString& applicationName);
    ScreenSaverBlock(const ScreenSaverBlock&) = delete;
    ScreenSaverBlock& operator=(const ScreenSaverBlock&) = delete;
    ~ScreenSaverBlock();

private:
    bool connected_;
};

} // namespace runtime
