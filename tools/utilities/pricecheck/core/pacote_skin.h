#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <QStringList>

namespace tools::pricecheck {

// A skin could not be read from the skin file.
class ESkinCarregamento : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The skin file: an INI file with one section per skin; each key of a section is a style
// sheet selector and its value the selector's declarations ("QPushButton=color: white").
class TPacoteSkin {
public:
    explicit TPacoteSkin(QString arquivo);

    // The skin taken when the requested name is not in the file.
    static QString SkinPadrao() { return QStringLiteral("Azul"); }

    // The skins' names, in file order. A file that cannot be read or holds no skin raises
    // ESkinCarregamento with its path.
    QStringList Nomes() const;
    // The name used for a request: the file's own spelling of it (compared without regard
    // to letter case), else "Azul".
    QString Escolher(const QString& nome) const;
    // The style sheet of the skin chosen for the name; ESkinCarregamento when the file
    // cannot be read or the chosen skin has no rule.
    QString FolhaDeEstilo(const QString& nome) const;

private:
    QString arquivo_;
};

}  // namespace tools::pricecheck
