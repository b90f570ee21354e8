// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QDialog;

namespace toolkit {

// A request to end the program. It does not interrupt the code that makes
// it: it is posted, and the next loop that looks for a message takes it up.
// From then on every message box closes at once and the main loop stops
// after its turn. Qt forgets a quit() made before exec() starts, so the
// state is kept here.
class EndRequest {
public:
    static void request();
    // True once a loop has taken the request up.
    static bool isTaken();
    // Runs the main message loop unless the end was already taken up; then
    // it lets one turn pass, so that the main window shows for a moment.
    static int runMainLoop();
    // Takes up a request that is waiting, as a modal box's loop would.
    static void takeUpPending();
    // Forgets a taken request (tests start each case afresh).
    static void reset();

    // While alive, the box is the one a taken request closes.
    class ModalBoxScope {
    public:
        explicit ModalBoxScope(QDialog *box);
        ~ModalBoxScope();
        ModalBoxScope(const ModalBoxScope &) = delete;
        ModalBoxScope &operator=(const ModalBoxScope &) = delete;

    private:
        QDialog *previous_;
    };
};

} // namespace toolkit
