/*
 * Describes the PIS and COFINS settings to the generic registration framework and holds the rules
 * a setting must meet. The definition functions name table, key and columns for one tax; the
 * repository and the list window build on them, so both taxes share one record type and one code
 * path. CSTUsaNaturezaReceita is the single place that decides whether a CST needs a nature of
 * revenue, and the validator, the repository and the editor tab all ask it. ValidarTabelaPisCofins
 * checks the record alone; whether the nature fits the CST needs the database and is checked in
 * the repository.
 */
#include "tax/tabelapiscofins/core/tabela_pis_cofins.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace tax {

QString MenuTabelaPisCofins(TTributoPisCofins Tributo) {
    return Tributo == TTributoPisCofins::tpcPis ? QStringLiteral("btnTabelaPIS")
                                                : QStringLiteral("btnTabelaCOFINS");
}

framework::TDefinicaoCadastro DefinicaoTabelaPisCofins(TTributoPisCofins Tributo) {
    framework::TDefinicaoCadastro d;
    const bool pis = Tributo == TTributoPisCofins::tpcPis;
    d.Titulo = pis ? QStringLiteral("Tabelas de PIS") : QStringLiteral("Tabelas de COFINS");
    d.Tabela = pis ? QStringLiteral("TB_CONFIG_PIS") : QStringLiteral("TB_CONFIG_COFINS");
    d.Chave = "ID";
    d.Descricao = "DESCRICAO";
    // The generic Observacao slot carries the CST and the value slot the rate, which is why the
    // record's CST is read from Observacao throughout.
    d.Observacao = "CST";
    d.CampoValor = "PC_ALIQUOTA";
    d.Regras.Perfil = framework::TPerfilCadastro::pcTabelaPisCofins;
    d.Regras.LimiteDescricao = kLimiteDescricaoTabela;
    d.Regras.LimiteObservacao = 2;
    return d;
}

framework::TDefinicaoCadastro DefinicaoTiposCSTPisCofins(TTributoPisCofins Tributo) {
    framework::TDefinicaoCadastro d;
    const bool pis = Tributo == TTributoPisCofins::tpcPis;
    d.Titulo = pis ? QStringLiteral("CST do PIS") : QStringLiteral("CST da COFINS");
    d.Tabela = pis ? QStringLiteral("TB_TIPO_PIS") : QStringLiteral("TB_TIPO_COFINS");
    // Unlike the settings tables, which both use ID, the CST tables have a key column named after
    // their tax.
    d.Chave = pis ? QStringLiteral("ID_TIPO_PIS") : QStringLiteral("ID_TIPO_COFINS");
    d.Descricao = "DESCRICAO";
    d.Regras.CodigoManual = true;
    return d;
}

framework::TDefinicaoCadastro DefinicaoNaturezasReceita() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Naturezas da receita");
    d.Tabela = "TB_NATUREZA_RECEITA_PIS_COFINS";
    d.Chave = "ID_NATUREZA";
    d.Descricao = "DESCRICAO";
    d.Observacao = "CST";
    d.CampoClassificacao = "CODIGO";
    d.Regras.CodigoManual = true;
    d.Regras.CodigoNumericoManual = true;
    d.Regras.LimiteObservacao = 5;
    return d;
}

bool CSTUsaNaturezaReceita(const QString& CST) {
    // The match is exact, so "4" or "04 " would count as a CST without a nature; callers trim
    // values that come from the table or the combo box.
    static const QStringList usam{"02", "03", "04", "05", "06", "07"};
    return usam.contains(CST);
}

TRegistroTabelaPisCofins NovoRegistroTabelaPisCofins() {
    TRegistroTabelaPisCofins r;
    // CST 07 uses a nature of revenue, so a new record fails validation until a nature is chosen
    // or the CST is changed.
    r.Observacao = QStringLiteral("07");
    return r;
}

bool TabelaPisCofinsIgual(const TRegistroTabelaPisCofins& A, const TRegistroTabelaPisCofins& B) {
    // NaturezaReceita and BaseCalculo are compared here because the generic field set does not
    // carry them; a new field of the record has to be added too, or a change to it alone would
    // look like no change.
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           A.NaturezaReceita == B.NaturezaReceita && A.Observacao == B.Observacao &&
           A.Valor == B.Valor && A.BaseCalculo == B.BaseCalculo;
}

QString ValidarTabelaPisCofins(framework::TAcaoCadastroSimples Acao,
                               const TRegistroTabelaPisCofins&, TRegistroTabelaPisCofins& Dados) {
    // A deletion is accepted whatever the record holds, so a row that breaks the rules below can
    // still be removed.
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // Missing fields are reported first. CST "04" with nature 0 lacks its nature, while an empty
    // CST lacks only the CST, since an empty code uses no nature.
    const QString erro = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoTabela,
        {framework::TCampoObrigatorio::Criar(QStringLiteral("CST"), !Dados.Observacao.isEmpty()),
         framework::TCampoObrigatorio::Criar(
             QStringLiteral("Natureza da receita"),
             !(CSTUsaNaturezaReceita(Dados.Observacao) && Dados.NaturezaReceita < 1))});
    if (!erro.isEmpty())
        return erro;
    if (Dados.Observacao.size() >= 3)
        return mensagens_tabelas::kCSTLongo;
    // Zero is accepted for both percentages; only values below it are refused.
    if (Dados.BaseCalculo < platform::base::Currency() || Dados.Valor < platform::base::Currency())
        return mensagens_tabelas::kNegativos;
    // The reverse of the required-field rule: CST "01" with nature 1 is refused, with nature 0 it
    // passes.
    if (!CSTUsaNaturezaReceita(Dados.Observacao) && Dados.NaturezaReceita != 0)
        return mensagens_tabelas::kCSTSemNatureza;
    return {};
}

bool IdentificarTabelaPisCofins(const TRegistroTabelaPisCofins& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverTabelaPisCofins(const TRegistroTabelaPisCofins& Dados) {
    return Dados.Descricao;
}

}  // namespace tax
