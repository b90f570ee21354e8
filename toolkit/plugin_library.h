// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the program that need large libraries (the voice and sound
// output, practice's store and charts) are plugins of the program, loaded
// the first time the learner asks for them: a start that needs none of them
// does not pay for them.
//
// A plugin is a shared library `lib<name>.so` beside the program in the
// build tree, or in the program's own folder under the library folder once
// installed; it hands out its interface through one extern "C" function.
// Nothing else is searched: no current folder, no environment variable.
#include <QString>

namespace toolkit {

// The folders a plugin is looked for in, in order: the installed one,
// then the program's own.
QStringList pluginFolders();

// The extern "C" function `entryName` of the plugin `name` ("tarbo_sound"
// for libtarbo_sound.so). The plugin is loaded on the first call and stays
// loaded for the rest of the run. Null when it is missing or cannot be
// loaded; `why` then says why (the loader's words, for a message).
void *pluginEntry(const QString &name, const char *entryName, QString *why = nullptr);

// Typed form of pluginEntry.
template <typename Function>
Function *pluginFunction(const QString &name, const char *entryName, QString *why = nullptr)
{
    return reinterpret_cast<Function *>(pluginEntry(name, entryName, why));
}

// A program that links a plugin's code in (a test program does) hands the
// plugin's entry over here before it is first asked for: pluginEntry then
// gives that entry and loads nothing. A null entry gives the plugin back.
void linkPluginIn(const QString &name, void *entry);

// Typed form of linkPluginIn.
template <typename Function> void linkPluginIn(const QString &name, Function *entry)
{
    linkPluginIn(name, reinterpret_cast<void *>(entry));
}

// Tests load their plugins from a folder of their own; empty restores the
// program's folders.
void setPluginFolderForTests(const QString &folder);

} // namespace toolkit
