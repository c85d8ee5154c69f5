/*
 * Produces the XML texts the exporter's tests feed in, by filling string templates or by replacing
 * parts of an example note. Signed documents go through Assinar and the single configured object
 * returned by Ssl; content is settled before signing, and wrappers and replies are joined around
 * the signed text without altering it. NotaAutorizada shows the full path: key, replacements,
 * signature, protocol, nfeProc. In the parameter structs, an empty text or a zero in some fields
 * means that an element is left out or a value is taken from the request, which lets a test build
 * incomplete or contradictory replies.
 */
#pragma once

// Test fixtures of the exporter's fiscal XML: NFC-e keys, a certificate made at test time to
// sign notes, events and inutilizações, SEFAZ replies built on the official layouts and the
// official schemas to check them against.

#include "bo_caminhos.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/util/core/dfe_util.h"

#include <QDate>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <utility>

namespace tools::xmlexport::teste {

// Shared by the keys, events and inutilizações built here, so documents made separately belong to
// the same issuer.
inline const QString kCNPJ = QStringLiteral("11222333000181");
inline const QString kNS = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// The first call generates the certificate and configures the object; later calls return the same
// one, so everything signed in a test program carries the same certificate.
inline dfe::TDFeSSL& Ssl() {
    static dfe::testing::FabricaCertificados fabrica;
    static dfe::TDFeSSL ssl;
    static bool pronto = false;
    // The password given to SetSenha must be the one the PFX was generated with, or the key cannot
    // be opened.
    if (!pronto) {
        ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl.SetDadosPFX(fabrica.Gerar({}, "1234").pfx);
        ssl.SetSenha("1234");
        pronto = true;
    }
    return ssl;
}

// Works on its own copy. XML allows a declaration only at the very start of a document, so an
// element about to be placed inside nfeProc or another wrapper must lose it.
inline QString SemDeclaracao(QString xml) {
    static const QRegularExpression declaracao(QStringLiteral(R"(^\s*<\?xml[^>]*\?>\s*)"));
    return xml.remove(declaracao);
}

// The signed element, without an XML declaration.
inline QString Assinar(const QString& xml, const char* documento, const char* elemento) {
    // documento is the root to sign and elemento the child carrying the Id, such as NFe with
    // infNFe or evento with infEvento.
    return SemDeclaracao(
        Ssl().Assinar(xml, QString::fromLatin1(documento), QString::fromLatin1(elemento)));
}

// Empty when the text is valid against the schema (path below the official schemas).
inline QString ErroSchema(const QString& xml, const char* schema) {
    QString msg;
    const bool ok = Ssl().Validar(
        xml, bo_caminhos::XMLEXPORT_SCHEMAS() + QLatin1Char('/') + QString::fromLatin1(schema),
        msg);
    // A failure without a message returns a fixed word, because an empty result would read as
    // valid.
    return ok ? QString() : (msg.isEmpty() ? QStringLiteral("invalido") : msg);
}

// The verdict is the return value; msg receives the library's explanation.
inline bool AssinaturaConfere(const QString& xml, const char* elemento, QString& msg) {
    return Ssl().VerificarAssinatura(xml, msg, QString::fromLatin1(elemento));
}

// The defaults fix number, emission type and code, so calls without arguments agree on one key;
// another numero, as in ChaveNFCe(2), gives a different note of the same issuer, month and series.
inline QString ChaveNFCe(int numero = 1, int tpEmis = 1, int cNF = 12345678) {
    return dfe::util::GerarChaveAcesso(35, kCNPJ, 1, -1, 65, cNF, tpEmis, numero,
                                       QDate(2025, 1, 15));
}

// A protNFe of the key.
inline QString ProtNFe(const QString& chave, int cStat = 100, int tpAmb = 1,
                       const QString& nProt = QStringLiteral("135250000000001"),
                       const QString& dhRecbto = QStringLiteral("2025-01-15T10:00:05-03:00"),
                       const QString& digVal = QString()) {
    // The arg calls fill the lowest markers left: tpAmb takes %1, the four texts %2 to %5 and
    // cStat %6. An empty nProt or digVal removes its whole element. xMotivo stays the
    // authorisation text whatever the cStat.
    return QStringLiteral(
               "<protNFe versao=\"4.00\"><infProt><tpAmb>%1</tpAmb><verAplic>SP_NFCE_1"
               "</verAplic><chNFe>%2</chNFe><dhRecbto>%3</dhRecbto>%4%5<cStat>%6</cStat>"
               "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
        .arg(tpAmb)
        .arg(chave, dhRecbto,
             nProt.isEmpty() ? QString()
                             : QStringLiteral("<nProt>") + nProt + QStringLiteral("</nProt>"),
             digVal.isEmpty() ? QString()
                              : QStringLiteral("<digVal>") + digVal + QStringLiteral("</digVal>"))
        .arg(cStat);
}

// An NFC-e (model 65, homologation) of the example note with `itens` items of 10.00 each,
// CSOSN 102; each ICMS group of `icms`, in order, replaces an item's (and `crt` the CRT).
inline QString NFCe(int itens = 1, const QStringList& icms = {}, int crt = 1) {
    // The example's key is replaced wherever it occurs. The check digit is also written apart in
    // cDV, so it must be changed to match the last digit of the new key.
    const QString exemplo = dfe::testing::ChaveExemplo();
    const QString chave = ChaveNFCe();
    QString xml = dfe::testing::NFeExemplo(itens);
    xml.replace(exemplo, chave)
        .replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"))
        .replace(QStringLiteral("<cDV>") + exemplo.right(1) + QStringLiteral("</cDV>"),
                 QStringLiteral("<cDV>") + chave.right(1) + QStringLiteral("</cDV>"))
        .replace(QStringLiteral("<CRT>1</CRT>"), QStringLiteral("<CRT>%1</CRT>").arg(crt));
    const QString sn102 = QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>");
    // Marks where the next search starts. Moving it past the inserted group makes the second group
    // hit the second item, even if the first one inserted contains the CSOSN 102 text again. With
    // 3 items and 2 groups, item 3 keeps its original group.
    qsizetype desde = 0;
    for (const QString& grupo : icms) {
        const qsizetype p = xml.indexOf(sn102, desde);
        // More groups than items: the surplus is ignored.
        if (p < 0) {
            break;
        }
        xml.replace(p, sn102.size(), grupo);
        desde = p + grupo.size();
    }
    // Not signed yet, so a test can still edit the text before passing it to Assinar.
    return xml;
}

// Takes the first digest in the text, or returns an empty string when there is none. The value can
// be passed as digVal to ProtNFe so that protocol and note agree.
inline QString DigestValue(const QString& assinado) {
    static const QRegularExpression re(QStringLiteral("<DigestValue>([^<]*)</DigestValue>"));
    return re.match(assinado).captured(1);
}

// The signed NFC-e with its protocol in an nfeProc.
inline QString NFCeProc(const QString& nfeAssinada, const QString& protNFe) {
    // The note and protocol are appended as they are, since any change inside the signed element
    // would break its signature. Neither may start with an XML declaration.
    return QStringLiteral("<nfeProc xmlns=\"%1\" versao=\"4.00\">").arg(kNS) + nfeAssinada +
           protNFe + QStringLiteral("</nfeProc>");
}

// The key of a note of the company (model, number and series) emitted on the day.
inline QString ChaveNota(int modelo, int numero, int serie, const QDate& emissao) {
    // The key embeds the year and month of emissao, so a date in another month gives another key
    // even for the same number. The numeric code is fixed, leaving model, series, number and month
    // to tell notes apart.
    return dfe::util::GerarChaveAcesso(35, kCNPJ, serie, -1, modelo, 12345678, 1, numero, emissao);
}

// The example note as a signed, authorised nfeProc of the model, number and series, emitted
// on the day at 10:00.
inline QString NotaAutorizada(int modelo, int numero, int serie, const QDate& emissao) {
    const QString base = dfe::testing::ChaveExemplo();
    const QString chave = ChaveNota(modelo, numero, serie, emissao);
    QString xml = dfe::testing::NFeExemplo();
    // These replacements keep the note's fields in step with its key: identification, check digit
    // and emission date. Each relies on the exact text of the example, with mod, serie and nNF
    // side by side; a text that is not found is left unchanged without any error.
    xml.replace(base, chave)
        .replace(QStringLiteral("<mod>55</mod><serie>1</serie><nNF>1</nNF>"),
                 QStringLiteral("<mod>%1</mod><serie>%2</serie><nNF>%3</nNF>")
                     .arg(modelo)
                     .arg(serie)
                     .arg(numero))
        .replace(QStringLiteral("<cDV>") + base.right(1) + QStringLiteral("</cDV>"),
                 QStringLiteral("<cDV>") + chave.right(1) + QStringLiteral("</cDV>"))
        .replace(
            QStringLiteral("2025-01-15T10:00:00-03:00"),
            emissao.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T10:00:00-03:00"));
    // Signing comes after the last replacement. The protocol gets tpAmb 2, homologation.
    return NFCeProc(Assinar(xml, "NFe", "infNFe"), ProtNFe(chave, 100, 2));
}

// A signed procEventoNFe of the key (cancellation 110111 unless told otherwise).
struct Evento {
    // A key alone is enough for an ordinary registered cancellation. The reply fields without a
    // parameter are assigned on the object afterwards.
    Evento(QString chave_, int tpAmb_ = 1, QString tpEvento_ = QStringLiteral("110111"),
           int nSeq_ = 1, int cStatRetorno_ = 135)
        : chave(std::move(chave_)),
          tpAmb(tpAmb_),
          tpEvento(std::move(tpEvento_)),
          nSeq(nSeq_),
          cStatRetorno(cStatRetorno_) {}
    QString chave;
    int tpAmb;
    QString tpEvento;
    int nSeq;
    int cStatRetorno;
    // Empty leaves nProt out of the reply.
    QString nProtRetorno = QStringLiteral("135250000000099");
    // Together with tpAmbRetorno, lets the reply speak of another note or environment than the
    // request.
    QString chaveRetorno;  // empty: the key
    int tpAmbRetorno = 0;  // 0: tpAmb
};

inline QString ProcEvento(const Evento& e) {
    const QString nSeq = QString::number(e.nSeq);
    // The Id joins type, key and the sequence padded to two digits, so sequence 1 ends in 01: 2 +
    // 6 + 44 + 2 = 54 characters. The nSeqEvento element keeps the unpadded 1.
    const QString id = QStringLiteral("ID") + e.tpEvento + e.chave + nSeq.rightJustified(2, '0');
    // Type 110110 gets the correction letter detail; any other type gets the cancellation detail,
    // including types that are neither.
    const QString det = e.tpEvento == QLatin1String("110110")
                            ? QStringLiteral(
                                  "<detEvento versao=\"1.00\"><descEvento>Carta de Correcao"
                                  "</descEvento><xCorrecao>Endereco do destinatario corrigido"
                                  "</xCorrecao></detEvento>")
                            : QStringLiteral(
                                  "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento>"
                                  "<nProt>135250000000001</nProt><xJust>Cancelamento por erro de "
                                  "digitacao</xJust></detEvento>");
    // Built as a complete element with its own namespace, because it is signed alone before being
    // placed in procEventoNFe.
    const QString evento =
        QStringLiteral(
            "<evento xmlns=\"%1\" versao=\"1.00\"><infEvento Id=\"%2\"><cOrgao>35"
            "</cOrgao><tpAmb>%3</tpAmb><CNPJ>%4</CNPJ><chNFe>%5</chNFe><dhEvento>"
            "2025-01-15T11:00:00-03:00</dhEvento><tpEvento>%6</tpEvento><nSeqEvento>"
            "%7</nSeqEvento><verEvento>1.00</verEvento>%8</infEvento></evento>")
            .arg(kNS, id)
            .arg(e.tpAmb)
            .arg(kCNPJ, e.chave, e.tpEvento, nSeq, det);
    // Zero or empty reply fields fall back to the request's values here, so by default both sides
    // agree.
    const QString retorno =
        QStringLiteral(
            "<retEvento versao=\"1.00\"><infEvento><tpAmb>%1</tpAmb><verAplic>SP_EVENTOS"
            "</verAplic><cOrgao>35</cOrgao><cStat>%2</cStat><xMotivo>Evento registrado"
            "</xMotivo><chNFe>%3</chNFe><tpEvento>%4</tpEvento><nSeqEvento>%5"
            "</nSeqEvento><dhRegEvento>2025-01-15T11:00:02-03:00</dhRegEvento>%6"
            "</infEvento></retEvento>")
            .arg(e.tpAmbRetorno ? e.tpAmbRetorno : e.tpAmb)
            .arg(e.cStatRetorno)
            .arg(e.chaveRetorno.isEmpty() ? e.chave : e.chaveRetorno, e.tpEvento, nSeq,
                 e.nProtRetorno.isEmpty()
                     ? QString()
                     : QStringLiteral("<nProt>") + e.nProtRetorno + QStringLiteral("</nProt>"));
    // The signature covers the request; the reply is joined unsigned.
    return QStringLiteral("<procEventoNFe xmlns=\"%1\" versao=\"1.00\">").arg(kNS) +
           Assinar(evento, "evento", "infEvento") + retorno + QStringLiteral("</procEventoNFe>");
}

// A retConsSitNFe of the key; an empty chNFe leaves the element out.
inline QString RetConsSit(int cStat, const QString& chNFe, const QString& protNFe = {},
                          const QString& eventos = {}, int tpAmb = 1) {
    // Marker %3 occurs twice, so one argument puts the status both in cStat and in the message
    // text. protNFe and eventos are inserted as given, in that order, and add nothing when empty.
    return QStringLiteral(
               "<retConsSitNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>"
               "SP_NFCE_1</verAplic><cStat>%3</cStat><xMotivo>Situacao %3</xMotivo>"
               "<cUF>35</cUF><dhRecbto>2025-02-01T09:00:00-03:00</dhRecbto>%4%5%6"
               "</retConsSitNFe>")
        .arg(kNS)
        .arg(tpAmb)
        .arg(cStat)
        .arg(chNFe.isEmpty() ? QString()
                             : QStringLiteral("<chNFe>") + chNFe + QStringLiteral("</chNFe>"),
             protNFe, eventos);
}

// The SOAP envelope SEFAZ answers in.
inline QString Envelope(const QString& corpo) {
    // corpo lands in the middle of the document, so it must be an element without an XML
    // declaration; RetConsSit returns one in that form.
    return QStringLiteral(
               "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
               "<nfeResultMsg "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeConsultaProtocolo4\">") +
           corpo + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>");
}

// A processed inutilização (request signed) of model 65, series 1.
struct Inutilizacao {
    // The defaults describe the range 10 to 20, accepted with status 102. The numbers are not
    // checked, so a test may set ini above fin.
    QString cnpj = kCNPJ;
    int tpAmb = 1;
    QString ano = QStringLiteral("24");
    int serie = 1;
    int ini = 10;
    int fin = 20;
    QString nProt = QStringLiteral("135240000000777");
    QString cStat = QStringLiteral("102");
    // Set to another number, it makes the reply cover a different range than the request.
    int nNFFinRetorno = 0;  // 0: fin
    QString mod = QStringLiteral("65");
    QString dhRecbto = QStringLiteral("2024-06-10T15:20:00-03:00");
};

inline QString ProcInut(const Inutilizacao& i) {
    // The Id has fixed widths, hence the padding: series 1 becomes 001 and the range 10 to 20
    // becomes 000000010 and 000000020. With state, year, CNPJ and model it adds up to 43
    // characters.
    const QString id = QStringLiteral("ID35") + i.ano + i.cnpj + i.mod +
                       QString::number(i.serie).rightJustified(3, '0') +
                       QString::number(i.ini).rightJustified(9, '0') +
                       QString::number(i.fin).rightJustified(9, '0');
    // The elements repeat the values of the Id without padding, so both must come from the same
    // fields.
    const QString pedido =
        QStringLiteral(
            "<inutNFe xmlns=\"%1\" versao=\"4.00\"><infInut Id=\"%2\"><tpAmb>%3"
            "</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>%4</ano><CNPJ>%5</CNPJ>"
            "<mod>%6</mod><serie>%7</serie><nNFIni>%8</nNFIni><nNFFin>%9</nNFFin>"
            "<xJust>Falha na sequencia do PDV 2</xJust></infInut></inutNFe>")
            .arg(kNS, id)
            .arg(i.tpAmb)
            .arg(i.ano, i.cnpj, i.mod)
            .arg(i.serie)
            .arg(i.ini)
            .arg(i.fin);
    // Qt reads %10 as marker ten, not as %1 followed by a zero, so nProt, the last argument, fills
    // it after the nine others.
    const QString retorno =
        QStringLiteral(
            "<retInutNFe versao=\"4.00\"><infInut><tpAmb>%1</tpAmb><verAplic>SP_NFCE_1"
            "</verAplic><cStat>%2</cStat><xMotivo>Inutilizacao de numero homologado"
            "</xMotivo><cUF>35</cUF><ano>%3</ano><CNPJ>%4</CNPJ><mod>%5</mod><serie>%6"
            "</serie><nNFIni>%7</nNFIni><nNFFin>%8</nNFFin><dhRecbto>"
            "%9</dhRecbto>%10</infInut></retInutNFe>")
            .arg(i.tpAmb)
            .arg(i.cStat, i.ano, i.cnpj, i.mod)
            .arg(i.serie)
            .arg(i.ini)
            .arg(i.nNFFinRetorno ? i.nNFFinRetorno : i.fin)
            .arg(i.dhRecbto)
            .arg(i.nProt.isEmpty()
                     ? QString()
                     : QStringLiteral("<nProt>") + i.nProt + QStringLiteral("</nProt>"));
    // As with events, the request alone is signed, and before it enters the wrapper.
    return QStringLiteral("<ProcInutNFe xmlns=\"%1\" versao=\"4.00\">").arg(kNS) +
           Assinar(pedido, "inutNFe", "infInut") + retorno + QStringLiteral("</ProcInutNFe>");
}

// A plain NFC-e inside an nfeProc for the diagnostics (not signed): items, payments, change,
// the COO and CCF in infCpl and the protocol.
struct ItemNFCe {
    // Amounts are text and go into the XML exactly as typed, so a test controls the number of
    // decimals too.
    QString cProd = QStringLiteral("1");
    QString xProd = QStringLiteral("ARROZ 5KG");
    QString qCom = QStringLiteral("1.0000");
    QString vUnCom = QStringLiteral("25.90");
    QString vProd = QStringLiteral("25.90");
};
struct PagamentoNFCe {
    QString tPag = QStringLiteral("01");
    QString vPag = QStringLiteral("30.00");
    // Empty leaves the element out.
    QString xPag;
};
struct NFCeDiagnostico {
    // Has no default: it must be set to a full 44-digit key, because other fields are cut from it.
    QString chave;
    QList<ItemNFCe> itens = {ItemNFCe{}};
    QList<PagamentoNFCe> pagamentos = {PagamentoNFCe{}};
    // Matches the default payment: 30.00 paid for 25.90. Empty leaves vTroco out.
    QString vTroco = QStringLiteral("4.10");
    // One label is followed by a space and the other is not, so a reader of this text meets both
    // spellings.
    QString infCpl = QStringLiteral("COO: 001234 CCF:000045 PDV 2");
    QString nProt = QStringLiteral("135250000000001");
};

inline QString XmlDiagnostico(const NFCeDiagnostico& n) {
    QString det;
    int i = 0;
    for (const ItemNFCe& it : n.itens) {
        // Passing all texts in one arg call replaces the markers in a single pass, so a percent
        // sign in a product name is not taken for a marker. Items are numbered from 1.
        det += QStringLiteral(
                   "<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>%3</xProd><qCom>%4"
                   "</qCom><vUnCom>%5</vUnCom><vProd>%6</vProd></prod></det>")
                   .arg(QString::number(++i), it.cProd, it.xProd, it.qCom, it.vUnCom, it.vProd);
    }
    QString pag;
    for (const PagamentoNFCe& p : n.pagamentos) {
        pag += QStringLiteral("<detPag><tPag>%1</tPag><vPag>%2</vPag>%3</detPag>")
                   .arg(p.tPag, p.vPag,
                        p.xPag.isEmpty()
                            ? QString()
                            : QStringLiteral("<xPag>") + p.xPag + QStringLiteral("</xPag>"));
    }
    // The key supplies the Id, chNFe, the code in cNF (8 digits from position 35, counting from 0)
    // and the last digit in cDV. The totals are fixed at 25.90 and do not follow the items. An
    // empty nProt still writes its element, without text, unlike vTroco.
    return QStringLiteral(
               "<nfeProc xmlns=\"%1\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe%2\">"
               "<ide><cUF>35</cUF><cNF>%3</cNF><mod>65</mod><serie>1</serie><nNF>1</nNF>"
               "<dhEmi>2025-01-15T10:00:00-03:00</dhEmi><tpEmis>1</tpEmis><cDV>%4</cDV>"
               "<tpAmb>1</tpAmb></ide>%5<total><ICMSTot><vProd>25.90</vProd><vDesc>0.00</vDesc>"
               "<vOutro>0.00</vOutro><vNF>25.90</vNF></ICMSTot></total><pag>%6%7</pag><infAdic>"
               "<infCpl>%8</infCpl></infAdic></infNFe></NFe><protNFe versao=\"4.00\"><infProt>"
               "<tpAmb>1</tpAmb><chNFe>%2</chNFe><nProt>%9</nProt><cStat>100</cStat></infProt>"
               "</protNFe></nfeProc>")
        .arg(kNS, n.chave, n.chave.mid(35, 8), n.chave.right(1), det, pag,
             n.vTroco.isEmpty()
                 ? QString()
                 : QStringLiteral("<vTroco>") + n.vTroco + QStringLiteral("</vTroco>"),
             n.infCpl, n.nProt);
}

}  // namespace tools::xmlexport::teste
