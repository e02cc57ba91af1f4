// What any Qt program costs: a window of the game's size with nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(600, 1024);
    window.setWindowTitle(QApplication::applicationName());
    window.show();
    return QApplication::exec();
}
