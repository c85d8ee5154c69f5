/*
 * Reads and writes tax types by extending the generic registration repository at its hooks. The
 * base class handles code and description; the overrides add the six treatment columns to the
 * select, the insert and update texts, the parameters and the record that is read back. These
 * column lists have to stay in step with one another. A separate function loads the lookup tables
 * from which the treatment codes are chosen.
 */
#include "tax/tipotributacao/store/repositorio_tipo_tributacao.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "tax/tipotributacao/store/valores_lista.h"

namespace tax {

TRepositorioTipoTributacaoRegistro::TRepositorioTipoTributacaoRegistro(
    platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoTipoTributacao())) {}

framework::TCamposCadastro TRepositorioTipoTributacaoRegistro::CamposDe(
    const TRegistroTipoTributacao& Dados) const {
    framework::TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    return c;
}

void TRepositorioTipoTributacaoRegistro::RegistroDe(
    TRegistroTipoTributacao& Dados, const framework::TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
}

bool TRepositorioTipoTributacaoRegistro::Iguais(const TRegistroTipoTributacao& A,
                                                const TRegistroTipoTributacao& B) const {
    return RegistroTipoTributacaoIgual(A, B);
}

// The text is appended to an existing select list, hence the leading comma. The subselect refers
// to the outer table by its full name, so that query must not give it an alias. A situation code
// without a match yields a null name and the row stays in the list, which an inner join would
// drop.
QString TRepositorioTipoTributacaoRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(
        ", TPT_IDSITTRIBUTARIA, TPT_IDCSTA, TPT_IDCSTB, TPT_ICME, TPT_ICMS, TPT_BASECALCULO");
    if (Listagem)
        s += QStringLiteral(
            ", (select S.SIT_DESCRICAO from TBSITTRIBUTARIA S\r\n"
            "   where S.SIT_IDSITTRIBUTARIA = TBTIPOTRIBUTACAO.TPT_IDSITTRIBUTARIA) as "
            "SITUACAO_NOME");
    return s;
}

TRegistroTipoTributacao TRepositorioTipoTributacaoRegistro::Ler(
    const framework::TLinhaCadastro& Linha) {
    // The base reader fills code and description through RegistroDe; the treatment is added to its
    // result.
    TRegistroTipoTributacao r = TRepositorioGravacaoFireDAC::Ler(Linha);
    TDadosTipoTributacao& t = r.TipoTributacao;
    // Trimming keeps padding out of the exact length checks and the comparisons with codes such as
    // "T" and "20".
    t.Situacao = Linha.Valor("TPT_IDSITTRIBUTARIA").toString().trimmed();
    t.CSTA = Linha.Valor("TPT_IDCSTA").toInt();
    t.CSTB = Linha.Valor("TPT_IDCSTB").toString().trimmed();
    t.ICME = MoedaDe(Linha.Valor("TPT_ICME"));
    t.ICMS = MoedaDe(Linha.Valor("TPT_ICMS"));
    t.BaseCalculo = MoedaDe(Linha.Valor("TPT_BASECALCULO"));
    return r;
}

// Columns and parameters pair up by position, so both lists must keep the same order; the
// assignments serve the update. Each parameter bears its column's name, which lets
// AjustarParametros bind by name.
void TRepositorioTipoTributacaoRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                         QString& Atribuicoes) {
    Colunas += QStringLiteral(
        ", TPT_IDSITTRIBUTARIA, TPT_IDCSTA, TPT_IDCSTB, TPT_ICME, TPT_ICMS, TPT_BASECALCULO");
    Parametros += QStringLiteral(
        ", :TPT_IDSITTRIBUTARIA, :TPT_IDCSTA, :TPT_IDCSTB, :TPT_ICME, :TPT_ICMS, "
        ":TPT_BASECALCULO");
    Atribuicoes += QStringLiteral(
        ", TPT_IDSITTRIBUTARIA = :TPT_IDSITTRIBUTARIA, TPT_IDCSTA = :TPT_IDCSTA, TPT_IDCSTB = "
        ":TPT_IDCSTB,\r\n  TPT_ICME = :TPT_ICME, TPT_ICMS = :TPT_ICMS, TPT_BASECALCULO = "
        ":TPT_BASECALCULO");
}

// The action is ignored because insert and update use the same parameter names. The values are
// bound as they stand: ValidarTipoTributacao must have normalised them before.
void TRepositorioTipoTributacaoRegistro::AjustarParametros(platform::db::Query& Consulta,
                                                           framework::TAcaoCadastroSimples,
                                                           const TRegistroTipoTributacao& Dados) {
    const TDadosTipoTributacao& t = Dados.TipoTributacao;
    Consulta.ParamByName("TPT_IDSITTRIBUTARIA").SetAsString(t.Situacao);
    Consulta.ParamByName("TPT_IDCSTA").SetAsInteger(t.CSTA);
    Consulta.ParamByName("TPT_IDCSTB").SetAsString(t.CSTB);
    Consulta.ParamByName("TPT_ICME").SetAsCurrency(t.ICME);
    Consulta.ParamByName("TPT_ICMS").SetAsCurrency(t.ICMS);
    Consulta.ParamByName("TPT_BASECALCULO").SetAsCurrency(t.BaseCalculo);
}

void TRepositorioTipoTributacaoRegistro::Carregar(platform::db::MemoryTable& Destino) {
    TRepositorioGravacaoFireDAC::Carregar(Destino);
    // The text columns are derived from loaded rows, so this follows the base load. Each gets the
    // suffix _TEXTO, as in TPT_BASECALCULO_TEXTO.
    AdicionarTextosPercentuais(Destino, {"TPT_ICME", "TPT_ICMS", "TPT_BASECALCULO"});
}

// The three destinations have the same type, so swapped arguments would compile and fill the wrong
// lookup. Only the situations' definition names a classification column.
void CarregarTabelasTipoTributacao(platform::db::Connection& Conexao,
                                   platform::db::MemoryTable& Situacoes,
                                   platform::db::MemoryTable& Origens,
                                   platform::db::MemoryTable& Tributacoes) {
    using framework::ConfiguracaoDaDefinicaoCadastro;
    framework::CarregarIdentificacoesCadastro(
        Conexao, ConfiguracaoDaDefinicaoCadastro(DefinicaoSituacaoTributaria()), Situacoes);
    framework::CarregarIdentificacoesCadastro(
        Conexao, ConfiguracaoDaDefinicaoCadastro(DefinicaoCSTA()), Origens);
    framework::CarregarIdentificacoesCadastro(
        Conexao, ConfiguracaoDaDefinicaoCadastro(DefinicaoCSTB()), Tributacoes);
}

}  // namespace tax
