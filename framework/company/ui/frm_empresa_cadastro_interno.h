#pragma once

// What the two files of the company form share. Internal to this folder.

#include <QString>
#include <QVariant>
#include <exception>

#include "framework/company/core/texto_campo.h"
#include "platform/db/errors.h"

namespace framework::empresa_ui {

inline const QString kTituloEmpresa = QStringLiteral("Cadastro de Empresa");

inline QString U8(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline QString Aparado(const QVariant& valor) {
    return TextoCampo(valor).trimmed();
}

inline QString MensagemDe(const std::exception& e) {
    if (const auto* db = dynamic_cast<const platform::db::DbError*>(&e)) {
        return db->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

}  // namespace framework::empresa_ui
