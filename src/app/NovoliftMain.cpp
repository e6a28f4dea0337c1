#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Riseward");
    QMainWindow window;
    window.setWindowTitle(" Riseward");
    window.show();
    return app.exec();
}
