/*
 * Supplies the section register with its table description, a blank record and the checks a record
 * must pass before it is saved. The definition and the checks read the same two length constants,
 * so a changed limit reaches both, while the 250 in the message text is typed by hand.
 * PrepararSecao answers with the text of the first rule broken, and an empty string means the
 * record passes.
 */
#include "registrations/registries/core/secao.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

framework::TDefinicaoCadastro DefinicaoCadastroSecoes() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Seções");
    d.Tabela = QStringLiteral("TBSECAO");
    d.Chave = QStringLiteral("SEC_IDSECAO");
    d.Descricao = QStringLiteral("SEC_DESCRICAO");
    d.Gerador = QStringLiteral("GEN_TBSECAO_ID");
    d.ChavePai = QStringLiteral("SEC_IDDEPARTAMENTO");
    d.Observacao = QStringLiteral("SEC_MENSAGEM");
    d.Regras.Perfil = framework::TPerfilCadastro::pcComum;
    d.Regras.LimiteDescricao = kLimiteDescricaoSecao;
    d.Regras.LimiteObservacao = kLimiteMensagemSecao;
    d.Regras.ExigeDepartamento = true;
    return d;
}

TRegistroSecao NovaSecao(int Departamento) {
    TRegistroSecao s;
    s.CodigoPai = Departamento;
    return s;
}

bool IdentificarSecao(const TRegistroSecao& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverSecao(const TRegistroSecao& Dados) {
    return Dados.Descricao;
}

QString PrepararSecao(framework::TAcaoCadastroSimples Acao, const TRegistroSecao& Original,
                      TRegistroSecao& Dados) {
    using framework::TAcaoCadastroSimples;
    // A delete skips the checks below, so a section whose stored data breaks one of them is not
    // held back here.
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // The department counts as filled only above 0, so a record fresh from NovaSecao(0) fails this
    // check.
    const QString msg = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoSecao,
        {framework::TCampoObrigatorio::Criar(QStringLiteral("Departamento"), Dados.CodigoPai > 0)});
    if (!msg.isEmpty())
        return msg;
    // Moving a section from department 3 to 4 is refused on an edit; other actions are not
    // compared with Original.
    if (Acao == TAcaoCadastroSimples::csEditar && Dados.CodigoPai != Original.CodigoPai)
        return QString::fromUtf8("O departamento da seção não pode ser alterado.");
    if (Dados.Observacao.size() > kLimiteMensagemSecao)
        return QString::fromUtf8("A mensagem deve ter até 250 caracteres.");
    return {};
}

}  // namespace registrations
