#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillora");
    QMainWindow window;
    window.setWindowTitle(" Quillora");
    window.resize(1344, 704);
    window.show();
    return app.exec();
}
