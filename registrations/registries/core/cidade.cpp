/*
 * Describes the city registration to the framework and supplies the functions that create,
 * identify, name and check a city. PrepararCidade answers with an empty text to accept the record
 * or with the message to show, and it rewrites the code only when all checks pass.
 */
#include "registrations/registries/core/cidade.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace registrations {

using framework::TCampoObrigatorio;

// The code is typed by the user, so no generator is set.
framework::TDefinicaoCadastro DefinicaoCadastroCidades() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Cidades");
    d.Tabela = QStringLiteral("TBCIDADE");
    d.Chave = QStringLiteral("CID_CODIBGE");
    d.Descricao = QStringLiteral("CID_DESCRICAO");
    d.Regras.Perfil = framework::TPerfilCadastro::pcCidade;
    d.Regras.CodigoManual = true;
    d.Regras.CodigoNumericoManual = true;
    d.Regras.LimiteDescricao = kLimiteDescricaoCidade;
    return d;
}

TRegistroCidade NovaCidade(const QString& SiglaUF) {
    TRegistroCidade c;
    c.SiglaUF = SiglaUF;
    return c;
}

bool IdentificarCidade(const TRegistroCidade& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverCidade(const TRegistroCidade& Dados) {
    return Dados.Descricao;
}

// Deleting needs no field checks. Otherwise the missing fields are reported together, before
// limits and code are looked at. The state must have exactly two characters.
QString PrepararCidade(framework::TAcaoCadastroSimples Acao, const TRegistroCidade&,
                       TRegistroCidade& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    const QString faltam = framework::MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(QString::fromUtf8("Descrição"),
                                 !Dados.Descricao.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QString::fromUtf8("Código IBGE"),
                                 !Dados.Codigo.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("UF"), Dados.SiglaUF.size() == 2),
    });
    if (!faltam.isEmpty())
        return faltam;
    // The size is taken untrimmed, so 50 letters plus a trailing space are refused.
    if (Dados.Descricao.size() > kLimiteDescricaoCidade)
        return QString::fromUtf8("A descrição deve ter até %1 caracteres.")
            .arg(kLimiteDescricaoCidade);
    bool ok = false;
    const qint64 codigo = Dados.Codigo.trimmed().toLongLong(&ok);
    // Text such as "12a" fails the conversion, and zero or a negative number is refused with it.
    if (!ok || codigo <= 0)
        return QString::fromUtf8("Informe um código numérico maior que zero.");
    if (codigo > 9999999)
        return QString::fromUtf8("Informe um código IBGE de até sete dígitos.");
    // Stored as a plain number: "0012345" becomes "12345".
    Dados.Codigo = QString::number(codigo);
    return {};
}

}  // namespace registrations
