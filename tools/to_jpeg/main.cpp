#include <QImage>

#include <iostream>

/// Used by the build, since rsvg-convert writes no JPEG.
int main(int argc, char** argv) {
    constexpr int Quality = 92;
    if (argc != 3 || !QImage(argv[1]).save(argv[2], "JPEG", Quality)) {
        std::cerr << "Usage: to-jpeg PICTURE JPEG\n";
        return 1;
    }
}
