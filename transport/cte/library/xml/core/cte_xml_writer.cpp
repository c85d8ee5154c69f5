/*
 * Turns one CT-e model into an XML tree and leaves the results in the writer and in the model. A
 * run has a fixed order: the settings and document kind are worked out, the access key is computed
 * and stored as the Id, and then the root, infCte, supplement, signature and protocol are
 * attached. The kind held in ModeloDF picks both the root names and the sequence of groups, so it
 * has to be settled before anything is written. Problems met on the way are collected as alerts
 * that belong to the last run.
 */
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/xml/core/escrita_transporte.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"

#include <utility>

namespace transport::cte {

using T = TFxTipoCampo;
using dfe::TFxXmlDocument;

TCTeXmlWriter::TCTeXmlWriter(TCTe& cte) : cte_(cte) {}

QString TCTeXmlWriter::ObterNomeArquivo() const {
    // A run always leaves a key of digits (and a CNPJ's capital letters) in the Id; an Id read
    // from elsewhere keeps only those characters, so that the name never leaves its folder.
    QString chave;
    // The CTe prefix is gone before the filter runs: "CTe35/../../etc/passwd" gives "35-cte.xml",
    // and an empty Id gives just "-cte.xml".
    for (const QChar c : dfe::util::ExtrairChaveDoId(cte_.infCTe().Id)) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            chave += c;
    }
    return chave + QStringLiteral("-cte.xml");
}

QString TCTeXmlWriter::DataHoraComOffset(TDateTime valor, int cUF) {
    return dfe::util::DataHoraComOffset(platform::base::TDateTimeToDateTime(valor), cUF);
}

QString TCTeXmlWriter::Digitos(const QString& s) {
    return platform::fxutil::SomenteNumeros(s);
}

QString TCTeXmlWriter::TextoVersao() const {
    // Two decimals with a point whatever the locale: 4 becomes "4.00", and an unrecognised version
    // still appears as given, 3.5 as "3.50".
    return QString::number(cte_.infCTe().versao, 'f', 2);
}

void TCTeXmlWriter::Invalido(const char* id, const char* tag, const QString& descricao) {
    AlertaInvalido(*this, id, tag, descricao);
}

void TCTeXmlWriter::ConferirOcorrencias(int quantidade, int maximo, const char* id, const char* tag,
                                        const QString& descricao) {
    AlertaOcorrenciasTransporte(*this, quantidade, maximo, id, tag, descricao);
}

// Has to run before the key and the groups, which depend on what it sets. The qualified call
// reaches the base writer's options, since the plain Opcoes() of this class returns opcoes_. The
// copy is repeated at every run, so options changed between two runs take effect.
void TCTeXmlWriter::PrepararExecucao() {
    // The base writer built its own options object before this class existed; it gets the
    // shared settings (text treatment, alert format, decimals) of the CT-e options.
    TFxXmlWriter::Opcoes() = static_cast<const dfe::TFxXmlWriterOptions&>(opcoes_);

    // The tax-reform settings come from the model the caller set, before it is recomputed.
    static constexpr std::pair<TModeloCTe, dfe::TModelosDFe> kModelos[] = {
        {TModeloCTe::moCTe, dfe::TModelosDFe::mdfCTe},
        {TModeloCTe::moGTVe, dfe::TModelosDFe::mdfGTVe},
        {TModeloCTe::moCTeOS, dfe::TModelosDFe::mdfCTeOS},
        {TModeloCTe::moCTeSimp, dfe::TModelosDFe::mdfCTeSimp}};
    // ModeloDF still holds the caller's value here, or the previous run's result if the caller
    // left it alone. Below the recomputation this loop could pick another tax-reform model.
    for (const auto& [modelo, modeloDFe] : kModelos)
        if (ModeloDF == modelo)
            ModelosDFe = modeloDFe;
    // Back to the starting values, so that a second run with the same writer does not depend on
    // what the first one left.
    tpNFDebito = dfe::TtpNFDebito::tdNenhum;
    NrOcorrgIBSTot = 1;
    NrOcorrgCBSTot = 1;
    FpGerarGrupoIBSCBSTot = false;

    const TCRT crt = cte_.Emit().CRT;
    const dfe::TtpRegimeIBSCBS regime = cte_.Emit().tpRegimeIBSCBS;
    using R = dfe::TtpRegimeIBSCBS;
    switch (opcoes_.GerargIBSCBSEgTribSN) {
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
        // The tax regime code and the IBS/CBS regime decide together. With trNenhum,
        // crtSimplesNacional gives GerargIBSCBS false and the two SN flags true, while
        // crtSimplesExcessoReceita gives true, false for IBS and true for CBS. crtRegimeNormal
        // with the CRT1 pending regime turns all three on; with the CRT2 one, IBS stays off.
        case TGerargIBSCBSEgTribSN::fggPelasRegrasNT: {
            const bool pendente1 =
                crt == TCRT::crtRegimeNormal && regime == R::trNormalPendenteCRT1SemRegimeRegular;
            GerargIBSCBS = crt != TCRT::crtSimplesNacional || regime != R::trNenhum;
            GerargIBSSN = (crt == TCRT::crtSimplesNacional && regime == R::trNenhum) || pendente1;
            GerargCBSSN =
                ((crt == TCRT::crtSimplesNacional || crt == TCRT::crtSimplesExcessoReceita) &&
                 regime == R::trNenhum) ||
                (crt == TCRT::crtRegimeNormal &&
                 (regime == R::trNormalPendenteCRT1SemRegimeRegular ||
                  regime == R::trNormalPendenteCRT2SemRegimeRegular));
            break;
        }
    }

    // Clearing comes before the first append: the notice below then stands at the head of the
    // list, and appears once however often the writer runs.
    ListaDeAlertas().clear();
    if (opcoes_.GerargIBSCBSEgTribSN == TGerargIBSCBSEgTribSN::fggNunca ||
        opcoes_.GerargIBSCBSEgTribSN == TGerargIBSCBSEgTribSN::fggSempre)
        ListaDeAlertas().append(QStringLiteral(
            "GerargIBSCBSEgTribSN: os valores fggNunca e fggSempre estão obsoletos. Use "
            "fggPelasRegrasNT ou fggSomentegIBSCBS"));

    const TIde& ide = cte_.ide();
    // Model 57 has no case of its own: it shares the default with unknown numbers such as 99.
    switch (ide.modelo) {
        case 64:
            ModeloDF = TModeloCTe::moGTVe;
            break;
        case 67:
            ModeloDF = TModeloCTe::moCTeOS;
            break;
        default:
            ModeloDF = TModeloCTe::moCTe;
            break;
    }
    bool ok = false;
    // A version that matches no known one still yields a usable value: 3.5 ends up as ve200 and is
    // written with that layout.
    VersaoDF = DblToVersaoCTe(ok, cte_.infCTe().versao);
    // Comes after the switch because the simplified kinds are told by tpCTe and not by the model
    // number; it overrides whatever the switch chose.
    if (ide.tpCTe == TTipoCTe::tcCTeSimp || ide.tpCTe == TTipoCTe::tcSubstCTeSimpl)
        ModeloDF = TModeloCTe::moCTeSimp;
}

// Also fills ide.cCT and ide.cDV in the model, so it has to precede the ide group, which writes
// them. The key joins cUF, year and month, CNPJ, model, series, number, tpEmis, cCT and cDV: 35
// 2603 11222333000181 57 001 000001234 1 12345678 2. An Id already held is overwritten.
void TCTeXmlWriter::CalcularChave() {
    TIde& ide = cte_.ide();
    // A numeric code of 0 is drawn here once and then kept in the model.
    ChaveCTe = ChaveAcessoTransporte(ide.cUF, cte_.Emit().CNPJ, ide.serie, ide.modelo, ide.cCT,
                                     ide.tpEmis, ide.nCT, ide.dhEmi, ide.cDV);
    cte_.infCTe().Id = QStringLiteral("CTe") + ChaveCTe;
}

bool TCTeXmlWriter::GerarXml() {
    PrepararExecucao();
    CalcularChave();

    TFxXmlDocument& doc = Document();
    doc.Clear();
    const QString ns = QString::fromLatin1(kCTeNamespace);
    const char* raiz = "CTe";
    const char* raizProc = "cteProc";
    bool versaoNaRaiz = false;
    switch (ModeloDF) {
        case TModeloCTe::moGTVe:
            raiz = "GTVe";
            raizProc = "GTVeProc";
            versaoNaRaiz = true;
            break;
        case TModeloCTe::moCTeOS:
            raiz = "CTeOS";
            raizProc = "cteOSProc";
            versaoNaRaiz = true;
            break;
        case TModeloCTe::moCTeSimp:
            raiz = "CTeSimp";
            raizProc = "cteSimpProc";
            break;
        case TModeloCTe::moCTe:
            break;
    }
    TNo documento = doc.CreateElement(QString::fromLatin1(raiz), ns);
    if (versaoNaRaiz)
        documento->SetAttribute(QStringLiteral("versao"), TextoVersao());
    // Taken before ownership moves into the tree. In the wrapped case it is replaced by the
    // pointer AppendChild returns, so later parts still land inside the document element and not
    // in the wrapper.
    TFxXmlNode* docNo = documento.get();
    // The protocol number alone decides on the wrapper; the other protocol fields are not looked
    // at.
    const bool processado = !cte_.procCTe().nProt.isEmpty();
    if (processado) {
        TNo proc = doc.CreateElement(QString::fromLatin1(raizProc), ns);
        proc->SetAttribute(QStringLiteral("versao"), TextoVersao());
        docNo = proc->AppendChild(std::move(documento));
        doc.SetRoot(std::move(proc));
    } else {
        doc.SetRoot(std::move(documento));
    }

    TNo infCte = ElementoSemPrefixo(QStringLiteral("infCte"));
    infCte->SetAttribute(QStringLiteral("Id"), cte_.infCTe().Id);
    infCte->SetAttribute(QStringLiteral("versao"), TextoVersao());
    AnexarGrupos(infCte.get());
    docNo->AppendChild(std::move(infCte));

    Anexar(docNo, Gerar_infCTeSupl());

    // The URI is stored only when the slot is written. It has to equal "#" plus the Id attribute
    // of infCte, or the reference would point at nothing.
    if (dfe::EscreverAssinatura(opcoes_.GerarTagAssinatura, cte_.signature())) {
        cte_.signature().URI =
            QStringLiteral("#CTe") + dfe::util::ExtrairChaveDoId(cte_.infCTe().Id);
        Anexar(docNo, GerarSignature(cte_.signature()));
    }
    // Root() is the wrapper here, so the protocol becomes the sibling that follows the document.
    if (processado)
        doc.Root()->AppendChild(Gerar_protCTe());
    return true;
}

// The order of the calls is the order of the elements in infCte, which the schema fixes as a
// sequence; moving a call changes the XML.
void TCTeXmlWriter::AnexarGrupos(TFxXmlNode* inf) {
    const auto lista = [&](std::vector<TNo> filhos) {
        for (TNo& f : filhos)
            Anexar(inf, std::move(f));
    };
    const auto pagamentos = [&] {
        Anexar(inf,
               Gerar_pgtoVinc(cte_.pgtoVinc(), QStringLiteral("pgtoVinc"), QStringLiteral("pgto")));
    };
    // The service's values and taxes, the payments, the normal content and the complemented
    // and annulled references, alike in a CT-e and a CT-e OS.
    const auto prestacao = [&] {
        Anexar(inf, Gerar_vPrest());
        Anexar(inf, Gerar_imp());
        pagamentos();
        Anexar(inf, Gerar_infCTeNorm());
        lista(Gerar_infCteComp());
        Anexar(inf, Gerar_infCteAnu());
    };
    Anexar(inf, Gerar_ide());
    Anexar(inf, Gerar_compl());
    Anexar(inf, Gerar_emit());
    switch (ModeloDF) {
        case TModeloCTe::moCTe:
            Anexar(inf, Gerar_rem());
            Anexar(inf, Gerar_exped());
            Anexar(inf, Gerar_receb());
            Anexar(inf, Gerar_dest());
            prestacao();
            break;
        case TModeloCTe::moGTVe:
            Anexar(inf, Gerar_rem());
            Anexar(inf, Gerar_dest());
            Anexar(inf, Gerar_origem());
            Anexar(inf, Gerar_destino());
            Anexar(inf, Gerar_detGTV());
            break;
        case TModeloCTe::moCTeOS:
            Anexar(inf, Gerar_toma());
            prestacao();
            break;
        // Shares only the taxes and payments with the other kinds, and places them after the
        // substitution group, so prestacao() does not fit here.
        case TModeloCTe::moCTeSimp:
            Anexar(inf, Gerar_toma());
            Anexar(inf, Gerar_infCarga(cte_.infCarga()));
            lista(Gerar_det());
            Anexar(inf, Gerar_infModal());
            Anexar(inf, Gerar_cobr(cte_.cobr()));
            Anexar(inf, Gerar_infCteSub(cte_.infCteSub()));
            Anexar(inf, Gerar_imp());
            pagamentos();
            Anexar(inf, Gerar_total());
            break;
    }
    lista(Gerar_autXML());
    // Unrecognised versions count as 2.00 too, so they also go without this group.
    if (!Versao2())
        Anexar(inf, Gerar_infRespTec());
    lista(Gerar_PagAntecipadoOS());
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_infCTeSupl() {
    return GerarSuplementoTransporte(*this, "infCTeSupl", "ZX02", "qrCodCTe",
                                     cte_.infCTeSupl().qrCodCTe,
                                     QStringLiteral("Texto com o QR-Code impresso no DACTE"));
}

// The state code is passed along because the receipt time is written with that state's UTC offset.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_protCTe() {
    return GerarProtocoloTransporte(Document(), "protCTe", TextoVersao(), "chCTe", cte_.procCTe(),
                                    cte_.ide().cUF, false);
}

}  // namespace transport::cte
