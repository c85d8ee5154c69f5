/*
 * Builds the whole manifest document from the model, calling the group writers in a fixed order
 * and hanging each returned node on its parent. GerarXml is the entry point: it clears the alerts,
 * fixes the layout version and computes the access key, on all of which the groups depend, and
 * only then creates the tree. Writers return an owned node, or null when there is nothing to
 * write, and Anexar accepts both. Bad data is reported through the list of alerts and does not
 * stop the writing, so callers must read that list after each run.
 */
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/shared/xml/core/escrita_transporte.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"

namespace transport::mdfe {

using dfe::TFxTipoCampo;
using T = TFxTipoCampo;

namespace {

// "3.00" for 3.0: the versao attributes of mdfeProc, infMDFe and protMDFe.
QString TextoVersao(double v) {
    return QString::number(v, 'f', 2);
}

}  // namespace

// Declared outside the unnamed namespace because the group writers in other sources use it too.
QString DigitosMDFe(const QString& s) {
    return platform::fxutil::SomenteNumeros(s);
}

TMDFeXmlWriter::TMDFeXmlWriter(TMDFe& mdfe) : mdfe_(mdfe) {
    // Called from this constructor's body, where virtual calls already reach the overrides of this
    // class; from a base constructor they would not.
    Init();
}

std::unique_ptr<dfe::TFxXmlWriterOptions> TMDFeXmlWriter::CriarOpcoes() {
    return std::make_unique<TMDFeXmlWriterOptions>();
}

TMDFeXmlWriterOptions& TMDFeXmlWriter::Opcoes() {
    // CriarOpcoes made the base's options object, so it is always the MDF-e one.
    return static_cast<TMDFeXmlWriterOptions&>(TFxXmlWriter::Opcoes());
}

QString TMDFeXmlWriter::ObterNomeArquivo() const {
    // The name comes from the Id, so it follows the model's current key, which each GerarXml run
    // recomputes.
    return dfe::util::ExtrairChaveDoId(mdfe_.infMDFe().Id) + QStringLiteral("-MDFe.xml");
}

QString TMDFeXmlWriter::DataHoraComOffset(platform::base::TDateTime valor, int cUF) {
    const QDateTime dh = platform::base::TDateTimeToDateTime(valor);
    // 1899-12-30 is day zero of TDateTime, the value of a date never set. It gives an empty text,
    // like an invalid date, instead of a date in 1899.
    if (!dh.isValid() || dh.date() == QDate(1899, 12, 30))
        return QString();
    return dfe::util::DataHoraComOffset(dh, cUF);
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Elemento(const QString& nome) {
    return Document().CreateElement(nome);
}

void TMDFeXmlWriter::Anexar(TFxXmlNode* pai, TNo filho) {
    // Takes ownership of the child. A null child is ignored, which lets callers append optional
    // groups without testing them.
    if (pai && filho)
        pai->AppendChild(std::move(filho));
}

void TMDFeXmlWriter::Invalido(const char* id, const char* tag, const QString& descricao) {
    AlertaInvalido(*this, id, tag, descricao);
}

void TMDFeXmlWriter::AlertaOcorrencias(const char* id, const char* tag, int quantidade,
                                       int maximo) {
    AlertaOcorrenciasTransporte(*this, quantidade, maximo, id, tag);
}

void TMDFeXmlWriter::CalcularChave() {
    TIde& ide = mdfe_.Ide();
    bool numero = false;
    // Surrounding blanks are accepted, so " 58 " gives 58; a text that is not a number gives model
    // 0 in the key.
    const int modelo = ide.modelo.trimmed().toInt(&numero);
    FChaveMDFe =
        ChaveAcessoTransporte(ide.cUF, mdfe_.Emit().CNPJCPF, ide.serie, numero ? modelo : 0,
                              ide.cMDF, ide.tpEmis, ide.nMDF, ide.dhEmi, ide.cDV);
    // The model itself is changed here: the Id is overwritten on each run, even if it came filled.
    mdfe_.infMDFe().Id = QStringLiteral("MDFe") + FChaveMDFe;
}

bool TMDFeXmlWriter::GerarXml() {
    ListaDeAlertas().clear();
    const double versao = mdfe_.infMDFe().versao;
    // Only exactly 3.0 selects the 3.00 layout. The versao attributes still print the model's own
    // number.
    VersaoDF = versao == 3.0 ? TVersaoMDFe::ve300 : TVersaoMDFe::ve100;
    CalcularChave();

    dfe::TFxXmlDocument& doc = Document();
    doc.Clear();
    const QString ns = QString::fromLatin1(kNameSpaceMDFe);
    TNo raiz = doc.CreateElement(QStringLiteral("MDFe"), ns);
    // Plain pointer taken before raiz is moved; the node then belongs to the document or to
    // mdfeProc, and stays valid for the appends below.
    TFxXmlNode* mdfeNo = raiz.get();
    // A protocol number means the manifest was already authorized, so MDFe goes inside mdfeProc,
    // which also receives the protocol at the end.
    const bool processado = !mdfe_.procMDFe().nProt.isEmpty();
    if (processado) {
        TNo proc = doc.CreateElement(QStringLiteral("mdfeProc"), ns);
        proc->SetAttribute(QStringLiteral("versao"), TextoVersao(versao));
        proc->AppendChild(std::move(raiz));
        doc.SetRoot(std::move(proc));
    } else {
        doc.SetRoot(std::move(raiz));
    }

    // Built detached and attached only when complete; `inf` remains usable until then because the
    // move does not relocate the node.
    TNo infMDFe = Elemento(QStringLiteral("infMDFe"));
    infMDFe->SetAttribute(QStringLiteral("Id"), mdfe_.infMDFe().Id);
    infMDFe->SetAttribute(QStringLiteral("versao"), TextoVersao(versao));
    TFxXmlNode* inf = infMDFe.get();
    Anexar(inf, Gerar_ide());
    Anexar(inf, Gerar_emit());
    Anexar(inf, Gerar_infModal());
    Anexar(inf, Gerar_infDoc());
    if (Ve300()) {
        const TSegCollection& seg = mdfe_.seg();
        AnexarLista(*this, inf, seg, {990, "#118", "seg"},
                    [&](const auto& item) -> TNo { return Gerar_seg(item); });
        Anexar(inf, Gerar_prodPred());
    }
    Anexar(inf, Gerar_tot());
    const TlacresCollection& lacres = mdfe_.lacres();
    AnexarLista(*this, inf, lacres, {990, "#076", "lacres"},
                [&](const auto& item) -> TNo { return Gerar_lacres(item); });
    const TautXMLCollection& aut = mdfe_.autXML();
    AnexarLista(*this, inf, aut, {10, "#304", "autXML"},
                [&](const auto& item) -> TNo { return Gerar_autXML(item); });
    Anexar(inf, Gerar_infAdic());
    if (Ve300())
        Anexar(inf, Gerar_infRespTec());
    mdfeNo->AppendChild(std::move(infMDFe));

    // The supplement stands between infMDFe and the signature, outside the signed element, so
    // adding the QR code does not invalidate the signature.
    Anexar(mdfeNo, Gerar_infMDFeSupl());

    dfe::TSignature& s = mdfe_.signature();
    if (dfe::EscreverAssinatura(Opcoes().GerarTagAssinatura, s)) {
        // Must equal "#" plus the Id of infMDFe, so it is rebuilt from the key of this run.
        s.URI = QStringLiteral("#MDFe") + FChaveMDFe;
        Anexar(mdfeNo, GerarSignature(s));
    }
    // The root is mdfeProc in this case, so the protocol becomes a sibling of MDFe.
    if (processado)
        Anexar(doc.Root(), Gerar_protMDFe());
    // The result does not tell whether the data is good; that is in ListaDeAlertas.
    return true;
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_infMDFeSupl() {
    return GerarSuplementoTransporte(*this, "infMDFeSupl", "#318", "qrCodMDFe",
                                     mdfe_.infMDFeSupl().qrCodMDFe,
                                     QStringLiteral("Texto do QR-Code para consulta"));
}

TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_protMDFe() {
    return GerarProtocoloTransporte(Document(), "protMDFe", TextoVersao(mdfe_.infMDFe().versao),
                                    "chMDFe", mdfe_.procMDFe(), mdfe_.Ide().cUF, true);
}

}  // namespace transport::mdfe
