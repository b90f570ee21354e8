// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/window/practice_plugin.h"

#include "practice/progress_store.h"
#include "practice/window/practice_window.h"

namespace practice {

namespace {

class Practice final : public PracticePlugin {
public:
    PracticeWindowInterface *makeWindow(QWidget *owner, const QString &storePath, Hearing hear) const override
    {
        auto *window = new PracticeWindow(storePath, owner);
        // The window is also the context object, so the connection ends with it. The lambda owns
        // its copy of the callback, and an empty callback is simply skipped.
        QObject::connect(window, &PracticeWindow::hearingAsked, window,
            [hear = std::move(hear)](const QString &esperanto) {
                if (hear)
                    hear(esperanto);
            });
        return window;
    }

    QString exportTo(Export what, const QString &storePath, const QString &path) const override
    {
        // Opening never reports failure by itself, since it falls back to memory. That is why
        // isSaving has to be asked before anything is written.
        const ProgressStore store = ProgressStore::open(storePath);
        // A store that could not be read holds nothing: an empty file would
        // pass for a backup of the learner's progress.
        if (!store.isSaving())
            return QStringLiteral("nada foi gravado em \"") + path + QStringLiteral("\": ") + store.problem();
        QString error;
        // The error text is read only when the chosen export returns false.
        const bool written = what == Export::Progress ? store.exportProgressCsv(path, &error)
                                                      : store.exportOverrides(path, &error);
        if (written)
            return {};
        return QStringLiteral("não foi possível gravar \"") + path + QStringLiteral("\": ") + error;
    }
};

} // namespace

const PracticePlugin &linkedPractice()
{
    // Built on the first call and kept from then on, so each caller gets the same object and must
    // not delete it.
    static const Practice practice;
    return practice;
}

} // namespace practice
