// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one of the help texts shipped with the program.
#include "help/helptext.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/datafiles.h"
#include "view/linetext.h"

namespace sorvanto {

// Loads a help text whole, decodes it through displayText and turns CR LF into LF. A failed open
// or read fills error and returns nullopt; on success error is left untouched.
std::optional<QString> readHelpText(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("sorvanto::HelpText", "Cannot open file \"%1\". %2")
                    .arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll gives back whatever it got before a failure, so only the error state tells a cut
    // text from a full one.
    if (file.error() != QFileDevice::NoError) {
        error = QCoreApplication::translate("sorvanto::HelpText", "Cannot read file \"%1\". %2")
                    .arg(path, file.errorString());
        return std::nullopt;
    }
    QString text =
        displayText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString locateHelpFile(const QString& name) {
    // Encoded and decoded by the same QFile pair, so non-ASCII names keep the platform's file name
    // encoding.
    return QFile::decodeName(findDataFile(QFile::encodeName(name).toStdString()).c_str());
}

}  // namespace sorvanto
