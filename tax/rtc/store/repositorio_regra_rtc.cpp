/*
 * Stores tax rules through the generic registration repository, with one column table driving the
 * select list, the insert and update texts, the parameter binding and the reading of a row. The
 * base class deals with code and description; the overrides add the other columns and widen the
 * key to classification plus start date. The key filter brings its own parameter, which has to be
 * bound both for a lookup and for an update or delete. Validation and the check for a repeated key
 * sit in the hook that receives the query and both records.
 */
#include "tax/rtc/store/repositorio_regra_rtc.h"

#include "tax/tipotributacao/store/valores_lista.h"

namespace tax {

namespace {

// The 26 columns in table order, with their kind: D date, T text, P percentage.
struct TColunaRegra {
    const char* Nome;
    char Tipo;
};
// The kind decides which accessor below finds the field, so name and kind must fit together. A new
// 'P' column also needs its name in kPercentuaisRegraRTC, and a new 'T' column needs a branch in
// Texto.
const TColunaRegra kColunas[] = {
    {"DT_INI_VIGENCIA", 'D'}, {"DT_FIM_VIGENCIA", 'D'}, {"CST_IBSCBS", 'T'},
    {"ALIQ_IBSUF", 'P'},      {"ALIQ_IBSMUN", 'P'},     {"ALIQ_CBS", 'P'},
    {"ALIQ_IS", 'P'},         {"P_RED_IBSUF", 'P'},     {"P_RED_IBSMUN", 'P'},
    {"P_RED_CBS", 'P'},       {"P_DIF_IBSUF", 'P'},     {"P_DIF_IBSMUN", 'P'},
    {"P_DIF_CBS", 'P'},       {"P_DEVTRIB_IBSUF", 'P'}, {"P_DEVTRIB_IBSMUN", 'P'},
    {"P_DEVTRIB_CBS", 'P'},   {"P_CREDPRES_IBS", 'P'},  {"P_CREDPRES_CBS", 'P'},
    {"IND_MONOFASICO", 'T'},  {"CST_IS", 'T'},          {"CCLASSTRIB_IS", 'T'},
    {"CCREDPRES", 'T'},       {"NFSE_CINDOP", 'T'},     {"NFSE_IND_FINAL", 'T'},
    {"NFSE_IND_DEST", 'T'},   {"CBS_PENDENTE", 'T'}};

// Names not matched by a branch end at CbsPendente. That is right for CBS_PENDENTE, the one text
// column without a branch; another one left out would share its field.
std::optional<QString>* Texto(TDadosRegraRTC& d, const QString& nome) {
    if (nome == "CST_IBSCBS")
        return &d.CstIbscbs;
    if (nome == "IND_MONOFASICO")
        return &d.IndMonofasico;
    if (nome == "CST_IS")
        return &d.CstIs;
    if (nome == "CCLASSTRIB_IS")
        return &d.CclasstribIs;
    if (nome == "CCREDPRES")
        return &d.Ccredpres;
    if (nome == "NFSE_CINDOP")
        return &d.NfseCindop;
    if (nome == "NFSE_IND_FINAL")
        return &d.NfseIndFinal;
    if (nome == "NFSE_IND_DEST")
        return &d.NfseIndDest;
    return &d.CbsPendente;
}

// Finds the field by the position of the name in kPercentuaisRegraRTC, so the order there must
// match the Percentuais array. The callers dereference the result without a test, so they may pass
// only names from that list.
std::optional<Currency>* Percentual(TDadosRegraRTC& d, const QString& nome) {
    for (std::size_t i = 0; i < kPercentuaisRegraRTC.size(); ++i)
        if (nome == QLatin1String(kPercentuaisRegraRTC[i]))
            return &d.Percentuais[i];
    return nullptr;
}

// Serves the two 'D' columns only: a name other than DT_INI_VIGENCIA leads to the end date.
std::optional<QDate>* Data(TDadosRegraRTC& d, const QString& nome) {
    return nome == "DT_INI_VIGENCIA" ? &d.DtIniVigencia : &d.DtFimVigencia;
}

// A rule without a start gives an invalid QDate, so two rules without one compare as equal here.
QDate Inicio(const TRegistroRTCRegra& r) {
    return r.RTCRegra.DtIniVigencia.value_or(QDate());
}

}  // namespace

TRepositorioRTCRegraRegistro::TRepositorioRTCRegraRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoRegraRTC())) {}

framework::TCamposCadastro TRepositorioRTCRegraRegistro::CamposDe(
    const TRegistroRTCRegra& Dados) const {
    framework::TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    return c;
}

void TRepositorioRTCRegraRegistro::RegistroDe(TRegistroRTCRegra& Dados,
                                              const framework::TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
}

bool TRepositorioRTCRegraRegistro::Iguais(const TRegistroRTCRegra& A,
                                          const TRegistroRTCRegra& B) const {
    return A == B;
}

// Each name brings its own leading comma, because the text continues a column list already begun.
// The parameter is ignored: list and single read need the same columns, as Ler reads both.
QString TRepositorioRTCRegraRegistro::ColunasAdicionais(bool) const {
    QString s;
    for (const auto& c : kColunas)
        s += QStringLiteral(", ") + QLatin1String(c.Nome);
    return s;
}

// A classification can have several rules, so the start date puts them in order of time.
QString TRepositorioRTCRegraRegistro::OrdemListagem() const {
    return QStringLiteral("CCLASSTRIB, DT_INI_VIGENCIA");
}

// The parameter is not called DT_INI_VIGENCIA because an update uses both: that name carries the
// new start to be stored, while CHAVEVIGENCIA carries the old one that finds the row.
QString TRepositorioRTCRegraRegistro::FiltroAdicional() const {
    return QStringLiteral(" and DT_INI_VIGENCIA = :CHAVEVIGENCIA");
}

void TRepositorioRTCRegraRegistro::PrepararConsultaChave(platform::db::Query& Consulta,
                                                         const QString& SQL,
                                                         const TRegistroRTCRegra& Registro) {
    // The base call comes first: it sets the SQL, and only then does the parameter bound below
    // exist.
    TRepositorioGravacaoFireDAC::PrepararConsultaChave(Consulta, SQL, Registro);
    Consulta.ParamByName(QStringLiteral("CHAVEVIGENCIA")).SetAsDate(Inicio(Registro));
}

TRegistroRTCRegra TRepositorioRTCRegraRegistro::Ler(const framework::TLinhaCadastro& Linha) {
    TRegistroRTCRegra r = TRepositorioGravacaoFireDAC::Ler(Linha);
    TDadosRegraRTC& d = r.RTCRegra;
    for (const auto& c : kColunas) {
        const QString nome = QLatin1String(c.Nome);
        const QVariant v = Linha.Valor(nome);
        // A NULL leaves the optional empty, so "not given" stays distinct from 0 or empty text and
        // is written back as NULL.
        if (v.isNull())
            continue;
        if (c.Tipo == 'D')
            *Data(d, nome) = v.toDate();
        else if (c.Tipo == 'P')
            *Percentual(d, nome) = MoedaDe(v);
        else
            *Texto(d, nome) = v.toString();
    }
    return r;
}

void TRepositorioRTCRegraRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                   QString& Atribuicoes) {
    // For ALIQ_CBS this adds ", ALIQ_CBS", ", :ALIQ_CBS" and ", ALIQ_CBS = :ALIQ_CBS". Parameters
    // carry the column's name, which is how AjustarParametros finds them again.
    for (const auto& c : kColunas) {
        const QString n = QLatin1String(c.Nome);
        Colunas += ", " + n;
        Parametros += ", :" + n;
        Atribuicoes += ", " + n + " = :" + n;
    }
}

void TRepositorioRTCRegraRegistro::AjustarParametros(platform::db::Query& Consulta,
                                                     framework::TAcaoCadastroSimples,
                                                     const TRegistroRTCRegra& Dados) {
    // Works on a copy because the accessors take a non-const reference while Dados is const.
    TDadosRegraRTC d = Dados.RTCRegra;
    for (const auto& c : kColunas) {
        const QString nome = QLatin1String(c.Nome);
        auto& p = Consulta.ParamByName(nome);
        if (c.Tipo == 'D') {
            const auto& v = *Data(d, nome);
            // An invalid date is stored as NULL, just like a missing one.
            v && v->isValid() ? p.SetAsDate(*v) : p.Clear();
        } else if (c.Tipo == 'P') {
            const auto& v = *Percentual(d, nome);
            v ? p.SetAsCurrency(*v) : p.Clear();
        } else {
            const auto& v = *Texto(d, nome);
            v ? p.SetAsString(*v) : p.Clear();
        }
    }
}

void TRepositorioRTCRegraRegistro::AjustarParametrosChave(platform::db::Query& Consulta,
                                                          framework::TAcaoCadastroSimples Acao,
                                                          const TRegistroRTCRegra& Original) {
    // The update and the delete find the row by the start date as loaded.
    if (Acao != framework::TAcaoCadastroSimples::csIncluir)
        Consulta.ParamByName(QStringLiteral("CHAVEVIGENCIA")).SetAsDate(Inicio(Original));
}

// Does more than its name says: on insert and edit it validates the whole rule and then refuses a
// repeated classification and start. Both failures leave as DbError. A delete skips the checks, so
// even a rule that no longer validates can be removed.
void TRepositorioRTCRegraRegistro::VerificarDescricaoUnica(platform::db::Query& Consulta,
                                                           framework::TAcaoCadastroSimples Acao,
                                                           const TRegistroRTCRegra& Original,
                                                           const TRegistroRTCRegra& Dados) {
    using framework::TAcaoCadastroSimples;
    namespace m = mensagens_regra_rtc;
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return;
    const QString erro = ValidarRegraRTC(Dados.Codigo, Dados.Descricao, Dados.RTCRegra);
    if (!erro.isEmpty())
        throw platform::db::DbError(erro);
    // A rule is its classification and start: a second one of both is refused before any
    // write (an edit that keeps both is the row itself).
    if (Acao == TAcaoCadastroSimples::csEditar && Original.Codigo == Dados.Codigo &&
        Inicio(Original) == Inicio(Dados))
        return;
    // Reached on an insert or when an edit changes the key. Moving a rule from 2026-01-01 to
    // 2027-01-01 looks for 2027-01-01, so the row being edited is not counted against itself.
    Consulta.SetSQL(
        QStringLiteral("select count(*) from TB_RTC_REGRA where CCLASSTRIB = :C and "
                       "DT_INI_VIGENCIA = :I"));
    Consulta.ParamByName(QStringLiteral("C")).SetAsString(Dados.Codigo);
    Consulta.ParamByName(QStringLiteral("I")).SetAsDate(Inicio(Dados));
    Consulta.Open();
    const bool existe = Consulta.Fields(0).AsInteger() > 0;
    // Closed before the possible throw, so the caller's query is not left open.
    Consulta.Close();
    if (existe)
        throw platform::db::DbError(m::kRegraRepetida.arg(
            Dados.Codigo, Inicio(Dados).toString(QStringLiteral("dd/MM/yyyy"))));
}

bool TRepositorioRTCRegraRegistro::Selecionar(platform::db::MemoryTable& Destino,
                                              const TRegistroRTCRegra& Dados) {
    // The code alone could stop at another rule of the same classification, so the start date is
    // part of the search.
    return Destino.Locate({QStringLiteral("CODIGO"), QStringLiteral("DT_INI_VIGENCIA")},
                          {Dados.Codigo, Inicio(Dados)});
}

}  // namespace tax
