/*
 * Writes the requests and reads the answers for service status, registry query, batch receipt and
 * number voiding, and joins a document with its protocol into the processed file. Requests are
 * built by joining strings. Answers go through LerResposta, which takes the answer text and a
 * function that fills the fields from the root node. A receipt answer yields a list of protocols;
 * TProcDFe can take one of them, or find its protocol in saved files, and then wraps document and
 * protocol together. In the voiding request the ID is composed while the XML is generated, and the
 * file name depends on it.
 */
#include "dfe/webservice/core/dfe_comum.h"

#include <libxml/tree.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/fields/core/leitor.h"
#include "dfe/xml/core/forma_assinada.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe {

using namespace mensagens;

namespace {

QString Atr(const QString& nome, const QString& valor) {
    // The result starts with a blank, so callers can put it straight after a tag name or another
    // attribute. Only the value is escaped; the name goes in as given.
    return QLatin1Char(' ') + nome + QStringLiteral("=\"") + Escapar(valor) + QLatin1Char('"');
}

QString Ambiente(TFxTipoAmbiente a) {
    return QStringLiteral("<tpAmb>") + TipoAmbienteToStr(a) + QStringLiteral("</tpAmb>");
}

QString Zeros(qint64 valor, int tamanho) {
    // The size is a minimum: 7 in 3 places gives "007", while a longer number keeps all its digits
    // and makes the result longer.
    return QStringLiteral("%1").arg(valor, tamanho, 10, QLatin1Char('0'));
}

// The document of an answer; null for an empty text. Parse failures raise.
std::unique_ptr<TFxXmlDocument> Analisar(const QString& xml) {
    auto doc = std::make_unique<TFxXmlDocument>();
    doc->LoadFromXml(xml);
    return doc;
}

QString CNPJouCPF(const TFxXmlNode* no, bool nomesExatos = false) {
    if (!no)
        return QString();
    const auto texto = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        // The voiding request asks for the lookup through Find, the answers for the one through
        // Filho. In both cases CNPJ wins, and CPF is read only when CNPJ is blank.
        const TFxXmlNode* f = nomesExatos ? no->Childrens().Find(n) : Filho(no, n);
        return ObterConteudoTag(f, TFxTipoCampo::tcStr).toString();
    };
    const QString cnpj = texto("CNPJ");
    return cnpj.trimmed().isEmpty() ? texto("CPF") : cnpj;
}

// True when the signature's Reference names the element of that Id ("#" + Id).
bool ReferenciaNomeia(const TFxXmlNode* assinatura, const QString& id) {
    const TFxXmlNode* signedInfo = Filho(assinatura, QStringLiteral("SignedInfo"));
    const TFxXmlNode* reference = Filho(signedInfo, QStringLiteral("Reference"));
    // An empty Id is refused first, since a bare "#" would otherwise count as naming it.
    return !id.isEmpty() && Atributo(reference, QStringLiteral("URI")) == QLatin1Char('#') + id;
}

}  // namespace

// Cuts the letters in front of a key: "NFe3524" gives "3524". Two digits in a row are required, so
// a single digit among the letters does not start the result: "A1B23" gives "23". What follows the
// digits is kept, letters included; a text without such a pair gives an empty one.
QString DesdePrimeirosDigitos(const QString& id) {
    for (int i = 0; i + 1 < id.size(); ++i) {
        if (id[i].isDigit() && id[i + 1].isDigit())
            return id.mid(i);
    }
    return QString();
}

// Blanks the protocol data of the documents whose key appears in the list. idDoc must return the
// key without its letter prefix, because it is compared with the output of DesdePrimeirosDigitos.
// The inner loop does not stop at a match, so documents that share a key are all cleared. The
// environment, the file paths and the held XML texts are left as they are.
void LimparProtocolosDaLista(const TProtDFeCollection& prots, int quantos,
                             const std::function<QString(int)>& idDoc,
                             const std::function<TProcDFe&(int)>& procDoc) {
    for (int p = 0; p < prots.Count(); ++p) {
        const QString chave = DesdePrimeirosDigitos(prots.Items(p).chDFe);
        for (int i = 0; i < quantos; ++i) {
            if (idDoc(i) != chave)
                continue;
            // procDoc has to return a reference to the document's own object, or the clearing
            // would be lost.
            TProcDFe& pr = procDoc(i);
            pr.verAplic.clear();
            pr.chDFe.clear();
            pr.nProt.clear();
            pr.digVal.clear();
            pr.xMotivo.clear();
            pr.dhRecbto = QDateTime();
            pr.cStat.clear();
        }
    }
}

// ---- status ----

TConsStatServ::TConsStatServ(const QString& versao, const QString& nameSpace,
                             const QString& tagGrupoMsg, bool gerarcUF)
    : FVersao(versao), FNameSpace(nameSpace), FtagGrupoMsg(tagGrupoMsg), FGerarcUF(gerarcUF) {}

QString TConsStatServ::GerarXML() const {
    // The NF-e status request has cUF as a mandatory element (consStatServ_v4.00.xsd); only
    // families whose layout has no cUF (MDF-e) leave it out.
    if (!FGerarcUF && FNameSpace.contains(QLatin1String(kNameSpaceNFe)))
        throw EFxDFeException(QStringLiteral(
            "Consulta de status da NF-e: o código da UF (cUF) é obrigatório no leiaute"));
    // FNameSpace is written as it stands after a blank, so it has to be a whole attribute, name
    // and quotes included. That is also why the check above uses contains and not equality. The
    // group suffix must be the same in the opening and the closing tag.
    QString t = QStringLiteral("<consStatServ") + FtagGrupoMsg + QLatin1Char(' ') + FNameSpace +
                Atr(QStringLiteral("versao"), FVersao) + QLatin1Char('>');
    t += Ambiente(tpAmb);
    if (FGerarcUF)
        t += QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
    t += QStringLiteral("<xServ>STATUS</xServ>");
    t += QStringLiteral("</consStatServ") + FtagGrupoMsg + QLatin1Char('>');
    return t;
}

QString TConsStatServ::ObterNomeArquivo() const {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("-ped-sta.xml");
}

// In this answer the common fields lie directly under the root, so the root is passed twice to
// LerCabecalhoResposta. The registry and voiding answers pass their inner group as the second
// argument.
bool TRetConsStatServ::LerXml() {
    return LerResposta(XmlRetorno, [this](const TFxXmlNode& raiz) {
        LerCabecalhoResposta(&raiz, &raiz, *this);
        dhRecbto = DataHora(&raiz, QStringLiteral("dhRecbto"));
        tMed = Inteiro(&raiz, QStringLiteral("tMed"));
        dhRetorno = DataHora(&raiz, QStringLiteral("dhRetorno"));
        xObs = Texto(&raiz, QStringLiteral("xObs"));
    });
}

// ---- registry query ----

QString TConsCad::GerarXML() const {
    // The query carries one identifier, chosen in the order IE, CNPJ, CPF. With both IE and CNPJ
    // filled only IE is sent; with neither filled the CPF element is used, whatever CPF holds.
    QString t = QStringLiteral("<ConsCad xmlns=\"") + QString::fromLatin1(kNameSpaceNFe) +
                QLatin1Char('"') + Atr(QStringLiteral("versao"), Versao) + QLatin1Char('>');
    t += QStringLiteral("<infCons><xServ>CONS-CAD</xServ>");
    t += Elemento(QStringLiteral("UF"), UF);
    if (!IE.isEmpty())
        t += Elemento(QStringLiteral("IE"), IE);
    else if (!CNPJ.isEmpty())
        t += Elemento(QStringLiteral("CNPJ"), CNPJ);
    else
        t += Elemento(QStringLiteral("CPF"), CPF);
    t += QStringLiteral("</infCons></ConsCad>");
    return t;
}

bool TRetConsCad::LerXML() {
    return LerResposta(XmlRetorno, [this](const TFxXmlNode& raiz) {
        // Read from the root before infCons is looked for, so the version is known even when the
        // group is absent. In that case nothing else is changed, the list included.
        versao = Atributo(&raiz, QStringLiteral("versao"));
        const TFxXmlNode* inf = Filho(&raiz, QStringLiteral("infCons"));
        if (!inf)
            return;
        LerCabecalhoResposta(&raiz, inf, *this);
        // 14 and 11 are the full lengths of a CNPJ and a CPF.
        CNPJ = CompletarZeros(Texto(inf, QStringLiteral("CNPJ")), 14);
        CPF = CompletarZeros(Texto(inf, QStringLiteral("CPF")), 11);
        UF = Texto(inf, QStringLiteral("UF"));
        IE = Texto(inf, QStringLiteral("IE"));
        dhCons = DataHora(inf, QStringLiteral("dhCons"));
        // Cleared so that reading a second answer into the same object does not append to the
        // first one's entries.
        InfCad.Clear();
        for (const TFxXmlNode* cad : inf->Childrens().FindAllAnyNs(QStringLiteral("infCad"))) {
            // New puts the entry into the list and returns a reference to it, so the entry is
            // filled in place and needs no later insertion.
            TInfCadCollectionItem& item = InfCad.New();
            item.CNPJ = CompletarZeros(Texto(cad, QStringLiteral("CNPJ")), 14);
            item.CPF = CompletarZeros(Texto(cad, QStringLiteral("CPF")), 11);
            item.IE = Texto(cad, QStringLiteral("IE"));
            item.UF = Texto(cad, QStringLiteral("UF"));
            item.cSit = Inteiro(cad, QStringLiteral("cSit"));
            item.indCredNFe = Inteiro(cad, QStringLiteral("indCredNFe"));
            item.indCredCTe = Inteiro(cad, QStringLiteral("indCredCTe"));
            item.xNome = Texto(cad, QStringLiteral("xNome"));
            item.xFant = Texto(cad, QStringLiteral("xFant"));
            item.xRegApur = Texto(cad, QStringLiteral("xRegApur"));
            item.CNAE = Inteiro(cad, QStringLiteral("CNAE"));
            // These three are read with the type tcDat, unlike dhCons above, which goes through
            // DataHora.
            const auto data = [&](const char* nome) {
                return ObterConteudoTag(Filho(cad, QString::fromLatin1(nome)), TFxTipoCampo::tcDat)
                    .toDateTime();
            };
            item.dIniAtiv = data("dIniAtiv");
            item.dUltSit = data("dUltSit");
            item.dBaixa = data("dBaixa");
            item.IEUnica = Texto(cad, QStringLiteral("IEUnica"));
            item.IEAtual = Texto(cad, QStringLiteral("IEAtual"));
            // The address group is optional; without it the address fields stay as New left them.
            if (const TFxXmlNode* ender = Filho(cad, QStringLiteral("ender"))) {
                item.xLgr = Texto(ender, QStringLiteral("xLgr"));
                item.nro = Texto(ender, QStringLiteral("nro"));
                item.xCpl = Texto(ender, QStringLiteral("xCpl"));
                item.xBairro = Texto(ender, QStringLiteral("xBairro"));
                item.cMun = Inteiro(ender, QStringLiteral("cMun"));
                item.xMun = Texto(ender, QStringLiteral("xMun"));
                // The tag is "CEP" in capitals although the field is written Cep.
                item.Cep = Texto(ender, QStringLiteral("CEP"));
            }
        }
    });
}

// ---- batch answer and receipt ----

bool TretEnvDFe::LerXml() {
    return LerResposta(XmlRetorno, [this](const TFxXmlNode& raiz) {
        LerCabecalhoResposta(&raiz, &raiz, *this);
        // The receipt group is optional. Without it infRec keeps its earlier values, so a caller
        // that reuses the object should look at the status first. The nRec read here is the kind
        // of number that TConsReciDFe sends in its query.
        if (const TFxXmlNode* rec = Filho(&raiz, QStringLiteral("infRec"))) {
            infRec.nRec = Texto(rec, QStringLiteral("nRec"));
            infRec.dhRecbto = DataHora(rec, QStringLiteral("dhRecbto"));
            infRec.tMed = Inteiro(rec, QStringLiteral("tMed"));
        }
    });
}

TConsReciDFe::TConsReciDFe(const QString& versao, const QString& nameSpace,
                           const QString& tagGrupoMsg)
    : FVersao(versao), FNameSpace(nameSpace), FtagGrupoMsg(tagGrupoMsg) {}

QString TConsReciDFe::GerarXML() const {
    // As in the status request, FNameSpace must be a complete attribute, and the suffix closes the
    // same tag that it opens.
    return QStringLiteral("<consReci") + FtagGrupoMsg + QLatin1Char(' ') + FNameSpace +
           Atr(QStringLiteral("versao"), FVersao) + QLatin1Char('>') + Ambiente(tpAmb) +
           Elemento(QStringLiteral("nRec"), nRec) + QStringLiteral("</consReci") + FtagGrupoMsg +
           QLatin1Char('>');
}

// Only the digits of nRec enter the file name, so "12-3" gives "123-ped-rec.xml". The request
// itself carries nRec unchanged.
QString TConsReciDFe::ObterNomeArquivo() const {
    QString digitos;
    for (const QChar c : nRec) {
        if (c.isDigit())
            digitos += c;
    }
    return digitos + QStringLiteral("-ped-rec.xml");
}

// With an empty answer the method returns before anything is cleared, so the fields and the
// protocol list keep what an earlier reading left in them.
bool TRetConsReciDFe::LerXML() {
    // Unlike the other answers, an empty receipt answer reads as success.
    if (XmlRetorno.isEmpty())
        return true;
    return LerResposta(XmlRetorno, [this](const TFxXmlNode& raiz) {
        LerCabecalhoResposta(&raiz, &raiz, *this);
        nRec = Texto(&raiz, QStringLiteral("nRec"));
        cMsg = Inteiro(&raiz, QStringLiteral("cMsg"));
        xMsg = Texto(&raiz, QStringLiteral("xMsg"));
        // Emptied only once an answer is being read; otherwise the protocols of two readings would
        // mix.
        ProtDFe.Clear();
        // Tag names are built from the family suffix: with "CTe" the elements are "protCTe" and
        // the key is "chCTe". A wrong suffix finds no protocol and raises no error here.
        for (const TFxXmlNode* prot :
             raiz.Childrens().FindAllAnyNs(QStringLiteral("prot") + FtagGrupoMsg)) {
            TProtDFeCollectionItem& item = ProtDFe.New();
            // Stored before the check for infProt, so an entry without that group still holds its
            // XML. Such an entry stays in the list with its other fields as New left them; the
            // list therefore has one entry for each protocol element found.
            item.XMLprotDFe = prot->OuterXml();
            const TFxXmlNode* inf = Filho(prot, QStringLiteral("infProt"));
            if (!inf)
                continue;
            item.Id = Atributo(inf, QStringLiteral("Id"));
            LerAmbiente(inf, item.tpAmb);
            item.verAplic = Texto(inf, QStringLiteral("verAplic"));
            item.chDFe = Texto(inf, QStringLiteral("ch") + FtagGrupoMsg);
            item.dhRecbto = DataHora(inf, QStringLiteral("dhRecbto"));
            item.nProt = Texto(inf, QStringLiteral("nProt"));
            item.digVal = Texto(inf, QStringLiteral("digVal"));
            item.cStat = Inteiro(inf, QStringLiteral("cStat"));
            item.xMotivo = Texto(inf, QStringLiteral("xMotivo"));
            // The field is spelled cMSg here, but the tag is "cMsg".
            item.cMSg = Inteiro(inf, QStringLiteral("cMsg"));
            item.xMsg = Texto(inf, QStringLiteral("xMsg"));
        }
    });
}

// ---- voiding ----

TinutDFe::TinutDFe(const QString& nameSpace, const QString& tagGrupoMsg, const QString& tagNumIni,
                   const QString& tagNumFin)
    : RetInutDFe(tagGrupoMsg, tagNumIni, tagNumFin),
      FpNameSpace(nameSpace),
      FptagGrupoMsg(tagGrupoMsg),
      FptagNumIni(tagNumIni),
      FptagNumFin(tagNumFin) {}

// Not const: it sets ID and may shorten ano. Calling it again gives the same ID, because only the
// last two digits of the year enter it.
QString TinutDFe::GerarXML() {
    // Drops the punctuation but keeps letters, so the length test counts the 14 positions of a
    // CNPJ however it was typed. The member CNPJ is not changed; the cleaned text is what goes
    // into the ID and the XML.
    const QString documento = SomenteAlfanumericos(CNPJ);
    // The voiding layout identifies the issuer by CNPJ only (inutNFe_v4.00.xsd has no CPF):
    // a CPF, the MT producer's case included, would be a request the authority must reject.
    if (documento.size() != 14)
        throw EFxDFeException(QStringLiteral(
            "Inutilização: o leiaute aceita somente o CNPJ do emitente (14 posições); "
            "inutilização por CPF não é possível"));
    // With cUF 35, ano 2024, modelo 55, serie 1 and numbers 1 to 10 this gives "ID", "35", "24",
    // the 14 positions of the CNPJ, "55", "001", "000000001" and "000000010": 43 characters in
    // all. The zero padding keeps each part at its place; the elements below carry the same
    // numbers without padding.
    ID = QStringLiteral("ID") + Zeros(cUF, 2) + Zeros(ano, 4).right(2) + documento +
         Zeros(modelo, 2) + Zeros(serie, 3) + Zeros(nNumIni, 9) + Zeros(nNumFin, 9);
    // Turns 2024 into 24 in the member itself, for the ano element. The ID does not depend on this
    // step: Zeros(24, 4) is "0024", whose last two digits are again "24".
    if (ano > 2000)
        ano -= 2000;
    const QString ident = Elemento(QStringLiteral("CNPJ"), documento);
    const QString g = FptagGrupoMsg;
    QString t = QStringLiteral("<inut") + g + QLatin1Char(' ') + FpNameSpace +
                Atr(QStringLiteral("versao"), Versao) + QLatin1Char('>');
    // A signature's Reference has to name this very Id; LerXMLFromString compares the two when it
    // reads a signed request back.
    t += QStringLiteral("<infInut") + Atr(QStringLiteral("Id"), ID) + QLatin1Char('>');
    t += Ambiente(tpAmb);
    t += QStringLiteral("<xServ>INUTILIZAR</xServ>");
    t += QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
    t += QStringLiteral("<ano>") + QString::number(ano) + QStringLiteral("</ano>");
    t += ident;
    t += QStringLiteral("<mod>") + QString::number(modelo) + QStringLiteral("</mod>");
    t += QStringLiteral("<serie>") + QString::number(serie) + QStringLiteral("</serie>");
    // The tags of the first and last number come from the constructor, since their names depend on
    // the document family.
    t += QLatin1Char('<') + FptagNumIni + QLatin1Char('>') + QString::number(nNumIni) +
         QStringLiteral("</") + FptagNumIni + QLatin1Char('>');
    t += QLatin1Char('<') + FptagNumFin + QLatin1Char('>') + QString::number(nNumFin) +
         QStringLiteral("</") + FptagNumFin + QLatin1Char('>');
    t += Elemento(QStringLiteral("xJust"), xJust);
    t += QStringLiteral("</infInut>");
    // A filled URI marks that there is a signature to write. It goes after infInut and inside the
    // root, beside the data it signs, which is where the reading code looks for it.
    if (!signature.URI.isEmpty())
        t += signature.GerarXML();
    t += QStringLiteral("</inut") + g + QLatin1Char('>');
    return t;
}

QString TinutDFe::ObterNomeArquivo() const {
    // ID must have been set, by GerarXML or by reading a request; before that the name is only
    // "-ped-inu.xml". The letters "ID" are cut off, so "ID3524" followed by the rest starts the
    // name with "3524".
    return DesdePrimeirosDigitos(ID) + QStringLiteral("-ped-inu.xml");
}

bool TinutDFe::LerXML(const QString& caminhoArquivo) {
    QFile f(caminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Line ends are made uniform: the text is cut at LF, a CR left at the end of a line is
    // dropped, and the lines are joined with CR LF. The XML member therefore holds this form and
    // not the bytes of the file.
    QStringList linhas = DecodificarTexto(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : linhas) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return LerXMLFromString(linhas.join(QStringLiteral("\r\n")));
}

// Reads a request, a processed file with request and answer, or an answer alone. A text without a
// root counts as read and changes only ErroLeitura. Errors raised on the way are caught and give
// false with their message in ErroLeitura; the later checks on infInut and the Reference give
// false without a message. XML is set before those checks, so after false the object can be partly
// changed.
bool TinutDFe::LerXMLFromString(const QString& xml) {
    ErroLeitura.clear();
    try {
        const auto doc = Analisar(xml);
        // The node pointers below belong to doc, which has to live until the reading is over.
        const TFxXmlNode* raiz = doc->Root();
        if (!raiz)
            return true;
        // A signed request (or its processed file) is read only in the layout's shape: the
        // one infInut beside its signature.
        const QString nomeRaiz = raiz->LocalName().toLower();
        // Both sides are lowered, so the root is recognised in either letter case. Other roots,
        // and requests without a signature, skip the check of the signed form.
        const bool pedido = nomeRaiz == QStringLiteral("inut") + FptagGrupoMsg.toLower() ||
                            nomeRaiz == QStringLiteral("procinut") + FptagGrupoMsg.toLower();
        if (pedido && TemAssinatura(raiz->XmlNode())) {
            const _xmlNode* r = raiz->XmlNode();
            // A root without a namespace gives an empty text here, where reading href through a
            // null pointer would crash.
            const QString ns = r->ns && r->ns->href
                                   ? QString::fromUtf8(reinterpret_cast<const char*>(r->ns->href))
                                   : QString();
            const TFormaAssinada* forma = FormaAssinada(QStringLiteral("infInut"), ns);
            // The form is looked up for the root's namespace first and then for the entry without
            // one.
            if (!forma)
                forma = FormaAssinada(QStringLiteral("infInut"), QString());
            TLocalAssinado local;
            // Runs before any field is filled, so a refusal at this point leaves the earlier data
            // in place. Only the yes or no is used; the fields are read from the tree further
            // down.
            if (!LocalizarAssinado(raiz->XmlNode(), *forma, local, ErroLeitura))
                return false;
        }
        XML = xml;
        const TFxXmlNode* elemento = raiz;
        // In a processed file the request is one level down, and the version is taken from the
        // outer element. If the request is absent, elemento is null and the steps below skip it.
        if (raiz->LocalName().toLower() == QStringLiteral("procinut") + FptagGrupoMsg.toLower()) {
            Versao = Atributo(raiz, QStringLiteral("versao"));
            elemento = Filho(raiz, QStringLiteral("inut") + FptagGrupoMsg);
        }
        // A signed request is read from the one infInut the signature names: a second
        // infInut (an unsigned copy beside the signed one) makes the document unreadable.
        if (elemento && elemento->Childrens().FindAllAnyNs(QStringLiteral("infInut")).size() > 1)
            return false;
        // Only a Signature directly under the request counts; one placed deeper is not picked up
        // here.
        const TFxXmlNode* assinatura =
            elemento ? elemento->Childrens().Find(QStringLiteral("Signature")) : nullptr;
        if (const TFxXmlNode* inf = Filho(elemento, QStringLiteral("infInut"))) {
            // Compared before the first field is taken, so that data from an element the signature
            // does not name never reaches the members.
            if (assinatura && !ReferenciaNomeia(assinatura, Atributo(inf, QStringLiteral("Id"))))
                return false;
            ID = Atributo(inf, QStringLiteral("Id"));
            LerAmbiente(inf, tpAmb);
            cUF = Inteiro(inf, QStringLiteral("cUF"));
            ano = Inteiro(inf, QStringLiteral("ano"));
            // The flag true selects the Find lookup for the identifier in the request; the answer
            // below uses the default one.
            CNPJ = CNPJouCPF(inf, true);
            modelo = Inteiro(inf, QStringLiteral("mod"));
            serie = Inteiro(inf, QStringLiteral("serie"));
            nNumIni = Inteiro(inf, FptagNumIni);
            nNumFin = Inteiro(inf, FptagNumFin);
            xJust = Texto(inf, QStringLiteral("xJust"));
        }
        if (assinatura)
            LerSignature(assinatura, signature);
        // The same text is read a second time as an answer, with the same tag names. A separate
        // object is used so that RetInutDFe is not touched when that reading returns false.
        TRetInutDFe resposta(FptagGrupoMsg, FptagNumIni, FptagNumFin);
        resposta.XmlRetorno = xml;
        if (resposta.LerXml()) {
            // When no request gave an ID, the answer's own Id and environment stand in for it.
            if (ID.isEmpty()) {
                ID = resposta.Id;
                tpAmb = resposta.tpAmb;
            }
            RetInutDFe.Id = resposta.Id;
            RetInutDFe.tpAmb = resposta.tpAmb;
            RetInutDFe.verAplic = resposta.verAplic;
            RetInutDFe.cStat = resposta.cStat;
            RetInutDFe.xMotivo = resposta.xMotivo;
            RetInutDFe.cUF = resposta.cUF;
            // An answer without a justification takes the one read from the request.
            RetInutDFe.xJust = resposta.xJust.isEmpty() ? xJust : resposta.xJust;
            RetInutDFe.ano = resposta.ano;
            RetInutDFe.CNPJ = resposta.CNPJ;
            RetInutDFe.Modelo = resposta.Modelo;
            RetInutDFe.Serie = resposta.Serie;
            RetInutDFe.nNumIni = resposta.nNumIni;
            RetInutDFe.nNumFin = resposta.nNumFin;
            RetInutDFe.dhRecbto = resposta.dhRecbto;
            RetInutDFe.nProt = resposta.nProt;
        }
        return true;
    } catch (const std::exception& e) {
        // Callers get false and a message and need not catch anything themselves.
        ErroLeitura = QString::fromUtf8(e.what());
        return false;
    }
}

bool TRetInutDFe::LerXml() {
    return LerResposta(XmlRetorno, [this](const TFxXmlNode& raiz) {
        versao = Atributo(&raiz, QStringLiteral("versao"));
        // A processed file holds retInut below its root, while a bare answer has it as the root.
        // The fallback to the root lets one method read both.
        const TFxXmlNode* grupo = Filho(&raiz, QStringLiteral("retInut") + FtagGrupoMsg);
        if (!grupo)
            grupo = &raiz;
        const TFxXmlNode* inf = Filho(grupo, QStringLiteral("infInut"));
        if (!inf)
            return;
        // The status fields lie in infInut in this answer, so that group is passed and not the
        // root a second time. When infInut is absent the function returns above, and only versao
        // has been set.
        LerCabecalhoResposta(&raiz, inf, *this);
        Id = Atributo(inf, QStringLiteral("Id"));
        ano = Inteiro(inf, QStringLiteral("ano"));
        CNPJ = CNPJouCPF(inf);
        Modelo = Inteiro(inf, QStringLiteral("mod"));
        Serie = Inteiro(inf, QStringLiteral("serie"));
        nNumIni = Inteiro(inf, FtagNumIni);
        nNumFin = Inteiro(inf, FtagNumFin);
        dhRecbto = DataHora(inf, QStringLiteral("dhRecbto"));
        nProt = Texto(inf, QStringLiteral("nProt"));
        xJust = Texto(inf, QStringLiteral("xJust"));
    });
}

// ---- processed document ----

namespace {

// A file's text as lines joined with CR LF; "Arquivo não encontrado" when it is missing.
QString LerArquivoTexto(const QString& caminho) {
    QFile f(caminho);
    // An empty path, a folder and a file that cannot be opened all end in the same message.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly))
        throw EFxException(QStringLiteral("Arquivo não encontrado"));
    QStringList linhas = DecodificarTexto(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : linhas) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return linhas.join(QStringLiteral("\r\n"));
}

// The text between the first `inicio` and the following `fim`; empty when either is missing.
QString Entre(const QString& texto, const QString& inicio, const QString& fim) {
    int i = texto.indexOf(inicio);
    if (i < 0)
        return QString();
    // The end mark is sought only after the start mark. In "<cStat>100</cStat>" the start moves
    // from 0 to 7, the end is found at 10, and the 3 characters between them are "100".
    i += inicio.size();
    const int j = texto.indexOf(fim, i);
    return j < 0 ? QString() : texto.mid(i, j - i);
}

// The decoded content of the first element of that name in an answer's text.
QString TextoElemento(const QString& nome, const QString& fonte) {
    // Matches the tag only in its bare form. An element written with a prefix or with attributes
    // is not found and gives an empty text.
    const QString abre = QLatin1Char('<') + nome + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
    return DecodificarReferenciasXml(Entre(fonte, abre, fecha));
}

// An element copied from an answer's text: its content decoded and written escaped again, so
// that nothing but text passes.
QString CopiarElemento(const QString& nome, const QString& fonte) {
    return Elemento(nome, TextoElemento(nome, fonte));
}

// The protocol's optional elements are left out without content: the schema refuses them
// empty (nProt, digVal, and the cMsg/xMsg pair, written only when both have content).
QString Opcional(const QString& nome, const QString& texto) {
    // Trimming serves only the test; a text with content is written with its blanks.
    return texto.trimmed().isEmpty() ? QString() : Elemento(nome, texto);
}

QString Mensagem(const QString& cMsg, const QString& xMsg) {
    if (cMsg.trimmed().isEmpty() || xMsg.trimmed().isEmpty())
        return QString();
    return Elemento(QStringLiteral("cMsg"), cMsg) + Elemento(QStringLiteral("xMsg"), xMsg);
}

QString SomenteDigitos(const QString& texto) {
    QString out;
    for (const QChar c : texto) {
        // Accepts only the ASCII digits, unlike QChar::isDigit, which also takes digits of other
        // scripts. "135-24" gives "13524".
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    }
    return out;
}

// Gathers matching elements at any depth, in document order, which matters to the caller that
// takes the last one. It does not look inside a match, so an element nested in one of the same
// name is not listed. The local name is compared, so a prefix makes no difference, and a null node
// adds nothing.
void ColetarPorNome(const TFxXmlNode* no, const QString& nome,
                    std::vector<const TFxXmlNode*>& saida) {
    if (!no)
        return;
    if (no->NodeType() == TFxXmlNodeType::ntElement && no->LocalName() == nome) {
        saida.push_back(no);
        return;
    }
    for (int i = 0; i < no->Childrens().Count(); ++i)
        ColetarPorNome(no->Childrens().ItemAt(i), nome, saida);
}

QString SemDeclaracao(const QString& texto) {
    // Not anchored, so declarations anywhere in the text are removed. XML allows one only at the
    // very start, and these texts end up inside another element.
    static const QRegularExpression declaracao(QStringLiteral("<\\?xml[^>]*\\?>"));
    QString t = texto;
    t.remove(declaracao);
    return t;
}

}  // namespace

TProcDFe::TProcDFe(const QString& versao, const QString& nameSpace, const QString& tagGrupo,
                   const QString& tagDFe)
    : FpVersao(versao), FpNameSpace(nameSpace), FptagGrupo(tagGrupo), FptagDFe(tagDFe) {}

// Tells whether the protocol data fit a document. Without a protocol number there is nothing to
// contradict, so the answer is true. With one, the key must be equal and the digest must match the
// signature's; an empty digVal then counts as a mismatch and not as unknown.
bool TProcDFe::PertenceAoDocumento(const QString& chave, const QString& digestAssinatura) const {
    if (nProt.trimmed().isEmpty())
        return true;
    const QString resumo = digVal.trimmed();
    return chDFe.trimmed() == chave && !resumo.isEmpty() && resumo == digestAssinatura.trimmed();
}

// Copies one entry of a receipt answer into the properties. The status changes from number to
// text, 100 to "100". The held texts XML_DFe and XML_prot are not set, so GerarXML can still build
// the protocol from these fields when both are empty.
void TProcDFe::LerProtocolo(const TProtDFeCollectionItem& prot) {
    tpAmb = prot.tpAmb;
    verAplic = prot.verAplic;
    chDFe = prot.chDFe;
    dhRecbto = prot.dhRecbto;
    nProt = prot.nProt;
    digVal = prot.digVal;
    cStat = QString::number(prot.cStat);
    xMotivo = prot.xMotivo;
}

// Copies the data but not the version, namespace and tag names given to the constructor. The
// target must therefore have been built for the same document family, or its output would carry
// the wrong tags.
void TProcDFe::Assign(const TProcDFe& s) {
    PathDFe = s.PathDFe;
    PathRetConsReciDFe = s.PathRetConsReciDFe;
    PathRetConsSitDFe = s.PathRetConsSitDFe;
    Id = s.Id;
    tpAmb = s.tpAmb;
    verAplic = s.verAplic;
    chDFe = s.chDFe;
    dhRecbto = s.dhRecbto;
    nProt = s.nProt;
    digVal = s.digVal;
    cStat = s.cStat;
    xMotivo = s.xMotivo;
    cMsg = s.cMsg;
    xMsg = s.xMsg;
    XML_DFe = s.XML_DFe;
    XML_prot = s.XML_prot;
}

QString TProcDFe::ProtocoloDasPropriedades() const {
    using namespace platform::fxutil;
    // The state that received the document: the one of the application's version, else (a
    // virtual authority "SV...", the national environment) the one of the access key.
    QString uf = verAplic.left(2).toUpper();
    // "SVRS" gives "SV", which is no state, so a key that starts with 35 decides and gives SP. A
    // version text that starts with "SP" is used directly.
    if (!UFValida(uf))
        uf = UFDoCodigoIBGE(chDFe.left(2).toInt());
    // Stays empty when there is no valid receipt time.
    QString dh;
    if (dhRecbto.isValid()) {
        const std::optional<int> offset = OffsetUTCUF(uf, dhRecbto);
        // If the state gives no offset, the computer's own zone is used, with the offset in force
        // at the receipt time and not the one of today. The clock time is not converted; only the
        // offset is added behind it.
        const int segundos = offset ? *offset
                                    : QTimeZone::systemTimeZone().offsetFromUtc(
                                          QDateTime(dhRecbto.date(), dhRecbto.time()));
        dh = dhRecbto.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + TextoOffsetUTC(segundos);
    }
    const QString t = FptagDFe;
    QString p =
        QStringLiteral("<prot") + t + Atr(QStringLiteral("versao"), FpVersao) + QLatin1Char('>');
    // The Id is "ID" plus the protocol number, the same rule that the two methods below follow.
    p += QStringLiteral("<infProt") + Atr(QStringLiteral("Id"), QStringLiteral("ID") + nProt) +
         QLatin1Char('>');
    p += Ambiente(tpAmb);
    p += Elemento(QStringLiteral("verAplic"), verAplic);
    p += Elemento(QStringLiteral("ch") + t, chDFe);
    p += Elemento(QStringLiteral("dhRecbto"), dh);
    p += Opcional(QStringLiteral("nProt"), nProt);
    p += Opcional(QStringLiteral("digVal"), digVal);
    p += Elemento(QStringLiteral("cStat"), cStat);
    p += Elemento(QStringLiteral("xMotivo"), xMotivo);
    p += Mensagem(cMsg, xMsg);
    p += QStringLiteral("</infProt></prot") + t + QLatin1Char('>');
    return p;
}

// Needs chDFe to be set, since that selects the protocol. It overwrites nProt with the number
// chosen. An answer without a protocol element gives an empty text; a missing number raises, which
// GerarXML catches.
QString TProcDFe::ProtocoloDoRecibo(const QString& texto) {
    const auto doc = Analisar(texto);
    std::vector<const TFxXmlNode*> protocolos;
    ColetarPorNome(doc->Root(), QStringLiteral("prot") + FptagDFe, protocolos);
    if (protocolos.empty())
        return QString();
    // The protocol of this document's key; without one, the last of the answer with the
    // protocol number given.
    const TFxXmlNode* escolhido = protocolos.back();
    // The number given by the caller serves only when no key matches. On a match the number comes
    // from the answer, even if it is empty there, and the test below then raises.
    QString numero = nProt;
    for (const TFxXmlNode* prot : protocolos) {
        const TFxXmlNode* inf = Filho(prot, QStringLiteral("infProt"));
        if (inf && Texto(inf, QStringLiteral("ch") + FptagDFe) == chDFe) {
            escolhido = prot;
            numero = SomenteDigitos(Texto(inf, QStringLiteral("nProt")));
            break;
        }
    }
    nProt = numero;
    if (nProt.trimmed().isEmpty())
        throw EFxException(QStringLiteral("Nenhum valor informado"));
    // The element is kept as the answer has it. Only a plain "<infProt>" gets an Id, so with
    // number 135 it becomes infProt with Id "ID135"; a tag that already has its Id first is left
    // alone.
    QString xml = escolhido->OuterXml();
    if (!xml.contains(QLatin1String("infProt Id")))
        xml.replace(QStringLiteral("<infProt>"),
                    QStringLiteral("<infProt") +
                        Atr(QStringLiteral("Id"), QStringLiteral("ID") + nProt) + QLatin1Char('>'));
    return xml;
}

// Builds a protocol from the answer to a situation query by searching its text, without parsing
// it. It overwrites nProt with the number found.
QString TProcDFe::ProtocoloDaSituacao(const QString& texto) {
    const QString situacao =
        Entre(texto, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")).trimmed();
    // The first cStat of the answer decides. With one of these three values the number and the
    // time come from the cancellation group, otherwise from the protocol group.
    const bool cancelamento = situacao == QLatin1String("101") ||
                              situacao == QLatin1String("151") || situacao == QLatin1String("155");
    // The start marks have no closing bracket, so a tag with attributes such as Id is found too.
    // The rest of that tag stays at the front of the part, which does no harm to the searches for
    // whole tags in it.
    const QString parte =
        cancelamento ? Entre(texto, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                     : Entre(texto, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
    nProt = DecodificarReferenciasXml(
                Entre(parte, QStringLiteral("<nProt>"), QStringLiteral("</nProt>")))
                .trimmed();
    const QString t = FptagDFe;
    QString p =
        QStringLiteral("<prot") + t + Atr(QStringLiteral("versao"), FpVersao) + QLatin1Char('>');
    p += QStringLiteral("<infProt") + Atr(QStringLiteral("Id"), QStringLiteral("ID") + nProt) +
         QLatin1Char('>');
    // Taken from the whole answer and not from the part, so the first occurrence in the text
    // counts. That holds for cStat and xMotivo below as well; of the copied elements only dhRecbto
    // comes from the part.
    p += CopiarElemento(QStringLiteral("tpAmb"), texto);
    p += CopiarElemento(QStringLiteral("verAplic"), texto);
    p += CopiarElemento(QStringLiteral("ch") + t, texto);
    p += CopiarElemento(QStringLiteral("dhRecbto"), parte);
    p += Opcional(QStringLiteral("nProt"), nProt);
    p += Opcional(QStringLiteral("digVal"), TextoElemento(QStringLiteral("digVal"), texto));
    p += CopiarElemento(QStringLiteral("cStat"), texto);
    p += CopiarElemento(QStringLiteral("xMotivo"), texto);
    p += Mensagem(TextoElemento(QStringLiteral("cMsg"), texto),
                  TextoElemento(QStringLiteral("xMsg"), texto));
    p += QStringLiteral("</infProt></prot") + t + QLatin1Char('>');
    return p;
}

// Returns the processed file, or an empty text when document or protocol is lacking. If both held
// texts are empty they are first loaded from the paths. If either is filled, the files are not
// read, so one text alone gives an empty result. After a successful load the texts stay in the
// object, and later calls use them even if the paths have changed.
QString TProcDFe::GerarXML() {
    const QString t = FptagDFe;
    if (XML_DFe.isEmpty() && XML_prot.isEmpty()) {
        // Cleaned first because the number goes into the protocol's Id and is the fallback in
        // ProtocoloDoRecibo.
        nProt = SomenteDigitos(nProt);
        const QString documento = LerArquivoTexto(PathDFe);
        // The key is what follows the family name in the Id: with "CTe", an Id of "CTe3524" and
        // more digits gives the part from "3524" up to the closing quote. It has to be set before
        // the protocol is built, because two of the three sources use it.
        chDFe = Entre(documento, QStringLiteral("Id=\"") + t, QStringLiteral("\""));
        if (chDFe.trimmed().isEmpty())
            throw EFxException(QStringLiteral("Numero da chave da DFe:") +
                               QStringLiteral("Nenhum valor informado"));
        const bool recibo = !PathRetConsReciDFe.isEmpty();
        const bool situacao = !PathRetConsSitDFe.isEmpty();
        QString protocolo;
        // No path means the properties are the source; one path means that file is. With both
        // paths filled no branch runs, the protocol stays empty, and so does the result.
        if (!recibo && !situacao) {
            protocolo = ProtocoloDasPropriedades();
        } else if (recibo && !situacao) {
            const QString resposta = LerArquivoTexto(PathRetConsReciDFe);
            XML_prot = resposta;
            // A receipt answer that cannot be used gives an empty protocol and so an empty result.
            // The reading of the file is outside the try, so a missing file still raises.
            try {
                protocolo = ProtocoloDoRecibo(resposta);
            } catch (const std::exception&) {
                protocolo.clear();
            }
        } else if (situacao && !recibo) {
            protocolo = ProtocoloDaSituacao(LerArquivoTexto(PathRetConsSitDFe));
        }
        XML_DFe = documento;
        XML_prot = protocolo;
    }
    if (XML_DFe.isEmpty() || XML_prot.isEmpty())
        return QString();

    const QString documento = SemDeclaracao(XML_DFe);
    const QString protocolo = SemDeclaracao(XML_prot);
    // The blank and "xmlns" keep out names that only begin alike: with "CTe", "<CTeOS" does not
    // match. The document's root must have its namespace as the first attribute, otherwise nothing
    // is found and the result is empty.
    const QString abertura = QLatin1Char('<') + t + QStringLiteral(" xmlns");
    const QString fechamento = QStringLiteral("</") + t + QLatin1Char('>');
    const int inicio = documento.indexOf(abertura);
    const int fim = inicio < 0 ? -1 : documento.indexOf(fechamento, inicio + abertura.size());
    if (fim < 0)
        return QString();
    // Takes the document from its opening tag to the end of its closing tag. Anything around it,
    // such as a wrapper from an earlier processed file, is left behind, so wrapping does not nest.
    const QString corpo = documento.mid(inicio, fim + fechamento.size() - inicio);
    // The document comes first and the protocol after it, both inside the group element, with a
    // single declaration in front.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + QLatin1Char('<') +
           FptagGrupo + QLatin1Char(' ') + FpNameSpace + Atr(QStringLiteral("versao"), FpVersao) +
           QLatin1Char('>') + corpo + protocolo + QStringLiteral("</") + FptagGrupo +
           QLatin1Char('>');
}

// An empty result means the justification is accepted; otherwise the text is the message to show,
// with the document's name put into it.
QString RecusaJustificativaInutilizacao(const QString& justificativa, const QString& documento) {
    const QString t = justificativa.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Informar uma Justificativa para Inutilização de numeração ") +
               documento;
    // The length is counted after trimming, so blanks at the ends do not help: 14 characters are
    // refused and 15 accepted.
    if (t.size() < 15)
        return QStringLiteral("A Justificativa para Inutilização de numeração ") + documento +
               QStringLiteral(" deve ter no minimo 15 caracteres");
    return QString();
}

}  // namespace dfe
