#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesselo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tesselo V1.2"));
    window.resize(838, 707);
    window.show();
    return app.exec();
}
