// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice as the program sees it: the practice window, its progress view
// and the progress store (Qt SQL, Qt Charts) live in the plugin
// libtarbo_practice.so, loaded when practice is first asked for. This
// header names neither: the program includes it without those libraries.
#include <QString>
#include <functional>

class QWidget;

namespace practice {

// A practice window, as the program drives it. Each request starts a new
// round, shows the window and puts the focus on the answer field.
class PracticeWindowInterface {
public:
    virtual void practiseSequence(int lesson, int sequence) = 0;
    virtual void practiseLesson(int lesson) = 0;
    virtual void practiseTodaysReviews() = 0;

    // The window itself, owned by the widget it was made for.
    virtual QWidget *widget() = 0;

protected:
    // Destroyed with its owner, never through this interface.
    ~PracticeWindowInterface() = default;
};

// What the plugin hands out: one object for the whole run.
class PracticePlugin {
public:
    // Called with the Esperanto (real letters) the learner asks to hear.
    using Hearing = std::function<void(const QString &esperanto)>;

    // A practice window owned by `owner` (the main window, which closes it
    // with itself), keeping the learner's progress in the store at
    // `storePath`.
    virtual PracticeWindowInterface *makeWindow(
        QWidget *owner, const QString &storePath, Hearing hear) const = 0;

    enum class Export {
        Progress, // every review, as CSV
        Overrides, // the answers the learner counted as right
    };
    // Writes what the store at `storePath` keeps to `path`. Empty when it
    // was written; else what went wrong, as the command line tells it
    // (Portuguese, without the program's name before it).
    virtual QString exportTo(Export what, const QString &storePath, const QString &path) const = 0;

protected:
    ~PracticePlugin() = default;
};

// The plugin's name for the loader, and its one entry:
// extern "C" const PracticePlugin *tarboPracticePlugin().
inline constexpr char kPracticePluginName[] = "tarbo_practice";
inline constexpr char kPracticePluginEntry[] = "tarboPracticePlugin";
using PracticePluginEntry = const PracticePlugin *();

// The same practice, linked into a program (the tests') instead of loaded.
const PracticePlugin &linkedPractice();

} // namespace practice
