// The frame of the NF-e reader: roots and protocol, the value rules every group uses, the
// identification and the parties, the supplement, the PAA group and the signature.

#include "dfe/nfe/xml/core/nfe_xml_reader.h"

#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/xml/core/nfe_tamanhos.h"
#include "dfe/xml/core/forma_assinada.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_base.h"
#include "platform/fxutil/conversao.h"
#include "platform/fxutil/texto.h"

namespace dfe::nfe {

namespace {
using T = TFxTipoCampo;

// Adapts the converters that report success through a bool out parameter, so a field can be filled
// in one expression. The flag is dropped here: a code the converter does not know raises no error,
// and the field takes whatever value the converter returns for it.
template <typename E>
E Lista(E (*conversao)(bool&, const QString&), const QString& codigo) {
    bool ok = false;
    return conversao(ok, codigo);
}

// Applied to the names of the recipient and of the pickup and delivery places, after the XML
// parser has already resolved its own entities. It covers text escaped twice: "&amp;amp;" leaves
// the parser as "&amp;" and becomes "&" here.
QString Decodificado(const QString& texto) {
    return platform::fxutil::DecodificarEntidadesHtml(texto);
}

}  // namespace

// Only the pointer is stored. A null one is accepted at this point and refused later by LerXml.
TNFeXmlReader::TNFeXmlReader(TNFe* nfe) : nfe_(nfe) {}

// Used by LerXml both for the signed-shape check and for the parse, so both turn text into bytes
// by the same rule.
QByteArray TNFeXmlReader::BytesDoTexto(const QString& texto) {
    return BytesParaLeitura(texto);
}

// ---- values ----

double TNFeXmlReader::Decimal(const TFxXmlNode* no, const QString& tag, TFxTipoCampo tipo) const {
    // The content is converted by its field type first and then taken as a double, which gives 0
    // when the value has no numeric form.
    return ObterConteudo(Filho(no, tag), tipo).toDouble();
}

Currency TNFeXmlReader::Moeda(const TFxXmlNode* no, const QString& tag, TFxTipoCampo tipo) const {
    // The amount passes through a double and is then rounded to Currency the bankers' way, where
    // an exact half goes to the even neighbour.
    return Currency::FromDoubleBankers(Decimal(no, tag, tipo));
}

QDateTime TNFeXmlReader::DataHora(const TFxXmlNode* no, const QString& tag) const {
    // A missing tag, blank content, the text "0" and a zero date all end as an invalid QDateTime.
    // Data relies on this and tests only isValid.
    const TFxXmlNode* filho = Filho(no, tag);
    const QString texto = filho ? filho->Content().trimmed() : QString();
    if (texto.isEmpty() || texto == QLatin1String("0"))
        return QDateTime();
    const QDateTime valor = platform::fxutil::ConverterDataHora(texto);
    if (platform::fxutil::EhDataHoraZero(valor))
        return QDateTime();
    // The value is rebuilt from its date, hour, minute and second, so a time of 14:30:15.250
    // becomes 14:30:15. Milliseconds and any time zone information held by the converted value are
    // not carried over; the clock digits stay as they are.
    return QDateTime(valor.date(),
                     QTime(valor.time().hour(), valor.time().minute(), valor.time().second()));
}

// Turns the result of DataHora into a TDateTime, with 0 standing for no date. The time of day is
// cut off only for tcDat; any other type keeps it, so callers that need the hour must pass
// tcDatHor.
TDateTime TNFeXmlReader::Data(const TFxXmlNode* no, const QString& tag, TFxTipoCampo tipo) const {
    const QDateTime valor = DataHora(no, tag);
    if (!valor.isValid())
        return 0;
    if (tipo == T::tcDat)
        return platform::base::DateToTDateTime(valor.date());
    return platform::base::DateTimeToTDateTime(valor.date(), valor.time());
}

// Yields the time as a fraction of a day with no date part. An invalid time gives 0, the same
// number as midnight.
TDateTime TNFeXmlReader::Hora(const TFxXmlNode* no, const QString& tag) const {
    const QTime t = ObterConteudo(Filho(no, tag), T::tcHor).toTime();
    if (!t.isValid())
        return 0;
    // The divisor is the number of milliseconds in a day: 06:00 is 21600000 ms, which gives 0.25.
    return t.msecsSinceStartOfDay() / 86400000.0;
}

// Finds the child whatever namespace it carries. A null node is allowed and is read like a missing
// child.
QString TNFeXmlReader::TextoAnyNs(const TFxXmlNode* no, const QString& tag) const {
    return ObterConteudo(no ? no->Childrens().FindAnyNs(tag) : nullptr, T::tcStr).toString();
}

// A null node gives an empty string. LerXml looks up Id and versao directly instead, because it
// has to tell a missing attribute from an empty one.
QString TNFeXmlReader::Atributo(const TFxXmlNode* no, const QString& nome) const {
    return no ? ObterConteudoAtributo(no->Attributes().Item(nome)) : QString();
}

QString TNFeXmlReader::CNPJCPF(const TFxXmlNode* no) const {
    return ObterCNPJCPF(no);
}

// ---- the document ----

bool TNFeXmlReader::LerXml() {
    // This test must stay first, since the group readers write through nfe_ without checking it.
    // Failures leave as exceptions, possibly after part of the note is filled. Nothing here
    // empties the note beforehand, and list groups are appended with New, so the caller should
    // supply a fresh TNFe.
    if (!nfe_)
        throw EFxException(
            QStringLiteral("Destino não informado, informe a classe [TNFe] de destino."));
    if (Arquivo().isEmpty())
        throw EFxException(QStringLiteral("Arquivo xml da Nfe não carregado."));
    // A text longer than the schema admits is refused before the parse, in the words of the
    // check of the tree below, so that it costs no memory.
    if (const auto erro = ErroTamanhoAntesDoParse(Arquivo(), TamanhoMaximoNFe, kMaiorTextoNFe))
        throw EFxException(*erro);
    // A signed note is read only in the layout's shape, so that what is read is what its
    // signature covers (an unsigned one never counts as signed and reads as before).
    bool legivel = true;
    // The check runs on the text as received, before prefixes are removed. Its refusal is thrown
    // only while legivel is true; text that could not be read for the check goes on, so that the
    // parse below reports the problem.
    QString recusa;
    if (!ConferirFormaAssinada(BytesDoTexto(Arquivo()),
                               *FormaAssinada(QStringLiteral("infNFe"), QString()), recusa,
                               &legivel) &&
        legivel)
        throw EFxException(recusa);
    // Namespaces are never compared: a prefix written into element names is dropped, so that
    // every group reads alike with a prefix, with another namespace or with none.
    static const QRegularExpression prefixo(
        QStringLiteral("<(/?)[A-Za-z_][A-Za-z0-9_.-]*:(?=[A-Za-z_])"));
    // Works on a copy, leaving Arquivo() unchanged. "<nfe:infNFe" becomes "<infNFe" and
    // "</ds:Signature>" becomes "</Signature>", the captured slash being put back by \1.
    // Declarations such as xmlns:ds inside a tag are untouched, because a match has to start at
    // "<".
    QString texto = Arquivo();
    texto.replace(prefixo, QStringLiteral("<\\1"));
    Document().Clear();
    Document().LoadFromXml(BytesDoTexto(texto));
    const TFxXmlNode* raiz = Document().Root();
    if (!raiz)
        throw EFxXmlException(QStringLiteral("Documento XML sem elemento raiz"));
    // A text longer than the schema admits is refused, naming the element, before it is read.
    if (const auto erro = ErroTamanho(raiz->XmlNode(), TamanhoMaximoNFe, kMaiorTextoNFe))
        throw EFxException(*erro);

    const TFxXmlNode* documento = raiz;
    // Both wrapper names are accepted, and the protocol is read before the note inside. With any
    // other root, the root itself is taken as the note element without checking its name; a wrong
    // one is caught below by the lack of infNFe.
    if (raiz->Name() == QLatin1String("nfeProc") || raiz->Name() == QLatin1String("procNFe")) {
        Ler_protNFe(Filho(raiz, QStringLiteral("protNFe")));
        documento = Filho(raiz, QStringLiteral("NFe"));
    }
    // Only a wrapper without an NFe child gets here. The read still succeeds, with the protocol as
    // the only group that may have been filled.
    if (!documento)
        return true;

    const TFxXmlNode* inf = Filho(documento, QStringLiteral("infNFe"));
    if (!inf)
        throw EFxException(QStringLiteral("Arquivo xml incorreto."));
    // Only the absence of the attribute is an error; an Id that is present but empty is stored as
    // it is.
    const TFxXmlAttribute* id = inf->Attributes().Item(QStringLiteral("Id"));
    if (!id)
        throw EFxException(QStringLiteral("Não encontrei o atributo: Id"));
    nfe_->infNFe.ID = ObterConteudoAtributo(id);
    const TFxXmlAttribute* versao = inf->Attributes().Item(QStringLiteral("versao"));
    if (!versao)
        throw EFxException(QStringLiteral("Não encontrei o atributo: versao"));
    const QString textoVersao = ObterConteudoAtributo(versao).trimmed();
    // The version has to be a full number: "4.00" gives 4.0, while text that does not convert
    // stops the read instead of falling back to 0, which would select the oldest layout in the
    // groups below.
    const std::optional<double> v = platform::fxutil::ConverterDecimal(textoVersao);
    if (!v)
        throw platform::fxutil::ErroConversao(
            QStringLiteral("'%1' não é um valor de ponto flutuante válido")
                .arg(textoVersao)
                .toStdString());
    // Must be stored before any group is read, because Ler_ide and Ler_dest choose their tags by
    // the version.
    nfe_->infNFe.Versao = *v;

    // Most readers are called even when their group is missing and deal with the null themselves.
    // Ler_dest depends on that call, as it sets a field when there is no recipient.
    Ler_ide(Filho(inf, QStringLiteral("ide")));
    Ler_emit(Filho(inf, QStringLiteral("emit")));
    Ler_avulsa(Filho(inf, QStringLiteral("avulsa")));
    Ler_dest(Filho(inf, QStringLiteral("dest")));
    // Ler_local does not test its node, so pickup and delivery are guarded here.
    if (const TFxXmlNode* r = Filho(inf, QStringLiteral("retirada")))
        Ler_local(r, nfe_->Retirada);
    if (const TFxXmlNode* e = Filho(inf, QStringLiteral("entrega")))
        Ler_local(e, nfe_->Entrega);
    for (const TFxXmlNode* a : inf->Childrens().FindAll(QStringLiteral("autXML")))
        Ler_autXML(a);
    // Items are numbered by document order, starting at 1, since the counter is raised before each
    // call.
    int posicao = 0;
    for (const TFxXmlNode* d : inf->Childrens().FindAll(QStringLiteral("det")))
        Ler_det(d, ++posicao);
    Ler_total(Filho(inf, QStringLiteral("total")));
    Ler_transp(Filho(inf, QStringLiteral("transp")));
    Ler_cobrEPagamento(inf);
    Ler_infIntermed(Filho(inf, QStringLiteral("infIntermed")));
    Ler_pgtoVinc(Filho(inf, QStringLiteral("gPgtoVinc")), nfe_->pgtoVinc);
    Ler_infAdic(Filho(inf, QStringLiteral("infAdic")));
    Ler_exporta(Filho(inf, QStringLiteral("exporta")));
    Ler_compra(Filho(inf, QStringLiteral("compra")));
    Ler_cana(Filho(inf, QStringLiteral("cana")));
    Ler_infRespTec(Filho(inf, QStringLiteral("infRespTec")));
    Ler_agropecuario(Filho(inf, QStringLiteral("agropecuario")));

    // These groups are siblings of infNFe, so they are looked up from documento; a search from inf
    // would not find them.
    Ler_infNFeSupl(Filho(documento, QStringLiteral("infNFeSupl")));
    Ler_infPAA(Filho(documento, QStringLiteral("infPAA")));
    if (const TFxXmlNode* s = Filho(documento, QStringLiteral("Signature")))
        LerSignature(s, nfe_->signature);
    return true;
}

void TNFeXmlReader::Ler_protNFe(const TFxXmlNode* no) {
    // Without protNFe or infProt the method returns quietly and procNFe keeps its previous
    // content.
    const TFxXmlNode* inf = no ? no->Childrens().FindAnyNs(QStringLiteral("infProt")) : nullptr;
    if (!inf)
        return;
    // Only the presence of the element is required here; an empty tpAmb passes this test and goes
    // to the converter.
    if (!Filho(inf, QStringLiteral("tpAmb")))
        throw EFxException(
            QStringLiteral("A tag <tpAmb> está ausente no grupo <infProt> do XML carregado."));
    TProcDFe& p = nfe_->procNFe;
    p.tpAmb = StrToTipoAmbiente(Texto(inf, QStringLiteral("tpAmb")));
    p.verAplic = Texto(inf, QStringLiteral("verAplic"));
    p.chDFe = Texto(inf, QStringLiteral("chNFe"));
    p.dhRecbto = DataHora(inf, QStringLiteral("dhRecbto"));
    p.nProt = Texto(inf, QStringLiteral("nProt"));
    p.digVal = Texto(inf, QStringLiteral("digVal"));
    // The status passes through an integer, so leading zeros are lost and a zero is kept as "0".
    // cMsg below differs: its zero becomes an empty string.
    p.cStat = QString::number(Inteiro(inf, QStringLiteral("cStat")));
    p.xMotivo = Texto(inf, QStringLiteral("xMotivo"));
    const int cMsg = Inteiro(inf, QStringLiteral("cMsg"));
    p.cMsg = cMsg ? QString::number(cMsg) : QString();
    p.xMsg = Texto(inf, QStringLiteral("xMsg"));
}

// ---- identification ----

void TNFeXmlReader::Ler_ide(const TFxXmlNode* no) {
    if (!no)
        return;
    TIde& ide = nfe_->Ide;
    // The version decides which tags are read. A field skipped by one of the tests below keeps the
    // value TIde already had.
    const double v = Versao();
    ide.cUF = Inteiro(no, QStringLiteral("cUF"));
    ide.cNF = Inteiro(no, QStringLiteral("cNF"));
    if (ide.cNF == 0)
        ide.cNF = -2;  // the writer keeps a code of "00000000" instead of drawing a new one
    ide.natOp = Texto(no, QStringLiteral("natOp"));
    ide.indPag = StrToIndicadorPagamento(Texto(no, QStringLiteral("indPag")));
    ide.modelo = Inteiro(no, QStringLiteral("mod"));
    ide.serie = Inteiro(no, QStringLiteral("serie"));
    ide.nNF = Inteiro(no, QStringLiteral("nNF"));
    // From 3.0 on, issue and exit are each one tag with date and time together, and hSaiEnt is not
    // touched. Earlier layouts have plain dates, with the exit time in a tag of its own.
    if (v >= 3.0) {
        ide.dEmi = Data(no, QStringLiteral("dhEmi"), T::tcDatHor);
        ide.dSaiEnt = Data(no, QStringLiteral("dhSaiEnt"), T::tcDatHor);
    } else {
        ide.dEmi = Data(no, QStringLiteral("dEmi"));
        ide.dSaiEnt = Data(no, QStringLiteral("dSaiEnt"));
        ide.hSaiEnt = Hora(no, QStringLiteral("hSaiEnt"));
    }
    ide.dPrevEntrega = Data(no, QStringLiteral("dPrevEntrega"));
    ide.tpNF = StrToTipoNFe(Texto(no, QStringLiteral("tpNF")));
    if (v >= 3.0)
        ide.idDest = Lista(StrToDestinoOperacao, Texto(no, QStringLiteral("idDest")));
    ide.cMunFG = Inteiro(no, QStringLiteral("cMunFG"));
    ide.cMunFGIBS = Inteiro(no, QStringLiteral("cMunFGIBS"));
    ide.tpImp = StrToTipoImpressao(Texto(no, QStringLiteral("tpImp")));
    ide.tpEmis = StrToTipoEmissao(Texto(no, QStringLiteral("tpEmis")));
    ide.cDV = Inteiro(no, QStringLiteral("cDV"));
    ide.tpAmb = StrToTipoAmbiente(Texto(no, QStringLiteral("tpAmb")));
    ide.finNFe = Lista(StrToFinalidadeNFe, Texto(no, QStringLiteral("finNFe")));
    if (v >= 4.0) {
        ide.tpNFDebito = StrTotpNFDebito(Texto(no, QStringLiteral("tpNFDebito")));
        ide.tpNFCredito = StrTotpNFCredito(Texto(no, QStringLiteral("tpNFCredito")));
    }
    if (v >= 3.0) {
        ide.indFinal = Lista(StrToConsumidorFinal, Texto(no, QStringLiteral("indFinal")));
        ide.indPres = Lista(StrToPresencaComprador, Texto(no, QStringLiteral("indPres")));
    }
    if (v >= 4.0)
        ide.indIntermed = Lista(StrToindIntermed, Texto(no, QStringLiteral("indIntermed")));
    ide.procEmi = StrToProcessoEmissao(Texto(no, QStringLiteral("procEmi")));
    ide.verProc = Texto(no, QStringLiteral("verProc"));
    // Read with its time and without a version test, unlike the issue and exit dates.
    ide.dhCont = Data(no, QStringLiteral("dhCont"), T::tcDatHor);
    ide.xJust = Texto(no, QStringLiteral("xJust"));
    ide.cIndOp = Texto(no, QStringLiteral("cIndOp"));
    for (const TFxXmlNode* r : no->Childrens().FindAll(QStringLiteral("NFref")))
        Ler_NFref(r);
    Ler_gCompraGov(Filho(no, QStringLiteral("gCompraGov")), ide.gCompraGov);
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("gPagAntecipado"))) {
        // Each refNFe child adds one entry holding just the key. These are kept apart from the
        // NFref list filled above.
        for (const TFxXmlNode* r : g->Childrens().FindAll(QStringLiteral("refNFe")))
            ide.gPagAntecipado.refNFe.New().refDFEChave = ObterConteudo(r, T::tcStr).toString();
    }
}

void TNFeXmlReader::Ler_NFref(const TFxXmlNode* no) {
    // The entry is added before the kind of reference is known, so each NFref element gives
    // exactly one entry, even an empty one. The kinds are tested independently, and parts not
    // present keep their defaults.
    TNFrefCollectionItem& r = nfe_->Ide.NFref.New();
    r.refNFe = Texto(no, QStringLiteral("refNFe"));
    r.refNFeSig = Texto(no, QStringLiteral("refNFeSig"));
    r.refCTe = Texto(no, QStringLiteral("refCTe"));
    if (const TFxXmlNode* nf = Filho(no, QStringLiteral("refNF"))) {
        r.RefNF.cUF = Inteiro(nf, QStringLiteral("cUF"));
        // Read as tcEsp rather than through Texto, as are AAMM and IE of refNFP below.
        r.RefNF.AAMM = ObterConteudo(Filho(nf, QStringLiteral("AAMM")), T::tcEsp).toString();
        r.RefNF.CNPJ = Texto(nf, QStringLiteral("CNPJ"));
        r.RefNF.modelo = Inteiro(nf, QStringLiteral("mod"));
        r.RefNF.serie = Inteiro(nf, QStringLiteral("serie"));
        r.RefNF.nNF = Inteiro(nf, QStringLiteral("nNF"));
    }
    if (const TFxXmlNode* p = Filho(no, QStringLiteral("refNFP"))) {
        r.RefNFP.cUF = Inteiro(p, QStringLiteral("cUF"));
        r.RefNFP.AAMM = ObterConteudo(Filho(p, QStringLiteral("AAMM")), T::tcEsp).toString();
        r.RefNFP.CNPJCPF = CNPJCPF(p);
        r.RefNFP.IE = ObterConteudo(Filho(p, QStringLiteral("IE")), T::tcEsp).toString();
        // The model is a string in this group but is read as a number first, so "04" is stored as
        // "4". In refNF above the field takes the integer directly.
        r.RefNFP.modelo = QString::number(Inteiro(p, QStringLiteral("mod")));
        r.RefNFP.serie = Inteiro(p, QStringLiteral("serie"));
        r.RefNFP.nNF = Inteiro(p, QStringLiteral("nNF"));
    }
    if (const TFxXmlNode* e = Filho(no, QStringLiteral("refECF"))) {
        r.RefECF.modelo = Lista(StrToECFModRef, Texto(e, QStringLiteral("mod")));
        r.RefECF.nECF = Texto(e, QStringLiteral("nECF"));
        r.RefECF.nCOO = Texto(e, QStringLiteral("nCOO"));
    }
}

// ---- parties ----

namespace {

// Shared by the issuer and recipient addresses, whose types differ but have the same member names.
// As a free function it cannot call the reader's own value methods, so it receives two function
// pointers instead. The node must not be null.
template <typename TEndereco>
void LerEndereco(const TFxXmlNode* no, TEndereco& e,
                 QString (*texto)(const TFxXmlNode*, const char*),
                 int (*inteiro)(const TFxXmlNode*, const char*)) {
    e.xLgr = texto(no, "xLgr");
    e.nro = texto(no, "nro");
    e.xCpl = texto(no, "xCpl");
    e.xBairro = texto(no, "xBairro");
    e.cMun = inteiro(no, "cMun");
    e.xMun = texto(no, "xMun");
    e.UF = texto(no, "UF");
    e.CEP = inteiro(no, "CEP");
    e.cPais = inteiro(no, "cPais");
    // A country code that reads as 0 is replaced by 1058, and an empty country name by BRASIL
    // below. The two tests are separate, so one default can apply without the other. Ler_local has
    // no such defaults.
    if (e.cPais == 0)
        e.cPais = 1058;
    e.xPais = texto(no, "xPais");
    if (e.xPais.isEmpty())
        e.xPais = QStringLiteral("BRASIL");
    e.fone = texto(no, "fone");
}

// Dereferences the node without a test, as InteiroDe does, so callers of LerEndereco must first
// make sure the address element exists.
QString TextoDe(const TFxXmlNode* no, const char* tag) {
    return ObterConteudoTag(no->Childrens().Find(QString::fromLatin1(tag)), TFxTipoCampo::tcStr)
        .toString();
}
int InteiroDe(const TFxXmlNode* no, const char* tag) {
    return ObterConteudoTag(no->Childrens().Find(QString::fromLatin1(tag)), TFxTipoCampo::tcInt)
        .toInt();
}

}  // namespace

void TNFeXmlReader::Ler_emit(const TFxXmlNode* no) {
    if (!no)
        return;
    // When the group is missing the method has already returned and Emit is unchanged, whereas
    // Ler_dest sets a field in that case.
    TEmit& e = nfe_->Emit;
    e.CNPJCPF = CNPJCPF(no);
    e.xNome = Texto(no, QStringLiteral("xNome"));
    e.xFant = Texto(no, QStringLiteral("xFant"));
    e.IE = Texto(no, QStringLiteral("IE"));
    e.IEST = Texto(no, QStringLiteral("IEST"));
    e.IM = Texto(no, QStringLiteral("IM"));
    e.CNAE = Texto(no, QStringLiteral("CNAE"));
    e.CRT = Lista(StrToCRT, Texto(no, QStringLiteral("CRT")));
    e.tpRegimeIBSCBS = StrTotpRegimeIBSCBS(Texto(no, QStringLiteral("tpRegimeIBSCBS")));
    e.ISUFEmit = Texto(no, QStringLiteral("ISUFEmit"));
    // The guard is required, because TextoDe and InteiroDe use the node directly.
    if (const TFxXmlNode* end = Filho(no, QStringLiteral("enderEmit")))
        LerEndereco(end, e.EnderEmit, TextoDe, InteiroDe);
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("gIdentificacaoAdicional"))) {
        e.gIdentificacaoAdicional.CPFAdicional = Texto(g, QStringLiteral("CPFAdicional"));
        e.gIdentificacaoAdicional.CNPJAdicional = Texto(g, QStringLiteral("CNPJAdicional"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("gContranotaPR")))
        e.gContranotaPR.cIndOpCN = StrTocIndOpCN(Texto(g, QStringLiteral("cIndOpCN")));
}

void TNFeXmlReader::Ler_avulsa(const TFxXmlNode* no) {
    if (!no)
        return;
    TAvulsa& a = nfe_->Avulsa;
    a.CNPJ = Texto(no, QStringLiteral("CNPJ"));
    a.xOrgao = Texto(no, QStringLiteral("xOrgao"));
    a.matr = Texto(no, QStringLiteral("matr"));
    a.xAgente = Texto(no, QStringLiteral("xAgente"));
    a.fone = Texto(no, QStringLiteral("fone"));
    a.UF = Texto(no, QStringLiteral("UF"));
    a.nDAR = Texto(no, QStringLiteral("nDAR"));
    a.dEmi = Data(no, QStringLiteral("dEmi"));
    a.vDAR = Moeda(no, QStringLiteral("vDAR"));
    a.repEmi = Texto(no, QStringLiteral("repEmi"));
    a.dPag = Data(no, QStringLiteral("dPag"));
}

void TNFeXmlReader::Ler_dest(const TFxXmlNode* no) {
    TDest& d = nfe_->Dest;
    if (!no) {
        // A note without a recipient group is still marked as having a non-contributor recipient;
        // returning without this line would leave the indicator at whatever it held before.
        d.indIEDest = TindIEDest::inNaoContribuinte;
        return;
    }
    // Three fields depend on this: idEstrangeiro, indIEDest and IM are read only from version 3.0
    // on. In an older note they keep the values they had.
    const bool v3 = Versao() >= 3.0;
    d.CNPJCPF = CNPJCPF(no);
    if (v3)
        d.idEstrangeiro = Texto(no, QStringLiteral("idEstrangeiro"));
    // The recipient's name gets the extra entity decoding; the issuer's name in Ler_emit is stored
    // as read.
    d.xNome = Decodificado(Texto(no, QStringLiteral("xNome")));
    if (v3)
        d.indIEDest = StrToindIEDest(Texto(no, QStringLiteral("indIEDest")));
    d.IE = Texto(no, QStringLiteral("IE"));
    d.ISUF = Texto(no, QStringLiteral("ISUF"));
    if (v3)
        d.IM = Texto(no, QStringLiteral("IM"));
    d.Email = Texto(no, QStringLiteral("email"));
    if (const TFxXmlNode* end = Filho(no, QStringLiteral("enderDest")))
        LerEndereco(end, d.EnderDest, TextoDe, InteiroDe);
    d.cCIBObra = Texto(no, QStringLiteral("cCIBObra"));
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("gIdentificacaoAdicional"))) {
        d.gIdentificacaoAdicional.CPFAdicional = Texto(g, QStringLiteral("CPFAdicional"));
        d.gIdentificacaoAdicional.CNPJAdicional = Texto(g, QStringLiteral("CNPJAdicional"));
    }
}

// One body serves both Retirada and Entrega. The node must not be null, which LerXml ensures.
// Country code and name are stored as read, so a missing country is not turned into Brazil here as
// it is in LerEndereco.
template <typename TLocal>
void TNFeXmlReader::Ler_local(const TFxXmlNode* no, TLocal& l) {
    l.CNPJCPF = CNPJCPF(no);
    l.xNome = Decodificado(Texto(no, QStringLiteral("xNome")));
    l.xLgr = Texto(no, QStringLiteral("xLgr"));
    l.nro = Texto(no, QStringLiteral("nro"));
    l.xCpl = Texto(no, QStringLiteral("xCpl"));
    l.xBairro = Texto(no, QStringLiteral("xBairro"));
    l.cMun = Inteiro(no, QStringLiteral("cMun"));
    l.xMun = Texto(no, QStringLiteral("xMun"));
    l.UF = Texto(no, QStringLiteral("UF"));
    l.CEP = Inteiro(no, QStringLiteral("CEP"));
    l.cPais = Inteiro(no, QStringLiteral("cPais"));
    l.xPais = Texto(no, QStringLiteral("xPais"));
    l.fone = Texto(no, QStringLiteral("fone"));
    l.Email = Texto(no, QStringLiteral("email"));
    l.IE = Texto(no, QStringLiteral("IE"));
}

void TNFeXmlReader::Ler_autXML(const TFxXmlNode* no) {
    // One entry is added for each autXML element, in document order, with no check for repeats.
    nfe_->autXML.New().CNPJCPF = CNPJCPF(no);
}

void TNFeXmlReader::Ler_agropecuario(const TFxXmlNode* no) {
    if (!no)
        return;
    Tagropecuario& a = nfe_->agropecuario;
    // The defensivo elements are found with FindAll, while their fields and the guiaTransito group
    // are looked up in any namespace.
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("defensivo"))) {
        TdefensivoCollectionItem& item = a.defensivo.New();
        item.nReceituario = TextoAnyNs(d, QStringLiteral("nReceituario"));
        item.CPFRespTec = TextoAnyNs(d, QStringLiteral("CPFRespTec"));
    }
    if (const TFxXmlNode* g = no->Childrens().FindAnyNs(QStringLiteral("guiaTransito"))) {
        a.guiaTransito.UFGuia = TextoAnyNs(g, QStringLiteral("UFGuia"));
        a.guiaTransito.tpGuia = StrTotpGuia(TextoAnyNs(g, QStringLiteral("tpGuia")));
        a.guiaTransito.serieGuia = TextoAnyNs(g, QStringLiteral("serieGuia"));
        a.guiaTransito.nGuia = TextoAnyNs(g, QStringLiteral("nGuia"));
    }
}

// ---- after infNFe ----

void TNFeXmlReader::Ler_infNFeSupl(const TFxXmlNode* no) {
    if (!no)
        return;
    // A parser consumes real CDATA marks, so they appear in the value only when they were written
    // as escaped text. They are then removed by hand to leave the bare content.
    QString qr = Texto(no, QStringLiteral("qrCode"));
    const int inicio = qr.indexOf(QLatin1String("<![CDATA["));
    // Nine is the length of the opening mark. From "<![CDATA[abc]]>" this leaves "abc]]>", and the
    // closing mark is then found at index 3 and removed, leaving "abc".
    if (inicio >= 0)
        qr.remove(inicio, 9);
    // Searched after the first removal, because that one shifts the positions. Each mark is
    // removed once, at its first occurrence, and either may be missing.
    const int fim = qr.indexOf(QLatin1String("]]>"));
    if (fim >= 0)
        qr.remove(fim, 3);
    nfe_->infNFeSupl.qrCode = qr;
    nfe_->infNFeSupl.urlChave = Texto(no, QStringLiteral("urlChave"));
}

void TNFeXmlReader::Ler_infPAA(const TFxXmlNode* no) {
    if (!no)
        return;
    TinfPAA& p = nfe_->infPAA;
    p.CNPJPAA = Texto(no, QStringLiteral("CNPJPAA"));
    // This signature is read field by field instead of through LerSignature: RSAKeyValue is
    // expected directly under PAASignature. The values are stored as text, and a missing level
    // leaves the fields below it unchanged.
    if (const TFxXmlNode* s = Filho(no, QStringLiteral("PAASignature"))) {
        p.SignatureValue = Texto(s, QStringLiteral("SignatureValue"));
        if (const TFxXmlNode* k = Filho(s, QStringLiteral("RSAKeyValue"))) {
            p.Modulus = Texto(k, QStringLiteral("Modulus"));
            p.Exponent = Texto(k, QStringLiteral("Exponent"));
        }
    }
}

}  // namespace dfe::nfe
