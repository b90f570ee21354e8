// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// The files the program carries inside itself (picture, icon),
// embedded from this folder at build time. Every program that links the
// layouts library has them from its start; nothing needs registering.
namespace layouts {

// Where Qt finds the embedded file `name` (as "tarbo.ico").
QString embeddedPath(const QString &name);

// The bytes of the embedded file `name`; empty when there is no such file.
QByteArray embeddedFile(const QString &name);

} // namespace layouts
