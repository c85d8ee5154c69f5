/*
 * Builds the XML tree of an NF-e or NFC-e from the model object the writer refers to. GerarXml
 * drives a full run: PrepararExecucao derives the run's flags and number formats from model and
 * options, CalcularChave stores the access key in the model, and then the Gerar_ methods each
 * return a detached node, or a list of them, which the caller hangs under its parent. The order of
 * those calls is the order of the elements in the document. The key has to come before the tree,
 * because the Id attribute, the ide group and the signature URI read what it wrote back.
 * GerarSuplemento is a second entry that shares the setup but builds the supplement alone. The
 * layout version held in the model decides which fields exist and where they stand.
 */
#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/nfe/xml/core/nfe_xml_comum.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

namespace {

using escrita::Digitos;
using escrita::Ocorrencias;

// Two fixed decimals with a point, whatever the locale: 4.0 gives "4.00" and 3.1 gives "3.10", the
// form the versao attributes carry.
QString TextoVersao(double v) {
    return QString::number(v, 'f', 2);
}

QDateTime ComoDataHora(TDateTime valor) {
    return platform::base::TDateTimeToDateTime(valor);
}

}  // namespace

TNFeXmlWriter::TNFeXmlWriter(TNFe& nfe) : nfe_(nfe) {}

// Reads the ID stored in the model and calculates nothing, so the name follows the last key
// written there, by CalcularChave or by whoever filled the model.
QString TNFeXmlWriter::ObterNomeArquivo() const {
    return util::ExtrairChaveDoId(nfe_.infNFe.ID) + QStringLiteral("-nfe.xml");
}

QString TNFeXmlWriter::DataHoraComOffset(TDateTime valor, int cUF) {
    return util::DataHoraComOffset(ComoDataHora(valor), cUF);
}

// The environment compared is the one in the document's Ide group, not the writer's own tpAmb
// member, so setting only the member does not change the answer.
bool TNFeXmlWriter::Forcar(TForcarGeracaoTag regra) const {
    switch (regra) {
        case TForcarGeracaoTag::fgtSempre:
            return true;
        case TForcarGeracaoTag::fgtSomenteProducao:
            return nfe_.Ide.tpAmb == TFxTipoAmbiente::taProducao;
        case TForcarGeracaoTag::fgtSomenteHomologacao:
            return nfe_.Ide.tpAmb == TFxTipoAmbiente::taHomologacao;
        // Leaves the switch for the common false below, which also covers a value that matches no
        // case.
        case TForcarGeracaoTag::fgtNunca:
            break;
    }
    return false;
}

bool TNFeXmlWriter::ForcarRejeicao938() const {
    return Forcar(opcoes_.ForcarGerarTagRejeicao938);
}

// Narrower than the 938 rule: even fgtSempre gives false here unless the note is marked as a sale
// to a final consumer.
bool TNFeXmlWriter::ForcarRejeicao906() const {
    return nfe_.Ide.indFinal == TConsumidorFinal::cfConsumidorFinal &&
           Forcar(opcoes_.ForcarGerarTagRejeicao906);
}

// Maps a tax situation to the name of the group that carries it, which is not one to one: several
// situations can share a group, and one changes group with the layout version.
QString TNFeXmlWriter::GrupoICMS(TCSTIcms cst) const {
    using C = TCSTIcms;
    switch (cst) {
        case C::cst00:
            return QStringLiteral("00");
        case C::cst10:
            return QStringLiteral("10");
        case C::cst20:
            return QStringLiteral("20");
        case C::cst30:
            return QStringLiteral("30");
        // Three situations share one group, so cst41 gives "40" and the element is ICMS40; the
        // suffix alone does not tell which of the three it was.
        case C::cst40:
        case C::cst41:
        case C::cst50:
            return QStringLiteral("40");
        case C::cst51:
            return QStringLiteral("51");
        case C::cst60:
            return QStringLiteral("60");
        case C::cst70:
            return QStringLiteral("70");
        case C::cst80:
            return QStringLiteral("80");
        case C::cst81:
            return QStringLiteral("81");
        case C::cst90:
            return QStringLiteral("90");
        case C::cstPart10:
        case C::cstPart90:
            return QStringLiteral("Part");
        case C::cstRep41:
            return QStringLiteral("ST");
        case C::cstRep60:
            // The only case that depends on the layout: the same situation goes to ICMS60 in 3.10
            // and to ICMSST in 4.00. The version must therefore be set in the model before this is
            // asked.
            return Versao() < 4.0 ? QStringLiteral("60") : QStringLiteral("ST");
        case C::cst02:
            return QStringLiteral("02");
        case C::cst15:
            return QStringLiteral("15");
        case C::cst53:
            return QStringLiteral("53");
        case C::cst61:
            return QStringLiteral("61");
        case C::cstICMSPrevisto:
            return QStringLiteral("IP");
        // The empty text is the signal for "no group", so a situation added to the enumeration
        // stays without one until it gets a case above.
        default:
            return QString();
    }
}

// Brings the per-run state back to a known start, so that one writer can serve several runs and a
// model changed between them. Both GerarXml and GerarSuplemento call it first, before they build
// nodes that depend on these flags or add alerts.
void TNFeXmlWriter::PrepararExecucao() {
    // The base writer built its own options object before this class existed; it gets the
    // shared settings (text conversion, alert format, decimals) of the NF-e options.
    TFxXmlWriter::Opcoes() = static_cast<const TFxXmlWriterOptions&>(opcoes_);
    FpGerarGrupoIBSCBSTot = false;
    // Switched on again at each run, because the registration check below can have switched two of
    // them off for an earlier document.
    pGerarGrupoICMS = pGerarGrupoICMSUFDest = pGerarGrupoPIS = pGerarGrupoCOFINS = true;
    // Any ModeloDF other than moNFCe is treated as NF-e.
    ModelosDFe = ModeloDF == TModeloDF::moNFCe ? TModelosDFe::mdfNFCe : TModelosDFe::mdfNFe;

    // Has to come before the checks below, which already add alerts of this run; clearing later
    // would lose them.
    ListaDeAlertas().clear();
    // A model-55 issuer without a state registration writes no item ICMS: say why, since the
    // schema only reports the missing registration.
    const QString ie = nfe_.Emit.IE.trimmed();
    // A registration counts as present as soon as it holds one digit, so punctuation alone, such
    // as "-", counts as missing.
    bool temDigito = false;
    for (const QChar c : ie)
        temDigito = temDigito || c.isDigit();
    // All the conditions must hold. An empty IE on an ordinary model 55 sale switches the groups
    // off, while "isento" in any letter case, a return note (fnDevolucao) or a credit note of type
    // tcRetorno keeps them on.
    if (ModeloDF == TModeloDF::moNFe && !temDigito && ie.toUpper() != QLatin1String("ISENTO") &&
        nfe_.Ide.finNFe != TFinalidadeNFe::fnDevolucao &&
        nfe_.Ide.tpNFCredito != TtpNFCredito::tcRetorno) {
        pGerarGrupoICMS = false;
        pGerarGrupoICMSUFDest = false;
        AdicionarAlerta(QStringLiteral("C17"), QStringLiteral("IE"),
                        QStringLiteral("Nenhum valor informado"),
                        QStringLiteral("Inscrição Estadual"));
    }

    // Inherited members, copied from the model on each run so that the base writer works with this
    // document's issue date and debit type.
    DataEmissao = nfe_.Ide.dEmi;
    tpNFDebito = nfe_.Ide.tpNFDebito;

    const TCRT crt = nfe_.Emit.CRT;
    const TtpRegimeIBSCBS regime = nfe_.Emit.tpRegimeIBSCBS;
    // Chooses which of the three tax groups, gIBSCBS, gIBSSN and gCBSSN, the run may write. Each
    // case sets all three flags, so nothing is left over from an earlier run.
    switch (Opcoes().GerargIBSCBSEgTribSN) {
        case TGerargIBSCBSEgTribSN::fggNunca:
            GerargIBSCBS = GerargIBSSN = GerargCBSSN = false;
            break;
        case TGerargIBSCBSEgTribSN::fggSempre:
            GerargIBSCBS = GerargIBSSN = GerargCBSSN = true;
            break;
        case TGerargIBSCBSEgTribSN::fggSomentegIBSCBS:
            GerargIBSCBS = true;
            GerargIBSSN = GerargCBSSN = false;
            break;
        // The flags follow the issuer's tax regime. crtSimplesNacional with trNenhum gives only
        // the two SN groups; crtSimplesExcessoReceita with trNenhum gives gIBSCBS and gCBSSN;
        // crtRegimeNormal gives gIBSCBS alone, plus both SN groups when the CRT1 regime is
        // pending, or plus gCBSSN when the CRT2 one is.
        case TGerargIBSCBSEgTribSN::fggPelasRegrasNT: {
            const bool snSemRegime =
                crt == TCRT::crtSimplesNacional && regime == TtpRegimeIBSCBS::trNenhum;
            const bool normalPendente1 =
                crt == TCRT::crtRegimeNormal &&
                regime == TtpRegimeIBSCBS::trNormalPendenteCRT1SemRegimeRegular;
            // Only the Simples Nacional issuer without a regime loses the regular group; the other
            // combinations keep it, even when SN groups are written beside it.
            GerargIBSCBS = !snSemRegime;
            GerargIBSSN = snSemRegime || normalPendente1;
            GerargCBSSN =
                ((crt == TCRT::crtSimplesNacional || crt == TCRT::crtSimplesExcessoReceita) &&
                 regime == TtpRegimeIBSCBS::trNenhum) ||
                (crt == TCRT::crtRegimeNormal &&
                 (regime == TtpRegimeIBSCBS::trNormalPendenteCRT1SemRegimeRegular ||
                  regime == TtpRegimeIBSCBS::trNormalPendenteCRT2SemRegimeRegular));
            break;
        }
    }
    // Both values have taken effect in the switch above; the alert only tells the caller to move
    // to another one. It is appended as plain text, without the field id and tag that
    // AdicionarAlerta takes.
    if (Opcoes().GerargIBSCBSEgTribSN == TGerargIBSCBSEgTribSN::fggNunca ||
        Opcoes().GerargIBSCBSEgTribSN == TGerargIBSCBSEgTribSN::fggSempre)
        ListaDeAlertas().append(QStringLiteral(
            "GerargIBSCBSEgTribSN: os valores fggNunca e fggSempre estão obsoletos. Use "
            "fggPelasRegrasNT ou fggSomentegIBSCBS"));

    // The field formats follow the layout in two steps. Version 1.10 gives tcDe2 and tcDe4,
    // version 2.00 gives tcDe2 and tcDe10, and 3.10 or 4.00 gives tcDe4 and tcDe10.
    const double v = Versao();
    pUsar_tcDe4 = v >= 3.10;
    FormatoValor4ou2 = v >= 3.10 ? T::tcDe4 : T::tcDe2;
    FormatoValor10ou4 = v >= 2.00 ? T::tcDe10 : T::tcDe4;
}

// Works out the key from the model and writes it back, replacing an ID that was already there. It
// reads the state, document, series, model, number, emission type and issue date, so these must be
// final before the run; a change afterwards leaves the key out of step with the fields.
void TNFeXmlWriter::CalcularChave() {
    TIde& ide = nfe_.Ide;
    // A note issued by a tax office carries the office's CNPJ in its key.
    const QString documento =
        nfe_.Avulsa.CNPJ.trimmed().isEmpty() ? nfe_.Emit.CNPJCPF : nfe_.Avulsa.CNPJ;
    pChaveNFe = util::GerarChaveAcesso(ide.cUF, documento, ide.serie, -1, ide.modelo, ide.cNF,
                                       TipoEmissaoToStr(ide.tpEmis).toInt(), ide.nNF,
                                       ComoDataHora(ide.dEmi).date());
    nfe_.infNFe.ID = QStringLiteral("NFe") + pChaveNFe;
    // Check digit and numeric code are taken from the finished key rather than kept from the
    // input, so the cDV and cNF elements agree with the Id attribute. Both reads need the ID
    // assigned on the line above.
    ide.cDV = util::ExtrairDigitoChaveAcesso(nfe_.infNFe.ID);
    ide.cNF = util::ExtrairCodigoChaveAcesso(nfe_.infNFe.ID);
}

// The result is true on every path; callers learn of bad data from the alert list, not from the
// return value.
bool TNFeXmlWriter::GerarXml() {
    PrepararExecucao();
    CalcularChave();

    TFxXmlDocument& doc = Document();
    doc.Clear();
    const QString ns = QString::fromLatin1(kNFeNamespace);
    TNo raizNFe = doc.CreateElement(QStringLiteral("NFe"), ns);
    // A plain pointer kept because the owning handle is moved into the document just below, while
    // infNFe, the supplement and the signature still have to be attached to this node later.
    TFxXmlNode* nfeNo = raizNFe.get();
    // A protocol number in the model is what makes the root nfeProc. The same flag is used again
    // at the end to add the protocol, so wrapper and protNFe go together.
    const bool processada = !nfe_.procNFe.nProt.isEmpty();
    if (processada) {
        TNo proc = doc.CreateElement(QStringLiteral("nfeProc"), ns);
        proc->SetAttribute(QStringLiteral("versao"), TextoVersao(Versao()));
        proc->AppendChild(std::move(raizNFe));
        doc.SetRoot(std::move(proc));
    } else {
        doc.SetRoot(std::move(raizNFe));
    }

    TNo infNFe = doc.CreateElement(QStringLiteral("infNFe"));
    infNFe->SetAttribute(QStringLiteral("Id"), nfe_.infNFe.ID);
    infNFe->SetAttribute(QStringLiteral("versao"), TextoVersao(Versao()));
    // The children are added through this pointer while infNFe is still detached; the handle is
    // given to the NFe node once the group is complete.
    TFxXmlNode* inf = infNFe.get();
    Anexar(inf, Gerar_ide());
    Anexar(inf, Gerar_emit());
    // The same test as in CalcularChave, so a note whose key carries the tax office's CNPJ is also
    // the one that shows the avulsa group.
    if (!nfe_.Avulsa.CNPJ.trimmed().isEmpty())
        Anexar(inf, Gerar_avulsa());
    // An NFC-e may go without a recipient.
    const TDest& dest = nfe_.Dest;
    // The recipient is left out only when all four conditions hold. A model 65 note without a
    // document but with an address in state "EX" still gets its dest element, and a model 55 note
    // gets one even when the data is empty.
    if (!(nfe_.Ide.modelo == 65 && dest.CNPJCPF.isEmpty() && dest.idEstrangeiro.isEmpty() &&
          dest.EnderDest.UF != QLatin1String("EX")))
        Anexar(inf, Gerar_dest());
    // A filled street is the sign that the place exists; other address data without it is not
    // written. Gerar_local is a template defined further down in this source, so a call from
    // another source would need an explicit instantiation here.
    if (!nfe_.Retirada.xLgr.trimmed().isEmpty())
        Anexar(inf,
               Gerar_local(nfe_.Retirada, QStringLiteral("retirada"), QLatin1Char('F'), false));
    if (!nfe_.Entrega.xLgr.trimmed().isEmpty())
        Anexar(inf, Gerar_local(nfe_.Entrega, QStringLiteral("entrega"), QLatin1Char('G'), true));
    for (TNo& aut : Gerar_autXML())
        Anexar(inf, std::move(aut));
    for (int i = 0; i < nfe_.Det.Count(); ++i)
        Anexar(inf, Gerar_det(i));
    // With 991 or more items the det elements have all been written by now; the limit adds one
    // alert and cuts nothing off.
    if (nfe_.Det.Count() > 990)
        AdicionarAlerta("H02", "nItem", Ocorrencias(990), QStringLiteral("Numero do item"));
    Anexar(inf, Gerar_total());
    Anexar(inf, Gerar_transp());
    Anexar(inf, Gerar_cobr());
    // Payments exist for both models from 4.00, but in the 3.x layouts only for models other than
    // 55: a 3.10 NFC-e has them and a 3.10 NF-e does not.
    if (Versao() >= 4.0 || (Versao() >= 3.0 && nfe_.Ide.modelo != 55)) {
        for (TNo& pag : Gerar_pag())
            Anexar(inf, std::move(pag));
    }
    Anexar(inf, Gerar_infIntermed());
    Anexar(inf,
           Gerar_pgtoVinc(nfe_.pgtoVinc, QStringLiteral("gPgtoVinc"), QStringLiteral("gPgto")));
    Anexar(inf, Gerar_infAdic());
    Anexar(inf, Gerar_exporta());
    Anexar(inf, Gerar_compra());
    Anexar(inf, Gerar_cana());
    if (Versao() >= 4.0)
        Anexar(inf, Gerar_infRespTec());
    Anexar(inf, Gerar_agropecuario());
    // Gives up ownership of infNFe, so it must stay after the last group added through inf.
    nfeNo->AppendChild(std::move(infNFe));

    // The supplement stands beside infNFe, not inside it, and ahead of the signature.
    Anexar(nfeNo, Gerar_infNFeSupl());

    // The option and the signature data together decide whether a Signature element is written.
    // Its URI is "#" followed by the Id of infNFe, which is how an XML signature names the element
    // it covers; both come from the same key and must stay equal.
    if (dfe::EscreverAssinatura(Opcoes().GerarTagAssinatura, nfe_.signature)) {
        nfe_.signature.URI = QStringLiteral("#NFe") + util::ExtrairChaveDoId(nfe_.infNFe.ID);
        Anexar(nfeNo, GerarSignature(nfe_.signature));
    }
    // Root is the nfeProc element only in this case, so the protocol becomes the sibling that
    // follows NFe.
    if (processada)
        Document().Root()->AppendChild(Gerar_protNFe());
    return true;
}

// Shares the setup with a full run, which also means that it empties the alert list: read the
// alerts of an earlier GerarXml before calling it. It does not calculate the key or touch the
// document tree.
QByteArray TNFeXmlWriter::GerarSuplemento() {
    PrepararExecucao();
    const TNo no = Gerar_infNFeSupl();
    return no ? no->OuterXmlBytes() : QByteArray();
}

// The QR code decides for the whole group: without it the result is null, even if urlChave is
// filled.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_infNFeSupl() {
    const TinfNFeSupl& supl = nfe_.infNFeSupl;
    if (supl.qrCode.isEmpty())
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("infNFeSupl"));
    // A QR-code text with "?p=" holds no character that needs a CDATA section.
    const QString qr = supl.qrCode.contains(QLatin1String("?p="))
                           ? supl.qrCode
                           : QStringLiteral("<![CDATA[") + supl.qrCode + QStringLiteral("]]>");
    Anexar(no.get(),
           AddNode(T::tcStr, "ZX02", "qrCode", 60, 1000, 1, qr,
                   QStringLiteral("Texto com o QR-Code impresso no DANFE NFC-e."), false));
    // The 3.x layouts get the QR code alone; the consultation address is added from 4.00.
    if (Versao() >= 4.0)
        Anexar(no.get(),
               AddNode(T::tcStr, "ZX03", "urlChave", 21, 100, 1, supl.urlChave,
                       QStringLiteral("URL de consulta por chave de acesso a ser impressa no "
                                      "DANFE NFC-e"),
                       false));
    return no;
}

// Builds the identification group in the sequence of the layout, so moving a call moves the
// element in the XML. Invalid codes add an alert beside the element instead of suppressing it.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_ide() {
    const TIde& ide = nfe_.Ide;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("ide"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };

    // The three numbers in these calls are the minimum size, the maximum size and the occurrence,
    // where 1 marks a required field and 0 an optional one.
    add(AddNode(T::tcInt, "B02", "cUF", 2, 2, 1, ide.cUF, QStringLiteral("Código IBGE da UF")));
    if (!util::ValidarCodigoUF(ide.cUF))
        AdicionarAlerta("B02", "cUF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código IBGE da UF"));
    add(AddNode(T::tcInt, "B03", "cNF", 8, 8, 1, ide.cNF,
                QStringLiteral("Código do Documento Fiscal")));
    add(AddNode(T::tcStr, "B04", "natOp", 1, 60, 1, ide.natOp,
                QStringLiteral("Descrição da Natureza da Operação")));
    // Present only before 4.00.
    if (v < 4.0)
        add(AddNode(T::tcStr, "B05", "indPag", 1, 1, 1, IndicadorPagamentoToStr(ide.indPag),
                    QStringLiteral("Indicador da forma de pagamento")));
    add(AddNode(T::tcInt, "B06", "mod", 2, 2, 1, ide.modelo,
                QStringLiteral("Modelo do Documento Fiscal")));
    add(AddNode(T::tcInt, "B07", "serie", 1, 3, 1, ide.serie,
                QStringLiteral("Série do Documento Fiscal")));
    add(AddNode(T::tcInt, "B08", "nNF", 1, 9, 1, ide.nNF,
                QStringLiteral("Numero do Documento Fiscal")));
    // From 3.00 date and time share one field with the UTC offset, 25 characters: 19 for
    // "2026-03-02T12:00:00" and 6 for "-03:00". The offset comes from the state code, so cUF
    // matters here too.
    if (v >= 3.0) {
        add(AddNode(T::tcStr, "B09", "dhEmi", 25, 25, 1, DataHoraComOffset(ide.dEmi, ide.cUF),
                    QStringLiteral("Data de emissão")));
        // Departure is written only for model 55 and only when set; a zero date is the mark for
        // "not informed".
        if (ide.modelo == 55 && ide.dSaiEnt != 0)
            add(AddNode(T::tcStr, "B10", "dhSaiEnt", 25, 25, 0,
                        DataHoraComOffset(ide.dSaiEnt, ide.cUF),
                        QStringLiteral("Data de saída ou entrada da mercadoria/produto")));
    } else {
        // The older layouts hold date and time in separate elements, and the date carries no
        // offset.
        add(AddNode(T::tcDat, "B09", "dEmi", 10, 10, 1, ComoDataHora(ide.dEmi),
                    QStringLiteral("Data de emissão")));
        add(AddNode(T::tcDat, "B10", "dSaiEnt", 10, 10, 0, ComoDataHora(ide.dSaiEnt),
                    QStringLiteral("Data de saída ou entrada da mercadoria/produto")));
        // The time has its own model field but is written only when the departure date is set,
        // since an hour without a day would say nothing.
        if (ide.dSaiEnt > 0)
            add(AddNode(T::tcHor, "B10a", "hSaiEnt", 8, 8, 0, ComoDataHora(ide.hSaiEnt),
                        QStringLiteral("Hora de saída ou entrada da mercadoria/produto")));
    }
    if (ide.dPrevEntrega != 0)
        add(AddNode(T::tcDat, "B09", "dPrevEntrega", 10, 10, 0, ComoDataHora(ide.dPrevEntrega),
                    QStringLiteral("Data de previsão de entrega")));
    add(AddNode(T::tcStr, "B11", "tpNF", 1, 1, 1, TipoNFeToStr(ide.tpNF),
                QStringLiteral("Tipo do Documento Fiscal")));
    if (v >= 3.0)
        add(AddNode(T::tcStr, "B11a", "idDest", 1, 1, 1, DestinoOperacaoToStr(ide.idDest),
                    QStringLiteral("Destino da Operação")));
    add(AddNode(T::tcInt, "B12", "cMunFG", 7, 7, 1, ide.cMunFG,
                QStringLiteral("Código do Município FG")));
    if (!util::ValidarCodigoMunicipio(ide.cMunFG))
        AdicionarAlerta("B12", "cMunFG", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código do Município FG"));
    // Zero means that the municipality was not informed, so neither the element nor its check
    // applies; cMunFG above is written and checked in every case.
    if (ide.cMunFGIBS > 0) {
        const QString d =
            QStringLiteral("Código do Município de consumo, fato gerador do IBS / CBS");
        add(AddNode(T::tcInt, "B12a", "cMunFGIBS", 7, 7, 0, ide.cMunFGIBS, d));
        if (!util::ValidarCodigoMunicipio(ide.cMunFGIBS))
            AdicionarAlerta("B12a", "cMunFGIBS", QStringLiteral("Conteúdo inválido"), d);
    }
    // The references change place with the layout: here, ahead of tpImp, before 3.00, and near the
    // end of the group from 3.00 on. The two tests exclude each other, so Gerar_NFref runs once
    // and its alerts are not doubled.
    if (v < 3.0) {
        for (TNo& ref : Gerar_NFref())
            add(std::move(ref));
    }
    add(AddNode(T::tcStr, "B21", "tpImp", 1, 1, 1, TipoImpressaoToStr(ide.tpImp),
                QStringLiteral("Formato de Impressão do Documento Auxiliar")));
    add(AddNode(T::tcStr, "B22", "tpEmis", 1, 1, 1, TipoEmissaoToStr(ide.tpEmis),
                QStringLiteral("Tipo de Emissão")));
    add(AddNode(T::tcInt, "B23", "cDV", 1, 1, 1, ide.cDV, QStringLiteral("Digito Verificador")));
    add(AddNode(T::tcStr, "B24", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ide.tpAmb),
                QStringLiteral("Identificação do Ambiente")));
    add(AddNode(T::tcStr, "B25", "finNFe", 1, 1, 1, FinalidadeNFeToStr(ide.finNFe),
                QStringLiteral("Finalidade de emissão da NFe")));
    // The debit type, and the credit type below it, depend on the purpose of the note. finNFe
    // holds one value, so at most one of the two elements appears, and a type left in the model of
    // an ordinary note is ignored.
    if (v >= 4.0 && ide.finNFe == TFinalidadeNFe::fnDebito)
        add(AddNode(T::tcStr, "B25a", "tpNFDebito", 2, 2, 0, tpNFDebitoToStr(ide.tpNFDebito),
                    QStringLiteral("Tipo de Nota de Débito")));
    if (v >= 4.0 && ide.finNFe == TFinalidadeNFe::fnCredito)
        add(AddNode(T::tcStr, "B25b", "tpNFCredito", 2, 2, 0, tpNFCreditoToStr(ide.tpNFCredito),
                    QStringLiteral("Tipo de Nota de Crédito")));
    if (v >= 3.0) {
        add(AddNode(T::tcStr, "B25a", "indFinal", 1, 1, 1, ConsumidorFinalToStr(ide.indFinal),
                    QStringLiteral("Indicador de Operação com Consumidor Final")));
        add(AddNode(T::tcStr, "B25b", "indPres", 1, 1, 1, PresencaCompradorToStr(ide.indPres),
                    QStringLiteral("Indicador de Presença do Consumidor Final")));
    }
    if (v >= 4.0) {
        add(AddNode(T::tcStr, "B25b", "indIntermed", 1, 1, 0, indIntermedToStr(ide.indIntermed),
                    QStringLiteral("Indicador de Intermediador/marketplace")));
        add(AddNode(T::tcNumStr, "B25c", "cIndOp", 6, 6, 0, ide.cIndOp,
                    QStringLiteral("Código indicador do local da operação de fornecimento")));
    }
    add(AddNode(T::tcStr, "B26", "procEmi", 1, 1, 1, ProcessoEmissaoToStr(ide.procEmi),
                QStringLiteral("Processo de emissão do DF-e")));
    add(AddNode(T::tcStr, "B27", "verProc", 1, 20, 1, ide.verProc,
                QStringLiteral("Versão do processo de emissão")));
    // Either the moment or the reason is enough to write both elements, as both are marked
    // required once the note is in contingency.
    if (ide.dhCont > 0 || !ide.xJust.isEmpty()) {
        const QString d = QStringLiteral("Data e Hora da entrada em contingência");
        // The same tag changes its form with the layout: 25 characters with the offset from 3.00,
        // 19 without it before.
        if (v >= 3.0)
            add(AddNode(T::tcStr, "B28", "dhCont", 25, 25, 1,
                        DataHoraComOffset(ide.dhCont, ide.cUF), d));
        else
            add(AddNode(T::tcStr, "B28", "dhCont", 19, 19, 1,
                        ComoDataHora(ide.dhCont).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")),
                        d));
        add(AddNode(T::tcStr, "B29", "xJust", 1, 256, 1, ide.xJust,
                    QStringLiteral("Justificativa da entrada em contingência")));
    }
    if (v >= 3.0) {
        for (TNo& ref : Gerar_NFref())
            add(std::move(ref));
    }
    add(Gerar_gCompraGov(ide.gCompraGov));
    // The layout's schema holds the advance payments after the government purchase.
    add(Gerar_gPagAntecipado(ide.gPagAntecipado));
    return no;
}

std::vector<TDFeRTCXmlWriter::TNo> TNFeXmlWriter::Gerar_NFref() {
    // Each NFref holds exactly one referenced document (a choice in the layout's schema), so an
    // entry that names several documents gives one NFref per document, in the order below.
    std::vector<TNo> lista;
    // Wraps a referenced document in its own NFref and adds it to the list; a null child is
    // dropped, so no empty wrapper appears.
    const auto nfref = [&](TNo filho) {
        if (!filho)
            return;
        TNo no = ElementoSemPrefixo(QStringLiteral("NFref"));
        no->AppendChild(std::move(filho));
        lista.push_back(std::move(no));
    };
    const TNFrefCollection& refs = nfe_.Ide.NFref;
    for (int i = 0; i < refs.Count(); ++i) {
        const TNFrefCollectionItem& r = refs.Items(i);
        const QString descrNFe = QStringLiteral("Chave de acesso das NF-e referenciadas");
        // A full key takes precedence over refNFeSig within one entry, while the tests that follow
        // are independent. An entry with refNFe, refNFeSig and refCTe thus gives two NFref
        // elements, one for refNFe and one for refCTe.
        if (!r.refNFe.isEmpty()) {
            nfref(AddNode(T::tcStr, "B13", "refNFe", 44, 44, 1, util::ExtrairChaveDoId(r.refNFe),
                          descrNFe));
            if (!util::ValidarChaveAcesso(r.refNFe))
                AdicionarAlerta("B13", "refNFe", QStringLiteral("Conteúdo inválido"), descrNFe);
        } else if (!r.refNFeSig.isEmpty()) {
            nfref(AddNode(T::tcStr, "B13", "refNFeSig", 44, 44, 1,
                          util::ExtrairChaveDoId(r.refNFeSig), descrNFe));
        }
        // The document number tells whether this part of the entry was filled in; zero means there
        // is nothing to write.
        if (r.RefNF.nNF > 0)
            nfref(Gerar_refNF(r.RefNF));
        if (r.RefNFP.nNF > 0)
            nfref(Gerar_refNFP(r.RefNFP));
        if (!r.refCTe.isEmpty()) {
            const QString d = QStringLiteral("Chave de acesso do CT-e referenciado");
            nfref(AddNode(T::tcStr, "B20i", "refCTe", 44, 44, 1, util::ExtrairChaveDoId(r.refCTe),
                          d));
            if (!util::ValidarChaveAcesso(r.refCTe))
                AdicionarAlerta("B20i", "refCTe", QStringLiteral("Conteúdo inválido"), d);
        }
        if (!r.RefECF.nCOO.isEmpty())
            nfref(Gerar_refECF(r.RefECF));
    }
    // Entries and elements are counted separately because an entry can give several elements or
    // none: 600 entries that each name an NF-e and a CT-e give 1200 elements and raise the alert,
    // though 600 is within the limit.
    if (refs.Count() > 999 || lista.size() > 999)
        AdicionarAlerta("B12a", "NFref", Ocorrencias(999),
                        QStringLiteral("Quantidade de Documento Fiscal"));
    return lista;
}

TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_refNF(const TRefNF& r) {
    TNo no = ElementoSemPrefixo(QStringLiteral("refNF"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcInt, "B15", "cUF", 2, 2, 1, r.cUF, QStringLiteral("Código IBGE da UF")));
    if (!util::ValidarCodigoUF(r.cUF))
        AdicionarAlerta("B15", "cUF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código IBGE da UF"));
    Anexar(n, AddNode(T::tcEsp, "B16", "AAMM", 4, 4, 1, r.AAMM, QStringLiteral("Ano e Mês")));
    if (!util::ValidarAAMM(r.AAMM))
        AdicionarAlerta("B16", "AAMM", QStringLiteral("Periodo inválido"),
                        QStringLiteral("Ano e Mês"));
    Anexar(n, AddNodeCNPJ("B17", r.CNPJ, 1058, true));
    Anexar(n, AddNode(T::tcInt, "B18", "mod", 2, 2, 1, r.modelo,
                      QStringLiteral("Modelo do Documento Fiscal")));
    // The version is passed along with the model, since which models may be referenced can depend
    // on the layout.
    if (!util::ValidarModeloRefNF(QString::number(r.modelo), Versao()))
        AdicionarAlerta("B18", "mod", QStringLiteral("Modelo de documento inválido"),
                        QStringLiteral("Modelo do Documento Fiscal"));
    Anexar(n, AddNode(T::tcInt, "B19", "serie", 1, 3, 1, r.serie,
                      QStringLiteral("Série do Documento Fiscal")));
    Anexar(n, AddNode(T::tcInt, "B20", "nNF", 1, 9, 1, r.nNF,
                      QStringLiteral("Numero do Documento Fiscal")));
    return no;
}

TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_refNFP(const TRefNFP& r) {
    TNo no = ElementoSemPrefixo(QStringLiteral("refNFP"));
    TFxXmlNode* n = no.get();
    Anexar(n,
           AddNode(T::tcInt, "B20b", "cUF", 2, 2, 1, r.cUF, QStringLiteral("Código IBGE da UF")));
    if (!util::ValidarCodigoUF(r.cUF))
        AdicionarAlerta("B20b", "cUF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código IBGE da UF"));
    Anexar(n, AddNode(T::tcEsp, "B20c", "AAMM", 4, 4, 1, r.AAMM, QStringLiteral("Ano e Mês")));
    if (!util::ValidarAAMM(r.AAMM))
        AdicionarAlerta("B20c", "AAMM", QStringLiteral("Periodo inválido"),
                        QStringLiteral("Ano e Mês"));
    // Takes two ids because the value can be either a CNPJ or a CPF, unlike refNF, which refers to
    // a CNPJ alone.
    Anexar(n, AddNodeCNPJCPF("B20d", "B20e", r.CNPJCPF, true, true));
    Anexar(n,
           AddNode(T::tcStr, "B20f", "IE", 1, 14, 1, r.IE, QStringLiteral("Inscrição Estadual")));
    Anexar(n, AddNode(T::tcInt, "B20f", "mod", 2, 2, 1, r.modelo,
                      QStringLiteral("Modelo do Documento Fiscal")));
    Anexar(n, AddNode(T::tcInt, "B20g", "serie", 1, 3, 1, r.serie,
                      QStringLiteral("Série do Documento Fiscal")));
    Anexar(n, AddNode(T::tcInt, "B20h", "nNF", 1, 9, 1, r.nNF,
                      QStringLiteral("Numero do Documento Fiscal")));
    return no;
}

TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_refECF(const TRefECF& r) {
    TNo no = ElementoSemPrefixo(QStringLiteral("refECF"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "B20k", "mod", 2, 2, 1, ECFModRefToStr(r.modelo),
                      QStringLiteral("Modelo do Documento Fiscal")));
    Anexar(n, AddNode(T::tcInt, "B20l", "nECF", 3, 3, 1, r.nECF,
                      QStringLiteral("Número de ordem seqüencial do ECF")));
    // The model keeps the counter as text, which lets Gerar_NFref use "empty" for "absent"; here
    // it is written as an integer field of exactly six digits.
    Anexar(n, AddNode(T::tcInt, "B20m", "nCOO", 6, 6, 1, r.nCOO,
                      QStringLiteral("Número do Contador de Ordem de Operação - COO")));
    return no;
}

// ---- parties and places ----

template <typename TLocal>
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_local(const TLocal& l, const QString& tag, QChar letra,
                                                 bool conferirGuardado) {
    // Both places share one layout and differ in the letter of their field ids: sufixo "02a"
    // becomes "F02a" for the pick-up place and "G02a" for the delivery place.
    const auto id = [&](const char* sufixo) { return QString(letra) + QLatin1String(sufixo); };
    // Working copies, because CompletarMunicipio changes its arguments by reference. The elements
    // are written from the copies and the model keeps what the caller stored.
    int cMun = l.cMun;
    QString xMun = l.xMun, uf = l.UF;
    CompletarMunicipio(cMun, xMun, uf, l.cPais);
    TNo no = ElementoSemPrefixo(tag);
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    // Before 4.00 the places held only the document and the address up to the state (the
    // schema of 3.10 has nothing else).
    const bool v4 = Versao() >= 4.0;
    add(AddNodeCNPJCPF(id("02"), id("02a"), l.CNPJCPF, true, false));
    if (v4)
        add(AddNode(T::tcStr, id("02b"), "xNome", 2, 60, 0, l.xNome,
                    QStringLiteral("Razão social ou Nome")));
    add(AddNode(T::tcStr, id("03"), "xLgr", 2, 60, 1, l.xLgr, QStringLiteral("Logradouro")));
    // The AjustarTagNro option goes with the number, so the text written can differ from the one
    // in the model.
    add(AddNode(T::tcStr, id("04"), "nro", 1, 60, 1,
                util::FormatarNumeroEndereco(opcoes_.AjustarTagNro, l.nro),
                QStringLiteral("Número do Logradouro")));
    add(AddNode(T::tcStr, id("05"), "xCpl", 1, 60, 0, l.xCpl, QStringLiteral("Complemento")));
    add(AddNode(T::tcStr, id("06"), "xBairro", 2, 60, 1, l.xBairro, QStringLiteral("Bairro")));
    add(AddNode(T::tcInt, id("07"), "cMun", 1, 7, 1, cMun,
                QStringLiteral("Código IBGE do município")));
    // The delivery place checks what is stored, the pick-up place what is written.
    if (!util::ValidarCodigoMunicipio(conferirGuardado ? l.cMun : cMun))
        AdicionarAlerta(id("07"), "cMun", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código IBGE do município"));
    add(AddNode(T::tcStr, id("08"), "xMun", 2, 60, 1, xMun, QStringLiteral("Nome do município")));
    add(AddNode(T::tcStr, id("09"), "UF", 2, 2, 1, uf, QStringLiteral("Sigla da UF")));
    // The state follows the same split as the municipality code: l.UF is the stored value and uf
    // the completed one, which can differ for an address abroad.
    if (!util::ValidarUF(conferirGuardado ? l.UF : uf))
        AdicionarAlerta(id("09"), "UF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Sigla da UF"));
    // The older layouts end here; the country check below is skipped with its field, so they get
    // no alert about a country code that they do not write.
    if (!v4)
        return no;
    add(AddNode(T::tcInt, id("10"), "CEP", 8, 8, 0, l.CEP, QStringLiteral("CEP")));
    add(AddNode(T::tcInt, id("11"), "cPais", 1, 4, 0, l.cPais, QStringLiteral("Código do País")));
    // Not a yes or no like the checks above: the result is a number, and -1 is the one value that
    // stands for an invalid country.
    if (util::ValidarCodigoPais(l.cPais) == -1)
        AdicionarAlerta(id("11"), "cPais", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código do País"));
    add(AddNode(T::tcStr, id("12"), "xPais", 2, 60, 0, l.xPais, QStringLiteral("Nome do País")));
    add(AddNode(T::tcStr, id("13"), "fone", 6, 14, 0, Digitos(l.fone), QStringLiteral("Telefone")));
    add(AddNode(T::tcStr, id("14"), "email", 1, 60, 0, l.Email,
                QStringLiteral("Endereço de E-mail")));
    add(AddNode(T::tcStr, id("15"), "IE", 2, 14, 0, Digitos(l.IE),
                QStringLiteral("Inscrição Estadual")));
    return no;
}

// The group holds either the pesticide prescriptions or one transit guide. A single defensivo
// entry is enough to leave the guide out, even when it is filled in; with neither, the result is
// null.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_agropecuario() {
    const Tagropecuario& a = nfe_.agropecuario;
    if (a.defensivo.Count() > 0) {
        TNo no = ElementoSemPrefixo(QStringLiteral("agropecuario"));
        for (int i = 0; i < a.defensivo.Count(); ++i) {
            const TdefensivoCollectionItem& d = a.defensivo.Items(i);
            TNo def = ElementoSemPrefixo(QStringLiteral("defensivo"));
            Anexar(def.get(), AddNode(T::tcStr, "ZF03", "nReceituario", 1, 30, 1, d.nReceituario));
            Anexar(def.get(), AddNode(T::tcStr, "ZF03a", "CPFRespTec", 1, 11, 1, d.CPFRespTec));
            Anexar(no.get(), std::move(def));
        }
        // Entries beyond the twentieth have been written already; the check only reports them.
        if (a.defensivo.Count() > 20)
            AdicionarAlerta("ZF02", "defensivo", Ocorrencias(20));
        return no;
    }
    const TguiaTransito& g = a.guiaTransito;
    if (g.tpGuia == TtpGuia::tpgNenhum)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("agropecuario"));
    TNo guia = ElementoSemPrefixo(QStringLiteral("guiaTransito"));
    // Element order comes from the calls and not from the ids, so tpGuia stays ahead of UFGuia
    // although its id is the higher one.
    Anexar(guia.get(), AddNode(T::tcStr, "ZF06", "tpGuia", 0, 1, 1, tpGuiaToStr(g.tpGuia)));
    Anexar(guia.get(), AddNode(T::tcStr, "ZF05", "UFGuia", 0, 2, 1, g.UFGuia));
    Anexar(guia.get(), AddNode(T::tcStr, "ZF07", "serieGuia", 1, 9, 0, g.serieGuia));
    Anexar(guia.get(), AddNode(T::tcStr, "ZF08", "nGuia", 1, 9, 1, g.nGuia));
    Anexar(no.get(), std::move(guia));
    return no;
}

}  // namespace dfe::nfe
