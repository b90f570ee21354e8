// SPDX-License-Identifier: GPL-3.0-or-later
// `tarbo --zoom PERCENT`: the program drawn at 200 % is the program at 100 %
// twice as large, window and text alike. The scale can only be chosen before
// the application object exists, so each measurement is a process of its
// own: this test program started again with "--measure" and the options to
// read, which goes through the program's own command line and start-up.
#include "app/UKurso.h"
#include "app/command_line.h"
#include "app/program.h"
#include "lessons/ULeciono.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/option_group.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

// The rows of `image` that hold ink: any pixel much darker than the
// background.
int inkRows(const QImage &image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// Child: starts the program as main() does with `arguments`, opens lesson 1,
// page 1, and prints the main window's outer size and the text area's
// lines of ink in device pixels.
int measure(int argc, char **argv)
{
    QStringList arguments{QStringLiteral("tarbo")};
    for (int i = 2; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto status = tarbo::runCommandLine(arguments, tarbo::programTasks(), std::cout, std::cerr))
        return *status;
    QApplication application(argc, argv);
    ScratchDir folder;
    folder.copyDeliveredCourseFiles();
    tarbo::createWindows();
    tarbo::showMainWindow();
    if (!QTest::qWaitForWindowExposed(frmKurso))
        return 3;
    frmLeciono->findChild<toolkit::OptionGroup *>(QStringLiteral("RadioGroup2"))->setItemIndex(0);
    frmLeciono->findChild<toolkit::OptionGroup *>(QStringLiteral("RadioGroup1"))->setItemIndex(0);
    auto *text = frmLeciono->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    // The outer size in device pixels, and the pixels the window is drawn in.
    const QSize outer = frmKurso->frameGeometry().size() * frmKurso->devicePixelRatio();
    const QSize drawn = frmKurso->grab().size();
    const QImage page = text->viewport()->grab().toImage();
    std::cout << outer.width() << ' ' << outer.height() << ' ' << drawn.width() << ' ' << drawn.height()
              << ' ' << inkRows(page) << std::endl;
    tarbo::destroyWindows();
    return 0;
}

struct Measure {
    int width = 0;
    int height = 0;
    int drawnWidth = 0;
    int drawnHeight = 0;
    int inkRows = 0;
};

Measure startWith(const QStringList &options)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--measure")} + options);
    EXPECT_TRUE(child.waitForFinished(60'000));
    EXPECT_EQ(child.exitCode(), 0);
    Measure m;
    std::istringstream(child.readAllStandardOutput().toStdString()) >> m.width >> m.height >> m.drawnWidth
        >> m.drawnHeight >> m.inkRows;
    return m;
}

TEST(Zoom, DrawsWindowAndLessonTextLargerByTheFactor)
{
    const Measure plain = startWith({});
    ASSERT_EQ(plain.width, 638);
    ASSERT_EQ(plain.height, 486);
    ASSERT_GT(plain.inkRows, 20); // the page has text

    for (const auto &[percent, factor] : {std::pair{"200", 2.0}, std::pair{"150", 1.5}}) {
        SCOPED_TRACE(percent);
        const Measure zoomed = startWith({QStringLiteral("--zoom"), QString::fromLatin1(percent)});
        EXPECT_EQ(zoomed.width, qRound(plain.width * factor));
        EXPECT_EQ(zoomed.height, qRound(plain.height * factor));
        // Drawn in that many more pixels (the offscreen frame, in device
        // pixels, keeps its width).
        EXPECT_NEAR(zoomed.drawnWidth, plain.drawnWidth * factor, 8);
        EXPECT_NEAR(zoomed.drawnHeight, plain.drawnHeight * factor, 8);
        // The same lines, drawn in a font that many times taller (hinting
        // rounds each line a little).
        EXPECT_NEAR(zoomed.inkRows / double(plain.inkRows), factor, 0.15 * factor);
    }
}

struct ZoomCase {
    const char *value;
    std::optional<int> status; // nothing: the windows start
    const char *scale; // QT_SCALE_FACTOR afterwards ("" : not set)
};

TEST(Zoom, TakesAWholePercentFrom100To300)
{
    for (const ZoomCase &c : {ZoomCase{"150", std::nullopt, "1.5"}, ZoomCase{"100", std::nullopt, "1"},
             ZoomCase{"300%", std::nullopt, "3"}, ZoomCase{"99", 2, ""}, ZoomCase{"301", 2, ""},
             ZoomCase{"1.5", 2, ""}, ZoomCase{"muito", 2, ""}, ZoomCase{"", 2, ""}}) {
        SCOPED_TRACE(c.value);
        unsetenv("QT_SCALE_FACTOR");
        std::ostringstream out;
        std::ostringstream err;
        const auto status = tarbo::runCommandLine(
            {QStringLiteral("tarbo"), QStringLiteral("--zoom"), QString::fromUtf8(c.value)},
            tarbo::programTasks(), out, err);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.scale));
        if (c.status) {
            EXPECT_NE(err.str().find("--zoom"), std::string::npos) << err.str();
        }
    }
    unsetenv("QT_SCALE_FACTOR");
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // An outer scale would multiply the program's own.
    unsetenv("QT_SCALE_FACTOR");
    if (argc >= 2 && std::strcmp(argv[1], "--measure") == 0)
        return measure(argc, argv);
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
