/*
 * Defines the record of a tax rule: its table, the values a new rule starts with and the checks
 * before it is written. PrepararRegraRTC is the entry point for a write and hands the record's
 * parts to ValidarRegraRTC, which changes nothing and returns the first problem as text.
 */
#include "tax/rtc/core/regra_rtc.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace tax {

framework::TDefinicaoCadastro DefinicaoRegraRTC() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Regras da Reforma Tributária");
    d.Tabela = QStringLiteral("TB_RTC_REGRA");
    d.Chave = QStringLiteral("CCLASSTRIB");
    d.Descricao = QStringLiteral("DESCRICAO");
    d.Regras.Perfil = framework::TPerfilCadastro::pcRTCRegra;
    d.Regras.CodigoManual = true;
    return d;
}

TRegistroRTCRegra NovaRegraRTC() {
    TRegistroRTCRegra r;
    // Assigning a zero makes each optional present, so the percentages start as 0 and not as NULL.
    for (auto& p : r.RTCRegra.Percentuais)
        p = Currency();
    r.RTCRegra.IndMonofasico = QStringLiteral("N");
    r.RTCRegra.NfseIndFinal = QStringLiteral("0");
    r.RTCRegra.NfseIndDest = QStringLiteral("0");
    r.RTCRegra.CbsPendente = QStringLiteral("N");
    return r;
}

QString ValidarRegraRTC(const QString& Codigo, const QString& Descricao,
                        const TDadosRegraRTC& Dados) {
    using framework::TCampoObrigatorio;
    namespace m = mensagens_regra_rtc;
    // A CST of blanks or a start date that is present but invalid counts as missing, the same as
    // an absent value.
    const QString obrigatorios = framework::MensagemCamposObrigatorios(
        {TCampoObrigatorio::Criar(QString::fromUtf8("Classificação tributária"),
                                  !Codigo.trimmed().isEmpty()),
         TCampoObrigatorio::Criar(
             QString::fromUtf8("Início da vigência"),
             Dados.DtIniVigencia.has_value() && Dados.DtIniVigencia->isValid()),
         TCampoObrigatorio::Criar(QStringLiteral("CST IBS/CBS"),
                                  !Dados.CstIbscbs.value_or(QString()).trimmed().isEmpty())});
    if (!obrigatorios.isEmpty())
        return obrigatorios;
    // Lengths are measured on the text as given, so surrounding blanks count: 15 characters and
    // one trailing blank are too long.
    if (Codigo.size() > 15)
        return m::kCodigoLongo;
    if (Dados.CstIbscbs.value_or(QString()).size() > 3)
        return m::kCSTLongo;
    if (Descricao.size() > 250)
        return m::kDescricaoLonga;
    // The start date can be dereferenced only because the required check above has already
    // returned when it is absent. An end equal to the start is accepted, and an absent or invalid
    // end is not compared.
    if (Dados.DtFimVigencia && Dados.DtFimVigencia->isValid() &&
        *Dados.DtFimVigencia < *Dados.DtIniVigencia)
        return m::kFimAntesInicio;
    return {};
}

QString PrepararRegraRTC(framework::TAcaoCadastroSimples Acao, const TRegistroRTCRegra&,
                         TRegistroRTCRegra& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    return ValidarRegraRTC(Dados.Codigo, Dados.Descricao, Dados.RTCRegra);
}

bool IdentificarRegraRTC(const TRegistroRTCRegra& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverRegraRTC(const TRegistroRTCRegra& Dados) {
    return Dados.Descricao;
}

}  // namespace tax
