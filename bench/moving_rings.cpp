// The floor for the window's CPU share while it animates: a window of the
// same size that every 30 ms repaints nothing but two 22 x 22 rings moving
// across a field, drawn by Qt with no antialiasing.  A click starts 217 ticks
// of it, as long as the default run lasts; scripts/measure-window measures
// it side by side with the program.
//   moving_rings [WIDTHxHEIGHT]
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kTicks = 217;
constexpr int kRing = 22;
// Where the program's picture lies in its window.
constexpr QRect kPicture(4, 122, 570, 250);

class Field : public QWidget {
public:
    explicit Field(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(30);
        connect(&timer_, &QTimer::timeout, this, &Field::tick);
    }

    void start() {
        if (!timer_.isActive() && tick_ == 0) timer_.start();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        painter.fillRect(QRect(kPicture.x() + 80, kPicture.y(), 410, 250), QColor(192, 192, 192));
        painter.setPen(QPen(Qt::red, 2));
        painter.drawEllipse(ring(0));
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawEllipse(ring(1));
    }

    void mousePressEvent(QMouseEvent* /*event*/) override { start(); }

private:
    // Ring 1 crosses the field from the left, ring 2 goes down and right.
    QRect ring(int which) const {
        if (which == 0) return QRect(80 + tick_ * 2, 109, kRing, kRing).translated(kPicture.topLeft());
        return QRect(274 + tick_, 119 + tick_ / 2, kRing, kRing).translated(kPicture.topLeft());
    }

    void tick() {
        const QRegion before = QRegion(ring(0)) + ring(1);
        if (++tick_ >= kTicks) timer_.stop();
        repaint(before + ring(0) + ring(1));
    }

    QTimer timer_;
    int tick_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // As the program itself sets it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    QSize size(578, 401);
    if (argc > 1) {
        const QStringList parts = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Moving rings"));
    window.setFixedSize(size);
    // The whole window takes the click that starts the rings.
    window.setCentralWidget(new Field(&window));
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size,
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
