// SPDX-License-Identifier: GPL-3.0-or-later
// A plugin for the loader's tests: one entry that tells it was reached, and
// a count that shows whether the library was loaded once or again.
namespace {
int calls = 0;
} // namespace

extern "C" __attribute__((visibility("default"))) int tarbo_test_plugin_calls()
{
    return ++calls;
}
