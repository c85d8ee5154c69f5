/*
 * Holds the IPI rules that need no database: how the generic registration framework maps onto the
 * settings and CST tables, and the functions it is handed to create, compare, validate, identify
 * and describe a record. Validation stops at the first error and returns its text; empty means
 * accepted.
 */
#include "tax/tabelaipi/core/tabela_ipi.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace tax {

framework::TDefinicaoCadastro DefinicaoTabelaIPI() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Tabelas de IPI");
    d.Tabela = "TB_CONFIG_IPI";
    d.Chave = "ID";
    d.Descricao = "DESCRICAO";
    d.Observacao = "CST";
    d.CampoValor = "PC_ALIQUOTA";
    d.Regras.Perfil = framework::TPerfilCadastro::pcTabelaIPI;
    d.Regras.LimiteDescricao = kLimiteDescricaoTabela;
    d.Regras.LimiteObservacao = 2;
    return d;
}

framework::TDefinicaoCadastro DefinicaoTiposIPI() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("CST do IPI");
    d.Tabela = "TB_TIPO_IPI";
    d.Chave = "ID_TIPO_IPI";
    d.Descricao = "DESCRICAO";
    d.Regras.CodigoManual = true;
    return d;
}

TRegistroTabelaIPI NovoRegistroTabelaIPI() {
    return {};
}

bool TabelaIPIIgual(const TRegistroTabelaIPI& A, const TRegistroTabelaIPI& B) {
    // The comparison is exact, so "5" and "5 " differ; the CST must be trimmed on both sides
    // beforehand.
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Observacao == B.Observacao &&
           A.Valor == B.Valor && A.BaseCalculo == B.BaseCalculo;
}

QString ValidarTabelaIPI(framework::TAcaoCadastroSimples Acao, const TRegistroTabelaIPI&,
                         TRegistroTabelaIPI& Dados) {
    // A deletion is accepted without checking the fields.
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    const QString erro = framework::ValidarIdentificacao(id, false, kLimiteDescricaoTabela);
    if (!erro.isEmpty())
        return erro;
    // An empty CST passes, as does "50"; "500" is refused.
    if (Dados.Observacao.size() >= 3)
        return mensagens_tabelas::kCSTLongo;
    // Zero is allowed in both; -0.01 is already refused.
    if (Dados.BaseCalculo < platform::base::Currency() || Dados.Valor < platform::base::Currency())
        return mensagens_tabelas::kNegativos;
    return {};
}

bool IdentificarTabelaIPI(const TRegistroTabelaIPI& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverTabelaIPI(const TRegistroTabelaIPI& Dados) {
    return Dados.Descricao;
}

}  // namespace tax
