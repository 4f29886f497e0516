/*
 * Keeps one offscreen window open while all the tests run.
 */
#include <gmock/gmock.h>

#include "support/script.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto window = quellborian::openOffscreenWindow();
    return RUN_ALL_TESTS();
}
