#pragma once

#include "platform/base/erro.h"

#include <QString>

namespace platform::db {
class Connection;
}

namespace framework {

inline const QString kMsgEmpresaNaoEncontrada =
    QString::fromUtf8("Empresa não encontrada para o cabeçalho do relatório.");

// The company header that every report prints (TBEMPRESA, company 1).
struct TCabecalhoEmpresaRelatorio {
    bool Encontrada = false;
    QString RazaoSocial, Endereco, Numero, Complemento;
};

// Read on the caller's connection; empty (Encontrada false) without the company row.
TCabecalhoEmpresaRelatorio LerCabecalhoEmpresa(platform::db::Connection& Conexao);

// The same, raising EEmpresaNaoEncontrada ("Empresa não encontrada para o cabeçalho do
// relatório.") when the row is missing.
TCabecalhoEmpresaRelatorio LerCabecalhoEmpresaObrigatorio(platform::db::Connection& Conexao);

class EEmpresaNaoEncontrada : public platform::base::EErro {
public:
    EEmpresaNaoEncontrada() : EErro(kMsgEmpresaNaoEncontrada) {}
};

}  // namespace framework
