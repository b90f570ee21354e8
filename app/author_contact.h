// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The author's contact address, a build setting (TARBO_AUTHOR_CONTACT).
QString authorContact();
