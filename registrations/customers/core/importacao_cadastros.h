#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/customers/core/mensagens_cadastro.h"

#include <QString>
#include <QVector>
#include <exception>
#include <stdexcept>

namespace registrations {

// The import of many registrations (customers, suppliers) in one transaction: a new document
// is created, a known one updated only with Atualizar (else ignored); a document found twice
// stops the whole import. A failure rolls everything back and counts nothing; one from the
// commit on (or a failed rollback) leaves the outcome indeterminate. TImportacao opens and
// ends the transaction, finds a stored document and writes one line's data; TLinha has the
// spreadsheet line's Numero and Dados (with its Documento); TResultado counts Novos,
// Atualizados and Ignorados and gives Estado, LinhaErro and Mensagem.
template <class TImportacao, class TLinha, class TResultado>
void ImportarCadastros(TImportacao& Importacao, const QVector<TLinha>& Linhas, bool Atualizar,
                       TResultado& Resultado) {
    using framework::TConfirmacaoCadastro;
    const auto texto = [](const std::exception& e) { return QString::fromUtf8(e.what()); };
    Resultado = {};
    bool confirmando = false;
    try {
        Importacao.IniciarImportacao();
        for (const TLinha& linha : Linhas) {
            Resultado.LinhaErro = linha.Numero;
            int quantidade = 0;
            const int codigo = Importacao.LocalizarDocumentoImportado(
                NormalizarDocumento(linha.Dados.Documento), quantidade);
            if (quantidade > 1)
                throw std::runtime_error(mensagens_cadastro::kChaveRepetida.toStdString());
            if (codigo < 1 || Atualizar) {
                Importacao.Importar(codigo < 1 ? 0 : codigo, linha.Dados);
                if (codigo < 1)
                    ++Resultado.Novos;
                else
                    ++Resultado.Atualizados;
            } else {
                ++Resultado.Ignorados;
            }
        }
        Resultado.LinhaErro = 0;
        confirmando = true;
        Importacao.ConfirmarImportacao();
        Resultado.Estado = TConfirmacaoCadastro::ccConfirmada;
    } catch (const std::exception& e) {
        Resultado.Mensagem = texto(e);
        Resultado.Estado =
            confirmando ? TConfirmacaoCadastro::ccIndeterminada : TConfirmacaoCadastro::ccRejeitada;
        try {
            Importacao.ReverterImportacao();
        } catch (const std::exception& r) {
            Resultado.Estado = TConfirmacaoCadastro::ccIndeterminada;
            Resultado.Mensagem += mensagens_cadastro::kFalhaReverter + texto(r);
        }
        if (Resultado.Estado == TConfirmacaoCadastro::ccIndeterminada)
            Resultado.Mensagem = mensagens_cadastro::kImportacaoIndeterminada + Resultado.Mensagem;
        Resultado.Novos = 0;
        Resultado.Atualizados = 0;
        Resultado.Ignorados = 0;
    }
}

}  // namespace registrations
