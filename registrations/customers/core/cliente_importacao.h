#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/base/currency.h"
#include "registrations/customers/core/importacao_cadastros.h"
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
struct TDadosImportacaoCliente : TDadosImportacaoCadastro {
    QString IndicadorIE;
    bool Ativo = true;
    QString Grupo;
    bool InformouLimite = false;
    platform::base::Currency Limite;
};

using TLinhaImportacaoCliente = TLinhaImportacao<TDadosImportacaoCliente>;
using TResultadoImportacaoCliente = TResultadoImportacaoCadastro;
using TResultadoGravacaoCliente = TResultadoGravacaoCadastro;
using IImportacaoCliente = IImportacaoCadastro<TDadosImportacaoCliente>;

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
