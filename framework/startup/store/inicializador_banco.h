#pragma once

#include "platform/db/connection_params.h"

#include <QString>
#include <stdexcept>

namespace framework {

class EInicializacaoBanco : public std::runtime_error {
public:
    explicit EInicializacaoBanco(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// Creates a new database (character set ISO8859_1) with the shipped schema and seed rows,
// at the schema version of this build. A failure drops the half-made database and raises
// EInicializacaoBanco naming the script and the error.
void CriarBancoInicial(const platform::db::ConnectionParams& params);

}  // namespace framework
