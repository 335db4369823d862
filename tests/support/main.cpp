/*
 * Sets up the environment for running without display or sound before QGuiApplication picks its
 * platform plugin, then runs the tests.
 */
#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
