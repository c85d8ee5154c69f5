#pragma once
// The national DF-e services answered by a local HTTPS SOAP fake for the distribution tests:
// the distribution answer with its gzip items, summaries, processed notes signed with the
// test certificate, and the event batch answers (test support, header only).

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

#include <zlib.h>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <memory>

namespace purchasing::teste {

inline const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
inline const QString kResumo = QStringLiteral("35270311222333000181550010000000451123456780");

inline QByteArray Gzip(const QByteArray& dados) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray saida(int(deflateBound(&z, uLong(dados.size()))), 0);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(int(z.total_out));
    deflateEnd(&z);
    return saida;
}

inline QString DocZip(int nsu, const char* schema, const QString& xml) {
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
        .arg(nsu, 15, 10, QLatin1Char('0'))
        .arg(QLatin1String(schema), QString::fromLatin1(Gzip(xml.toUtf8()).toBase64()));
}

inline QString RetDist(int cStat, int ultimo, int maximo, const QString& docs) {
    return QStringLiteral(
               "<retDistDFeInt %1 versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1.7.6"
               "</verAplic><cStat>%2</cStat><xMotivo>%3</xMotivo><dhResp>2027-03-10T"
               "10:00:00-03:00</dhResp><ultNSU>%4</ultNSU><maxNSU>%5</maxNSU>%6"
               "</retDistDFeInt>")
        .arg(kNs)
        .arg(cStat)
        .arg(cStat == 137 ? QStringLiteral("Nenhum documento localizado")
                          : QStringLiteral("Documento(s) localizado(s)"))
        .arg(ultimo, 15, 10, QLatin1Char('0'))
        .arg(maximo, 15, 10, QLatin1Char('0'))
        .arg(docs.isEmpty()
                 ? QString()
                 : QStringLiteral("<loteDistDFeInt>") + docs + QStringLiteral("</loteDistDFeInt>"));
}

inline QString Resumo() {
    return QStringLiteral(
               "<resNFe %1 versao=\"1.01\"><chNFe>%2</chNFe><CNPJ>11222333000181</CNPJ>"
               "<xNome>FORNECEDOR ALFA</xNome><IE>111111111111</IE><dhEmi>2027-03-01T"
               "10:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>100.00</vNF><digVal>vFL68WETQ+"
               "mvj1aJAMDx+oVi928=</digVal><dhRecbto>2027-03-01T10:01:00-03:00"
               "</dhRecbto><nProt>135270000000001</nProt><cSitNFe>3</cSitNFe></resNFe>")
        .arg(kNs, kResumo);
}

// A summary of the key.
inline QString ResumoDe(const QString& chave, const char* nome = "FORNECEDOR", int situacao = 1) {
    return QStringLiteral(
               "<resNFe %1 versao=\"1.01\"><chNFe>%2</chNFe><CNPJ>11222333000181</CNPJ><xNome>"
               "%3</xNome><IE>1</IE><dhEmi>2026-03-02T10:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>"
               "10.00</vNF><digVal>abc=</digVal><dhRecbto>2026-03-02T10:01:00-03:00</dhRecbto>"
               "<nProt>135260000000001</nProt><cSitNFe>%4</cSitNFe></resNFe>")
        .arg(kNs, chave, QLatin1String(nome))
        .arg(situacao);
}

// The event batch answer with its results.
inline std::string LoteEventos(const std::string& resultados, int cStat = 128,
                               const char* motivo = "Lote de evento processado") {
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7"
           "</idLote><tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic><cOrgao>91</cOrgao><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo>" + resultados +
           "</retEnvEvento>";
}
// One event result of the key.
inline std::string ResultadoEvento(const QString& chave, const char* tipo, int cStat) {
    return "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic>"
           "<cOrgao>91</cOrgao><cStat>" +
           std::to_string(cStat) +
           "</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>" +
           chave.toStdString() + "</chNFe><tpEvento>" + tipo +
           "</tpEvento><xEvento>Manifestacao</xEvento><nSeqEvento>1</nSeqEvento>"
           "<dhRegEvento>2027-03-10T10:01:00-03:00</dhRegEvento><nProt>191270000000077</nProt>"
           "</infEvento></retEvento>";
}

// The component pointed at the fake, with the distribution's and the events' addresses.
class ServicoDistribuicaoFake : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void PrepararServicos() {
        Preparar(QStringLiteral(
            "[NFe_SP_H]\nRecepcaoEvento_4.00=%1/sp\n[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=%1/"
            "dist\nRecepcaoEvento_4.00=%1/an\n"));
        nfe_.AplicarTimeZone();
    }
    // Answers the requests in turn with the given results.
    void Responder(QStringList resultados) {
        auto fila = std::make_shared<QStringList>(std::move(resultados));
        srv_->Responder([fila](const httplib::Request&, httplib::Response& res) {
            const QString r = fila->isEmpty() ? RetDist(656, 0, 0, {}) : fila->takeFirst();
            res.set_content(dfe::testing::EnvelopeSoap12(
                                "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                                "NFeDistribuicaoDFe\">" +
                                r.toStdString() + "</nfeResultMsg>"),
                            "application/soap+xml; charset=utf-8");
        });
    }
    // The distDFeInt of a request.
    QString Pedido(std::size_t i) {
        const QString c = QString::fromStdString(srv_->Pedidos().at(i).body);
        const qsizetype a = c.indexOf(QStringLiteral("<distDFeInt"));
        const qsizetype f = c.indexOf(QStringLiteral("</distDFeInt>"));
        return a < 0 || f < 0 ? QString() : c.mid(a, f + 13 - a);
    }
    // A processed note of number `numero` signed with the test certificate; `texto` changes
    // the text before it is signed, `assinado` after; `protocolo` is the key the protocol names
    // (the note's own when empty) and `resumo` its digest (the note's own when empty). Its
    // key goes to `chave`.
    QString Nota(int numero, QString& chave, const std::function<QString(QString)>& texto = {},
                 const std::function<QString(QString)>& assinado = {},
                 const QString& protocolo = {}, const QString& resumo = {}) {
        dfe::nfe::TNotasFiscais notas(&nfe_);
        dfe::nfe::NotaFiscal& n = notas.Add();
        dfe::nfe::testing::PreencherNFe(n.NFe());
        n.NFe().Ide.nNF = numero;
        n.NFe().Emit.xNome = QStringLiteral("FORNECEDOR ACUCAR");
        // The writer drops accents; the authority keeps them.
        QString xml = n.GerarXML().replace(QStringLiteral("FORNECEDOR ACUCAR"),
                                           QString::fromUtf8("FORNECEDOR AÇÚCAR"));
        chave = n.NumID();
        if (texto)
            xml = texto(xml);
        xml = nfe_.SSL().Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        xml.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
        // The authority's protocol names the digest of the signature it received.
        const qsizetype d = xml.indexOf(QStringLiteral("<DigestValue>")) + 13;
        const QString digest = xml.mid(d, xml.indexOf(QStringLiteral("</DigestValue>"), d) - d);
        if (assinado)
            xml = assinado(xml);
        return QStringLiteral("<nfeProc %1 versao=\"4.00\">").arg(kNs) + xml +
               QStringLiteral(
                   "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE"
                   "</verAplic><chNFe>%1</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>"
                   "<nProt>135260000000001</nProt><digVal>%2</digVal><cStat>100</cStat>"
                   "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
                   .arg(protocolo.isEmpty() ? chave : protocolo,
                        resumo.isEmpty() ? digest : resumo);
    }
};

}  // namespace purchasing::teste
