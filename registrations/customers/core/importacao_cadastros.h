#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/customers/core/mensagens_cadastro.h"

#include <QString>
#include <QVector>
#include <exception>
#include <stdexcept>

namespace registrations {

// The outcome of a registration's save (customers, suppliers): the code written or deleted.
struct TResultadoGravacaoCadastro {
    framework::TConfirmacaoCadastro Estado = framework::TConfirmacaoCadastro::ccRejeitada;
    int Codigo = 0;
    QString Mensagem;
};

// What every registration the migration spreadsheet delivers has (customers, suppliers): the
// person and its documents, the phone and e-mail, the address and the remarks.
struct TDadosImportacaoCadastro {
    QString TipoPessoa;
    QString RazaoSocial;
    QString NomeFantasia;
    QString Documento;
    QString Inscricao;
    QString Telefone;
    QString Email;
    QString CEP;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString Observacoes;
};

// One registration as the migration spreadsheet delivers it, with its line.
template <class TDados>
struct TLinhaImportacao {
    int Numero = 0;  // the spreadsheet line
    TDados Dados;
};

struct TResultadoImportacaoCadastro {
    framework::TConfirmacaoCadastro Estado = framework::TConfirmacaoCadastro::ccRejeitada;
    int LinhaErro = 0;
    int Novos = 0;
    int Atualizados = 0;
    int Ignorados = 0;
    QString Mensagem;
};

// The import of many registrations in one transaction, in the order the operations are
// declared.
template <class TDados>
class IImportacaoCadastro {
public:
    virtual ~IImportacaoCadastro() = default;
    virtual void IniciarImportacao() = 0;
    // The first registration whose stored document is this one (0: none); Quantidade: how
    // many were found, at most 2.
    virtual int LocalizarDocumentoImportado(const QString& Documento, int& Quantidade) = 0;
    // Writes the line into the registration of that code (a new one for 0), inside the
    // import's transaction.
    virtual void Importar(int Codigo, const TDados& Dados) = 0;
    virtual void ConfirmarImportacao() = 0;
    virtual void ReverterImportacao() = 0;
};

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
