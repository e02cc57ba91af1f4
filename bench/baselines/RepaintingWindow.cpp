// A window of the game's size that paints pictures 30 times a second. The arguments are FILE X Y for each picture.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <vector>

namespace {

constexpr int FRAMES_PER_SECOND = 30;

class RepaintingWindow : public QWidget {
public:
    explicit RepaintingWindow(const QStringList& arguments) {
        // Skips the program's name and takes whole groups of three. An incomplete group at the end
        // is ignored.
        for (qsizetype index = 1; index + 2 < arguments.size(); index += 3) {
            const QPoint position(arguments[index + 1].toInt(), arguments[index + 2].toInt());
            // A file that cannot be read gives a null pixmap, which draws nothing.
            pictures_.emplace_back(position, QPixmap(arguments[index]));
        }
        resize(600, 1024);
        // Integer division gives 33 ms. The precise type keeps Qt from shifting the ticks by a few
        // percent, as its coarse default may.
        startTimer(1000 / FRAMES_PER_SECOND, Qt::PreciseTimer);
    }

private:
    void timerEvent(QTimerEvent*) override { update(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const auto& [position, picture] : pictures_)
            painter.drawPixmap(position, picture);
    }

    std::vector<std::pair<QPoint, QPixmap>> pictures_;
};

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    // The application has to exist before this line, because the window loads pixmaps.
    RepaintingWindow window(QApplication::arguments());
    window.setWindowTitle(QApplication::applicationName());
    window.show();
    return QApplication::exec();
}
