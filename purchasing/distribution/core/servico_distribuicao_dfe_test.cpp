// The distribution query end to end over a local HTTPS SOAP fake of the national service: the
// NF-e library's requests (each valid by the official schema, the NSU asked following the
// stored pages), its answers read into this program's pages and stored with the control on a
// real database, and the refresh of one NSU bringing a note's XML.
#include "purchasing/distribution/core/servico_distribuicao_dfe.h"

#include "purchasing/distribution/store/atualizacao_documento_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/distribution/testing/servico_distribuicao_fake_teste.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using namespace teste;

class DistribuicaoServicoTest : public teste::ServicoDistribuicaoFake {
protected:
    // Inserts the one settings row that holds the control. GravarPaginaDistribuicao demands that
    // its control update touch exactly one row, so without this insert each page would be rolled
    // back.
    void SetUp() override {
        PrepararServicos();
        b.Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    }
    // The column name is spliced into the text because SQL cannot bind an identifier; the key is
    // bound as a parameter.
    QString Coluna(const char* coluna, const QString& chave) {
        return b.Texto(QStringLiteral("select %1 from TB_DOCDFE where DOCCHAVE = ?")
                           .arg(QLatin1String(coluna)),
                       {chave});
    }
    teste::BancoCompras b{QStringLiteral("DistribuicaoServicoTeste")};
};

// Starts after NSU 2 and needs two requests: the first answer reaches 4 of 6, so the query asks
// again from 4, and the second reaches 6 of 6 and ends it. The same note is then fetched again by
// its own NSU.
TEST_F(DistribuicaoServicoTest, ATwoPageQueryStoresEachPageAndItsControl) {
    // Page 1: a cancelled summary and an event; page 2, the last: a full note.
    QString kCompleta;
    const QString completa = Nota(46, kCompleta);
    Responder({RetDist(138, 4, 6,
                       DocZip(3, "resNFe_v1.01.xsd", Resumo()) +
                           DocZip(4, "resEvento_v1.01.xsd", QStringLiteral("<resEvento/>"))),
               RetDist(138, 6, 6, DocZip(6, "procNFe_v4.00.xsd", completa))});
    QStringList avancos;
    const int total = ConsultarDistribuicaoPorNSU(
        2,
        [&](int nsu, TPaginaDistribuicaoDFe& p) {
            // A lower-case state and a punctuated CNPJ are passed on purpose: the expected request
            // shows them as code 35 and as 11222333000181.
            BaixarPaginaPorUltimoNSU(nfe_, QStringLiteral("sp"),
                                     QStringLiteral("11.222.333/0001-81"), p, nsu);
        },
        [&](const QVector<TDocumentoDistribuidoDFe>& d, int ultimo, bool completa) {
            GravarPaginaDistribuicao(d, ultimo, completa, b.Definicao());
        },
        [&](int nsu, int docs, bool aguardar) {
            // Each entry is NSU/documents so far/wait flag. "4/1/1" means one document counted and
            // a pause before the next page; "6/2/0" means two in all and no pause after the last
            // page.
            avancos << QStringLiteral("%1/%2/%3").arg(nsu).arg(docs).arg(int(aguardar));
        });
    // Three documents arrive but two count: the event at NSU 4 is left out.
    EXPECT_EQ(total, 2);
    EXPECT_EQ(avancos, (QStringList{"4/1/1", "6/2/0"}));
    ASSERT_EQ(srv_->Pedidos().size(), 2u);
    // The NSU goes out padded with zeros to fifteen digits, so 2 becomes 000000000000002.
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
    // A summary binds a null XML, and the merge turns that into a null column on a new row.
    EXPECT_TRUE(b.Scalar("select DOCXML from TB_DOCDFE where DOCCHAVE = ?", {kResumo}).isNull());
    EXPECT_EQ(Coluna("NSU", kCompleta), "6");
    EXPECT_EQ(Coluna("RAZAOSOCIAL", kCompleta), QString::fromUtf8("FORNECEDOR AÇÚCAR"));
    // The row was never manifested here, so storing its full XML marks it as manifested elsewhere.
    EXPECT_EQ(Coluna("MANIFESTADO", kCompleta), "S");
    // The accents survive because the XML is stored as UTF-8 bytes in a binary blob and decoded
    // again on reading.
    const QString xml = LerXMLDocumentoDistribuido(kCompleta, nullptr, b.Definicao());
    EXPECT_TRUE(xml.contains(QString::fromUtf8("FORNECEDOR AÇÚCAR"))) << xml.toStdString();
    EXPECT_TRUE(
        b.Scalar("select DOCXML_RECUSA from TB_DOCDFE where DOCCHAVE = ?", {kCompleta}).isNull());
    {
        // The stored bytes still verify.
        dfe::nfe::TNotasFiscais lidas(&nfe_);
        ASSERT_TRUE(lidas.LoadFromString(xml));
        EXPECT_TRUE(lidas.Items(0).VerificarAssinatura())
            << lidas.Items(0).ErroValidacao.toStdString();
    }
    const TControleDistribuicaoDFe c = LerControleDistribuicao(b.Definicao());
    // The control holds the last NSU of the second page, and its time is set because that page was
    // written as the completing one.
    EXPECT_EQ(c.UltimoNSU, 6);
    EXPECT_TRUE(c.UltimaCompleta.isValid());

    // The refresh of one NSU: the page of that NSU holds the note's XML.
    Responder({RetDist(138, 6, 6, DocZip(6, "procNFe_v4.00.xsd", completa))});
    TPaginaDistribuicaoDFe p;
    BaixarPaginaPorNSU(nfe_, QStringLiteral("SP"), QStringLiteral("11222333000181"),
                       QStringLiteral("6"), p);
    EXPECT_TRUE(Pedido(2).contains("<consNSU><NSU>000000000000006</NSU></consNSU>"));
    EXPECT_TRUE(Valida(Pedido(2), "distDFeInt_v1.01.xsd"));
    TDocumentoDistribuidoDFe d;
    ASSERT_TRUE(LocalizarDocumentoNaPagina(p, kCompleta, d));
    EXPECT_EQ(d.NSU, 6);
    // The page of NSU 6 holds only the full note, so looking up the summary's key fails even
    // though its row exists in the database.
    EXPECT_FALSE(LocalizarDocumentoNaPagina(p, kResumo, d));
}

// Two pages carry the same two keys in opposite order of quality: A arrives broken and then valid,
// B arrives as a refused full note and then as a summary. The second page must repair A without
// erasing what is known about B.
TEST_F(DistribuicaoServicoTest, FullNotesAreCheckedBeforeTheyAreTrusted) {
    b.Exec("update TB_NFELETRONICA_CFG set DFE_ULTIMO_NSU = 0");
    QString chaveA, chaveB;
    // A with a value changed after signing; B signed with an element of a newer layout; then
    // a valid copy of A and B's summary.
    const QString quebrada =
        Nota(51, chaveA, {}, [](QString x) { return x.replace("AÇÚCAR", "ACUCAR"); });
    // The edit is made before signing, so the signature of B holds and the refusal comes from the
    // schema. A is edited after signing and already stops at the signature, which makes the two
    // notes cover the two checks.
    const QString nova = Nota(52, chaveB, [](QString x) {
        return x.replace(QStringLiteral("</infNFe>"), QStringLiteral("<gNovo>1</gNovo></infNFe>"));
    });
    // Number 51 gives the same key again, so this copy lands on the row already written for A.
    const QString valida = Nota(51, chaveA);
    const QString resumoB = QStringLiteral(
                                "<resNFe %1 versao=\"1.01\"><chNFe>%2</chNFe><CNPJ>"
                                "11222333000181</CNPJ><xNome>FORNECEDOR</xNome><IE>1</IE><dhEmi>"
                                "2026-03-02T10:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>10.00</vNF>"
                                "<digVal>abc=</digVal><dhRecbto>2026-03-02T10:01:00-03:00"
                                "</dhRecbto><nProt>135260000000001</nProt><cSitNFe>1</cSitNFe>"
                                "</resNFe>")
                                .arg(kNs, chaveB);
    // The first answer stops at 2 of 4, which brings the second request; each answer serves one
    // request, in this order.
    Responder(
        {RetDist(138, 2, 4,
                 DocZip(1, "procNFe_v4.00.xsd", quebrada) + DocZip(2, "procNFe_v4.00.xsd", nova)),
         RetDist(138, 4, 4,
                 DocZip(3, "procNFe_v4.00.xsd", valida) + DocZip(4, "resNFe_v1.01.xsd", resumoB))});
    const auto recusa = [&](const QString& chave) {
        return b.Texto("select DOCXML_RECUSA from TB_DOCDFE where DOCCHAVE = ?", {chave});
    };
    QStringList depoisDaPrimeira;
    const int total = ConsultarDistribuicaoPorNSU(
        0,
        [&](int nsu, TPaginaDistribuicaoDFe& p) {
            BaixarPaginaPorUltimoNSU(nfe_, QStringLiteral("SP"), QStringLiteral("11222333000181"),
                                     p, nsu);
        },
        [&](const QVector<TDocumentoDistribuidoDFe>& d, int ultimo, bool completa) {
            GravarPaginaDistribuicao(d, ultimo, completa, b.Definicao());
        },
        [&](int nsu, int, bool) {
            // Progress is reported after the page is stored, so at NSU 2 these reads see the state
            // left by the first page alone. The five values are checked by position below.
            if (nsu == 2)
                depoisDaPrimeira << recusa(chaveA) << recusa(chaveB)
                                 << Coluna("MANIFESTADO", chaveA)
                                 << b.Texto("select count(DOCXML) from TB_DOCDFE")
                                 << Coluna("RAZAOSOCIAL", chaveA);
        });
    // Documents are counted, not keys: four arrive for two rows.
    EXPECT_EQ(total, 4) << "the query goes on to the last page";
    ASSERT_EQ(depoisDaPrimeira.size(), 5);
    EXPECT_TRUE(depoisDaPrimeira[0].startsWith(
        QString::fromUtf8("XML não conferido: Falha na validação da assinatura da nota: 51")))
        << depoisDaPrimeira[0].toStdString();
    EXPECT_TRUE(depoisDaPrimeira[1].startsWith(
        QString::fromUtf8("XML não conferido: Falha na validação dos dados da nota: 52")))
        << depoisDaPrimeira[1].toStdString();
    // The store cuts the reason before binding it, so a long validation report still fits its
    // column.
    EXPECT_LE(depoisDaPrimeira[1].size(), 255);
    EXPECT_EQ(depoisDaPrimeira[2], "N") << "kept as a summary: no manifested-elsewhere mark";
    EXPECT_EQ(depoisDaPrimeira[3], "0") << "no XML stored";
    // The altered name is stored because the fields were read from the XML before the check, and a
    // refusal drops the XML but not those fields.
    EXPECT_EQ(depoisDaPrimeira[4], QString::fromUtf8("FORNECEDOR ACUCAR"))
        << "the summary's fields as read";

    // The valid copy stores the XML and clears the mark; B's summary leaves its mark.
    EXPECT_TRUE(recusa(chaveA).isEmpty());
    // The stored text is the note unchanged after an XML declaration; an edit inside the signed
    // element would break its signature.
    EXPECT_EQ(LerXMLDocumentoDistribuido(chaveA, nullptr, b.Definicao()).toUtf8(),
              ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + valida).toUtf8());
    EXPECT_EQ(Coluna("MANIFESTADO", chaveA), "S");
    EXPECT_TRUE(recusa(chaveB).startsWith(QString::fromUtf8("XML não conferido: ")));
    // The later summary of B has neither XML nor a refusal, so the store runs only the merge for
    // it and the earlier mark stays.
    EXPECT_TRUE(b.Scalar("select DOCXML from TB_DOCDFE where DOCCHAVE = ?", {chaveB}).isNull());
}

// Calls the check directly, without the service or the database. The same document object is used
// twice: first with a matching protocol, which must leave it untouched, then with a protocol whose
// digest differs.
TEST_F(DistribuicaoServicoTest, AProtocolOfAnotherDigestLeavesTheNoteUntrusted) {
    QString chave;
    const QString propria = Nota(62, chave);
    TDocumentoDistribuidoDFe d;
    d.Chave = chave;
    d.XML = propria;
    ConferirDocumentoDistribuido(nfe_, d);
    EXPECT_EQ(d.RecusaXML, QString());
    EXPECT_EQ(d.XML, propria);

    // The protocol still names the right key, so nothing is thrown; the differing digest is
    // refused by the signature check and comes back as text.
    d.XML = Nota(62, chave, {}, {}, {}, QStringLiteral("b3V0cm8="));
    ConferirDocumentoDistribuido(nfe_, d);
    EXPECT_EQ(d.RecusaXML, QString::fromUtf8("XML não conferido: Falha na validação da "
                                             "assinatura da nota: 62 O protocolo do XML não "
                                             "pertence a esta NF-e (chave ou resumo diferentes)"))
        << d.RecusaXML.toStdString();
    EXPECT_TRUE(d.XML.isEmpty());
}

// A wrong key is treated more severely than a bad signature: the exception leaves the download
// before the page can be stored, so the good summary beside the faulty note is lost with it.
TEST_F(DistribuicaoServicoTest, ANoteNamingAnotherKeyStopsTheQueryWithNothingOfItsPageStored) {
    QString chave, outra;
    // Only the key is wanted here; the text of note 61 is discarded.
    Nota(61, outra);
    // The note is built by a function so that it is made when its case runs, after which the
    // shared key variable belongs to that case.
    struct Caso {
        const char* nome;
        std::function<QString()> nota;
    } casos[] = {
        {"the protocol names another key", [&] { return Nota(60, chave, {}, {}, outra); }},
        {"the Id is not the key's",
         [&] {
             // The distribution takes the item's key from the Id's last 44 characters.
             QString x = Nota(60, chave);
             // Only the letter case of the prefix changes. The last 44 characters still give the
             // right key, and the exact comparison with "NFe" and the key then fails.
             return x.replace("Id=\"NFe" + chave, "Id=\"NFE" + chave);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty table, so the final count of 0 speaks for that case
        // alone.
        b.Exec("delete from TB_DOCDFE");
        Responder({RetDist(138, 8, 8,
                           DocZip(7, "resNFe_v1.01.xsd",
                                  QStringLiteral("<resNFe %1 versao=\"1.01\"><chNFe>%2</chNFe>"
                                                 "<CNPJ>11222333000181</CNPJ><xNome>F</xNome>"
                                                 "<IE>1</IE><dhEmi>2026-03-02T10:00:00-03:00"
                                                 "</dhEmi><tpNF>1</tpNF><vNF>1.00</vNF><digVal>"
                                                 "a=</digVal><dhRecbto>2026-03-02T10:00:00-03:00"
                                                 "</dhRecbto><nProt>1</nProt><cSitNFe>1"
                                                 "</cSitNFe></resNFe>")
                                      .arg(kNs, outra)) +
                               DocZip(8, "procNFe_v4.00.xsd", c.nota()))});
        TPaginaDistribuicaoDFe p;
        try {
            // Download and store stand in the same order as in the query; the throw from the first
            // must skip the second.
            BaixarPaginaPorUltimoNSU(nfe_, QStringLiteral("SP"), QStringLiteral("11222333000181"),
                                     p, 6);
            GravarPaginaDistribuicao(p.Documentos, 8, true, b.Definicao());
            ADD_FAILURE() << "stored";
        } catch (const EConsultaDistribuicaoDFe& e) {
            EXPECT_EQ(e.Mensagem(), mensagens_distribuicao::kChaveInvalida);
        }
        EXPECT_EQ(b.Inteiro("select count(*) from TB_DOCDFE"), 0);
    }
}

// Runs the refresh of one note three times: a broken copy, a valid one and a page without
// documents. The first must leave its reason in the row although the call throws.
TEST_F(DistribuicaoServicoTest, TheRefreshChecksTheNoteAndShowsWhyItIsNotTrusted) {
    QString chave;
    const QString quebrada =
        Nota(70, chave, {}, [](QString x) { return x.replace("AÇÚCAR", "ACUCAR"); });
    // The row exists beforehand without XML and already manifested, so the refresh updates it
    // through the matched branch of the merge.
    b.Exec("insert into TB_DOCDFE (DOCCHAVE, NSU, SITUACAO, MANIFESTADO) values (?, 9, 'A', 'S')",
           {chave});
    const TEmpresaDistribuicaoDFe empresa{QStringLiteral("SP"), QStringLiteral("11222333000181")};
    Responder({RetDist(138, 9, 9, DocZip(9, "procNFe_v4.00.xsd", quebrada))});
    try {
        AtualizarDocumentoPorNSU(nfe_, empresa, chave, QStringLiteral("9"), b.Definicao());
        ADD_FAILURE() << "trusted";
    } catch (const EConsultaDistribuicaoDFe& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            QString::fromUtf8("O XML da NF-e %1 não pôde ser conferido: Falha na validação da "
                              "assinatura da nota: 70")
                .arg(chave)))
            << e.Mensagem().toStdString();
    }
    EXPECT_TRUE(b.Scalar("select DOCXML from TB_DOCDFE where DOCCHAVE = ?", {chave}).isNull());
    // The reason is found in the row because it was committed before the exception was thrown.
    EXPECT_TRUE(b.Texto("select DOCXML_RECUSA from TB_DOCDFE where DOCCHAVE = ?", {chave})
                    .startsWith(QString::fromUtf8("XML não conferido: ")));

    // A valid copy is stored; a page without the key's note answers false.
    const QString valida = Nota(70, chave);
    // Two answers are queued for the two calls that follow: the first brings the valid note, the
    // second has status 137 and no documents.
    Responder({RetDist(138, 9, 9, DocZip(9, "procNFe_v4.00.xsd", valida)), RetDist(137, 9, 9, {})});
    EXPECT_TRUE(AtualizarDocumentoPorNSU(nfe_, empresa, chave, QStringLiteral("9"), b.Definicao()));
    EXPECT_FALSE(LerXMLDocumentoDistribuido(chave, nullptr, b.Definicao()).isEmpty());
    // Storing a verified XML clears the refusal left by the broken copy.
    EXPECT_TRUE(
        b.Scalar("select DOCXML_RECUSA from TB_DOCDFE where DOCCHAVE = ?", {chave}).isNull());
    EXPECT_FALSE(
        AtualizarDocumentoPorNSU(nfe_, empresa, chave, QStringLiteral("9"), b.Definicao()));
}

}  // namespace
}  // namespace purchasing
