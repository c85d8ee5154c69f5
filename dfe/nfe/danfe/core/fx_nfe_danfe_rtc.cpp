/*
 * Turns one note into the figures, texts and show-or-hide flags of the tax-reform layouts. The
 * object keeps only a pointer to the note, and each query reads the note again, so queries have no
 * order among themselves and see later changes to it. Amounts pass from Currency to double on the
 * way out, and the flags of the optional blocks are computed from those doubles. Items are
 * addressed by a zero-based index that the methods pass on unchecked.
 */
#include "dfe/nfe/danfe/core/fx_nfe_danfe_rtc.h"

#include <iterator>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

namespace dfe::nfe {
namespace {

double D(Currency v) {
    return v.ToDouble();
}

// The comparison is strict, so zero and negative amounts do not make a block show; one positive
// amount is enough.
bool AlgumPositivo(std::initializer_list<double> valores) {
    for (double v : valores) {
        if (v > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The note is neither copied nor owned, so it must outlive this object. Refusing null here lets
// the queries dereference FNFe without testing it.
TFxNFeDANFeRTC::TFxNFeDANFeRTC(const TNFe* ANFe) : FNFe(ANFe) {
    if (!FNFe) {
        throw EFxNFeException(QStringLiteral("NFe não informada"));
    }
}

double TFxNFeDANFeRTC::AliquotaRTC(const TgRed& ARed, double AAliquota) {
    // Either field marks the reduction as present. With a reduction of 60 and an effective rate of
    // 0 the result is 0, not the nominal rate, because a full reduction is a valid outcome.
    if (ARed.pRedAliq > Currency() || ARed.pAliqEfet > Currency()) {
        return D(ARed.pAliqEfet);
    }
    return AAliquota;
}

QString TFxNFeDANFeRTC::FormatarValor(double AValor) {
    return platform::report::FormatFloat(QStringLiteral(",0.00"), AValor,
                                         platform::base::TFormatSettings::Brazilian());
}

QString TFxNFeDANFeRTC::FormatarAliquota(double AAliquota) {
    return platform::report::FormatFloat(QStringLiteral(",0.00##"), AAliquota,
                                         platform::base::TFormatSettings::Brazilian()) +
           QLatin1Char('%');
}

QString TFxNFeDANFeRTC::DescricaoCRT(int crt) {
    switch (crt) {
        case 1:
            return QStringLiteral("1 - SIMPLES NACIONAL");
        case 2:
            return QStringLiteral("2 - SIMPLES NACIONAL - EXCESSO DE SUBLIMITE DE RECEITA BRUTA");
        case 3:
            return QStringLiteral("3 - REGIME NORMAL");
        case 4:
            return QStringLiteral("4 - SIMPLES NACIONAL - MEI");
    }
    // A code outside 1 to 4 gives an empty text rather than an error.
    return QString();
}

TFxNFeDANFeRTCEmitente TFxNFeDANFeRTC::Emitente() const {
    // The regimes' codes in the order TCRT lists them.
    constexpr int kCodigosCRT[] = {1, 2, 3, 4};
    TFxNFeDANFeRTCEmitente e;
    // The enumerator's position serves as index into the table, so the table must follow any
    // reordering of TCRT. A value past its end leaves the text empty.
    const auto i = static_cast<size_t>(FNFe->Emit.CRT);
    if (i < std::size(kCodigosCRT)) {
        e.CRT = DescricaoCRT(kCodigosCRT[i]);
    }
    return e;
}

TFxNFeDANFeRTCTotalNota TFxNFeDANFeRTC::TotalNota() const {
    const auto& t = FNFe->Total.ICMSTot;
    // The values fill the struct by position; a field moved in the header must be moved here too,
    // since a swap of two doubles compiles silently.
    return {D(t.vProd), D(t.vFrete), D(t.vSeg), D(t.vDesc), D(t.vOutro), D(t.vNF)};
}

TFxNFeDANFeRTCTotalICMSIPI TFxNFeDANFeRTC::TotalICMSIPI() const {
    const auto& t = FNFe->Total.ICMSTot;
    // Positional as well: the thirteen amounts follow the field order of the struct, and the two
    // flags keep their false default until set below.
    TFxNFeDANFeRTCTotalICMSIPI r{
        D(t.vBC),       D(t.vICMS),        D(t.vBCST),         D(t.vST),        D(t.vIPI),
        D(t.vFCP),      D(t.vFCPST),       D(t.vICMSUFDest),   D(t.vFCPUFDest), D(t.qBCMono),
        D(t.vICMSMono), D(t.qBCMonoReten), D(t.vICMSMonoReten)};
    // A note with only vFCPST = 1 shows the FCP/DIFAL group and leaves the monophasic one hidden.
    r.ExibeFCPDifal = AlgumPositivo({r.vFCP, r.vFCPST, r.vICMSUFDest, r.vFCPUFDest});
    r.ExibeMonofasico = AlgumPositivo({r.qBCMono, r.vICMSMono, r.qBCMonoReten, r.vICMSMonoReten});
    return r;
}

TFxNFeDANFeRTCTotalIBSCBSIS TFxNFeDANFeRTC::TotalIBSCBSIS() const {
    const auto& t = FNFe->Total.IBSCBSTot;
    // vIS comes from its own total group, ISTot, while the other seven amounts come from the
    // IBS/CBS totals.
    TFxNFeDANFeRTCTotalIBSCBSIS r{
        D(t.gCBS.vCBS),           D(t.gIBS.gIBSUFTot.vIBSUF), D(t.gIBS.gIBSMunTot.vIBSMun),
        D(FNFe->Total.ISTot.vIS), D(t.gMono.vIBSMono),        D(t.gMono.vCBSMono),
        D(t.gMono.vIBSMonoReten), D(t.gMono.vCBSMonoReten)};
    r.ExibeMonofasico = AlgumPositivo({r.vIBSMono, r.vCBSMono, r.vIBSMonoReten, r.vCBSMonoReten});
    return r;
}

TFxNFeDANFeRTCISSQN TFxNFeDANFeRTC::ISSQN() const {
    const auto& t = FNFe->Total.ISSQNtot;
    TFxNFeDANFeRTCISSQN r{FNFe->Emit.IM, D(t.vServ), D(t.vBC), D(t.vISS)};
    // The municipal registration in IM does not count: without a positive service amount the block
    // stays hidden.
    r.Exibe = AlgumPositivo({r.vServ, r.vBC, r.vISS});
    return r;
}

bool TFxNFeDANFeRTC::ExibeFatura() const {
    return FNFe->Cobr.Dup.Count() > 0;
}

bool TFxNFeDANFeRTC::ExibeTransporte() const {
    const auto& t = FNFe->Transp;
    // One of four things suffices: the carrier's document, its name, a plate or a volume. Texts
    // made only of spaces count as absent.
    return !t.Transporta.CNPJCPF.trimmed().isEmpty() || !t.Transporta.xNome.trimmed().isEmpty() ||
           !t.veicTransp.placa.trimmed().isEmpty() || t.Vol.Count() > 0;
}

QString TFxNFeDANFeRTC::QRCode() const {
    return FNFe->infNFeSupl.qrCode.trimmed();
}

bool TFxNFeDANFeRTC::ExibeQRCode() const {
    return !QRCode().isEmpty();
}

int TFxNFeDANFeRTC::QuantidadeItens() const {
    return FNFe->Det.Count();
}

QString TFxNFeDANFeRTC::CSTItem(int AIndex) const {
    const auto& icms = FNFe->Det.Items(AIndex).Imposto.ICMS;
    const TCRT crt = FNFe->Emit.CRT;
    // These four situations print their CST even for issuers that otherwise print a CSOSN, so an
    // MEI issuer with CST 61 and national origin gets 061.
    const bool monofasico = icms.CST == TCSTIcms::cst02 || icms.CST == TCSTIcms::cst15 ||
                            icms.CST == TCSTIcms::cst53 || icms.CST == TCSTIcms::cst61;
    const bool cst =
        crt == TCRT::crtSimplesExcessoReceita || crt == TCRT::crtRegimeNormal || monofasico;
    // The origin digit comes first, giving three characters with a CST (020) and four with a CSOSN
    // (0102).
    return OrigemMercadoriaToStr(icms.orig) +
           (cst ? CSTIcmsToStr(icms.CST) : CSOSNIcmsToStr(icms.CSOSN));
}

TFxNFeDANFeRTCItem TFxNFeDANFeRTC::Item(int AIndex) const {
    const auto& det = FNFe->Det.Items(AIndex);
    const auto& imp = det.Imposto;
    const auto& g = imp.IBSCBS.gIBSCBS;
    TFxNFeDANFeRTCItem r;
    r.CST = CSTItem(AIndex);
    r.CFOP = det.Prod.CFOP;
    r.NCM = det.Prod.NCM;
    r.cClassTrib = imp.IBSCBS.cClassTrib;
    r.Bases = {{{QStringLiteral("ICMS"), D(imp.ICMS.vBC)},
                {QStringLiteral("IBS / CBS"), D(g.vBC)},
                {QStringLiteral("IS"), D(imp.ISel.vBCIS)},
                {QStringLiteral("IPI"), D(imp.IPI.vBC)}}};
    // Rates and values are read in pairs per printed row: ICMS with CBS, IBS UF with IPI, IBS MUN
    // with IS. Both arrays must keep the same order, or a rate would stand beside another tax's
    // value.
    r.Aliquotas = {{{QStringLiteral("ICMS"), D(imp.ICMS.pICMS)},
                    {QStringLiteral("CBS"), AliquotaRTC(g.gCBS.gRed, D(g.gCBS.pCBS))},
                    {QStringLiteral("IBS UF"), AliquotaRTC(g.gIBSUF.gRed, D(g.gIBSUF.pIBSUF))},
                    {QStringLiteral("IPI"), D(imp.IPI.pIPI)},
                    {QStringLiteral("IBS MUN"), AliquotaRTC(g.gIBSMun.gRed, D(g.gIBSMun.pIBSMun))},
                    {QStringLiteral("IS"), D(imp.ISel.pIS)}}};
    r.Valores = {{{QStringLiteral("ICMS"), D(imp.ICMS.vICMS)},
                  {QStringLiteral("CBS"), D(g.gCBS.vCBS)},
                  {QStringLiteral("IBS UF"), D(g.gIBSUF.vIBSUF)},
                  {QStringLiteral("IPI"), D(imp.IPI.vIPI)},
                  {QStringLiteral("IBS MUN"), D(g.gIBSMun.vIBSMun)},
                  {QStringLiteral("IS"), D(imp.ISel.vIS)}}};
    return r;
}

QString TFxNFeDANFeRTC::ClassificacaoItem(int AIndex) const {
    const auto& det = FNFe->Det.Items(AIndex);
    QString s;
    if (!det.Prod.NCM.isEmpty()) {
        s = QStringLiteral("[NCM ") + det.Prod.NCM + QLatin1Char(']');
    }
    const QString& c = det.Imposto.IBSCBS.cClassTrib;
    if (!c.isEmpty()) {
        s += QStringLiteral(" [cClassTrib ") + c + QLatin1Char(']');
    }
    // Trimming removes the leading space left by the second part when there is no NCM.
    return s.trimmed();
}

}  // namespace dfe::nfe
