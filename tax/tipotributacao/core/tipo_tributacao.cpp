/*
 * Holds the rules for tax types and describes the database tables they are kept in, without
 * touching the database itself. The definitions name table, key and description columns for the
 * generic registration code. A new record starts from defaults that already satisfy the treatment
 * rules; before a save, ValidarTipoTributacao checks the identification and the treatment, then
 * normalises the rates and the base in place. The equality functions let the repository tell
 * whether a record has changed.
 */
#include "tax/tipotributacao/core/tipo_tributacao.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace tax {

framework::TDefinicaoCadastro DefinicaoTipoTributacao() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Tipo de Tributação");
    d.Tabela = "TBTIPOTRIBUTACAO";
    d.Chave = "TPT_TIPOTRIBUTACAOID";
    d.Descricao = "TPT_DESCRICAO";
    d.Regras.Perfil = framework::TPerfilCadastro::pcTipoTributacao;
    d.Regras.LimiteDescricao = kLimiteDescricaoTipoTributacao;
    return d;
}

framework::TDefinicaoCadastro DefinicaoSituacaoTributaria() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Situações tributárias");
    d.Tabela = "TBSITTRIBUTARIA";
    d.Chave = "SIT_IDSITTRIBUTARIA";
    d.Descricao = "SIT_DESCRICAO";
    d.CampoClassificacao = "SIT_TRIBUTA";
    d.Regras.CodigoManual = true;
    return d;
}

framework::TDefinicaoCadastro DefinicaoCSTA() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("CST A");
    d.Tabela = "TBCSTA";
    d.Chave = "CSTA_IDCSTA";
    d.Descricao = "CSTA_DESCRICAO";
    d.Regras.CodigoManual = true;
    // CST A is held as an int in TDadosTipoTributacao, so its codes must be numeric; CST B stays
    // text, since a code such as "02" would lose its leading zero.
    d.Regras.CodigoNumericoManual = true;
    return d;
}

framework::TDefinicaoCadastro DefinicaoCSTB() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("CST B");
    d.Tabela = "TBCSTB";
    d.Chave = "CSTB_IDCSTB";
    d.Descricao = "CSTB_DESCRICAO";
    d.Regras.CodigoManual = true;
    return d;
}

TDadosTipoTributacao NovoTipoTributacao() {
    TDadosTipoTributacao d;
    d.Situacao = QStringLiteral("T");
    d.CSTA = 0;
    d.CSTB = QStringLiteral("00");
    d.ICME = Currency::FromInt(7);
    d.ICMS = Currency::FromInt(7);
    d.BaseCalculo = Currency::FromInt(100);
    return d;
}

// Code and description stay empty, so the record is not yet valid: the description must be filled
// in before ValidarTipoTributacao accepts it.
TRegistroTipoTributacao NovoRegistroTipoTributacao() {
    TRegistroTipoTributacao r;
    r.TipoTributacao = NovoTipoTributacao();
    return r;
}

// Blanks count as missing, so a CST B of " " is reported as not filled in and not as a code of the
// wrong length.
QVector<framework::TCampoObrigatorio> CamposObrigatoriosTipoTributacao(
    const TDadosTipoTributacao& Dados) {
    return {framework::TCampoObrigatorio::Criar(QString::fromUtf8("Situação tributária"),
                                                !Dados.Situacao.trimmed().isEmpty()),
            framework::TCampoObrigatorio::Criar(QStringLiteral("CST B"),
                                                !Dados.CSTB.trimmed().isEmpty())};
}

QString ConferirTipoTributacao(const TDadosTipoTributacao& Dados) {
    const QString faltam =
        framework::MensagemCamposObrigatorios(CamposObrigatoriosTipoTributacao(Dados));
    if (!faltam.isEmpty())
        return faltam;
    // The lengths are taken without trimming: "T" with "00" passes, while "TT" with "00" or "T"
    // with "2" is refused. Whether the codes exist in their tables is not checked here.
    if (Dados.Situacao.size() != 1 || Dados.CSTB.size() != 2)
        return kConfiraSituacaoCSTB;
    return {};
}

bool CSTBComBaseReduzida(const QString& CSTB) {
    return CSTB == QLatin1String("20") || CSTB == QLatin1String("70") ||
           CSTB == QLatin1String("90");
}

// The two rules are independent. "I" with CST B "20", rates 7 and 12 and base 80 becomes 0, 0 and
// 80; "T" with "00" and the same values keeps 7 and 12 but gets base 100. The comparisons are
// exact, so the codes must arrive without surrounding blanks.
void NormalizarTipoTributacao(TDadosTipoTributacao& Dados) {
    if (Dados.Situacao != QLatin1String("T")) {
        Dados.ICME = Currency();
        Dados.ICMS = Currency();
    }
    if (!CSTBComBaseReduzida(Dados.CSTB))
        Dados.BaseCalculo = Currency::FromInt(100);
}

// The repository compares records through this function, so a field added to the treatment must be
// added here too, or a change to it goes unnoticed.
bool TipoTributacaoIgual(const TDadosTipoTributacao& A, const TDadosTipoTributacao& B) {
    return A.Situacao == B.Situacao && A.CSTA == B.CSTA && A.CSTB == B.CSTB && A.ICME == B.ICME &&
           A.ICMS == B.ICMS && A.BaseCalculo == B.BaseCalculo;
}

bool RegistroTipoTributacaoIgual(const TRegistroTipoTributacao& A,
                                 const TRegistroTipoTributacao& B) {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           TipoTributacaoIgual(A.TipoTributacao, B.TipoTributacao);
}

QString ValidarTipoTributacao(framework::TAcaoCadastroSimples Acao, const TRegistroTipoTributacao&,
                              TRegistroTipoTributacao& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // Missing treatment fields are passed along with the identification, so one message can list
    // them together with a missing description.
    QString erro = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoTipoTributacao,
        CamposObrigatoriosTipoTributacao(Dados.TipoTributacao));
    if (erro.isEmpty())
        erro = ConferirTipoTributacao(Dados.TipoTributacao);
    if (!erro.isEmpty())
        return erro;
    // Normalising comes last and changes the caller's record, so rejected input stays as typed and
    // accepted input already holds the values that will be stored.
    NormalizarTipoTributacao(Dados.TipoTributacao);
    return {};
}

bool IdentificarTipoTributacao(const TRegistroTipoTributacao& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverTipoTributacao(const TRegistroTipoTributacao& Dados) {
    return Dados.Descricao;
}

}  // namespace tax
