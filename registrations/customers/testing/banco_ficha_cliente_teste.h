#pragma once
// A fresh database for the customer card tests, reached through a connection definition of
// its own, with helpers that write and read customers directly (test support, header only).

#include "registrations/customers/testing/sessao_cadastro_teste.h"

#include <QVariant>
#include <memory>

namespace registrations::teste {

using testsupport::RegistrarDefinicao;

class BancoFichaCliente : public BancoCadastro {
public:
    explicit BancoFichaCliente(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : BancoCadastro(kDefinicao, modo) {}
    inline static const QString kDefinicao = QStringLiteral("FichaClienteTeste");

    // A customer written directly, with the columns a card of another program would have.
    int InserirCliente(const QString& nome, const QString& documento = {},
                       const QString& produtorRural = QStringLiteral("N"),
                       const QString& uf = QStringLiteral("MG")) {
        const int codigo = NovoCodigo("GEN_TBCLIENTE_ID");
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_DTCADASTRO) values (:C, :N, :D, 'F', "
            "'9', :UF, 'S', 'L', :P, 'N', 'S', current_timestamp)",
            {codigo, nome, documento.isEmpty() ? QVariant() : QVariant(documento), uf,
             produtorRural});
        return codigo;
    }
    QVariant Coluna(int cliente, const QString& coluna) {
        return Scalar(
            QStringLiteral("select %1 from TBCLIENTE where CLI_IDCLIENTE = :C").arg(coluna),
            {cliente});
    }
};

}  // namespace registrations::teste
