// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the course sources. Usage:
//   course_lint LESSON_SOURCE... --exercises EXERCISE_SOURCE...
// Exit 0 when no rule finds anything, 1 with findings, 2 when a source
// cannot be read (each such path named; nothing is checked then).
#include "tools/course_lint.h"
#include "tools/whole_file.h"

#include <cstring>
#include <iostream>

int main(int argc, char **argv)
{
    std::vector<lint::SourceFile> lessons, exercises;
    bool inExercises = false;
    bool unreadable = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exercises") == 0) {
            inExercises = true;
            continue;
        }
        try {
            (inExercises ? exercises : lessons).push_back(lint::readSource(argv[i]));
        } catch (const tools::UnreadableFile &error) {
            std::cerr << "course_lint: " << error.what() << "\n";
            unreadable = true;
        }
    }
    if (unreadable)
        return tools::kUnreadableInputExit;
    std::size_t count = 0;
    for (const auto &finding : lint::lintLessonSources(lessons)) {
        std::cerr << lint::describe(finding) << "\n";
        ++count;
    }
    for (const auto &finding : lint::lintExerciseSources(exercises)) {
        std::cerr << lint::describe(finding) << "\n";
        ++count;
    }
    std::cout << lessons.size() << " lesson and " << exercises.size() << " exercise sources checked, "
              << count << " findings\n";
    return count == 0 ? 0 : 1;
}
