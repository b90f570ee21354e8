#include "Uvortaro.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) { TfrmVortaro w; }
