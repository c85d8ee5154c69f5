// The distribution query end to end over a local HTTPS SOAP fake of the national service: the
// NF-e library's requests (each valid by the official schema, the NSU asked following the
// stored pages), its answers read into this program's pages and stored with the control on a
// real database, and the refresh of one NSU bringing a note's XML.
#include "purchasing/distribution/core/servico_distribuicao_dfe.h"

#include "dfe/nfe/core/testing/servico_fake.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/entries/store/banco_compras_teste.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace purchasing {
namespace {

const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
const QString kResumo = QStringLiteral("35270311222333000181550010000000451123456780");
const QString kCompleta = QStringLiteral("35270311222333000181550010000000461123456789");

QByteArray Gzip(const QByteArray& dados) {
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

QString DocZip(int nsu, const char* schema, const QString& xml) {
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
        .arg(nsu, 15, 10, QLatin1Char('0'))
        .arg(QLatin1String(schema), QString::fromLatin1(Gzip(xml.toUtf8()).toBase64()));
}

QString RetDist(int cStat, int ultimo, int maximo, const QString& docs) {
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

QString Resumo() {
    return QStringLiteral(
               "<resNFe %1 versao=\"1.01\"><chNFe>%2</chNFe><CNPJ>11222333000181</CNPJ>"
               "<xNome>FORNECEDOR ALFA</xNome><IE>111111111111</IE><dhEmi>2027-03-01T"
               "10:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>100.00</vNF><digVal>vFL68WETQ+"
               "mvj1aJAMDx+oVi928=</digVal><dhRecbto>2027-03-01T10:01:00-03:00"
               "</dhRecbto><nProt>135270000000001</nProt><cSitNFe>3</cSitNFe></resNFe>")
        .arg(kNs, kResumo);
}

QString Completa() {
    return QString::fromUtf8(
               "<nfeProc %1 versao=\"4.00\"><NFe><infNFe Id=\"NFe%2\" versao=\"4.00\"><ide>"
               "<tpNF>1</tpNF><dhEmi>2027-03-02T09:00:00-03:00</dhEmi></ide><emit><CNPJ>"
               "11222333000181</CNPJ><xNome>FORNECEDOR AÇÚCAR €</xNome><IE>111111111111</IE>"
               "</emit><total><ICMSTot><vNF>250.50</vNF></ICMSTot></total></infNFe></NFe><protNFe "
               "versao=\"4.00\"><infProt><chNFe>%2</chNFe><cStat>100</cStat><nProt>"
               "135270000000002</nProt></infProt></protNFe></nfeProc>")
        .arg(kNs, kCompleta);
}

class DistribuicaoServicoTest : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void SetUp() override {
        Preparar(QStringLiteral("[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=%1/dist\n"));
        b.Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    }
    // Answers the requests in turn with the given results.
    void Responder(QStringList resultados) {
        auto fila = std::make_shared<QStringList>(std::move(resultados));
        srv_->Responder([fila](const httplib::Request&, httplib::Response& res) {
            const QString r = fila->isEmpty() ? RetDist(656, 0, 0, {}) : fila->takeFirst();
            res.set_content(
                "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://"
                "www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg xmlns=\"http://"
                "www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe\">" +
                    r.toStdString() + "</nfeResultMsg></soap:Body></soap:Envelope>",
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
    QString Coluna(const char* coluna, const QString& chave) {
        return b.Texto(QStringLiteral("select %1 from TB_DOCDFE where DOCCHAVE = ?")
                           .arg(QLatin1String(coluna)),
                       {chave});
    }
    teste::BancoCompras b{QStringLiteral("DistribuicaoServicoTeste")};
};

TEST_F(DistribuicaoServicoTest, ATwoPageQueryStoresEachPageAndItsControl) {
    // Page 1: a cancelled summary and an event; page 2, the last: a full note.
    Responder({RetDist(138, 4, 6,
                       DocZip(3, "resNFe_v1.01.xsd", Resumo()) +
                           DocZip(4, "resEvento_v1.01.xsd", QStringLiteral("<resEvento/>"))),
               RetDist(138, 6, 6, DocZip(6, "procNFe_v4.00.xsd", Completa()))});
    QStringList avancos;
    const int total = ConsultarDistribuicaoPorNSU(
        2,
        [&](int nsu, TPaginaDistribuicaoDFe& p) {
            BaixarPaginaPorUltimoNSU(nfe_, QStringLiteral("sp"),
                                     QStringLiteral("11.222.333/0001-81"), p, nsu);
        },
        [&](const QVector<TDocumentoDistribuidoDFe>& d, int ultimo, bool completa) {
            GravarPaginaDistribuicao(d, ultimo, completa, b.Definicao());
        },
        [&](int nsu, int docs, bool aguardar) {
            avancos << QStringLiteral("%1/%2/%3").arg(nsu).arg(docs).arg(int(aguardar));
        });
    EXPECT_EQ(total, 2);
    EXPECT_EQ(avancos, (QStringList{"4/1/1", "6/2/0"}));
    ASSERT_EQ(srv_->Pedidos().size(), 2u);
    EXPECT_EQ(Pedido(0),
              QStringLiteral("<distDFeInt %1 versao=\"1.01\"><tpAmb>2</tpAmb><cUFAutor>35"
                             "</cUFAutor><CNPJ>11222333000181</CNPJ><distNSU><ultNSU>"
                             "000000000000002</ultNSU></distNSU></distDFeInt>")
                  .arg(kNs));
    EXPECT_TRUE(Pedido(1).contains("<ultNSU>000000000000004</ultNSU>")) << "the next page";
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(Valida(Pedido(i), "distDFeInt_v1.01.xsd"));

    EXPECT_EQ(Coluna("SITUACAO", kResumo), "C");
    EXPECT_EQ(Coluna("NSU", kResumo), "3");
    EXPECT_EQ(Coluna("RAZAOSOCIAL", kResumo), "FORNECEDOR ALFA");
    EXPECT_EQ(Coluna("OPERACAO", kResumo), "S");
    EXPECT_EQ(Coluna("NUMERO", kResumo), "45");
    EXPECT_TRUE(b.Scalar("select DOCXML from TB_DOCDFE where DOCCHAVE = ?", {kResumo}).isNull());
    EXPECT_EQ(Coluna("NSU", kCompleta), "6");
    EXPECT_EQ(Coluna("RAZAOSOCIAL", kCompleta), QString::fromUtf8("FORNECEDOR AÇÚCAR ?"))
        << "the column's own character set";
    EXPECT_EQ(Coluna("MANIFESTADO", kCompleta), "S");
    const QString xml = LerXMLDocumentoDistribuido(kCompleta, nullptr, b.Definicao());
    EXPECT_TRUE(xml.contains(QString::fromUtf8("FORNECEDOR AÇÚCAR €"))) << xml.toStdString();
    const TControleDistribuicaoDFe c = LerControleDistribuicao(b.Definicao());
    EXPECT_EQ(c.UltimoNSU, 6);
    EXPECT_TRUE(c.UltimaCompleta.isValid());

    // The refresh of one NSU: the page of that NSU holds the note's XML.
    Responder({RetDist(138, 6, 6, DocZip(6, "procNFe_v4.00.xsd", Completa()))});
    TPaginaDistribuicaoDFe p;
    BaixarPaginaPorNSU(nfe_, QStringLiteral("SP"), QStringLiteral("11222333000181"),
                       QStringLiteral("6"), p);
    EXPECT_TRUE(Pedido(2).contains("<consNSU><NSU>000000000000006</NSU></consNSU>"));
    EXPECT_TRUE(Valida(Pedido(2), "distDFeInt_v1.01.xsd"));
    TDocumentoDistribuidoDFe d;
    ASSERT_TRUE(LocalizarDocumentoNaPagina(p, kCompleta, d));
    EXPECT_EQ(d.NSU, 6);
    EXPECT_FALSE(LocalizarDocumentoNaPagina(p, kResumo, d));
}

}  // namespace
}  // namespace purchasing
