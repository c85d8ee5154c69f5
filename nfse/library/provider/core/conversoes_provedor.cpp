// The ABRASF-style code conversions of the provider base: each a table of (value, code) or
// (value, text) rows served by one routine per shape.

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/provider/core/fx_nfsex_provider.h"

namespace nfse::library {

namespace {

// One row of a table. The text is a pointer to a string literal, which lives as long as the
// program, so the tables can be constexpr and nothing is freed.
template <typename E>
struct Par {
    E valor;
    const char* texto;  // UTF-8
};

// The code of the last row of the value; empty when none.
template <typename E, std::size_t N>
QString ParaCodigo(E t, const Par<E> (&tabela)[N]) {
    // The loop runs to the end without leaving early, so a later row overrides an earlier one for
    // the same value. A value with no row gives the same empty string as a row whose code is "",
    // and the caller cannot tell them apart.
    QString r;
    for (const Par<E>& p : tabela) {
        if (p.valor == t)
            r = QString::fromUtf8(p.texto);
    }
    return r;
}

// The value of the first row whose code equals the text ignoring case; else the first row's
// value with ok false.
template <typename E, std::size_t N>
E DoCodigo(bool& ok, const QString& s, const Par<E> (&tabela)[N]) {
    for (const Par<E>& p : tabela) {
        // The whole text has to match: "1" does not find "10", and " 1" with a space finds
        // nothing. A null QString compares equal to an empty one, so both match a row whose code
        // is "".
        if (QString::compare(s, QString::fromUtf8(p.texto), Qt::CaseInsensitive) == 0) {
            ok = true;
            return p.valor;
        }
    }
    // The fallback makes row order part of the behaviour: moving another row to the front changes
    // what unknown text returns. Callers have to look at ok, since the value alone looks like a
    // valid result.
    ok = false;
    return tabela[0].valor;
}

// A display text: the first row of the value, else the fallback.
template <typename E, std::size_t N>
QString Descricao(E t, const Par<E> (&tabela)[N], const char* outro = "") {
    // Stops at the first match, unlike ParaCodigo. A table may leave values out on purpose, and
    // these show the fallback, empty by default.
    for (const Par<E>& p : tabela) {
        if (p.valor == t)
            return QString::fromUtf8(p.texto);
    }
    return QString::fromUtf8(outro);
}

using SL = TSituacaoLoteRps;
// There is no row for an empty text, so "" and unknown codes both give sLoteNaoRecibo with ok
// false.
constexpr Par<SL> kSituacaoLote[] = {{SL::sLoteNaoRecibo, "1"},
                                     {SL::sLoteNaoProcessado, "2"},
                                     {SL::sLoteProcessadoErro, "3"},
                                     {SL::sLoteProcessadoSucesso, "4"}};
// These texts carry no leading code, unlike most description tables below.
constexpr Par<SL> kSituacaoLoteDescr[] = {
    {SL::sLoteNaoRecibo, "Lote Não Recebido"},
    {SL::sLoteNaoProcessado, "Lote Não Processado"},
    {SL::sLoteProcessadoErro, "Lote Processado com Erro"},
    {SL::sLoteProcessadoSucesso, "Lote Processado com Sucesso"}};

using SN = TnfseSimNao;
// Used for writing only. It has one row per value, so snNao is written as "2".
constexpr Par<SN> kSimNao[] = {{SN::snSim, "1"}, {SN::snNao, "2"}};
// Used for reading only, where an empty text also means snNao. Were it used for writing, the last
// row would win and snNao would come out empty instead of "2".
constexpr Par<SN> kStrSimNao[] = {{SN::snSim, "1"}, {SN::snNao, "2"}, {SN::snNao, ""}};

using SNO = TnfseSimNaoOpc;
// Here an empty text has its own value, snoNenhum, so it survives a round trip; in kStrSimNao it
// reads as snNao.
constexpr Par<SNO> kSimNaoOpc[] = {{SNO::snoSim, "1"}, {SNO::snoNao, "2"}, {SNO::snoNenhum, ""}};

using RET = TnfseRegimeEspecialTributacao;
// With retNenhum in front, empty and unknown texts give the same value and differ only in ok: ""
// gives true, "99" gives false.
constexpr Par<RET> kRegime[] = {{RET::retNenhum, ""},
                                {RET::retMicroempresaMunicipal, "1"},
                                {RET::retEstimativa, "2"},
                                {RET::retSociedadeProfissionais, "3"},
                                {RET::retCooperativa, "4"},
                                {RET::retMicroempresarioIndividual, "5"},
                                {RET::retMicroempresarioEmpresaPP, "6"},
                                {RET::retLucroReal, "7"},
                                {RET::retLucroPresumido, "8"},
                                {RET::retSimplesNacional, "9"},
                                {RET::retImune, "10"},
                                {RET::retEmpresaIndividualRELI, "11"},
                                {RET::retEmpresaPP, "12"},
                                {RET::retMicroEmpresario, "13"},
                                {RET::retOutros, "14"}};
// retNenhum has no row, so its description is empty. The number in front of each text repeats the
// code in kRegime, and the two tables have to change together.
constexpr Par<RET> kRegimeDescr[] = {
    {RET::retMicroempresaMunicipal, "1 - Microempresa municipal"},
    {RET::retEstimativa, "2 - Estimativa"},
    {RET::retSociedadeProfissionais, "3 - Sociedade de profissionais"},
    {RET::retCooperativa, "4 - Cooperativa"},
    {RET::retMicroempresarioIndividual, "5 - Microempresário Individual (MEI)"},
    {RET::retMicroempresarioEmpresaPP, "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
    {RET::retLucroReal, "7 - Lucro Real"},
    {RET::retLucroPresumido, "8 - Lucro Presumido"},
    {RET::retSimplesNacional, "9 - Simples Nacional"},
    {RET::retImune, "10 - Imune"},
    {RET::retEmpresaIndividualRELI, "11 - Empresa Individual de Resp. Limitada (EIRELI)"},
    {RET::retEmpresaPP, "12 - Empresa de Pequeno Porte (EPP)"},
    {RET::retMicroEmpresario, "13 - Microempresário"},
    {RET::retOutros, "14 - Outros/Sem Vinculo"}};

using ST = TnfseSituacaoTributaria;
// The empty row comes last, so unknown text falls back to stRetencao and not to stNenhum; only ok
// tells it from a real "1".
constexpr Par<ST> kSituacaoTributaria[] = {
    {ST::stRetencao, "1"}, {ST::stNormal, "2"}, {ST::stSubstituicao, "3"}, {ST::stNenhum, ""}};
// The texts answer yes, no or substitution under the same codes as above; stNenhum has no row and
// shows as empty.
constexpr Par<ST> kSituacaoTributariaDescr[] = {{ST::stRetencao, "1 - Sim"},
                                                {ST::stNormal, "2 - Nao"},
                                                {ST::stSubstituicao, "3 - Substituicao"}};

using RR = TnfseResponsavelRetencao;
// rtPrestador has no row: ResponsavelRetencaoToStr refuses it before the lookup, and reading
// cannot produce it.
constexpr Par<RR> kResponsavel[] = {
    {RR::rtTomador, "1"}, {RR::rtIntermediario, "2"}, {RR::rtNenhum, ""}};
// Neither rtNenhum nor rtPrestador has a row, so both show as empty.
constexpr Par<RR> kResponsavelDescr[] = {{RR::rtTomador, "1 - Tomador"},
                                         {RR::rtIntermediario, "2 - Intermediário"}};

using TP = TTipoPessoa;
// An absent code is not accepted here: "" gives tpPFNaoIdentificada with ok false, the same value
// as a valid "1".
constexpr Par<TP> kTipoPessoa[] = {{TP::tpPFNaoIdentificada, "1"},
                                   {TP::tpPF, "2"},
                                   {TP::tpPJdoMunicipio, "3"},
                                   {TP::tpPJforaMunicipio, "4"},
                                   {TP::tpPJforaPais, "5"}};

using EX = TnfseExigibilidadeISS;
// Has no row for an empty text, so a missing code reads as exiExigivel with ok false.
constexpr Par<EX> kExigibilidade[] = {{EX::exiExigivel, "1"},
                                      {EX::exiNaoIncidencia, "2"},
                                      {EX::exiIsencao, "3"},
                                      {EX::exiExportacao, "4"},
                                      {EX::exiImunidade, "5"},
                                      {EX::exiSuspensaDecisaoJudicial, "6"},
                                      {EX::exiSuspensaProcessoAdministrativo, "7"},
                                      {EX::exiISSFixo, "8"}};
// The leading numbers repeat the codes of kExigibilidade, so a new value needs a row in both
// tables.
constexpr Par<EX> kExigibilidadeDescr[] = {
    {EX::exiExigivel, "1 - Exigível"},
    {EX::exiNaoIncidencia, "2 - Não Incidência"},
    {EX::exiIsencao, "3 - Isenção"},
    {EX::exiExportacao, "4 - Exportação"},
    {EX::exiImunidade, "5 - Imunidade"},
    {EX::exiSuspensaDecisaoJudicial, "6 - Suspensa Decisao Judicial"},
    {EX::exiSuspensaProcessoAdministrativo, "7 - Suspensa Processo Administrativo"},
    {EX::exiISSFixo, "8 - ISS Fixo"}};

using TR = TTipoRPS;
// trNone is written as "0", not as an empty text. It stands last so that unknown text falls back
// to trRPS.
constexpr Par<TR> kTipoRPS[] = {
    {TR::trRPS, "1"}, {TR::trNFConjugada, "2"}, {TR::trCupom, "3"}, {TR::trNone, "0"}};

using STR = TSituacaoTrib;
// Written in lower case, but read in either case: "TT" gives tsTibutadaNoTomador just as "tt"
// does.
constexpr Par<STR> kSituacaoTrib[] = {{STR::tsTributadaNoPrestador, "tp"},
                                      {STR::tsTibutadaNoTomador, "tt"},
                                      {STR::tsIsenta, "is"},
                                      {STR::tsImune, "im"},
                                      {STR::tsNaoTributada, "nt"}};

using TT = TTributacao;
// The rows are not in the order of the letters, which only matters for the first: unknown text
// falls back to ttIsentaISS.
constexpr Par<TT> kTributacao[] = {
    {TT::ttIsentaISS, "C"},         {TT::ttNaoIncidencianoMunic, "E"}, {TT::ttImune, "F"},
    {TT::ttExigibilidadeSusp, "K"}, {TT::ttNaoTributavel, "N"},        {TT::ttTributavel, "T"},
    {TT::ttTributavelFixo, "G"},    {TT::ttTributavelSN, "H"},         {TT::ttMEI, "M"}};
// Each text begins with the letter that kTributacao writes for the same value, so the two have to
// stay in step.
constexpr Par<TT> kTributacaoDescr[] = {
    {TT::ttIsentaISS, "C - Isenta de ISS"},
    {TT::ttNaoIncidencianoMunic, "E - Não Incidência no Município"},
    {TT::ttImune, "F - Imune"},
    {TT::ttExigibilidadeSusp, "K - Exigibilidade Susp.Dec.J/Proc.A"},
    {TT::ttNaoTributavel, "N - Não Tributável"},
    {TT::ttTributavel, "T - Tributável"},
    {TT::ttTributavelFixo, "G - Tributável Fixo"},
    {TT::ttTributavelSN, "H - Tributável S.N."},
    {TT::ttMEI, "M - Micro Empreendedor Individual(MEI)"}};

using TD = TTipoDeducao;
// tdNenhum has a code of its own, "1". An empty text is therefore not recognised, though the
// fallback happens to return tdNenhum too, with ok false.
constexpr Par<TD> kTipoDeducao[] = {{TD::tdNenhum, "1"},        {TD::tdMateriais, "2"},
                                    {TD::tdPercentual, "3"},    {TD::tdValor, "4"},
                                    {TD::tdPercMateriais, "5"}, {TD::tdVeiculacao, "6"},
                                    {TD::tdIntermediacao, "7"}};

using DP = TDeducaoPor;
// The codes are whole words, written exactly as here and read ignoring case, so "valor" gives
// dpValor. An empty text is a valid dpNenhum.
constexpr Par<DP> kDeducaoPor[] = {
    {DP::dpNenhum, ""}, {DP::dpPercentual, "Percentual"}, {DP::dpValor, "Valor"}};

using TTR = TTipoTributacaoRPS;
// Some letters also occur in kTributacao with another meaning: "F" is ttTribforaMun here and
// ttImune there. Text from one field must not be read with the other's table.
constexpr Par<TTR> kTipoTributacaoRPS[] = {
    {TTR::ttTribnoMun, "T"},         {TTR::ttTribforaMun, "F"},
    {TTR::ttTribnoMunIsento, "A"},   {TTR::ttTribforaMunIsento, "B"},
    {TTR::ttTribnoMunImune, "M"},    {TTR::ttTribforaMunImune, "N"},
    {TTR::ttTribnoMunSuspensa, "X"}, {TTR::ttTribforaMunSuspensa, "V"},
    {TTR::ttExpServicos, "P"}};

using CP = TnfseCondicaoPagamento;
// cpAVista comes first, so a missing or unknown condition reads as cpAVista with ok false.
constexpr Par<CP> kCondicaoPag[] = {{CP::cpAVista, "1"},
                                    {CP::cpNaApresentacao, "2"},
                                    {CP::cpAPrazo, "3"},
                                    {CP::cpCartaoDebito, "4"},
                                    {CP::cpCartaoCredito, "5"}};

using SR = TStatusRPS;
// Unknown text reads as srNormal, so a caller that ignores ok would take an unreadable status for
// a normal one.
constexpr Par<SR> kStatusRPS[] = {{SR::srNormal, "1"}, {SR::srCancelado, "2"}};

using DR = TtpDedRed;
// The codes run from "1" to "9" and then jump to "99", so they cannot be worked out from the
// position of the row.
constexpr Par<DR> kDedRed[] = {
    {DR::drAlimentacao, "1"},    {DR::drMateriais, "2"},          {DR::drProducaoExt, "3"},
    {DR::drReembolso, "4"},      {DR::drRepasseConsorciado, "5"}, {DR::drRepassePlanoSaude, "6"},
    {DR::drServicos, "7"},       {DR::drSubEmpreitada, "8"},      {DR::drProfissionalParceiro, "9"},
    {DR::drOutrasDeducoes, "99"}};

using NO = TnfseNaturezaOperacao;
// For display only; no conversion here reads these texts back. The number shown is not to be
// derived from the value's name: no59 shows "7" and no69 shows "8", while no51 shows "5.1".
constexpr Par<NO> kNatureza[] = {
    {NO::no1, "1 - Tributação no município"},
    {NO::no2, "2 - Tributação fora do município"},
    {NO::no3, "3 - Isenção"},
    {NO::no4, "4 - Imune"},
    {NO::no5, "5 - Exigibilidade susp. por decisão judicial"},
    {NO::no6, "6 - Exigibilidade susp. por proced. adm."},
    {NO::no51, "5.1 - Tributacao No Municipio com retenção de ISS"},
    {NO::no52, "9 - Tributacao No Municipio Sem Retenção de ISS"},
    {NO::no58, "5.8 - Não tributável"},
    {NO::no59, "7 - Simples Nacional (Dentro Estado)"},
    {NO::no61, "6.1 - Tributacao No Municipio Com Retenção de ISS"},
    {NO::no62, "6.2 - Tributacao No Municipio Sem Retenção de ISS"},
    {NO::no63, "6.3 - Tributação fora do municipio com retenção de ISS"},
    {NO::no64, "6.4 - Tributacao fora do municipio sem retenção de ISS"},
    {NO::no68, "6.8 - Não tributável"},
    {NO::no69, "8 - Simples Nacional (Fora Estado)"},
    {NO::no78, "7.8 - Não tributável"},
    {NO::no79, "7.9 - Imposto recolhido pelo regime único de arrecadação"},
    {NO::no101, "101 - ISS devido no município"},
    {NO::no103, "103 - ISENTO"},
    {NO::no106, "106 - ISS FIXO"},
    {NO::no107, "107 - ISS devido para o Municipio (Simples Nacional)"},
    {NO::no108, "108 - ISS devido para outro Muinicipio (Simples Nacional)"},
    {NO::no110, "110 - ISS retido pelo tomador devido para outros municipios (Simples Nacional)"},
    {NO::no111, "111 - ISS RECOLHIDO NO PROJETO"},
    {NO::no112, "112 - ISS NÃO TRIBUTÁVEL"},
    {NO::no113, "113 - Nota Eletronica Avulsa"},
    {NO::no114, "104 - ISS devido para origem prestado outro Município"},
    {NO::no115, "115 - ISS devido para municipio, prestado em outro municipio"},
    {NO::no121, "121 - ISS Fixo (Sociedade de Profissionais)"},
    {NO::no201, "201 - ISS retido pelo tomador ou intermediário do serviço"},
    {NO::no301, "301 - Operação imune, isenta ou não tributada"},
    {NO::no305, "305 - Imunidade Tributária"},
    {NO::no501, "501 - ISS devido no município (Simples Nacional)"},
    {NO::no511, "511 - Prestação de serviço no município - iss mensal sem retenção na fonte"},
    {NO::no512, "512 - Prestação de serviço no município - iss mensal com retenção na fonte"},
    {NO::no515, "515 - Prestação de serviço iss distribuido por rateio com retenção na fonte"},
    {NO::no521, "521 - Construção civil - no município - iss mensal sem retenção na fonte"},
    {NO::no522, "522 - Construção civil - no município - iss mensal com retenção na fonte"},
    {NO::no539, "539 - Prestacao de serviço - recolhimento antecipado"},
    {NO::no541, "541 - MEI (Simples Nacional)"},
    {NO::no549, "549 - Prestacao de serviço - isento ou imune - nao tributavel"},
    {NO::no601, "601 - ISS retido pelo tomador ou intermediário do serviço (Simples Nacional)"},
    {NO::no611, "611 - Prestação de serviço em outro município - iss mensal sem retenção na fonte"},
    {NO::no612, "612 - Prestação de serviço em outro município - iss mensal com retenção na fonte"},
    {NO::no615,
     "615 - Prestação de serviço em outro município - devido em outro município - "
     "semretenção na fonte"},
    {NO::no621, "621 - Construção civil - outro município - iss mensal sem retenção na fonte"},
    {NO::no622, "622 - Construção civil - em outro município - iss mensal com retenção na fonte"},
    {NO::no701, "701 - Operação imune, isenta ou não tributada (Simples Nacional)"},
    {NO::no711, "711 - Prestação de serviço para o exterior - iss mensal sem retenção na fonte"},
    {NO::no712, "712 - Prestação de serviço para o exterior - iss mensal com retenção na fonte"},
    {NO::no901, "901 - ISS retido ou sujeito à substituição tributária devido no município"},
    {NO::no902,
     "902 - ISS retido ou sujeito à substituição tributária devido para outro município"},
    {NO::no911,
     "911 - Prestação de serviço não enquadrada nas situações anteriores - sem retenção"},
    {NO::no912,
     "912 - Prestação de serviço não enquadrada nas situações anteriores - com retenção"},
    {NO::no921, "921 - ISS a ser recolhido pelo prestador do serviço"},
    {NO::no931, "931 - Serviço imune, isento ou não tributado"},
    {NO::no951,
     "951 - ISS retido ou sujeito à substituição tributária no município (prestador "
     "optante pelo Simples Nacional)"},
    {NO::no952,
     "952 - ISS retido ou sujeito à substituição tributária, devido para outro "
     "município (prestador optante pelo Simples"},
    {NO::no971,
     "971 - ISS a ser recolhido pelo prestador do serviço (prestador optante pelo "
     "Simples Nacional)"},
    {NO::no981,
     "981 - Serviço imune, isento ou não tributado (prestador optante pelo Simples "
     "Nacional)"},
    {NO::no991, "991 - Nota Fiscal de Serviços Avulsa (ISS pago antecipadamente pelo prestador)"},
};

}  // namespace

using P = TFxNFSeXProvider;

// A status outside the four rows gives an empty string rather than an error.
QString P::SituacaoLoteRpsToStr(SL t) {
    return ParaCodigo(t, kSituacaoLote);
}
// "3" gives sLoteProcessadoErro with ok true; "9" gives sLoteNaoRecibo with ok false.
SL P::StrToSituacaoLoteRps(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kSituacaoLote);
}
// Uses its own table, so a status added to the codes alone would show an empty description.
QString P::SituacaoLoteRpsToDescr(SL t) {
    return Descricao(t, kSituacaoLoteDescr);
}
// Takes the table without the empty row, which keeps snNao as "2".
QString P::SimNaoToStr(SN t) {
    return ParaCodigo(t, kSimNao);
}
// Takes the table with the extra empty row: "2" and "" both give snNao with ok true, while "0"
// gives snSim with ok false.
SN P::StrToSimNao(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kStrSimNao);
}
// Has no table and no empty result: whatever is not snSim reads "Não".
QString P::SimNaoDescricao(SN t) {
    return t == SN::snSim ? QStringLiteral("Sim") : QStringLiteral("Não");
}
// snoNenhum gives an empty text, which StrToSimNaoOpc turns back into the same value.
QString P::SimNaoOpcToStr(SNO t) {
    return ParaCodigo(t, kSimNaoOpc);
}
// An empty text is valid and gives snoNenhum, but an unknown one such as "S" gives snoSim with ok
// false.
SNO P::StrToSimNaoOpc(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kSimNaoOpc);
}
// The result is empty for retNenhum, as its row says, and a regime without a row would look the
// same.
QString P::RegimeEspecialTributacaoToStr(RET t) {
    return ParaCodigo(t, kRegime);
}
// Codes are compared as text and not as numbers, so "10" gives retImune but "01" is unknown and
// gives retNenhum with ok false.
RET P::StrToRegimeEspecialTributacao(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kRegime);
}
QString P::RegimeEspecialTributacaoDescricao(RET t) {
    return Descricao(t, kRegimeDescr);
}
// stNormal gives "2" and stNenhum an empty text.
QString P::SituacaoTributariaToStr(ST t) {
    return ParaCodigo(t, kSituacaoTributaria);
}
// Empty text gives stNenhum with ok true; "4" gives stRetencao with ok false.
ST P::StrToSituacaoTributaria(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kSituacaoTributaria);
}
QString P::SituacaoTributariaDescricao(ST t) {
    return Descricao(t, kSituacaoTributariaDescr);
}
QString P::ResponsavelRetencaoToStr(RR t) {
    // Without this check rtPrestador would come out as an empty string, the same as rtNenhum, and
    // the wrong value would pass unnoticed into the document.
    if (t == RR::rtPrestador)
        throw dfe::EFxException(
            QStringLiteral("Valor inválido para TnfseResponsavelRetencao: rtPrestador"));
    return ParaCodigo(t, kResponsavel);
}
// The exception above has no counterpart here: unknown text gives rtTomador with ok false.
RR P::StrToResponsavelRetencao(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kResponsavel);
}
// Does not throw for rtPrestador; the description is simply empty.
QString P::ResponsavelRetencaoDescricao(RR t) {
    return Descricao(t, kResponsavelDescr);
}
// The fallback is empty too, so an operation added to the enumeration shows nothing until it gets
// a row.
QString P::NaturezaOperacaoDescricao(NO t) {
    return Descricao(t, kNatureza);
}
QString P::TipoPessoaToStr(TP t) {
    return ParaCodigo(t, kTipoPessoa);
}
// "3" gives tpPJdoMunicipio; any text outside "1" to "5" sets ok to false.
TP P::StrToTipoPessoa(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kTipoPessoa);
}
QString P::ExigibilidadeISSToStr(EX t) {
    return ParaCodigo(t, kExigibilidade);
}
// "8" gives exiISSFixo with ok true, and "9" gives exiExigivel with ok false.
EX P::StrToExigibilidadeISS(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kExigibilidade);
}
QString P::ExigibilidadeISSDescricao(EX t) {
    return Descricao(t, kExigibilidadeDescr);
}
QString P::TipoRPSToStr(TR t) {
    return ParaCodigo(t, kTipoRPS);
}
// "0" is a recognised code and gives trNone with ok true, whereas an empty text gives trRPS with
// ok false.
TR P::StrToTipoRPS(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kTipoRPS);
}
QString P::SituacaoTribToStr(STR t) {
    return ParaCodigo(t, kSituacaoTrib);
}
// An empty or unknown text gives tsTributadaNoPrestador, so the value is meaningful only when ok
// is true.
STR P::StrToSituacaoTrib(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kSituacaoTrib);
}
QString P::TributacaoToStr(TT t) {
    return ParaCodigo(t, kTributacao);
}
// "t" and "T" both give ttTributavel; an unused letter such as "Z" gives ttIsentaISS with ok
// false.
TT P::StrToTributacao(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kTributacao);
}
QString P::TributacaoDescricao(TT t) {
    return Descricao(t, kTributacaoDescr);
}
QString P::TipoDeducaoToStr(TD t) {
    return ParaCodigo(t, kTipoDeducao);
}
// "1" and "" both return tdNenhum, but only "1" sets ok to true.
TD P::StrToTipoDeducao(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kTipoDeducao);
}
// The text goes out with its capital, "Percentual" or "Valor", and dpNenhum leaves it empty.
QString P::DeducaoPorToStr(DP t) {
    return ParaCodigo(t, kDeducaoPor);
}
// Unknown and empty texts both give dpNenhum; ok is true only for the empty one.
DP P::StrToDeducaoPor(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kDeducaoPor);
}
QString P::TipoTributacaoRPSToStr(TTR t) {
    return ParaCodigo(t, kTipoTributacaoRPS);
}
// "P" gives ttExpServicos; an empty text has no row and gives ttTribnoMun with ok false.
TTR P::StrToTipoTributacaoRPS(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kTipoTributacaoRPS);
}
QString P::CondicaoPagToStr(CP t) {
    return ParaCodigo(t, kCondicaoPag);
}
// "3" gives cpAPrazo; "6" gives cpAVista with ok false.
CP P::StrToCondicaoPag(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kCondicaoPag);
}
QString P::StatusRPSToStr(SR t) {
    return ParaCodigo(t, kStatusRPS);
}
// "2" gives srCancelado; other texts give srNormal, with ok true only for "1".
SR P::StrToStatusRPS(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kStatusRPS);
}
QString P::tpDedRedToStr(DR t) {
    return ParaCodigo(t, kDedRed);
}
// "99" gives drOutrasDeducoes, while "10" falls in the gap between the codes and gives
// drAlimentacao with ok false.
DR P::StrTotpDedRed(bool& ok, const QString& s) {
    return DoCodigo(ok, s, kDedRed);
}

}  // namespace nfse::library
