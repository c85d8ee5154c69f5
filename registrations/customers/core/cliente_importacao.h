#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/base/currency.h"
#include "registrations/customers/core/mensagens_cadastro.h"

#include <QString>
#include <QVector>

namespace registrations {

namespace mensagens_importacao_cliente {
inline const QString kTipoPessoa = QStringLiteral("O tipo de pessoa deve ser física ou jurídica.");
inline const QString kNome = QStringLiteral("Informe o nome ou a razão social do cliente.");
inline const QString kPreenchaCampo = QStringLiteral("Preencha o campo %1.");
inline const QString kGrupoRepetido =
    QStringLiteral("Mais de um grupo de clientes corresponde a \"%1\".");
inline const QString kGrupoLongo =
    QStringLiteral("A descrição do grupo de clientes deve ter até 100 caracteres.");
inline const QString kNaoGravou =
    QStringLiteral("Não foi possível gravar o cliente e seus telefones. ");
using namespace mensagens_cadastro;
}  // namespace mensagens_importacao_cliente

// One customer as the migration spreadsheet delivers it.
struct TDadosImportacaoCliente {
    QString TipoPessoa;
    QString RazaoSocial;
    QString NomeFantasia;
    QString Documento;
    QString Inscricao;
    QString IndicadorIE;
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
    bool Ativo = true;
    QString Grupo;
    bool InformouLimite = false;
    platform::base::Currency Limite;
};

struct TLinhaImportacaoCliente {
    int Numero = 0;  // the spreadsheet row
    TDadosImportacaoCliente Dados;
};

struct TResultadoImportacaoCliente {
    framework::TConfirmacaoCadastro Estado = framework::TConfirmacaoCadastro::ccRejeitada;
    int LinhaErro = 0;
    int Novos = 0;
    int Atualizados = 0;
    int Ignorados = 0;
    QString Mensagem;
};

struct TResultadoGravacaoCliente {
    framework::TConfirmacaoCadastro Estado = framework::TConfirmacaoCadastro::ccRejeitada;
    int Codigo = 0;
    QString Mensagem;
};

// The import of many customers in one transaction, in the order the operations are declared.
class IImportacaoCliente {
public:
    virtual ~IImportacaoCliente() = default;
    virtual void IniciarImportacao() = 0;
    // The first customer whose stored document is this one (0: none); Quantidade: how many
    // were found, at most 2.
    virtual int LocalizarDocumentoImportado(const QString& Documento, int& Quantidade) = 0;
    // Writes the line into the customer of that code (a new one for 0).
    virtual void Importar(int Codigo, const TDadosImportacaoCliente& Dados) = 0;
    virtual void ConfirmarImportacao() = 0;
    virtual void ReverterImportacao() = 0;
};

class IGravacaoCliente {
public:
    virtual ~IGravacaoCliente() = default;
    virtual TResultadoGravacaoCliente Gravar() = 0;
};

// "Informe o nome ou a razão social do cliente." for an empty name; empty otherwise.
QString ValidarNomeCliente(const QString& Nome);
// "• Informe o telefone." and/or "• Informe o tipo de telefone.", CRLF between them.
QString ValidarTelefoneCliente(const QString& Numero, const QString& Tipo);
// A state registration to check: not abroad, a company or a rural producer, and one given.
bool ExigeInscricaoEstadual(const QString& UF, const QString& TipoPessoa,
                            const QString& ProdutorRural, const QString& Inscricao);
// A document that must be unique: not abroad, not a rural producer, and one given.
bool ExigeDocumentoUnico(const QString& UF, const QString& ProdutorRural, const QString& Documento);

// What the import does with a stored phone.
enum class TAcaoTelefoneImportado { atManter, atManterLimpando, atExcluir };
// Other types stay; a residential phone ("R") stays, cleared of extension and contact, when
// it is the imported number, and goes otherwise.
TAcaoTelefoneImportado AcaoTelefoneImportado(const QString& TipoArmazenado,
                                             const QString& NumeroArmazenado,
                                             const QString& NumeroImportado);
// The imported number is added when there is one and no stored phone matched it.
bool IncluirTelefoneImportado(const QString& NumeroImportado, bool JaMantido);

// Imports the lines in one transaction: new documents (and lines without one) are created,
// known ones updated only with the flag (else ignored); a document found twice, or any
// failure, stops the import, rolls it back and zeroes the counts.
void ImportarLinhasClientes(IImportacaoCliente& Importacao,
                            const QVector<TLinhaImportacaoCliente>& Linhas, bool Atualizar,
                            TResultadoImportacaoCliente& Resultado);

}  // namespace registrations
