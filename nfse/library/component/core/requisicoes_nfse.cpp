/*
 * Reads the request records from INI sections and copies the fields shared by two cancellation
 * requests. Each LerFromIni fills a new local record key by key through small typed helpers and
 * assigns it to the target as its last step, so an exception on the way leaves the old values in
 * place. Missing keys take defaults, which means a read replaces the record and does not merge
 * into it. Dates follow two policies: the note query raises on text it cannot read, while the
 * other records take 0.
 */
#include "nfse/library/component/core/requisicoes_nfse.h"

#include "nfse/library/model/core/leitura_ini.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/mem_ini_file.h"

namespace nfse::library {

using platform::base::TMemIniFile;

namespace requisicoes {

// Gives the rest of the library one entry point for date parsing; the result tells whether valor
// may be used.
bool LerDataHora(const QString& texto, TDateTime& valor) {
    return LerDataHoraRegional(texto, valor);
}

}  // namespace requisicoes

namespace {

// Returns padrao for a missing key, which is an empty string unless the caller passes one.
QString Texto(const TMemIniFile& ini, const QString& secao, const char* chave,
              const QString& padrao = QString()) {
    return ini.ReadString(secao, QLatin1String(chave), padrao);
}

// Returns padrao for a missing key; callers whose field does not start at 0 must pass its default.
int Inteiro(const TMemIniFile& ini, const QString& secao, const char* chave, int padrao = 0) {
    return ini.ReadInteger(secao, QLatin1String(chave), padrao);
}

// The INI reader's date-time: regional form, the default when it does not read.
TDateTime DataHora(const TMemIniFile& ini, const QString& secao, const char* chave) {
    TDateTime valor = 0;
    // Tests the result instead of returning valor directly, so a failed parse gives 0 whatever it
    // left in the variable.
    return requisicoes::LerDataHora(Texto(ini, secao, chave), valor) ? valor : 0;
}

// The query's dates: "0" or empty give 0, anything else must read.
TDateTime DataConsulta(const TMemIniFile& ini, const QString& secao, const char* chave) {
    // The default "0" sends a missing key down the same path as an explicit zero: both mean no
    // date.
    const QString texto = Texto(ini, secao, chave, QStringLiteral("0")).trimmed();
    if (texto.isEmpty() || texto == QLatin1String("0"))
        return 0;
    TDateTime valor = 0;
    // Text such as "abc" stops the whole read here, so a mistyped limit cannot silently become a
    // query without a date.
    if (!requisicoes::LerDataHora(texto, valor))
        throw EFxNFSeException(QStringLiteral("'%1' não é uma data e hora válida").arg(texto));
    return valor;
}

// Accepts a comma or a dot as the decimal mark: "12,50" becomes "12.50" and gives 12.5. Grouping
// marks are not supported: "1.234,56" becomes "1.234.56", does not parse and gives 0, as empty
// text does.
double Numero(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

}  // namespace

bool TInfConsultaNFSe::LerFromIni(const QString& aIniStr) {
    const TMemIniFile ini = platform::base::CarregarIni(aIniStr);
    const QString s = QStringLiteral("ConsultarNFSe");
    // Starts from the member defaults; the object itself is untouched until the final assignment.
    TInfConsultaNFSe r;
    bool ok = false;
    // The three selectors pass a default text, so a section without them still asks for a definite
    // kind of query, period and return.
    r.tpConsulta = StrTotpConsulta(ok, Texto(ini, s, "tpConsulta", QStringLiteral("1")));
    r.tpPeriodo = StrTotpPeriodo(ok, Texto(ini, s, "tpPeriodo", QStringLiteral("1")));
    r.tpRetorno = StrTotpRetorno(ok, Texto(ini, s, "tpRetorno", QStringLiteral("XML")));
    r.NumeroIniNFSe = Texto(ini, s, "NumeroIniNFSe");
    r.NumeroFinNFSe = Texto(ini, s, "NumeroFinNFSe");
    r.SerieNFSe = Texto(ini, s, "SerieNFSe");
    r.NumeroLote = Texto(ini, s, "NumeroLote");
    // These reads can raise, which is why they fill r and not the members directly.
    r.DataInicial = DataConsulta(ini, s, "DataInicial");
    r.DataFinal = DataConsulta(ini, s, "DataFinal");
    r.CNPJPrestador = Texto(ini, s, "CNPJPrestador");
    r.IMPrestador = Texto(ini, s, "IMPrestador");
    r.CNPJTomador = Texto(ini, s, "CNPJTomador");
    r.IMTomador = Texto(ini, s, "IMTomador");
    r.CNPJInter = Texto(ini, s, "CNPJInter");
    r.IMInter = Texto(ini, s, "IMInter");
    r.RazaoInter = Texto(ini, s, "RazaoInter");
    r.CadEconomico = Texto(ini, s, "CadEconomico");
    r.CodServ = Texto(ini, s, "CodServ");
    r.CodVerificacao = Texto(ini, s, "CodVerificacao");
    r.ChaveNFSe = Texto(ini, s, "ChaveNFSe");
    // Pages count from 1 here, the same default as the member initialiser.
    r.Pagina = Inteiro(ini, s, "Pagina", 1);
    r.NumeroRps = Texto(ini, s, "NumeroRps");
    r.DataRecibo = DataConsulta(ini, s, "DataRecibo");
    *this = r;
    return true;
}

bool TInfConsultaLinkNFSe::LerFromIni(const QString& aIniStr) {
    const TMemIniFile ini = platform::base::CarregarIni(aIniStr);
    const QString s = QStringLiteral("ConsultarLinkNFSe");
    TInfConsultaLinkNFSe r;
    // An unreadable date becomes 0 here and does not raise, unlike the dates of the note query.
    r.Competencia = DataHora(ini, s, "Competencia");
    r.DtEmissao = DataHora(ini, s, "DtEmissao");
    r.NumeroNFSe = Texto(ini, s, "NumeroNFSe");
    r.SerieNFSe = Texto(ini, s, "SerieNFSe");
    r.NumeroRps = Inteiro(ini, s, "NumeroRps");
    r.SerieRps = Texto(ini, s, "SerieRps");
    r.TipoRps = Texto(ini, s, "TipoRps");
    // The default is 0, not the 1 used by the note query, in line with this record's own
    // initialiser.
    r.Pagina = Inteiro(ini, s, "Pagina");
    r.CnpjCpfToma = Texto(ini, s, "CnpjCpfToma");
    *this = r;
    return true;
}

// Follows the same build-then-assign order. An emission date that does not read gives 0, so the
// caller cannot tell it from a missing one.
bool TInfCancelamento::LerFromIni(const QString& aIniStr) {
    const TMemIniFile ini = platform::base::CarregarIni(aIniStr);
    const QString s = QStringLiteral("CancelarNFSe");
    TInfCancelamento r;
    r.NumeroNFSe = Texto(ini, s, "NumeroNFSe");
    r.SerieNFSe = Texto(ini, s, "SerieNFSe");
    r.ChaveNFSe = Texto(ini, s, "ChaveNFSe");
    r.DataEmissaoNFSe = DataHora(ini, s, "DataEmissaoNFSe");
    r.CodCancelamento = Texto(ini, s, "CodCancelamento");
    r.MotCancelamento = Texto(ini, s, "MotCancelamento");
    r.NumeroLote = Texto(ini, s, "NumeroLote");
    r.NumeroRps = Inteiro(ini, s, "NumeroRps");
    r.SerieRps = Texto(ini, s, "SerieRps");
    // Read as text and converted by Numero, so that a decimal comma is accepted.
    r.ValorNFSe = Numero(Texto(ini, s, "ValorNFSe"));
    r.CodVerificacao = Texto(ini, s, "CodVerificacao");
    r.email = Texto(ini, s, "email");
    r.NumeroNFSeSubst = Texto(ini, s, "NumeroNFSeSubst");
    r.SerieNFSeSubst = Texto(ini, s, "SerieNFSeSubst");
    r.CodServ = Texto(ini, s, "CodServ");
    r.CodMunicipio = Inteiro(ini, s, "CodMunicipio");
    r.CNPJCPFTomador = Texto(ini, s, "CNPJCPFTomador");
    *this = r;
    return true;
}

// Creates the event request at once, because the accessors dereference the pointer without a
// check.
TInfEvento::TInfEvento() : pedRegEvento_(std::make_unique<TpedRegEvento>()) {}

// Replaces the content of the owned request, not the pointer, so references taken from
// pedRegEvento() stay valid. The event's own members, such as nSeqEvento, keep their values.
bool TInfEvento::LerFromIni(const QString& aIniStr) {
    const TMemIniFile ini = platform::base::CarregarIni(aIniStr);
    const QString s = QStringLiteral("Evento");
    TpedRegEvento r;
    // The ID is not read from the section, so it is carried over; otherwise the assignment at the
    // end would erase it.
    r.ID = pedRegEvento_->ID;
    r.tpAmb = Inteiro(ini, s, "tpAmb");
    r.verAplic = Texto(ini, s, "verAplic");
    r.dhEvento = DataHora(ini, s, "dhEvento");
    r.chNFSe = Texto(ini, s, "chNFSe");
    r.nPedRegEvento = Inteiro(ini, s, "nPedRegEvento");
    bool ok = false;
    // An event section without a type is read as "e101101".
    r.tpEvento = StrTotpEvento(ok, Texto(ini, s, "tpEvento", QStringLiteral("e101101")));
    r.cMotivo = Inteiro(ini, s, "cMotivo");
    r.xMotivo = Texto(ini, s, "xMotivo");
    r.chSubstituta = Texto(ini, s, "chSubstituta");
    *pedRegEvento_ = r;
    return true;
}

// Overwrites the listed fields even when the source is empty. Other fields of the target, such as
// ChaveNFSe and ValorNFSe, keep their values.
void CopiarDadosSubstituicao(const TInfCancelamento& de, TInfCancelamento& para) {
    using C = TInfCancelamento;
    // Pointers to members let one loop copy the text fields; a new text field to carry over needs
    // just an entry here. CodMunicipio is an int and cannot join the table, so it is copied
    // separately.
    static constexpr QString C::*kTextos[] = {
        &C::NumeroNFSe, &C::SerieNFSe,      &C::CodCancelamento, &C::MotCancelamento,
        &C::NumeroLote, &C::CodVerificacao, &C::NumeroNFSeSubst};
    for (QString C::*campo : kTextos)
        para.*campo = de.*campo;
    para.CodMunicipio = de.CodMunicipio;
}

}  // namespace nfse::library
