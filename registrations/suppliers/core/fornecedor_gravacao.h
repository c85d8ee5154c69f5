#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "registrations/customers/core/importacao_cadastros.h"
#include "registrations/customers/core/mensagens_cadastro.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace registrations {

namespace mensagens_fornecedor {
inline const QString kJaExcluido = QStringLiteral("O fornecedor já foi excluído em outra sessão.");
inline const QString kTelefonesMudaram = QStringLiteral(
    "Os telefones do fornecedor mudaram em outra sessão. Atualize a lista antes de excluir.");
inline const QString kNaoAplicou =
    QStringLiteral("O FireDAC não conseguiu aplicar as alterações do fornecedor e dos telefones.");
using namespace mensagens_cadastro;
}  // namespace mensagens_fornecedor

using TResultadoGravacaoFornecedor = TResultadoGravacaoCadastro;  // the supplier written or deleted

// One supplier as the migration spreadsheet delivers it.
struct TDadosImportacaoFornecedor : TDadosImportacaoCadastro {
    QString Contato;
    bool InformouPrazo = false;
    int PrazoPagamento = 0;
};

using TLinhaImportacaoFornecedor = TLinhaImportacao<TDadosImportacaoFornecedor>;
using TResultadoImportacaoFornecedor = TResultadoImportacaoCadastro;

// A phone as it was read (extension and contact keep a null apart from an empty text).
struct TTelefoneFornecedorOriginal {
    QString Numero;
    QString Tipo;
    QVariant Ramal;
    QVariant Contato;
};

// An address found by postal code (the supplier's and the carrier's editors).
struct TEnderecoConsultadoCEP {
    QString UF;
    QString Logradouro;
    QString Bairro;
    QString Cidade;
};

class IGravacaoFornecedor {
public:
    virtual ~IGravacaoFornecedor() = default;
    virtual TResultadoGravacaoFornecedor Gravar() = 0;
};

using IImportacaoFornecedor = IImportacaoCadastro<TDadosImportacaoFornecedor>;

class IConsultaCEPEndereco {
public:
    virtual ~IConsultaCEPEndereco() = default;
    // True with the address of the postal code, false when the service knows none.
    virtual bool Consultar(const QString& CEP, TEnderecoConsultadoCEP& Endereco) = 0;
};
using TEnderecoConsultadoFornecedor = TEnderecoConsultadoCEP;
using IConsultaCEPFornecedor = IConsultaCEPEndereco;

// Trimmed, without blanks, "(", ")", ",", "-", "." and "/": the one way supplier documents
// are compared and stored.
QString NormalizarDocumentoFornecedor(const QString& Documento);
// The same rule in SQL over a column, exactly as the expression index of TBFORNECEDOR has it.
QString ExpressaoDocumentoFornecedor(const QString& Coluna);

// Checks the legal name, then saves through the session.
void GravarFornecedor(IGravacaoFornecedor& Gravacao, const QString& RazaoSocial,
                      TResultadoGravacaoFornecedor& Resultado);

// Imports the lines in one transaction: new documents are created, known ones updated only
// with the flag (else ignored); a document found twice stops the whole import.
void ImportarFornecedores(IImportacaoFornecedor& Importacao,
                          const QVector<TLinhaImportacaoFornecedor>& Linhas, bool Atualizar,
                          TResultadoImportacaoFornecedor& Resultado);

}  // namespace registrations
