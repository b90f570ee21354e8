// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/course_lint.h"

#include "course/eo_codec.h"
#include "tools/whole_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

namespace lint {

namespace {

struct Where {
    const SourceFile *file;
    std::size_t line; // 1-based
};

// Findings about the course as a whole name no file and no line.
const Where kCourse{nullptr, 0};

class Findings {
public:
    void add(const Where &at, const std::string &rule, const std::string &message)
    {
        list.push_back({at.file ? at.file->name : std::string(), at.line, rule, message});
    }
    std::vector<Finding> list;
};

// ---- Small helpers ---------------------------------------------------------

// The line's width in characters, or npos when a character has no byte.
std::size_t width(const std::string &line)
{
    const auto bytes = course::encodeUtf8Line(line);
    return bytes ? bytes->size() : std::string::npos;
}

bool blank(const std::string &line)
{
    return line.find_first_not_of(' ') == std::string::npos;
}

bool startsWith(const std::string &line, std::string_view prefix)
{
    return line.rfind(prefix, 0) == 0;
}

std::string twoDigits(int n)
{
    return std::string{char('0' + n / 10), char('0' + n % 10)};
}

// ---- Records as the files hold them ----------------------------------------

// A record: its key line, its body (the lines behind the key line, or behind
// an exercise block's kind and title lines) and the line that ends it.
struct Record {
    const SourceFile *file = nullptr;
    std::string key;
    std::size_t keyLine = 0;
    std::vector<std::size_t> body; // line numbers
    std::size_t endLine = 0; // 0: the file ends first

    Where at(std::size_t line) const { return {file, line}; }
    Where keyAt() const { return at(keyLine); }
    const std::string &text(std::size_t line) const { return file->lines[line - 1]; }
};

// A line of a record's head: the next line of the file, or an empty text at
// the last line read when the file ends first.
struct HeadLine {
    std::string text;
    std::size_t line;
};

HeadLine takeHeadLine(const SourceFile &file, std::size_t &next)
{
    if (next >= file.lines.size())
        return {std::string(), next};
    ++next;
    return {file.lines[next - 1], next};
}

// The body runs from `next` up to the line that begins with `endMarker`.
void readBody(std::size_t &next, const std::string &endMarker, Record &record)
{
    const SourceFile &file = *record.file;
    while (next < file.lines.size()) {
        const std::size_t line = ++next;
        if (startsWith(file.lines[line - 1], endMarker)) {
            record.endLine = line;
            return;
        }
        record.body.push_back(line);
    }
}

using Keys = std::map<std::string, Where>;

// ---- Rules of every line ---------------------------------------------------

void checkCharacters(const SourceFile &file, Findings &findings)
{
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        course::EncodeFailure failure;
        if (!course::encodeUtf8Line(file.lines[i], &failure))
            findings.add({&file, i + 1}, "character",
                "column " + std::to_string(failure.column) + " has no byte in the course encoding");
        else if (file.lines[i].find('\t') != std::string::npos)
            findings.add({&file, i + 1}, "character", "tab (indent with spaces)");
        else if (!file.lines[i].empty() && file.lines[i].back() == ' ')
            findings.add({&file, i + 1}, "character", "trailing blank");
    }
}

void checkWidth(
    const Where &at, const std::string &text, std::size_t limit, const std::string &what, Findings &findings)
{
    const std::size_t w = width(text);
    if (w != std::string::npos && w > limit)
        findings.add(at, "width",
            what + " of " + std::to_string(w) + " characters (at most " + std::to_string(limit) + ")");
}

// ---- Rules of the walk from record to record -------------------------------

bool checkOnlyRecordsStandHere(
    const std::string &line, const std::regex &keyPattern, const Where &at, Findings &findings)
{
    if (std::regex_match(line, keyPattern))
        return true;
    findings.add(at, "outside", "only blank lines and records may stand here");
    return false;
}

void checkKeyUsedOnce(const std::string &key, const Where &at, Keys &keys, Findings &findings)
{
    if (!keys.emplace(key, at).second)
        findings.add(at, "key", key + " is used twice");
}

// Walks the files record by record and checks the characters of every line.
// `readRecord(next, record)` reads the head and body of the record whose
// key line it is given, from line index `next` on.
template <typename ReadRecord>
void walkRecords(const std::vector<SourceFile> &files, const std::regex &keyPattern, Keys &keys,
    Findings &findings, ReadRecord readRecord)
{
    for (const SourceFile &file : files) {
        checkCharacters(file, findings);
        std::size_t next = 0;
        while (next < file.lines.size()) {
            const std::string &line = file.lines[next++];
            const Where at{&file, next};
            if (blank(line) || !checkOnlyRecordsStandHere(line, keyPattern, at, findings))
                continue;
            checkKeyUsedOnce(line, at, keys, findings);
            readRecord(next, Record{&file, line, next, {}, 0});
        }
    }
}

// ---- Rules of every record -------------------------------------------------

void checkEndLineAlone(const Record &record, const std::string &endMarker, Findings &findings)
{
    if (record.endLine && record.text(record.endLine) != endMarker)
        findings.add(record.at(record.endLine), "end", "the end line is \"" + endMarker + "\" alone");
}

bool checkClosed(
    const Record &record, const std::string &what, const std::string &endMarker, Findings &findings)
{
    if (record.endLine)
        return true;
    findings.add(record.keyAt(), "end", what + " " + record.key + " is not closed by \"" + endMarker + "\"");
    return false;
}

// ---- Rules of the course as a whole ----------------------------------------

bool has(const Keys &keys, const std::string &key)
{
    return keys.count(key) != 0;
}

void checkNumbersPresent(const Keys &keys, const std::string &prefix, int first, int last,
    const std::string &what, Findings &findings)
{
    for (int n = first; n <= last; ++n) {
        if (!has(keys, prefix + twoDigits(n)))
            findings.add(kCourse, "missing", what + " " + prefix + twoDigits(n));
    }
}

// The highest of the numbers 1 to 10 after `prefix` that has a record, 0
// when none has.
int highestPresent(const Keys &keys, const std::string &prefix)
{
    int highest = 0;
    for (int n = 1; n <= 10; ++n) {
        if (has(keys, prefix + twoDigits(n)))
            highest = n;
    }
    return highest;
}

// ---- The lesson file -------------------------------------------------------

const std::string kLessonEnd = "@";
const std::string kTitleMark = "-x-";

bool isTitleLine(const std::string &line)
{
    return startsWith(line, kTitleMark);
}

bool isMenuKey(const std::string &key)
{
    return key[1] != 'I' && key.compare(3, 2, "00") == 0;
}

// The text lines of a page: neither title lines nor lines that begin with
// "*" (which the reader skips).
std::vector<std::size_t> textLines(const Record &page)
{
    std::vector<std::size_t> lines;
    for (std::size_t line : page.body) {
        const std::string &text = page.text(line);
        if (!isTitleLine(text) && !startsWith(text, "*"))
            lines.push_back(line);
    }
    return lines;
}

void checkTitleFollowsKey(const Record &page, Findings &findings)
{
    const std::size_t next = page.keyLine + 1;
    if (next > page.file->lines.size() || !isTitleLine(page.text(next)))
        findings.add(page.at(next), "title", "a \"-x-\" title line must follow the key line");
}

void checkOneTitle(const Record &page, Findings &findings)
{
    for (std::size_t k = 1; k < page.body.size(); ++k) {
        if (isTitleLine(page.text(page.body[k])))
            findings.add(page.at(page.body[k]), "title", "a second title line");
    }
}

void checkTitleWidth(const Record &page, Findings &findings)
{
    for (std::size_t line : page.body) {
        if (isTitleLine(page.text(line)))
            checkWidth(page.at(line), page.text(line).substr(kTitleMark.size()), kLessonTitleWidth, "title",
                findings);
    }
}

void checkNoSkippedTextLine(const Record &page, Findings &findings)
{
    for (std::size_t line : page.body) {
        if (startsWith(page.text(line), "*"))
            findings.add(page.at(line), "text", "a text line may not begin with \"*\" (it would be skipped)");
    }
}

void checkTextWidth(const Record &page, Findings &findings)
{
    for (std::size_t line : textLines(page))
        checkWidth(page.at(line), page.text(line), kLessonLineWidth, "line", findings);
}

void checkPage(const Record &page, Findings &findings)
{
    checkTitleFollowsKey(page, findings);
    checkOneTitle(page, findings);
    checkTitleWidth(page, findings);
    checkNoSkippedTextLine(page, findings);
    checkTextWidth(page, findings);
    checkEndLineAlone(page, kLessonEnd, findings);
    checkClosed(page, "record", kLessonEnd, findings);
}

// A lesson's menu page and the pages it names ("Pág. 3 ...").
struct Menu {
    Where at;
    std::set<int> named;
};

// The menus by key; the entries of a key given twice count for its first.
std::map<std::string, Menu> menusOf(const std::vector<Record> &pages)
{
    static const std::regex menuEntry(R"(^\s*Pág\.\s*(\d+)\b)");
    std::map<std::string, Menu> menus;
    for (const Record &page : pages) {
        if (!isMenuKey(page.key))
            continue;
        Menu &menu = menus.emplace(page.key, Menu{page.keyAt(), {}}).first->second;
        for (std::size_t line : textLines(page)) {
            std::smatch m;
            if (std::regex_search(page.text(line), m, menuEntry))
                menu.named.insert(std::stoi(m[1]));
        }
    }
    return menus;
}

void checkMenuNamesEveryPage(const Menu &menu, int pages, Findings &findings)
{
    for (int page = 1; page <= pages; ++page) {
        if (!menu.named.count(page))
            findings.add(menu.at, "menu", "the menu does not name page " + std::to_string(page));
    }
}

void checkMenuNamesOnlyPages(
    const Menu &menu, const Keys &keys, const std::string &prefix, Findings &findings)
{
    for (int page : menu.named) {
        if (page < 1 || page > 10 || !has(keys, prefix + twoDigits(page)))
            findings.add(
                menu.at, "menu", "the menu names page " + std::to_string(page) + ", which does not exist");
    }
}

void checkLessons(const Keys &keys, const std::vector<Record> &pages, Findings &findings)
{
    const std::map<std::string, Menu> menus = menusOf(pages);
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
        const std::string prefix = "*" + twoDigits(lesson);
        checkNumbersPresent(keys, prefix, 0, kLessonPages, "lesson page", findings);
        const auto menu = menus.find(prefix + "00");
        if (menu == menus.end())
            continue;
        checkMenuNamesEveryPage(menu->second, highestPresent(keys, prefix), findings);
        checkMenuNamesOnlyPages(menu->second, keys, prefix, findings);
    }
}

// ---- The exercise file -----------------------------------------------------

const std::string kBlockEnd = "@@";
const std::string kHeadingMark = "--";

struct Block {
    Record record;
    std::string kind; // "*D" a drill, "*L" a reading text
    HeadLine title;
};

bool checkKind(const HeadLine &kind, const SourceFile &file, Findings &findings)
{
    if (kind.text == "*D" || kind.text == "*L")
        return true;
    findings.add({&file, kind.line}, "kind", "the kind line is \"*D\" or \"*L\"");
    return false;
}

void checkTitleLine(const Block &block, Findings &findings)
{
    if (!startsWith(block.title.text, kHeadingMark))
        findings.add(block.record.at(block.title.line), "title", "the title line begins with \"--\"");
}

void checkHeadingWidth(const Block &block, Findings &findings)
{
    if (startsWith(block.title.text, kHeadingMark))
        checkWidth(block.record.at(block.title.line), block.title.text.substr(kHeadingMark.size()),
            kHeadingWidth, "heading", findings);
}

void checkDrillLength(const Block &drill, Findings &findings)
{
    const std::size_t lines = drill.record.body.size();
    if (lines % 2 != 0 || lines < 2 || lines > 24)
        findings.add(drill.record.keyAt(), "drill",
            "a drill has an even number of lines, 2 to 24 (it has " + std::to_string(lines) + ")");
}

void checkDrillEntriesFilled(const Block &drill, Findings &findings)
{
    for (std::size_t line : drill.record.body) {
        if (blank(drill.record.text(line)))
            findings.add(drill.record.at(line), "drill", "an empty question or answer");
    }
}

void checkBodyWidth(const Block &block, std::size_t limit, const std::string &what, Findings &findings)
{
    for (std::size_t line : block.record.body)
        checkWidth(block.record.at(line), block.record.text(line), limit, what, findings);
}

void checkBlock(const Block &block, Findings &findings)
{
    checkTitleLine(block, findings);
    checkHeadingWidth(block, findings);
    checkEndLineAlone(block.record, kBlockEnd, findings);
    if (!checkClosed(block.record, "block", kBlockEnd, findings))
        return;
    if (block.kind == "*D") {
        checkDrillLength(block, findings);
        checkDrillEntriesFilled(block, findings);
        checkBodyWidth(block, kDrillLineWidth, "question or answer", findings);
    } else {
        checkBodyWidth(block, kReadingLineWidth, "line", findings);
    }
}

void checkEveryLessonHasAReadingText(const std::vector<Block> &blocks, Findings &findings)
{
    std::set<std::string> lessons;
    for (const Block &block : blocks) {
        if (block.kind == "*L")
            lessons.insert(block.record.key.substr(1, 2));
    }
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
        if (!lessons.count(twoDigits(lesson)))
            findings.add(kCourse, "missing", "a reading text for lesson " + std::to_string(lesson));
    }
}

} // namespace

std::vector<Finding> lintLessonSources(const std::vector<SourceFile> &files)
{
    static const std::regex keyPattern(R"(\*(?:(0[1-9]|1[0-2])(0\d|10)|I0(0\d|10)))");
    Findings findings;
    Keys keys;
    std::vector<Record> pages;
    walkRecords(files, keyPattern, keys, findings, [&](std::size_t &next, Record page) {
        readBody(next, kLessonEnd, page);
        pages.push_back(std::move(page));
    });
    for (const Record &page : pages)
        checkPage(page, findings);
    checkNumbersPresent(keys, "*I0", 0, kInformationPages, "information page", findings);
    checkLessons(keys, pages, findings);
    return findings.list;
}

std::vector<Finding> lintExerciseSources(const std::vector<SourceFile> &files)
{
    static const std::regex keyPattern(R"(\*(0\d|1[0-2])(0[1-9]|10))");
    Findings findings;
    Keys keys;
    std::vector<Block> blocks;
    walkRecords(files, keyPattern, keys, findings, [&](std::size_t &next, Record record) {
        const SourceFile &file = *record.file;
        const HeadLine kind = takeHeadLine(file, next);
        if (!checkKind(kind, file, findings))
            return; // the walk goes on behind the kind line
        const HeadLine title = takeHeadLine(file, next);
        Block block{std::move(record), kind.text, title};
        readBody(next, kBlockEnd, block.record);
        blocks.push_back(std::move(block));
    });
    for (const Block &block : blocks)
        checkBlock(block, findings);
    checkNumbersPresent(keys, "*00", 1, 10, "sequence", findings);
    for (int lesson = 1; lesson <= kLessons; ++lesson)
        checkNumbersPresent(keys, "*" + twoDigits(lesson), 1, kLessonSequences, "sequence", findings);
    checkEveryLessonHasAReadingText(blocks, findings);
    return findings.list;
}

SourceFile readSource(const std::string &path)
{
    SourceFile file{path, {}};
    const std::string content = tools::readWholeFile(path);
    for (std::string_view line : course::splitSourceLines(content)) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        file.lines.emplace_back(line);
    }
    return file;
}

std::string describe(const Finding &finding)
{
    std::ostringstream out;
    out << (finding.file.empty() ? std::string("course") : finding.file);
    if (finding.line)
        out << ":" << finding.line;
    out << ": " << finding.rule << ": " << finding.message;
    return out.str();
}

} // namespace lint
