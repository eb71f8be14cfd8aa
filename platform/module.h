// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

// Parts of the programs that need large libraries only some users ever reach (the sound
// output, printing) are files of their own beside the programs, loaded on first use, so that
// starting a program does not load those libraries.
namespace Module {

inline constexpr auto Sound = "quorrel-sound";
inline constexpr auto Print = "quorrel-print";

// The function of that name in the module file name in folder; null, with *error saying
// why, when the file is missing, damaged or lacks it. A loaded module stays loaded.
QFunctionPointer resolve(const QString& folder, const char* name, const char* function, QString* error);

// What the module's function of that name makes from args (a T* (*)(Args...) that gives up
// ownership); null, with *error as above, when the function cannot be had.
template <class T, class... Args>
std::unique_ptr<T> make(const QString& folder, const char* name, const char* function, QString* error, Args... args)
{
    using Factory = T* (*)(Args...);
    const auto factory = reinterpret_cast<Factory>(resolve(folder, name, function, error));
    return std::unique_ptr<T>(factory ? factory(args...) : nullptr);
}

} // namespace Module
