// The yardstick for start-up: a Qt Widgets program that shows one empty
// window of the main menu's client size and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(506, 306);
    window.show();
    return app.exec();
}
