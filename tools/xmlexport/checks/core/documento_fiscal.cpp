/*
 * Decides whether a loaded NFC-e can be accepted as the fiscal document of a given key, and reads
 * tax data from its items. ValidarDocumentoFiscal compares the note with the key, the issuer, the
 * environment and the protocol, and finally verifies the signature. The two item functions read
 * the first note and check neither that it exists nor that the index is in range, so a caller has
 * to establish both first. They share the choice between CST and CSOSN, which depends on the
 * issuer's tax regime.
 */
#include "tools/xmlexport/checks/core/documento_fiscal.h"

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/security/core/dfe_ssl.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"

namespace tools::xmlexport {

using platform::base::Currency;

// ValorTributarioItem has a branch for each of these names; one added here without a branch there
// would come back as an invalid value.
const char* const kColunasTributarias[16] = {
    "CFI_VLRBASEICMS", "CFOP",       "ICMS_ORIGEM",  "ICMS_CST",
    "ICMS_PBC",        "ICMS_VBC",   "ICMS_VALIQ",   "ICMS_VIMPOSTO",
    "PIS_CST",         "PIS_VBC",    "PIS_VALIQ",    "PIS_VIMPOSTO",
    "COFINS_CST",      "COFINS_VBC", "COFINS_VALIQ", "COFINS_VIMPOSTO"};

namespace {

// Decides which code an item carries: CSOSN for this regime, CST for any other value of CRT.
bool SimplesNacional(const dfe::nfe::TNFe& nota) {
    return nota.Emit.CRT == dfe::nfe::TCRT::crtSimplesNacional;
}

// The variant holds the Currency itself, so the amount does not pass through a double.
QVariant Moeda(Currency valor) {
    return QVariant::fromValue(valor);
}

// The signature verifies over the note's own infNFe and the protocol's digVal, when given,
// is its digest.
bool AssinaturaConfere(const dfe::nfe::NotaFiscal& nf, const QString& chave) {
    const dfe::nfe::TNFe& nota = nf.NFe();
    // Ties the signature to this key: the signed element must be "NFe" plus the key and the
    // reference "#NFe" plus the key. An empty reference is let through.
    if (nota.infNFe.ID != QStringLiteral("NFe") + chave ||
        (!nota.signature.URI.isEmpty() && nota.signature.URI != QStringLiteral("#NFe") + chave)) {
        return false;
    }
    const QString digVal = nota.procNFe.digVal.trimmed();
    if (!digVal.isEmpty() && digVal != nota.signature.DigestValue.trimmed()) {
        return false;
    }
    dfe::TDFeSSL ssl;
    ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    QString msg;
    try {
        return ssl.VerificarAssinatura(nf.XMLOriginal(), msg, QStringLiteral("infNFe"));
    } catch (const std::exception&) {
        // A verification that breaks off with an exception counts as a signature that does not
        // match, so the caller gets a reason and not an exception.
        return false;
    }
}

}  // namespace

// The checks run in order and the first that fails sets motivo and ends the call, so motivo names
// one problem even if there are several. On success it is empty.
bool ValidarDocumentoFiscal(dfe::nfe::TFxNFe& nfe, const QString& chave, const QString& cnpj,
                            QString& motivo, int ambiente) {
    motivo.clear();
    // This comes first because the comparisons below cut the key at fixed positions.
    if (!ChaveValida(chave)) {
        motivo = QStringLiteral("Chave invalida");
        return false;
    }
    // Exactly one note is required, as everything after this looks at item 0 alone.
    if (nfe.NotasFiscais().Count() != 1) {
        motivo = QStringLiteral("XML ausente ou com quantidade de notas invalida");
        return false;
    }
    const dfe::nfe::NotaFiscal& nf = nfe.NotasFiscais().Items(0);
    const dfe::nfe::TNFe& nota = nf.NFe();
    const auto& ide = nota.Ide;
    // Positions count from 0: state 0-1, year and month 2-5, issuer 6-19, series 22-24, number
    // 25-33, emission type 34, random code 35-42, check digit 43. Numeric parts are compared as
    // integers because the key pads them with zeros: series "001" equals 1. An emission date in
    // January 2025 must match "2501".
    const bool identidade =
        nf.NumID() == chave && ide.modelo == 65 && ide.nNF > 0 &&
        chave.left(2).toInt() == ide.cUF && chave.mid(34, 1) == dfe::TipoEmissaoToStr(ide.tpEmis) &&
        chave.mid(25, 9).toInt() == ide.nNF && chave.mid(22, 3).toInt() == ide.serie &&
        chave.mid(35, 8).toInt() == ide.cNF && chave.mid(43, 1).toInt() == ide.cDV &&
        platform::base::TDateTimeToDate(ide.dEmi).toString(QStringLiteral("yyMM")) ==
            chave.mid(2, 4);
    if (!identidade) {
        motivo = QStringLiteral("Identificacao do XML divergente");
        return false;
    }
    // The issuer is compared with 14 raw characters of the key, so cnpj must come without
    // punctuation.
    if (nota.Emit.CNPJCPF != cnpj || chave.mid(6, 14) != cnpj) {
        motivo = QStringLiteral("Emitente divergente");
        return false;
    }
    // The application counts environments from 0 and the XML from 1: production 0 becomes "1",
    // homologation 1 becomes "2". Note and protocol must both agree with it.
    const QString tpAmb = QString::number(ambiente + 1);
    if (dfe::TipoAmbienteToStr(ide.tpAmb) != tpAmb ||
        dfe::TipoAmbienteToStr(nota.procNFe.tpAmb) != tpAmb) {
        motivo = QStringLiteral("Ambiente divergente");
        return false;
    }
    // Text that is not a number becomes 0. Besides 100 and 150, a status that StatusDenegacao
    // recognises passes, so a denied note is also accepted here.
    const int cStat = nota.procNFe.cStat.trimmed().toInt();
    if (nota.procNFe.chDFe != chave || nota.procNFe.nProt.trimmed().isEmpty() ||
        !(cStat == 100 || cStat == 150 || StatusDenegacao(cStat))) {
        motivo = QStringLiteral("Protocolo ausente ou sem situacao fiscal aceita");
        return false;
    }
    // Tested apart from the verification below so that a missing signature gets its own reason.
    if (nota.signature.SignatureValue.trimmed().isEmpty() ||
        nota.signature.DigestValue.trimmed().isEmpty()) {
        motivo = QStringLiteral("XML sem assinatura");
        return false;
    }
    if (!AssinaturaConfere(nf, chave)) {
        motivo = QStringLiteral("XML sem assinatura valida");
        return false;
    }
    return true;
}

// Condenses the item's tax code into the rate in digits, "F", "N" or "I". The rate comes from the
// four-decimal raw amount: 18% is 180000, divided by 100 gives "1800", and 7% gives 700, padded to
// "0700".
QString SituacaoTributariaItem(dfe::nfe::TFxNFe& nfe, int indice) {
    const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
    const auto& icms = nota.Det.Items(indice).Imposto.ICMS;
    // The rate times 100 as a whole number of at least four digits (18% gives 1800).
    const QString formaAliquota = QString::number(icms.pICMS.RoundHalfAwayFromZero(2).Raw() / 100)
                                      .rightJustified(4, QLatin1Char('0'));
    if (!SimplesNacional(nota)) {
        const QString cst = dfe::CSTIcmsToStr(icms.CST);
        if (cst == QLatin1String("00") || cst == QLatin1String("20") ||
            cst == QLatin1String("51") || cst == QLatin1String("90")) {
            return formaAliquota;
        }
        if (cst == QLatin1String("10") || cst == QLatin1String("30") ||
            cst == QLatin1String("60") || cst == QLatin1String("70")) {
            return QStringLiteral("F");
        }
        if (cst == QLatin1String("40")) {
            return QStringLiteral("N");
        }
        if (cst == QLatin1String("41")) {
            return QStringLiteral("I");
        }
        // A CST outside the groups above has no equivalent and yields an empty text, which the
        // caller must be ready for.
        return QString();
    }
    const QString csosn = dfe::CSOSNIcmsToStr(icms.CSOSN);
    // These codes give a rate only when it is above zero; with a zero rate they fall through to
    // the empty text at the end.
    if ((csosn == QLatin1String("101") || csosn == QLatin1String("102") ||
         csosn == QLatin1String("103")) &&
        icms.pICMS > Currency()) {
        return formaAliquota;
    }
    if (csosn == QLatin1String("400")) {
        return QStringLiteral("N");
    }
    if (csosn == QLatin1String("500")) {
        return QStringLiteral("F");
    }
    return QString();
}

// Column names match without regard to case. Amounts and rates come back as Currency and codes as
// text, so the caller must handle both kinds of variant.
QVariant ValorTributarioItem(dfe::nfe::TFxNFe& nfe, int indice, const QString& coluna) {
    const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
    const auto& item = nota.Det.Items(indice);
    const auto& icms = item.Imposto.ICMS;
    const auto& pis = item.Imposto.PIS;
    const auto& cofins = item.Imposto.COFINS;
    const QString c = coluna.toUpper();
    // Two column names share the same ICMS base.
    if (c == QLatin1String("CFI_VLRBASEICMS") || c == QLatin1String("ICMS_VBC")) {
        return Moeda(icms.vBC);
    }
    if (c == QLatin1String("CFOP")) {
        return item.Prod.CFOP.trimmed();
    }
    if (c == QLatin1String("ICMS_ORIGEM")) {
        return dfe::OrigemMercadoriaToStr(icms.orig);
    }
    if (c == QLatin1String("ICMS_CST")) {
        // The column holds whichever code the regime uses, so its values come from two different
        // code lists.
        return SimplesNacional(nota) ? dfe::CSOSNIcmsToStr(icms.CSOSN)
                                     : dfe::CSTIcmsToStr(icms.CST);
    }
    if (c == QLatin1String("ICMS_PBC")) {
        return Moeda(icms.pRedBC);
    }
    if (c == QLatin1String("ICMS_VALIQ")) {
        return Moeda(icms.pICMS);
    }
    if (c == QLatin1String("ICMS_VIMPOSTO")) {
        return Moeda(icms.vICMS);
    }
    if (c == QLatin1String("PIS_CST")) {
        return dfe::CSTPisToStr(pis.CST);
    }
    if (c == QLatin1String("PIS_VBC")) {
        return Moeda(pis.vBC);
    }
    if (c == QLatin1String("PIS_VALIQ")) {
        return Moeda(pis.pPIS);
    }
    if (c == QLatin1String("PIS_VIMPOSTO")) {
        return Moeda(pis.vPIS);
    }
    if (c == QLatin1String("COFINS_CST")) {
        return dfe::CSTCofinsToStr(cofins.CST);
    }
    if (c == QLatin1String("COFINS_VBC")) {
        return Moeda(cofins.vBC);
    }
    if (c == QLatin1String("COFINS_VALIQ")) {
        return Moeda(cofins.pCOFINS);
    }
    if (c == QLatin1String("COFINS_VIMPOSTO")) {
        return Moeda(cofins.vCOFINS);
    }
    // Not among the listed columns, yet answered with zero, which keeps them distinct from an
    // unknown name.
    if (c == QLatin1String("PIS_PBC") || c == QLatin1String("COFINS_PBC")) {
        return Moeda(Currency());
    }
    // An invalid variant marks a column name that is not known here, as opposed to a zero amount.
    return QVariant();
}

}  // namespace tools::xmlexport
