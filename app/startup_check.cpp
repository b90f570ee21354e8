// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_check.h"

#include "app/author_contact.h"
#include "course/exercise_file.h"
#include "course/lesson_file.h"
#include "course/line_reader.h"
#include "toolkit/end_request.h"
#include "toolkit/message_box.h"

namespace tarbo {

namespace {

const QString kRestoreRequest = QStringLiteral(
    "Aparentemente, você quis corrigir algo no texto original. Caso encontre algum erro e queira "
    "corrigí-lo para as proximas versões favor enviar ao autor");

// The sum of a course file; 0 for one far larger than any delivered file
// (about 1 MB), which is altered whatever it holds and is not read: NUL
// bytes appended keep the sum and would make every reading of it endless.
std::uint32_t boundedSum(const std::string &fileName, bool &tooLarge)
{
    course::LineReader reader(fileName);
    tooLarge = reader.fileSize() > kLargestCourseFile;
    return tooLarge ? 0 : reader.sumRemainingLines();
}

void checkCourseFile(
    const std::string &fileName, std::uint32_t expected, const QString &before, const QString &after)
{
    bool tooLarge = false;
    const std::uint32_t sum = boundedSum(fileName, tooLarge);
    if (sum == expected && !tooLarge)
        return;
    toolkit::showMessage(alteredFileMessage(before, after, sum));
    toolkit::EndRequest::request();
}

} // namespace

QString alteredFileMessage(const QString &before, const QString &after, std::uint32_t sum)
{
    return before + authorContact() + after + QString::number(static_cast<std::int32_t>(sum));
}

void checkCourseFiles()
{
    // The two texts differ on purpose: no space before the parenthesis in
    // the second, a space before "##error".
    checkCourseFile(course::ExerciseFileName(), kExpectedExerciseFileSum,
        kRestoreRequest + QStringLiteral(" ("),
        QStringLiteral("). Recoloque agora os textos originais para o programa rodar "
                       "normalmente.##error"));
    checkCourseFile(course::LessonFileName(), kExpectedLessonFileSum, kRestoreRequest + QStringLiteral("("),
        QStringLiteral("). Recoloque agora os textos originais para o programa rodar "
                       "normalmente. ##error"));
}

} // namespace tarbo
