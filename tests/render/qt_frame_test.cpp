// The frame as the window shows it: the QImage, sampled at single pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "render/qt/qt_frame.h"

namespace {

const QRgb kGray = qRgb(128, 128, 128);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

class QtFrameTest : public testing::Test {
protected:
    // The first frame of the default sliders, at a device pixel ratio.
    static QImage InitialFrame(qreal ratio) {
        sim::SimState state;
        sim::Restart(state, 6, 5, 100);
        sim::Step(state);
        render::QtFrame frame(ratio);
        frame.Draw(state, ".");
        // At ratio 1 the image shares the frame's own buffer, which goes with
        // the frame.
        return frame.image().copy();
    }

    // Logical pixel (x, y) of an image drawn at some ratio.
    static QRgb At(const QImage& image, int x, int y) {
        const qreal ratio = image.devicePixelRatio();
        return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)) | 0xFF000000U;
    }

    // Whether any pixel of colour `rgb` lies in the logical rows [top, bottom].
    static int CountInRows(const QImage& image, QRgb rgb, int top, int bottom, int left = 0, int right = 569) {
        int count = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) count += At(image, x, y) == rgb;
        }
        return count;
    }
};

TEST_F(QtFrameTest, BackgroundAndField) {
    const QImage image = InitialFrame(1.0);
    ASSERT_EQ(image.size(), QSize(570, 250));
    for (int y : {0, 60, 249}) {
        EXPECT_EQ(At(image, 0, y), kGray);
        EXPECT_EQ(At(image, 79, y), kGray);
        EXPECT_EQ(At(image, 80, y), kSilver);
        EXPECT_EQ(At(image, 489, y), kSilver);
        EXPECT_EQ(At(image, 490, y), kGray);
        EXPECT_EQ(At(image, 569, y), kGray);
    }
}

TEST_F(QtFrameTest, RedAndBlueRings) {
    const QImage image = InitialFrame(1.0);
    // Red ring around (90, 120): its outline left, above and below the
    // centre, silver inside.
    EXPECT_EQ(At(image, 80, 120), kRed);
    EXPECT_EQ(At(image, 90, 110), kRed);
    EXPECT_EQ(At(image, 90, 129), kRed);
    EXPECT_EQ(At(image, 85, 120 - 4), kSilver);
    // Blue ring around (285, 130).
    EXPECT_EQ(At(image, 275, 130), kBlue);
    EXPECT_EQ(At(image, 294, 131), kBlue);
    EXPECT_EQ(At(image, 285, 120), kBlue);
    EXPECT_EQ(At(image, 285, 139), kBlue);
    EXPECT_EQ(At(image, 280, 134), kSilver);
    // The shaft of ball 1 runs right from its centre.
    EXPECT_EQ(At(image, 120, 120), kRed);
}

TEST_F(QtFrameTest, ReadoutText) {
    const QImage image = InitialFrame(1.0);
    EXPECT_GT(CountInRows(image, kRed, 160, 177, 100, 250), 20);
    EXPECT_EQ(CountInRows(image, kRed, 140, 158, 0, 569), 0);
    EXPECT_EQ(CountInRows(image, kRed, 160, 177, 0, 99), 0);
    EXPECT_GT(CountInRows(image, kBlue, 190, 207, 100, 250), 20);
    // The text stands on the silver brush, the cells around it stay silver.
    EXPECT_EQ(At(image, 100, 160), kSilver);
}

TEST_F(QtFrameTest, TwiceTheDevicePixelRatioShowsTheSamePicture) {
    const QImage single = InitialFrame(1.0);
    const QImage twice = InitialFrame(2.0);
    ASSERT_EQ(twice.size(), QSize(1140, 500));
    EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    // Shapes away from edges and text sample the same colour.
    const QPoint samples[] = {{0, 0},    {79, 10},   {80, 10},   {489, 200}, {490, 200}, {81, 120},
                              {90, 111}, {120, 120}, {285, 121}, {276, 130}, {200, 60},  {300, 230}};
    for (const QPoint& p : samples) {
        EXPECT_EQ(At(twice, p.x(), p.y()), At(single, p.x(), p.y())) << p.x() << "," << p.y();
    }
    EXPECT_GT(CountInRows(twice, kRed, 160, 177, 100, 250), 20);
    EXPECT_EQ(CountInRows(twice, kRed, 140, 158, 0, 569), 0);
}

TEST_F(QtFrameTest, EachFrameIsDrawnWhole) {
    sim::SimState state;
    sim::Restart(state, 6, 5, 100);
    sim::Step(state);
    render::QtFrame frame;
    frame.Draw(state, ".");
    state.dt = sim::kRunningDt;
    for (int n = 0; n < 30; ++n) {
        sim::Step(state);
        frame.Draw(state, ".");
    }
    // Ball 1 has moved on 60 pixels; nothing of it is left at its start.
    EXPECT_EQ(At(frame.image(), 80, 120), kSilver);
    EXPECT_EQ(At(frame.image(), 140, 120), kRed);
}

}  // namespace
