#pragma once

#include "framework/login/core/config_bd.h"

#include <QString>
#include <QVector>

namespace framework {

class TConfigINI;

inline const QString kItemBancoPadrao = QStringLiteral("<< Padrão >>");
inline const QString kArquivoEmpresas = QStringLiteral("empresas.xml");

// One entry of the login's database list.
struct TItemBanco {
    QString Texto;
    TConfigBD Banco;
};

// The databases offered at login, in the order of the sorted list on screen: "<< Padrão >>"
// with the address of config.ini, and one entry per row of empresas.xml (created empty
// when missing). The file defaults to empresas.xml in the program's folder.
QVector<TItemBanco> CarregarListaBancos(TConfigINI& config, const QString& arquivoEmpresas = {});

}  // namespace framework
