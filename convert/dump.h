#pragma once

#include <QString>

#include <optional>

// The records of a test file as readable text, every field by its editor's name.
namespace Dump {

std::optional<QString> run(const QString& path, QString* error);

// The text in double quotes, with quotes, backslashes and control characters written as C escapes.
QString quoted(QStringView text);

} // namespace Dump
