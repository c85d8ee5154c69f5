/*
 * Gives the storage definition of professions and the check on their description, which returns an
 * empty string when accepted. The record is only read, so surrounding blanks are never removed
 * here.
 */
#include "registrations/registries/core/profissao.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace registrations {

framework::TConfiguracaoGravacaoFireDAC DefinicaoProfissoes() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = QString::fromUtf8("Profissões");
    d.Tabela = QStringLiteral("TBPROFISSAO");
    d.Chave = QStringLiteral("PRO_IDPROFISSAO");
    d.Descricao = QStringLiteral("PRO_DESCRICAO");
    d.Gerador = QStringLiteral("GEN_TBPROFISSAO_ID");
    return d;
}

QString ValidarProfissao(const TDadosProfissao& Dados) {
    if (Dados.Descricao.trimmed().isEmpty())
        return framework::MensagemCamposObrigatorios({framework::TCampoObrigatorio::Criar(
            QString::fromUtf8("Informe a descrição."), false)});
    // The untrimmed length counts: 49 letters and two spaces make 51 and are refused. The message
    // spells out the limit, so it has to change together with the constant.
    if (Dados.Descricao.size() > kLimiteDescricaoProfissao)
        return QString::fromUtf8("A descrição deve ter até 50 caracteres.");
    return {};
}

}  // namespace registrations
