/*
 * Builds the XML requests that ask the tax service for distributed fiscal documents and turns its
 * answer into typed records. On the answer side, LerXml needs XmlRetorno filled beforehand; it
 * reads the header, then takes each packed document through Base64, decompression and a UTF-8
 * check before LerDocumentoDecodificado fills the record that matches its root element. The file
 * name and folder are worked out last, since both draw on those records. FptpDFe steers the
 * reading throughout, because element names are composed from it. The two text functions at the
 * end work on raw XML strings without parsing them.
 */
#include "dfe/webservice/core/dist_dfe.h"

#include <algorithm>

#include <QFile>
#include <QStringList>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/config/core/configuracoes.h"
#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/net/decompression.h"

namespace dfe {

using namespace mensagens;
using platform::base::Currency;

namespace {

const QString kDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Blank text, text longer than 15 characters and text with a non-digit all give 0 instead of an
// error. The length limit also keeps the conversion inside the range of qint64.
qint64 NumeroNSU(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 15)
        return 0;
    for (const QChar c : t) {
        if (!c.isDigit())
            return 0;
    }
    return t.toLongLong();
}

// Pads to the fixed width with zeros on the left, so "123" becomes "000000000000123". Text that
// NumeroNSU rejects comes out as fifteen zeros.
QString NSU15(const QString& texto) {
    return QStringLiteral("%1").arg(NumeroNSU(texto), 15, 10, QLatin1Char('0'));
}

// Text that already starts with a declaration is returned unchanged, because a second declaration
// would make the XML malformed.
QString ComDeclaracao(const QString& xml) {
    return xml.startsWith(QLatin1String("<?xml")) ? xml : kDeclaracaoUTF8 + xml;
}

// CNPJ takes precedence; CPF is read only when CNPJ is missing or empty.
QString CNPJouCPFDe(const TFxXmlNode* no) {
    const QString cnpj = Texto(no, QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? Texto(no, QStringLiteral("CPF")) : cnpj;
}

TFxTipoEvento EventoDe(const TFxXmlNode* no, const QString& tpDFe) {
    bool ok = false;
    return StrToTpEventoDFe(ok, Texto(no, QStringLiteral("tpEvento")), tpDFe);
}

QDateTime DataDe(const TFxXmlNode* no, const QString& nome) {
    return ObterConteudoTag(Filho(no, nome), TFxTipoCampo::tcDat).toDateTime();
}

Currency ValorDe(const TFxXmlNode* no, const QString& nome) {
    return Currency::FromDoubleBankers(
        ObterConteudoTag(Filho(no, nome), TFxTipoCampo::tcDe2).toDouble());
}

// Digits and capital letters only, of exactly the size.
bool NomeSeguro(const QString& texto, int tamanho) {
    if (texto.size() != tamanho)
        return false;
    for (const QChar c : texto) {
        // QChar::isDigit also accepts the digits of other scripts, so the limit of 128 is what
        // restricts this test to 0 through 9.
        if (!(c.isDigit() && c.unicode() < 128) &&
            !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return false;
    }
    return true;
}

}  // namespace

// Checks the shape of an access key: 44 characters, all ASCII digits except that capital letters
// may stand at indexes 6 to 19. Those 14 positions hold the issuer's CNPJ, which may be
// alphanumeric. The check digit is not computed here.
bool ChaveAcessoBemFormada(const QString& chave) {
    if (chave.size() != 44)
        return false;
    for (int i = 0; i < 44; ++i) {
        const QChar c = chave[i];
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (!digito && !(letra && i >= 6 && i <= 19))
            return false;
    }
    return true;
}

// ---- request ----

TDistDFeInt::TDistDFeInt(const QString& versao, const QString& nameSpace,
                         const QString& tagGrupoMsg, const QString& tagconsChDFe,
                         const QString& tagchDFe, bool gerarcUFAutor)
    : FpVersao(versao),
      FpNameSpace(nameSpace),
      FptagGrupoMsg(tagGrupoMsg),
      FptagconsChDFe(tagconsChDFe),
      FptagchDFe(tagchDFe),
      FpGerarcUFAutor(gerarcUFAutor) {}

// Writes exactly one query group, chosen by which fields are filled: NSU wins over Chave, and
// ultNSU is used when both are empty. A caller reusing the object must therefore clear NSU and
// Chave to return to the sequential query.
QString TDistDFeInt::GerarXML() {
    QString doc = SomenteAlfanumericos(CNPJCPF.trimmed());
    if (!doc.isEmpty()) {
        // The length decides the kind of taxpayer number. Up to 11 characters it is filled to 11
        // as a CPF; 12 or 13 characters are filled to 14 as a CNPJ, and anything longer is held to
        // 14.
        if (doc.size() <= 11)
            doc = CompletarZeros(doc, 11);
        else if (doc.size() != 14)
            doc = CompletarZeros(doc, 14).left(14);
    }
    // The normalised number is stored back in the member, so the caller sees the value that was
    // sent. This is why the method cannot be const.
    CNPJCPF = doc;
    QString t;
    if (!FptagGrupoMsg.isEmpty())
        t += QLatin1Char('<') + FptagGrupoMsg + QLatin1Char('>');
    // FpNameSpace goes in as it stands and must already be a complete attribute, while the version
    // is a plain value and is escaped here.
    t += QStringLiteral("<distDFeInt ") + FpNameSpace + QStringLiteral(" versao=\"") +
         Escapar(FpVersao) + QStringLiteral("\">");
    t += QStringLiteral("<tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb>");
    if (FpGerarcUFAutor && cUFAutor > 0)
        t += QStringLiteral("<cUFAutor>") + QString::number(cUFAutor) +
             QStringLiteral("</cUFAutor>");
    // The length settled above picks the tag: 14 characters go out as CNPJ, everything else as
    // CPF.
    t += Elemento(doc.size() == 14 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), doc);
    if (!NSU.isEmpty()) {
        t += QStringLiteral("<consNSU><NSU>") + NSU15(NSU) + QStringLiteral("</NSU></consNSU>");
    } else if (!Chave.isEmpty()) {
        t += QLatin1Char('<') + FptagconsChDFe + QLatin1Char('>') +
             Elemento(FptagchDFe, Chave.trimmed()) + QStringLiteral("</") + FptagconsChDFe +
             QLatin1Char('>');
    } else {
        // An empty or unreadable ultNSU is sent as fifteen zeros, so a first query needs no
        // special case.
        t += QStringLiteral("<distNSU><ultNSU>") + NSU15(ultNSU) +
             QStringLiteral("</ultNSU></distNSU>");
    }
    t += QStringLiteral("</distDFeInt>");
    if (!FptagGrupoMsg.isEmpty())
        t += QStringLiteral("</") + FptagGrupoMsg + QLatin1Char('>');
    return t;
}

// The name comes from the local clock alone, to the second, and carries nothing of the request's
// content.
QString TDistDFeInt::ObterNomeArquivo() const {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("-con-dist-dfe.xml");
}

// ---- answer ----

TRetDistDFeInt::TRetDistDFeInt(TFxDFe* owner, const QString& tpDFe)
    : FOwner(owner), FptpDFe(tpDFe) {}

// Loads a saved answer into XmlRetorno with uniform line ends. The text is split at LF, one
// trailing CR is dropped from each line, and the lines are joined with CRLF, so files with either
// ending give the same text. Failing to open the file for any reason raises the same exception.
void TRetDistDFeInt::CarregarArquivo(const QString& caminhoArquivo) {
    QFile f(caminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EFxDFeException(QStringLiteral("Arquivo não encontrado"));
    QStringList linhas = DecodificarTexto(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : linhas) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    XmlRetorno = linhas.join(QStringLiteral("\r\n"));
}

// The document type must be set before LerXml runs, because the element names looked up there are
// built from it. Documents are saved only after the whole answer has been read, so an exception
// during reading leaves none of them written by this method.
bool TRetDistDFeInt::LerXMLFromFile(const QString& caminhoArquivo, const QString& tpDFe) {
    FptpDFe = tpDFe;
    CarregarArquivo(caminhoArquivo);
    const bool ok = LerXml();
    if (FOwner && FOwner->Configuracoes().Arquivos().Salvar) {
        for (int i = 0; i < docZip.Count(); ++i) {
            const TdocZipCollectionItem& item = docZip[i];
            // Refused documents skip the steps that fill XML and NomeArq, so this test passes over
            // them along with the kinds that have no name or folder.
            if (!item.XML.isEmpty() && !item.NomeArq.isEmpty())
                FOwner->Gravar(item.NomeArq, item.XML, QString(), true);
        }
    }
    return ok;
}

// Returns false only when there is no text to read. True does not promise documents: an answer
// without a root or without loteDistDFeInt also returns true, so callers should look at docZip and
// the status fields.
bool TRetDistDFeInt::LerXml() {
    if (XmlRetorno.isEmpty())
        return false;
    XML = XmlRetorno.toUtf8();
    TFxXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    const TFxXmlNode* raiz = doc.Root();
    if (!raiz)
        return true;
    LerCabecalhoResposta(raiz, raiz, *this);
    dhResp = DataHora(raiz, QStringLiteral("dhResp"));
    ultNSU = Texto(raiz, QStringLiteral("ultNSU"));
    maxNSU = Texto(raiz, QStringLiteral("maxNSU"));
    const TFxXmlNode* lote = Filho(raiz, QStringLiteral("loteDistDFeInt"));
    if (!lote)
        return true;
    // The list starts empty on each batch. The code below depends on it, since an index of 0 there
    // has to mean the first document of this answer.
    docZip.Clear();
    Interrompida.clear();
    qint64 descompactado = 0;
    for (const TFxXmlNode* zip : lote->Childrens().FindAllAnyNs(QStringLiteral("docZip"))) {
        // The entry is added before anything can fail, so a document refused on its own account
        // stays in the list with its NSU and the reason in Recusa.
        TdocZipCollectionItem& item = docZip.New();
        item.NSU = Atributo(zip, QStringLiteral("NSU"));
        item.schema = StrToSchemaDFe(Atributo(zip, QStringLiteral("schema")));
        // Trimming matters because the strict decoding below would reject line breaks or blanks
        // around the content.
        item.InfZip = zip->Content().trimmed();
        // Without the abort option Qt skips invalid characters and returns the bytes it could make
        // out, which would hide damaged content until a later step.
        const auto base64 = QByteArray::fromBase64Encoding(item.InfZip.toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
        if (!base64) {
            item.Recusa =
                QStringLiteral("Conteúdo Base64 inválido no documento do NSU %1").arg(item.NSU);
            continue;
        }
        QByteArray documento;
        // What is left of the answer's total also caps this document.
        const qint64 restante = LimiteDescompactacaoTotal - descompactado;
        // Records which of the two limits is in force, because a failure is handled differently
        // for each. With illustrative limits of 100 MB in total and 20 MB per document, 90 MB
        // already used leaves 10, so the total governs; with 80 MB used exactly 20 remain and the
        // limit of the single document governs.
        const bool peloTotal = restante < LimiteDescompactacao;
        try {
            // The cap is the smaller of the two limits, and the outer max keeps it from ever being
            // negative.
            documento = platform::net::Descompactar(
                *base64, std::max<qint64>(0, std::min(LimiteDescompactacao, restante)));
        } catch (const platform::net::DecompressionError& e) {
            if (peloTotal) {
                // The answer stops before the document that passes the total: the documents
                // read so far stand, and the last NSU becomes the one before it, so that the
                // next query asks from there and brings the rest (a query asking the same batch
                // again would be refused for good).
                const int recusado = docZip.Count() - 1;
                // The first document has no earlier NSU to resume from, so the whole answer is
                // refused with an exception instead of being cut short.
                if (recusado == 0)
                    throw EFxDFeException(
                        QStringLiteral("Resposta da distribuição recusada: os documentos "
                                       "descompactados passam de %1 MB no NSU %2")
                            .arg(LimiteDescompactacaoTotal / (1024 * 1024))
                            .arg(item.NSU));
                // The message has to be built before the entry is deleted below, because item
                // refers to that very entry.
                Interrompida = QStringLiteral(
                                   "Resposta da distribuição interrompida no NSU %1: os "
                                   "documentos descompactados passariam de %2 MB; a próxima "
                                   "consulta continua do NSU %3")
                                   .arg(item.NSU)
                                   .arg(LimiteDescompactacaoTotal / (1024 * 1024))
                                   .arg(docZip.Items(recusado - 1).NSU);
                // Suppose the batch holds NSUs 101, 102 and 103 and stops at the third: recusado
                // is 2, ultNSU becomes 102, and entry 103 is removed so that it does not look like
                // a document already received. The loop must end here, as item no longer refers to
                // a live entry.
                ultNSU = docZip.Items(recusado - 1).NSU;
                docZip.Delete(recusado);
                break;
            }
            // Here the document failed under its own limit, so only this entry is refused and the
            // rest of the batch is still read.
            item.Recusa = QStringLiteral("Falha ao descompactar o documento do NSU %1: %2")
                              .arg(item.NSU, e.Mensagem());
            continue;
        }
        // Counted before the UTF-8 check, so a document refused for its encoding still uses up
        // part of the answer's total.
        descompactado += documento.size();
        // The documents are UTF-8: invalid bytes are refused, naming the element.
        if (const auto erro = ErroUtf8(documento)) {
            item.Recusa = QStringLiteral("Documento do NSU %1 recusado: %2").arg(item.NSU, *erro);
            continue;
        }
        // Reading comes first because GerarNomeArquivo and GerarPathDistribuicao take the key,
        // names and dates from the records it fills. An exception thrown in it is not caught here
        // and ends the whole read.
        LerDocumentoDecodificado(DecodificarTexto(documento), item);
        const QString nome = GerarNomeArquivo(item);
        if (!nome.isEmpty()) {
            const QString pasta = GerarPathDistribuicao(item);
            // Without a folder the name is dropped too, so NomeArq is either a full path or empty.
            // The slash is added only when the folder lacks one.
            item.NomeArq = pasta.isEmpty()
                               ? QString()
                               : (pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + '/') + nome;
        }
    }
    return true;
}

void TRetDistDFeInt::LerDocumentoDecodificado(const QString& docDecod,
                                              TdocZipCollectionItem& item) {
    TFxXmlDocument doc;
    doc.LoadFromXml(docDecod);
    const TFxXmlNode* raiz = doc.Root();
    if (!raiz)
        return;
    const QString t = FptpDFe;
    const QString nome = raiz->Name();
    const QString tl = t.toLower();

    if (nome == QStringLiteral("res") + t) {
        item.XML = ComDeclaracao(raiz->OuterXml());
        TresDFe& r = item.resDFe;
        r.chDFe = Texto(raiz, QStringLiteral("ch") + t);
        r.CNPJCPF = CNPJouCPFDe(raiz);
        r.xNome = Texto(raiz, QStringLiteral("xNome"));
        r.IE = Texto(raiz, QStringLiteral("IE"));
        r.dhEmi = DataHora(raiz, QStringLiteral("dhEmi"));
        const QString tpNF = Texto(raiz, QStringLiteral("tpNF"));
        // An absent tpNF keeps the record's existing value instead of converting an empty string.
        if (!tpNF.isEmpty())
            r.tpNF = StrToTipoNFe(tpNF);
        r.vNF = ValorDe(raiz, QStringLiteral("vNF"));
        r.digVal = Texto(raiz, QStringLiteral("digVal"));
        r.dhRecbto = DataHora(raiz, QStringLiteral("dhRecbto"));
        r.nProt = Texto(raiz, QStringLiteral("nProt"));
        TryStrToSituacaoDFe(Texto(raiz, QStringLiteral("cSitNFe")), r.cSitDFe);
        return;
    }
    // Unlike the other roots, this name is the same for every document type; only the key element
    // inside it changes, such as chNFe.
    if (nome == QLatin1String("resEvento")) {
        item.XML = ComDeclaracao(raiz->OuterXml());
        TresEvento& r = item.resEvento;
        r.chDFe = Texto(raiz, QStringLiteral("ch") + t);
        r.CNPJCPF = CNPJouCPFDe(raiz);
        r.cOrgao = Inteiro(raiz, QStringLiteral("cOrgao"));
        r.dhEvento = DataHora(raiz, QStringLiteral("dhEvento"));
        r.tpEvento = EventoDe(raiz, t);
        r.nSeqEvento = Inteiro(raiz, QStringLiteral("nSeqEvento"));
        r.xEvento = Texto(raiz, QStringLiteral("xEvento"));
        r.dhRecbto = DataHora(raiz, QStringLiteral("dhRecbto"));
        r.nProt = Texto(raiz, QStringLiteral("nProt"));
        return;
    }
    // These roots begin with the type in lower case, giving cteProc, cteOSProc and cteSimpProc for
    // CTe. GTVeProc breaks that pattern and is compared literally.
    if (nome == tl + QStringLiteral("Proc") || nome == tl + QStringLiteral("OSProc") ||
        nome == tl + QStringLiteral("SimpProc") || nome == QLatin1String("GTVeProc")) {
        item.XML = ComDeclaracao(raiz->OuterXml());
        const TFxXmlNode* documento = Filho(raiz, t);
        // The CTe family wraps its document under different names, so CTeOS and then CTeSimp are
        // tried when there is no plain CTe element.
        if (!documento && t == QLatin1String("CTe")) {
            documento = Filho(raiz, t + QStringLiteral("OS"));
            if (!documento)
                documento = Filho(raiz, t + QStringLiteral("Simp"));
        }
        TresDFe& r = item.resDFe;
        // CTe needs its own case because its group is spelled infCte, whereas the general rule
        // would produce infCTe.
        const QString nomeInf =
            t == QLatin1String("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + t;
        // The signed part is read only when it is the one of its name: a second document or
        // information group beside it (an unsigned copy) makes the document unreadable.
        if ((documento && documento->Childrens().FindAllAnyNs(nomeInf).size() > 1) ||
            (documento && raiz->Childrens().FindAllAnyNs(documento->LocalName()).size() > 1))
            throw EFxDFeException(
                QStringLiteral("Documento do NSU %1 recusado: mais de um elemento %2")
                    .arg(item.NSU, documento->Childrens().FindAllAnyNs(nomeInf).size() > 1
                                       ? nomeInf
                                       : documento->LocalName()));
        if (const TFxXmlNode* inf = Filho(documento, nomeInf)) {
            // The Id attribute is a short prefix followed by the key. For an NFe it has 47
            // characters, and taking the last 44 removes the leading "NFe".
            r.chDFe = Atributo(inf, QStringLiteral("Id")).right(44);
            if (const TFxXmlNode* ide = Filho(inf, QStringLiteral("ide"))) {
                r.dhEmi = DataHora(ide, QStringLiteral("dhEmi"));
                // Documents that carry only a date use dEmi, read when dhEmi yields no valid date
                // and time.
                if (!r.dhEmi.isValid())
                    r.dhEmi = DataDe(ide, QStringLiteral("dEmi"));
                const QString tpNF = Texto(ide, QStringLiteral("tpNF"));
                if (!tpNF.isEmpty())
                    r.tpNF = StrToTipoNFe(tpNF);
            }
            if (const TFxXmlNode* noEmit = Filho(inf, QStringLiteral("emit"))) {
                r.CNPJCPF = CNPJouCPFDe(noEmit);
                r.xNome = Texto(noEmit, QStringLiteral("xNome"));
                r.IE = Texto(noEmit, QStringLiteral("IE"));
            }
            if (const TFxXmlNode* total = Filho(inf, QStringLiteral("total"))) {
                if (const TFxXmlNode* icms = Filho(total, QStringLiteral("ICMSTot")))
                    r.vNF = ValorDe(icms, QStringLiteral("vNF"));
            }
            // The value of a CTe is in vPrest instead of the ICMS totals, but it goes to the same
            // vNF field so that callers read one amount for every type.
            if (const TFxXmlNode* prest = Filho(inf, QStringLiteral("vPrest")))
                r.vNF = ValorDe(prest, QStringLiteral("vTPrest"));
        }
        if (const TFxXmlNode* infProt =
                Filho(Filho(raiz, QStringLiteral("prot") + t), QStringLiteral("infProt"))) {
            r.digVal = Texto(infProt, QStringLiteral("digVal"));
            r.dhRecbto = DataHora(infProt, QStringLiteral("dhRecbto"));
            r.nProt = Texto(infProt, QStringLiteral("nProt"));
            // Translates the protocol's status code into the document's situation. A code outside
            // this list leaves cSitDFe as it was.
            switch (Inteiro(infProt, QStringLiteral("cStat"))) {
                case 100:
                    r.cSitDFe = TSituacaoDFe::snAutorizado;
                    break;
                case 101:
                    r.cSitDFe = TSituacaoDFe::snCancelado;
                    break;
                case 110:
                    r.cSitDFe = TSituacaoDFe::snDenegado;
                    break;
                case 132:
                    r.cSitDFe = TSituacaoDFe::snEncerrado;
                    break;
                default:
                    break;
            }
        }
        return;
    }
    // An event with its registration: the event as sent fills procEvento, and the service's reply
    // fills RetInfEvento inside it.
    if (nome == QStringLiteral("procEvento") + t) {
        // The event element may be named plainly or with the type attached, as in eventoCTe, so
        // both forms are tried.
        const TFxXmlNode* evento = Filho(raiz, QStringLiteral("evento"));
        if (!evento)
            evento = Filho(raiz, QStringLiteral("evento") + t);
        // Returning before XML is set means that a wrapper without its event is treated like an
        // unknown document and is not saved.
        if (!evento)
            return;
        item.XML = ComDeclaracao(raiz->OuterXml());
        TprocEvento& p = item.procEvento;
        if (const TFxXmlNode* inf = Filho(evento, QStringLiteral("infEvento"))) {
            p.Id = Atributo(inf, QStringLiteral("Id"));
            p.cOrgao = Inteiro(inf, QStringLiteral("cOrgao"));
            LerAmbiente(inf, p.tpAmb);
            p.CNPJ = CNPJouCPFDe(inf);
            p.chDFe = Texto(inf, QStringLiteral("ch") + t);
            p.dhEvento = DataHora(inf, QStringLiteral("dhEvento"));
            p.tpEvento = EventoDe(inf, t);
            p.nSeqEvento = Inteiro(inf, QStringLiteral("nSeqEvento"));
            p.verEvento = Texto(inf, QStringLiteral("verEvento"));
            // One record serves all kinds of event, so each detail is looked up whatever tpEvento
            // says, and those a given event lacks simply find no element.
            if (const TFxXmlNode* det = Filho(inf, QStringLiteral("detEvento"))) {
                TprocEvento_DetEvento& d = p.DetEvento;
                d.Versao = Atributo(det, QStringLiteral("versao"));
                d.nProt = Texto(det, QStringLiteral("nProt"));
                d.xJust = Texto(det, QStringLiteral("xJust"));
                d.xCorrecao = Texto(det, QStringLiteral("xCorrecao"));
                d.DescEvento = Texto(det, QStringLiteral("descEvento"));
                d.tpAutor = Inteiro(det, QStringLiteral("tpAutor"));
                d.verAplic = Texto(det, QStringLiteral("verAplic"));
                if (const TFxXmlNode* cte = Filho(det, QStringLiteral("CTe"))) {
                    d.CTe.chCTe = Texto(cte, QStringLiteral("chCTe"));
                    TryStrToModal(Texto(cte, QStringLiteral("modal")), d.CTe.modal);
                    d.CTe.dhEmi = DataHora(cte, QStringLiteral("dhEmi"));
                    d.CTe.nProt = Texto(cte, QStringLiteral("nProt"));
                    d.CTe.dhRecbto = DataHora(cte, QStringLiteral("dhRecbto"));
                }
                if (const TFxXmlNode* noEmit = Filho(det, QStringLiteral("emit"))) {
                    d.Emit.CNPJ = Texto(noEmit, QStringLiteral("CNPJ"));
                    d.Emit.IE = Texto(noEmit, QStringLiteral("IE"));
                    d.Emit.xNome = Texto(noEmit, QStringLiteral("xNome"));
                }
                for (const TFxXmlNode* it :
                     det->Childrens().FindAllAnyNs(QStringLiteral("itensAverbados"))) {
                    TitensAverbadosCollectionItem& a = d.itensAverbados.New();
                    a.dhEmbarque = DataHora(it, QStringLiteral("dhEmbarque"));
                    a.dhAverbacao = DataHora(it, QStringLiteral("dhAverbacao"));
                    a.nDue = Texto(it, QStringLiteral("nDue"));
                    a.nItem = Inteiro(it, QStringLiteral("nItem"));
                    a.nItemDue = Inteiro(it, QStringLiteral("nItemDue"));
                    a.qItem =
                        ObterConteudoTag(Filho(it, QStringLiteral("qItem")), TFxTipoCampo::tcDe4)
                            .toDouble();
                    a.motAlteracao = Inteiro(it, QStringLiteral("motAlteracao"));
                }
            }
        }
        // The reply has the same two spellings as the event. If both were present, the form with
        // the type attached would be read last and its values would remain.
        for (const QString& nomeRet :
             {QStringLiteral("retEvento"), QStringLiteral("retEvento") + t}) {
            const TFxXmlNode* inf = Filho(Filho(raiz, nomeRet), QStringLiteral("infEvento"));
            if (!inf)
                continue;
            TprocEvento_RetInfEvento& r = p.RetInfEvento;
            r.Id = Atributo(inf, QStringLiteral("Id"));
            LerAmbiente(inf, r.tpAmb);
            r.verAplic = Texto(inf, QStringLiteral("verAplic"));
            r.cOrgao = Inteiro(inf, QStringLiteral("cOrgao"));
            r.cStat = Inteiro(inf, QStringLiteral("cStat"));
            r.xMotivo = Texto(inf, QStringLiteral("xMotivo"));
            r.chDFe = Texto(inf, QStringLiteral("ch") + t);
            r.tpEvento = EventoDe(inf, t);
            r.xEvento = Texto(inf, QStringLiteral("xEvento"));
            r.nSeqEvento = Inteiro(inf, QStringLiteral("nSeqEvento"));
            r.CNPJDest = Texto(inf, QStringLiteral("CNPJDest"));
            r.emailDest = Texto(inf, QStringLiteral("emailDest"));
            r.dhRegEvento = DataHora(inf, QStringLiteral("dhRegEvento"));
            r.nProt = Texto(inf, QStringLiteral("nProt"));
        }
    }
}

// Chooses the folder by the schema announced in the answer, not by the root element. An empty
// result means the document is kept in memory but gets no file, which is also the outcome when
// there is no owner to supply the configuration.
QString TRetDistDFeInt::GerarPathDistribuicao(const TdocZipCollectionItem& item) {
    if (!FOwner)
        return QString();
    TArquivosConf& arq = FOwner->Configuracoes().Arquivos();
    switch (item.schema) {
        case TSchemaDFe::schresEvento:
            return arq.GetPathDownloadEvento(item.resEvento.tpEvento, item.resDFe.xNome,
                                             item.resEvento.CNPJCPF, item.resDFe.IE,
                                             item.resEvento.dhEvento);
        case TSchemaDFe::schprocEventoNFe:
        case TSchemaDFe::schprocEventoCTe:
        case TSchemaDFe::schprocEventoMDFe:
            return arq.GetPathDownloadEvento(item.procEvento.tpEvento, item.resDFe.xNome,
                                             item.procEvento.CNPJ, item.resDFe.IE,
                                             item.procEvento.dhEvento);
        case TSchemaDFe::schresCTe:
        case TSchemaDFe::schresMDFe:
        case TSchemaDFe::schresBPe:
        case TSchemaDFe::schprocBPe:
        case TSchemaDFe::schprocEventoBPe:
            return QString();
        default:
            // LerXml asks for a folder only after a name was produced, so from there this branch
            // serves just the schemas that GerarNomeArquivo names by document key.
            return arq.GetPathDownload(item.resDFe.xNome, item.resDFe.CNPJCPF, item.resDFe.IE,
                                       item.resDFe.dhEmi);
    }
}

// The name is built from received text and becomes part of a path, so a piece is used only after
// its length and characters are checked; path separators can never get through. An empty result
// means no file for this document.
QString TRetDistDFeInt::GerarNomeArquivo(const TdocZipCollectionItem& item) const {
    const auto chave = [&](const char* sufixo) {
        return ChaveAcessoBemFormada(item.resDFe.chDFe)
                   ? item.resDFe.chDFe + QString::fromLatin1(sufixo)
                   : QString();
    };
    // An event identifier has 52 characters after its prefix: 6 for the event type, 44 for the key
    // and 2 for the sequence number.
    const auto evento = [&](const char* sufixo) {
        const QString id = DesdePrimeirosDigitos(item.procEvento.Id);
        return NomeSeguro(id, 52) ? id + QString::fromLatin1(sufixo) : QString();
    };
    switch (item.schema) {
        case TSchemaDFe::schresNFe:
            return chave("-resNFe.xml");
        case TSchemaDFe::schresEvento: {
            // Letters of an alphanumeric CNPJ stay in the name.
            const QString base = SomenteAlfanumericos(
                TipoEventoToStr(item.resEvento.tpEvento) + item.resEvento.chDFe +
                QStringLiteral("%1").arg(item.resEvento.nSeqEvento, 2, 10, QLatin1Char('0')));
            // The key is checked separately in its received form, because the filtering above
            // could drop stray characters and hide that the key was malformed.
            return NomeSeguro(base, 52) && ChaveAcessoBemFormada(item.resEvento.chDFe)
                       ? base + QStringLiteral("-resEventoNFe.xml")
                       : QString();
        }
        case TSchemaDFe::schprocNFe:
            return chave("-nfe.xml");
        case TSchemaDFe::schprocEventoNFe:
            return evento("-procEventoNFe.xml");
        case TSchemaDFe::schprocCTe:
        case TSchemaDFe::schprocCTeOS:
        case TSchemaDFe::schprocGTVe:
        case TSchemaDFe::schprocCTeSimp:
            return chave("-cte.xml");
        case TSchemaDFe::schprocEventoCTe:
            return evento("-procEventoCTe.xml");
        case TSchemaDFe::schprocMDFe:
            return chave("-mdfe.xml");
        case TSchemaDFe::schprocEventoMDFe:
            return evento("-procEventoMDFe.xml");
        // Schemas not listed above get no name, and LerXml then leaves NomeArq empty.
        default:
            return QString();
    }
}

// ---- NFC-e key list and download ----

TObterDFe::TObterDFe(const QString& versao, const QString& nameSpace, const QString& tagListaChaves,
                     const QString& tagDownloadXml, const QString& tagChave)
    : FpVersao(versao),
      FpNameSpace(nameSpace),
      FptagListaChaves(tagListaChaves),
      FptagDownloadXml(tagDownloadXml),
      FptagChave(tagChave) {}

// Each query kind checks its own required fields and throws before any request text is returned.
// Both share the environment element and the root attributes prepared first.
QString TObterDFe::GerarXML() const {
    const QString amb =
        QStringLiteral("<tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb>");
    const QString atributos =
        QLatin1Char(' ') + FpNameSpace + QStringLiteral(" versao=\"") + Escapar(FpVersao) + '"';
    switch (Tipo) {
        case TFxObterTipo::aotListaChaves: {
            if (!DataHoraInicial.isValid())
                throw EFxDFeException(QStringLiteral(
                    "Obter DFe: informe a Data/Hora inicial para obter a lista de chaves"));
            // The final time is optional, and equal to the initial time is accepted; only an
            // earlier one is refused.
            if (DataHoraFinal.isValid() && DataHoraFinal < DataHoraInicial)
                throw EFxDFeException(QStringLiteral(
                    "Obter DFe: a Data/Hora final nao pode ser anterior a Data/Hora inicial"));
            // The times are sent to the minute and without a zone, so 10:15:59 goes out as 10:15.
            const QString formato = QStringLiteral("yyyy-MM-dd'T'HH:mm");
            QString t = QLatin1Char('<') + FptagListaChaves + atributos + QLatin1Char('>') + amb;
            t += QStringLiteral("<dataHoraInicial>") + DataHoraInicial.toString(formato) +
                 QStringLiteral("</dataHoraInicial>");
            if (DataHoraFinal.isValid())
                t += QStringLiteral("<dataHoraFinal>") + DataHoraFinal.toString(formato) +
                     QStringLiteral("</dataHoraFinal>");
            return t + QStringLiteral("</") + FptagListaChaves + QLatin1Char('>');
        }
        case TFxObterTipo::aotDownloadXml: {
            // Trimmed before measuring, so blanks around a pasted key do not count towards the 44
            // positions.
            const QString chave = Chave.trimmed();
            if (chave.size() != 44)
                throw EFxDFeException(
                    QStringLiteral("Obter DFe: a chave de acesso deve ter 44 posicoes"));
            return QLatin1Char('<') + FptagDownloadXml + atributos + QLatin1Char('>') + amb +
                   Elemento(FptagChave, chave) + QStringLiteral("</") + FptagDownloadXml +
                   QLatin1Char('>');
        }
        // Tipo has to be set explicitly; any value other than the two query kinds is refused.
        default:
            throw EFxDFeException(QStringLiteral(
                "Obter DFe: informe o tipo da consulta (aotListaChaves ou aotDownloadXml)"));
    }
}

// Adds the NFe namespace to the first element unless its opening tag already mentions xmlns,
// prefixed declarations included. The text must begin with that element: with an XML declaration
// in front, the attribute would land in the declaration.
QString IncluirNamespaceNFe(const QString& xml) {
    if (xml.isEmpty())
        return xml;
    const int fim = xml.indexOf(QLatin1Char('>'));
    const QString primeira = fim < 0 ? xml : xml.left(fim);
    if (primeira.contains(QLatin1String("xmlns")))
        return xml;
    // Starts at 1 to skip the opening bracket and advances to the end of the element name. For an
    // element named NFe it stops at index 4, where the attribute is inserted ahead of any existing
    // ones.
    int pos = 1;
    while (pos < xml.size()) {
        const QChar c = xml[pos];
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
            c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('>'))
            break;
        ++pos;
    }
    return xml.left(pos) + QStringLiteral(" xmlns=\"") + QString::fromLatin1(kNameSpaceNFe) +
           QLatin1Char('"') + xml.mid(pos);
}

// Returns the next group called nome, tags included, and moves posicao past it so that repeated
// calls walk through the text. posicao counts from 1. When no complete group is found the result
// is empty and posicao stays unchanged, so callers must stop on an empty result.
QString ExtrairProximoGrupo(const QString& texto, const QString& nome, int& posicao) {
    const QString abre = QLatin1Char('<') + nome;
    // Converts to Qt's indexes from 0; a starting posicao of 0 or 1 both mean the first character.
    int de = qMax(0, posicao - 1);
    int inicio = -1;
    while ((de = texto.indexOf(abre, de)) >= 0) {
        const int depois = de + abre.size();
        if (depois < texto.size()) {
            // The character after the name must end it, otherwise a search for NFe would also
            // match NFeProc. A false match is skipped and the search resumes after it.
            const QChar c = texto[depois];
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
                c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('>')) {
                inicio = de;
                break;
            }
        }
        de = depois;
    }
    if (inicio < 0)
        return QString();
    const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
    // The first closing tag found ends the group, so the method suits only elements that do not
    // contain another of the same name.
    const int fim = texto.indexOf(fecha, inicio);
    if (fim < 0)
        return QString();
    const int depoisFim = fim + fecha.size();
    // Kept in the count from 1: if the closing tag ends at index 14, depoisFim is 15 and posicao
    // becomes 16, which the next call turns back into index 15.
    posicao = depoisFim + 1;
    return texto.mid(inicio, depoisFim - inicio);
}

}  // namespace dfe
