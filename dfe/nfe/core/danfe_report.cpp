/*
 * Composes the texts a DANFE prints and holds the base behaviour of the print component. Layouts
 * pass in a note or raw field values and get back finished strings or Currency amounts, shaped by
 * the option fields of the report and, for line breaks and folders, by the linked TFxNFe. Print
 * operations here only throw, except the cancelled print, which wraps ImprimirDANFE. The link to
 * the component is two-sided, so it must be changed through SetFxNFe or SetDANFE, never on one
 * side alone.
 */
#include "dfe/nfe/core/danfe_report.h"

#include <QDateTime>
#include <algorithm>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/base/date_time.h"
#include "platform/report/display_format.h"

namespace dfe::nfe {
namespace {

// Two characters long, which the chop(2) in ManterInfAdFisco relies on.
const QString kCRLF = QStringLiteral("\r\n");

// Bounds-checked access to a zero-based item. The pointer refers into the note's own list, so it
// must not be kept beyond the note, and callers have to test it for null before use.
const TDetCollectionItem* Item(const TNFe& nfe, int indice) {
    if (indice < 0 || indice >= nfe.Det.Count()) {
        return nullptr;
    }
    return &nfe.Det.Items(indice);
}

// "xCampo: xTexto" entries joined by the line break, then the line break and a blank.
template <typename Lista>
QString Observacoes(const Lista& lista, const QString& quebra) {
    // An empty list gives an empty string, so a caller can append the result without a stray break
    // and blank.
    if (lista.Count() == 0) {
        return QString();
    }
    QStringList partes;
    for (int i = 0; i < lista.Count(); ++i) {
        partes << lista.Items(i).xCampo + QStringLiteral(": ") + lista.Items(i).xTexto;
    }
    // The closing break follows even a single entry: one entry K/V with the break "|" gives "K: V|
    // ".
    return partes.join(quebra) + quebra + QLatin1Char(' ');
}

}  // namespace

QString FormatarMoedaDANFE(double valor) {
    // The Brazilian settings are passed explicitly to get the full-stop thousands and comma
    // decimals: 1234.5 becomes "1.234,50" and 0 becomes "0,00".
    return platform::report::FormatFloat(QStringLiteral(",0.00"), valor,
                                         platform::base::TFormatSettings::Brazilian());
}

QString FormatarMoedaDANFE(Currency valor) {
    return platform::report::FormatFloat(QStringLiteral(",0.00"), valor,
                                         platform::base::TFormatSettings::Brazilian());
}

QString FormatarCNPJouCPFDANFE(const QString& documento) {
    // The digits (and the capitals of an alphanumeric CNPJ) decide; any other count prints the
    // value as stored.
    QString d;
    // Punctuation already present is dropped and put back below, so a formatted value comes out
    // unchanged. Lowercase letters are dropped too: "12abc34501de35" keeps only 9 characters and
    // is therefore returned as stored.
    for (const QChar c : documento) {
        if (c.isDigit() || (c >= 'A' && c <= 'Z')) {
            d += c;
        }
    }
    if (d.size() == 11) {
        return d.left(3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    }
    // Groups of 2, 3, 3, 4 and 2 characters: "12ABC34501DE35" becomes "12.ABC.345/01DE-35".
    if (d.size() == 14) {
        return d.left(2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' +
               d.mid(12, 2);
    }
    return documento;
}

// The component holds a plain pointer to this report without owning it, so it is told before the
// report disappears. With no link there is nobody to tell.
TFxDFeDANFeReport::~TFxDFeDANFeReport() {
    if (fxNFe_) {
        fxNFe_->Notification(this);
    }
}

// Moves the link from the old component to the new one; null just unlinks. The new pointer is not
// stored here: SetDANFE on the component writes it back into this report, which is why TFxNFe is a
// friend.
void TFxDFeDANFeReport::SetFxNFe(TFxDFe* value) {
    if (value == fxNFe_) {
        return;
    }
    auto* nfe = dynamic_cast<TFxNFe*>(value);
    // The kind is checked before anything is unlinked, so a refused component leaves the current
    // link as it was. A null value also fails the cast but is a valid request to unlink.
    if (value && !nfe) {
        throw EFxNFeException(QStringLiteral("FxDANFE.NFE deve ser do tipo TFxNFe"));
    }
    // The old component is only cleared while it still points here; if it already holds another
    // report, that link must survive.
    if (fxNFe_ && fxNFe_->DANFE() == this) {
        fxNFe_->SetDANFE(nullptr);
    }
    fxNFe_ = nullptr;
    if (nfe) {
        nfe->SetDANFE(this);
    }
}

void TFxDFeDANFeReport::SetTipoDANFE(TFxTipoImpressao value) {
    tipoDANFE_ = value;
}

// NomeClasse is virtual, so the message names the derived class when that class overrides it.
void TFxDFeDANFeReport::NaoImplementado(const char* operacao) const {
    throw EFxNFeException(QString::fromLatin1(operacao) + QStringLiteral(" não implementado em: ") +
                          NomeClasse());
}

void TFxDFeDANFeReport::ImprimirDANFE(TNFe*) {
    NaoImplementado("ImprimirDANFE");
}

// Works through the virtual ImprimirDANFE, so an overriding layout runs with Cancelada set and can
// read it while printing.
void TFxDFeDANFeReport::ImprimirDANFECancelado(TNFe* nfe) {
    Cancelada = true;
    try {
        ImprimirDANFE(nfe);
    } catch (...) {
        // The flag has to be cleared before rethrowing; otherwise the next ordinary print from the
        // same report would still be marked as cancelled.
        Cancelada = false;
        throw;
    }
    Cancelada = false;
}

void TFxDFeDANFeReport::ImprimirDANFEResumido(TNFe*) {
    NaoImplementado("ImprimirDANFEResumido");
}
void TFxDFeDANFeReport::ImprimirDANFEPDF(TNFe*) {
    NaoImplementado("ImprimirDANFEPDF");
}
void TFxDFeDANFeReport::ImprimirDANFEPDF(QIODevice&, TNFe*) {
    NaoImplementado("ImprimirDANFEPDF");
}
void TFxDFeDANFeReport::ImprimirDANFEResumidoPDF(TNFe*) {
    NaoImplementado("ImprimirDANFEResumidoPDF");
}
void TFxDFeDANFeReport::ImprimirDANFEResumidoPDF(QIODevice&, TNFe*) {
    NaoImplementado("ImprimirDANFEResumidoPDF");
}
void TFxDFeDANFeReport::ImprimirEVENTO(TNFe*) {
    NaoImplementado("ImprimirEVENTO");
}
void TFxDFeDANFeReport::ImprimirEVENTOPDF(TNFe*) {
    NaoImplementado("ImprimirEVENTOPDF");
}
void TFxDFeDANFeReport::ImprimirEVENTOPDF(QIODevice&, TNFe*) {
    NaoImplementado("ImprimirEVENTOPDF");
}
void TFxDFeDANFeReport::ImprimirINUTILIZACAO(TNFe*) {
    NaoImplementado("ImprimirINUTILIZACAO");
}
void TFxDFeDANFeReport::ImprimirINUTILIZACAOPDF(TNFe*) {
    NaoImplementado("ImprimirINUTILIZACAOPDF");
}
void TFxDFeDANFeReport::ImprimirINUTILIZACAOPDF(QIODevice&, TNFe*) {
    NaoImplementado("ImprimirINUTILIZACAOPDF");
}
void TFxDFeDANFeReport::ImprimirCupomVerde(const QString&, const QString&, TNFe*) {
    NaoImplementado("ImprimirCupomVerde");
}

// Chooses one note and hands its issuer, date and model to the component's file settings, which
// build the folder. Without a component or without notes the initial path comes back unchanged.
QString TFxDFeDANFeReport::GetSeparadorPathPDF(const QString& aInitialPath) const {
    if (!fxNFe_ || fxNFe_->NotasFiscais().Count() == 0) {
        return aInitialPath;
    }
    TNotasFiscais& notas = fxNFe_->NotasFiscais();
    // An index out of range falls to the nearest note: with two notes, 5 becomes 1 and -1 becomes
    // 0. The empty list was dealt with above, since std::clamp needs an upper bound that is not
    // below the lower one.
    const int indice = std::clamp(IndexImpressaoIndividual, 0, notas.Count() - 1);
    const TNFe& nfe = notas.Items(indice).NFe();
    QString modelo;
    // A note whose model is still 0 takes the name from the component. Any model other than 55, 65
    // or 0 leaves the name empty.
    switch (nfe.Ide.modelo) {
        case 55:
            modelo = QStringLiteral("NFe");
            break;
        case 65:
            modelo = QStringLiteral("NFCe");
            break;
        case 0:
            modelo = fxNFe_->GetNomeModeloDFe();
            break;
        default:
            break;
    }
    auto& arquivos = fxNFe_->Configuracoes().Arquivos();
    // The date decides dated folders: the note's emission date when the setting asks for it,
    // otherwise the moment of printing, so the same note may land in different folders on
    // different days.
    const QDateTime data = arquivos.EmissaoPathNFe
                               ? platform::base::TDateTimeToDateTime(nfe.Ide.dEmi)
                               : QDateTime::currentDateTime();
    // The model name goes in twice: as the literal, which is blank unless AdicionarLiteral is on,
    // and as the model itself, which is passed in either case.
    return arquivos.GetPath(aInitialPath, arquivos.AdicionarLiteral ? modelo : QString(),
                            nfe.Emit.CNPJCPF, nfe.Emit.IE, data, modelo);
}

QString TFxDFeDANFeReport::CaractereQuebraDeLinha() const {
    if (fxNFe_) {
        return fxNFe_->Configuracoes().WebServices().QuebradeLinha;
    }
    return QStringLiteral("|");
}

QString TFxDFeDANFeReport::SeparadorDetalhamentos() const {
    return QuebraLinhaEmDetalhamentos ? kCRLF : QStringLiteral(" - ");
}

// The EAN wins only when its option is on and it holds a real code; blank and "SEM GTIN" fall back
// to the product code. Both are trimmed, so " 12 " prints as "12".
QString TFxDFeDANFeReport::ManterCodigo(const QString& scEAN, const QString& scProd) const {
    const QString ean = scEAN.trimmed();
    if (ImprimeCodigoEan && !ean.isEmpty() && ean != QStringLiteral("SEM GTIN")) {
        return ean;
    }
    return scProd.trimmed();
}

// Only the code is trimmed; the description is kept as given. A blank code also drops the " - ",
// so no description starts with a bare separator.
QString TFxDFeDANFeReport::ManterCodigoXProd(const QString& scProd, const QString& sXProd) const {
    const QString codigo = scProd.trimmed();
    if (ImprimeCodigoProduto && !codigo.isEmpty()) {
        return codigo + QStringLiteral(" - ") + sXProd;
    }
    return sXProd;
}

QString TFxDFeDANFeReport::ManterNomeImpresso(const QString& sXNome, const QString& sXFant) const {
    if (ImprimeNomeFantasia && !sXFant.isEmpty()) {
        return sXFant;
    }
    return sXNome;
}

// The taxable unit goes on a second line and is left out when blank. ManterQuantidades and
// ManterValoresUnitarios stack their pairs in the same order, so the columns of one item line up.
QString TFxDFeDANFeReport::ManterUnidades(const QString& sUCom, const QString& sUTrib) const {
    QString out = sUCom.trimmed();
    if (!sUTrib.trimmed().isEmpty()) {
        out += kCRLF + sUTrib.trimmed();
    }
    return out;
}

QString TFxDFeDANFeReport::ManterQuantidades(double dQCom, double dQTrib) const {
    QString out = FormatarQuantidade(dQCom, true);
    // Zero, the default argument, means there is no second quantity, and negative values are left
    // out as well. Quantities 3 and 1.5 give "3,00" over "1,50".
    if (dQTrib > 0) {
        out += kCRLF + FormatarQuantidade(dQTrib, true);
    }
    return out;
}

QString TFxDFeDANFeReport::ManterValoresUnitarios(double dVCom, double dVTrib) const {
    QString out = FormatarValorUnitario(dVCom);
    if (dVTrib > 0) {
        out += kCRLF + FormatarValorUnitario(dVTrib);
    }
    return out;
}

// Prepares the fiscal text to be followed by the other additional texts, adding a separating break
// only when such texts exist.
QString TFxDFeDANFeReport::ManterInfAdFisco(const TNFe& nfe) const {
    QString texto = nfe.InfAdic.infAdFisco;
    // Runs before the break test below: "FISCO|" followed by CR LF would otherwise not be seen as
    // ending in "|" and would get a second one. Only one trailing CR LF is removed.
    if (texto.endsWith(kCRLF)) {
        texto.chop(2);
    }
    const bool outros = !nfe.InfAdic.infCpl.isEmpty() || nfe.InfAdic.obsFisco.Count() > 0 ||
                        nfe.InfAdic.procRef.Count() > 0 || nfe.InfAdic.obsCont.Count() > 0;
    const QString quebra = CaractereQuebraDeLinha();
    if (!texto.isEmpty() && outros && !texto.endsWith(quebra)) {
        texto += quebra;
    }
    return texto;
}

// The label depends on the stored length: 14 characters give CNPJ, any other non-empty value gives
// CPF. The leading blank is part of the result, and an empty document prints no label at all.
QString TFxDFeDANFeReport::TrataDocumento(const QString& sCNPJCPF) const {
    if (sCNPJCPF.isEmpty()) {
        return QString();
    }
    return (sCNPJCPF.size() == 14 ? QStringLiteral(" CNPJ: ") : QStringLiteral(" CPF: ")) +
           FormatarCNPJouCPFDANFE(sCNPJCPF);
}

QString TFxDFeDANFeReport::ManterinfAdProd(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    // Any mode other than infDescricao yields nothing here, which keeps the text out of the
    // description that ManterXProd composes.
    if (!item || ExibeInforAdicProduto != TinfAdcProd::infDescricao) {
        return QString();
    }
    QString texto = item->infAdProd.trimmed();
    // Trimming comes first, so a CR LF produced by this replacement at the end of the text is
    // kept. With line breaking off, "a|b" becomes "a - b" and is returned as " - a - b".
    texto.replace(CaractereQuebraDeLinha(), SeparadorDetalhamentos(), Qt::CaseInsensitive);
    if (texto.isEmpty()) {
        return QString();
    }
    return SeparadorDetalhamentos() + texto;
}

QString TFxDFeDANFeReport::ManterXPedNItemPed(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    // One filled field is enough to print both labels; the other label then has nothing after it.
    if (!item || !ImprimeXPedNItemPed ||
        (item->Prod.xPed.isEmpty() && item->Prod.nItemPed.isEmpty())) {
        return QString();
    }
    const QString sep = SeparadorDetalhamentos();
    QString pedido = item->Prod.xPed;
    QString numero = item->Prod.nItemPed;
    // The split character here is a fixed ';', independent of the configured line break. "P1;P2"
    // prints as P1 and P2 with the detail separator between them.
    pedido.replace(';', sep);
    numero.replace(';', sep);
    return sep + QStringLiteral("N.Pedido = ") + pedido + QStringLiteral("  N.Item = ") + numero;
}

QString TFxDFeDANFeReport::ManterInfCompl(const TNFe& nfe) const {
    return nfe.InfAdic.infCpl;
}

QString TFxDFeDANFeReport::ManterInfContr(const TNFe& nfe) const {
    if (!ImprimeInfContr) {
        return QString();
    }
    return Observacoes(nfe.InfAdic.obsCont, CaractereQuebraDeLinha());
}

QString TFxDFeDANFeReport::ManterObsFisco(const TNFe& nfe) const {
    return Observacoes(nfe.InfAdic.obsFisco, CaractereQuebraDeLinha());
}

QString TFxDFeDANFeReport::ManterProcreferenciado(const TNFe& nfe) const {
    const auto& lista = nfe.InfAdic.procRef;
    if (lista.Count() == 0) {
        return QString();
    }
    const QString quebra = CaractereQuebraDeLinha();
    QStringList partes;
    for (int i = 0; i < lista.Count(); ++i) {
        partes << QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: ") + lista.Items(i).nProc +
                      QStringLiteral(" - ORIGEM: ") +
                      IndicadorProcessoToDescricao(lista.Items(i).indProc);
    }
    return partes.join(quebra) + quebra + QLatin1Char(' ');
}

QString TFxDFeDANFeReport::ManterVprod(double dVProd, double dvDesc) const {
    // The discount is subtracted only when net totals are on: 1234.5 with a discount of 100 prints
    // "1.134,50" instead of "1.234,50".
    return FormatarMoedaDANFE(ImprimeTotalLiquido ? dVProd - dvDesc : dVProd);
}

// Picks which of the two ICMS codes is printed. The normal regime and the excess-revenue regime
// use the CST; other regimes use the CSOSN unless the CST is one of the four listed below, so a
// Simples note with CST 61 prints "61".
QString TFxDFeDANFeReport::ManterCst(TCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const {
    const bool regimeNormal =
        dCRT == TCRT::crtSimplesExcessoReceita || dCRT == TCRT::crtRegimeNormal;
    const bool cstMonofasico = dCST == TCSTIcms::cst02 || dCST == TCSTIcms::cst15 ||
                               dCST == TCSTIcms::cst53 || dCST == TCSTIcms::cst61;
    if (regimeNormal || cstMonofasico) {
        return CSTIcmsToStr(dCST);
    }
    return CSOSNIcmsToStr(dCSOSN);
}

QString TFxDFeDANFeReport::ManterdvTotTrib(double dvTotTrib) const {
    // When the option is off the cell still shows "0,00" rather than staying empty.
    return FormatarMoedaDANFE(ExibeTotalTributosItem ? dvTotTrib : 0.0);
}

QString TFxDFeDANFeReport::ManterXProd(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    if (!item) {
        return QString();
    }
    // The two additions bring their own leading separator or are empty, so plain concatenation is
    // enough. Both calls are virtual, and a layout that overrides them changes this text too.
    return item->Prod.xProd + ManterinfAdProd(nfe, inItem) + ManterXPedNItemPed(nfe, inItem);
}

QString TFxDFeDANFeReport::ManterProtocolo(const TNFe& nfe) const {
    const bool contingencia = nfe.Ide.tpEmis == TFxTipoEmissao::teContingencia ||
                              nfe.Ide.tpEmis == TFxTipoEmissao::teFSDA;
    // Both conditions must hold: a contingency emission type and an authorised status. A status
    // that is not a number converts to 0.
    if (!contingencia || !CStatAutorizado(nfe.procNFe.cStat.toInt())) {
        return QString();
    }
    return QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: ") + nfe.procNFe.nProt +
           QLatin1Char(' ') + nfe.procNFe.dhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
           CaractereQuebraDeLinha();
}

// Starts from the gross product value and applies the parts chosen in tipo; an empty set returns
// the gross value.
Currency TFxDFeDANFeReport::CalcularValorLiquidoItem(const TNFe& nfe, int item,
                                                     TValorLiquidoFlag tipo) const {
    const TDetCollectionItem* det = Item(nfe, item);
    if (!det) {
        return Currency();
    }
    Currency valor = det->Prod.vProd;
    if (tipo.Contem(TValorLiquido::TVLDesconto)) {
        // Goes through the discount method so that exempted ICMS is counted when its option is on:
        // 100 less 10 gives 90, or 86 with a further 4 exempted.
        valor -= CalcularValorDescontoItem(nfe, item);
    }
    if (tipo.Contem(TValorLiquido::TVLOutros)) {
        valor += det->Prod.vOutro;
    }
    // Freight and insurance are treated as one part: either flag adds both amounts, and setting
    // both flags still adds them once. Freight 5 and insurance 2 turn 100 into 107.
    if (tipo.Contem(TValorLiquido::TVLFrete) || tipo.Contem(TValorLiquido::TVLSeguros)) {
        valor += det->Prod.vFrete + det->Prod.vSeg;
    }
    return valor;
}

Currency TFxDFeDANFeReport::CalcularValorLiquidoItem(const TNFe& nfe, int item) const {
    return CalcularValorLiquidoItem(nfe, item,
                                    {TValorLiquido::TVLFrete, TValorLiquido::TVLDesconto,
                                     TValorLiquido::TVLOutros, TValorLiquido::TVLSeguros});
}

Currency TFxDFeDANFeReport::CalcularValorDescontoItem(const TNFe& nfe, int item) const {
    const TDetCollectionItem* det = Item(nfe, item);
    if (!det) {
        return Currency();
    }
    Currency desconto = det->Prod.vDesc;
    if (ExibeICMSDesoneradoComoDesconto) {
        desconto += det->Imposto.ICMS.vICMSDeson;
    }
    return desconto;
}

// Reads the note's totals group instead of adding up the items, so it follows what the note
// declares even if the item discounts sum to something else.
Currency TFxDFeDANFeReport::CalcularValorDescontoTotal(const TNFe& nfe) const {
    Currency desconto = nfe.Total.ICMSTot.vDesc;
    if (ExibeICMSDesoneradoComoDesconto) {
        desconto += nfe.Total.ICMSTot.vICMSDeson;
    }
    return desconto;
}

}  // namespace dfe::nfe
