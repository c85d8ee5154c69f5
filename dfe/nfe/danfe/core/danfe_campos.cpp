/*
 * Converts a note's fields into the strings the DANFE prints, with no drawing of its own. Results
 * come in two shapes: maps keyed by field name, for the recipient and the pickup or delivery
 * place, and plain lists whose meaning is their position. Each list must stay in step with its
 * titles, here or in the layout's table, since danfe_blocos.cpp joins them by index. The Exibe
 * methods decide whether an optional part prints.
 */
#include "dfe/nfe/danfe/core/danfe_campos.h"

#include <QTime>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/danfe_report.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/report/core/formatos_impressao.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

namespace dfe::nfe {

using platform::report::HAlign;

// The keys must match those ValoresDestinatarioDANFE fills in. A field without an alignment takes
// TCampoDANFE's default.
const std::vector<TCampoDANFE> kCamposDestinatarioDANFE = {
    {"xNome", QStringLiteral("NOME / RAZÃO SOCIAL")},
    {"CNPJCPF", QStringLiteral("CNPJ / CPF"), HAlign::Center},
    {"dEmi", QStringLiteral("DATA DA EMISSÃO"), HAlign::Center},
    {"endereco", QStringLiteral("ENDEREÇO")},
    {"xBairro", QStringLiteral("BAIRRO / DISTRITO")},
    {"CEP", QStringLiteral("CEP"), HAlign::Center},
    {"dSaiEnt", QStringLiteral("DATA SAÍDA / ENTRADA"), HAlign::Center},
    {"xMun", QStringLiteral("MUNICÍPIO")},
    {"fone", QStringLiteral("FONE / FAX")},
    {"UF", QStringLiteral("UF"), HAlign::Center},
    {"IE", QStringLiteral("INSCRIÇÃO ESTADUAL")},
    {"hSaida", QStringLiteral("HORA DA SAÍDA"), HAlign::Center}};

TValoresCamposDANFE ValoresDestinatarioDANFE(const TNFe& n) {
    const auto& ed = n.Dest.EnderDest;
    // Before layout 3 the time of departure has its own field; from 3 on it is the time part of
    // dSaiEnt.
    const TDateTime hora = n.infNFe.Versao < 3 ? n.Ide.hSaiEnt : n.Ide.dSaiEnt;
    const QTime t = platform::base::TDateTimeToTime(hora);
    // A foreign identification, when present, replaces the CNPJ / CPF and prints as it stands,
    // without the mask. The departure time stays blank when there is no date or the time is
    // midnight, which is how a date without a time reads; 14:05 prints as 14:05:00.
    return {
        {QStringLiteral("xNome"), n.Dest.xNome},
        {QStringLiteral("CNPJCPF"), n.Dest.idEstrangeiro.isEmpty()
                                        ? FormatarCNPJouCPFDANFE(n.Dest.CNPJCPF)
                                        : n.Dest.idEstrangeiro},
        {QStringLiteral("dEmi"), DataDANFE(n.Ide.dEmi)},
        {QStringLiteral("endereco"),
         EnderecoImpresso(ed.xLgr, ed.nro, ed.xCpl, QStringLiteral(" "))},
        {QStringLiteral("xBairro"), ed.xBairro},
        {QStringLiteral("CEP"), FormatarCEPImpresso(ed.CEP)},
        {QStringLiteral("dSaiEnt"), DataDANFE(n.Ide.dSaiEnt)},
        {QStringLiteral("xMun"), ed.xMun},
        {QStringLiteral("fone"), FormatarFoneImpresso(ed.fone)},
        {QStringLiteral("UF"), ed.UF},
        {QStringLiteral("IE"), n.Dest.IE},
        {QStringLiteral("hSaida"),
         hora != 0 && t != QTime(0, 0) ? t.toString(QStringLiteral("hh:mm:ss")) : QString()},
    };
}

// Same order as ValoresTransportador1DANFE. CamposTransporteDANFE centres index 5, so moving CNPJ
// / CPF means changing that index too.
const QStringList kTitulosTransportador1DANFE = {
    QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("FRETE POR CONTA"),
    QStringLiteral("CÓDIGO ANTT"),  QStringLiteral("PLACA DO VEÍCULO"),
    QStringLiteral("UF"),           QStringLiteral("CNPJ / CPF")};
const QStringList kTitulosTransportador2DANFE = {QStringLiteral("ENDEREÇO"),
                                                 QStringLiteral("MUNICÍPIO"), QStringLiteral("UF"),
                                                 QStringLiteral("INSCRIÇÃO ESTADUAL")};
// Shares its order with kAlinhamentosVolumesDANFE and ValoresVolumeDANFE; a new column has to
// enter all three at the same position.
const QStringList kTitulosVolumesDANFE = {
    QStringLiteral("QUANTIDADE"),      QStringLiteral("ESPÉCIE"),
    QStringLiteral("MARCA"),           QStringLiteral("NUMERAÇÃO"),
    QStringLiteral("PESO BRUTO (Kg)"), QStringLiteral("PESO LÍQUIDO (Kg)")};
// Quantity and the two weights align right, the texts between them left.
const std::vector<platform::report::HAlign> kAlinhamentosVolumesDANFE = {
    platform::report::HAlign::Right, platform::report::HAlign::Left,
    platform::report::HAlign::Left,  platform::report::HAlign::Left,
    platform::report::HAlign::Right, platform::report::HAlign::Right};

// The caller passes the CNPJ / CPF already formatted, because layouts differ on how a blank one
// prints. The freight description depends on the layout version, hence the conversion of Versao
// first.
QStringList ValoresTransportador1DANFE(const TNFe& n, const QString& CNPJCPF) {
    const auto& tr = n.Transp;
    bool ok = false;
    const TVersaoDF versao = DblToVersaoDF(ok, n.infNFe.Versao);
    return {tr.Transporta.xNome, ModalidadeFreteToDescricao(tr.modFrete, versao),
            tr.veicTransp.RNTC,  tr.veicTransp.placa,
            tr.veicTransp.UF,    CNPJCPF};
}

QStringList ValoresTransportador2DANFE(const TNFe& n) {
    const auto& t = n.Transp.Transporta;
    return {t.xEnder, t.xMun, t.UF, t.IE};
}

// Zero quantities and weights print blank, not as 0 or 0,000. A weight of 1234.5 prints as
// 1.234,500, in Brazilian separators whatever the machine's settings.
QStringList ValoresVolumeDANFE(const TVolCollectionItem& vol) {
    const auto peso = [](Currency p) {
        return p > Currency()
                   ? platform::report::FormatFloat(QStringLiteral(",0.000"), p,
                                                   platform::base::TFormatSettings::Brazilian())
                   : QString();
    };
    return {vol.qVol > 0 ? QString::number(vol.qVol) : QString(),
            vol.esp,
            vol.marca,
            vol.nVol,
            peso(vol.pesoB),
            peso(vol.pesoL)};
}

// Adds a line per contact that exists, so the list may be empty. The phone comes from the note,
// the site and e-mail from the report's settings.
QStringList ContatosEmitenteDANFE(const TFxNFeDANFeRL& d, const TNFe& n) {
    QStringList linhas;
    const QString& fone = n.Emit.EnderEmit.fone;
    if (!fone.trimmed().isEmpty())
        linhas << QStringLiteral("TEL: ") + FormatarFoneImpresso(fone);
    if (!d.Site.isEmpty())
        linhas << d.Site;
    if (!d.Email.isEmpty())
        linhas << d.Email;
    return linhas;
}

// `rotuloCEP` goes between district and CEP exactly as given, so it must bring its own spacing or
// line break.
QString EnderecoEmitenteDANFE(const TFxNFeDANFeRL& d, const TNFe& n, const QString& rotuloCEP) {
    const auto& ee = n.Emit.EnderEmit;
    QString l1 = ee.xLgr.trimmed();
    // A number of "0" is left out: "Rua A", "10", "Sala 2" starts as "Rua A, 10 Sala 2", and with
    // "0" as "Rua A Sala 2".
    if (ee.nro != QStringLiteral("0")) {
        l1 += QStringLiteral(", ") + ee.nro;
    }
    if (!ee.xCpl.trimmed().isEmpty()) {
        l1 += QLatin1Char(' ') + ee.xCpl.trimmed();
    }
    l1 += QStringLiteral(" - ") + ee.xBairro.trimmed() + rotuloCEP + FormatarCEPImpresso(ee.CEP) +
          QStringLiteral(" - ") + ee.xMun + QStringLiteral(" - ") + ee.UF;
    // Joining the lists puts breaks just between lines, so an issuer without contacts gets no
    // trailing break.
    return (QStringList{l1} + ContatosEmitenteDANFE(d, n)).join(QStringLiteral("\r\n"));
}

// CamposImpostoDANFE asks once and uses the answer for dividers, titles and values alike, which
// keeps the row's counts equal.
bool ExibeTributosAproximadosDANFE(const TFxNFeDANFeRL& d, const TNFe& n) {
    return n.Total.ICMSTot.vTotTrib > Currency() && d.ImprimeTributos == TpcnTributos::trbNormal;
}

// The approximate taxes go last, so the first four positions hold with or without them.
QStringList ValoresImpostoDANFE(const TNFe& n, bool Aproximados) {
    const auto& t = n.Total.ICMSTot;
    QStringList valores = {FormatarMoedaDANFE(t.vBC), FormatarMoedaDANFE(t.vICMS),
                           FormatarMoedaDANFE(t.vBCST), FormatarMoedaDANFE(t.vST)};
    if (Aproximados)
        valores << FormatarMoedaDANFE(t.vTotTrib);
    return valores;
}

// Five values, so the layout's second row needs five titles in this order and six stops.
QStringList ValoresImposto2DANFE(const TNFe& n) {
    const auto& t = n.Total.ICMSTot;
    return {FormatarMoedaDANFE(t.vFrete), FormatarMoedaDANFE(t.vSeg), FormatarMoedaDANFE(t.vDesc),
            FormatarMoedaDANFE(t.vOutro), FormatarMoedaDANFE(t.vIPI)};
}

// The setting forces the block even with nothing to show. Otherwise it takes both an amount above
// zero and a municipal registration: services of 100 with an empty IM do not show it.
bool ExibeISSQNDANFE(const TFxNFeDANFeRL& d, const TNFe& n) {
    const auto& iss = n.Total.ISSQNtot;
    return d.ExibeDadosISSQN ||
           ((iss.vServ + iss.vBC + iss.vISS) > Currency() && !n.Emit.IM.isEmpty());
}

const QStringList kTitulosISSQNDANFE = {
    QStringLiteral("INSCRIÇÃO MUNICIPAL"), QStringLiteral("VALOR TOTAL DOS SERVIÇOS"),
    QStringLiteral("BASE DE CÁLCULO DO ISSQN"), QStringLiteral("VALOR DO ISSQN")};

// Follows kTitulosISSQNDANFE. The registration comes first as the one text, which CamposISSQNDANFE
// aligns left while the amounts go right.
QStringList ValoresISSQNDANFE(const TNFe& n) {
    const auto& iss = n.Total.ISSQNtot;
    return {n.Emit.IM, FormatarMoedaDANFE(iss.vServ), FormatarMoedaDANFE(iss.vBC),
            FormatarMoedaDANFE(iss.vISS)};
}

// Ends with the user's name, so an empty one would leave a dangling dash;
// ConteudoDadosAdicionaisDANFE calls this just when there is a user.
QString TextoImpressaoDANFE(const TFxNFeDANFeRL& d) {
    return QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
           d.MomentoImpressao().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
           QStringLiteral(" - ") + d.Usuario;
}

namespace {

// One body for the pickup and delivery types, which works as long as both keep these member names.
// The keys match the recipient's where the fields coincide, but the address is built with " - "
// where the recipient's uses a space.
template <class TLocal>
TValoresCamposDANFE ValoresLocal(const TLocal& l) {
    return {
        {QStringLiteral("xNome"), l.xNome},
        {QStringLiteral("CNPJCPF"), FormatarCNPJouCPFDANFE(l.CNPJCPF)},
        {QStringLiteral("IE"), l.IE},
        {QStringLiteral("fone"), FormatarFoneImpresso(l.fone)},
        {QStringLiteral("endereco"),
         EnderecoImpresso(l.xLgr, l.nro, l.xCpl, QStringLiteral(" - "))},
        {QStringLiteral("xBairro"), l.xBairro},
        {QStringLiteral("CEP"), FormatarCEPImpresso(l.CEP)},
        {QStringLiteral("xMun"), l.xMun},
        {QStringLiteral("UF"), l.UF},
    };
}

}  // namespace

// The overloads keep the template private to this file, so callers see just the two supported
// types.
TValoresCamposDANFE ValoresLocalDANFE(const TRetirada& Local) {
    return ValoresLocal(Local);
}

TValoresCamposDANFE ValoresLocalDANFE(const TEntrega& Local) {
    return ValoresLocal(Local);
}

}  // namespace dfe::nfe
