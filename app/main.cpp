#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("KALVO"));
    placeholder.resize(1600, 900);
    placeholder.show();
    return app.exec();
}
