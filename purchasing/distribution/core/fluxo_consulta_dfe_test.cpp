// The DF-e distribution loop over scripted pages (the control's advance, completion, every
// refusal and what was stored before it) and the reading of the NF-e library's answer
// (summaries and full documents kept, events skipped, the key's shape and the item's NSU).
#include "purchasing/distribution/core/fluxo_consulta_dfe.h"

#include "dfe/webservice/core/dist_dfe.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

namespace m = mensagens_distribuicao;

// One scripted answer. The NSUs stay as raw text so that a case can carry leading zeros or "12a",
// and documentos is only a count, because the loop's total depends on how many documents a page
// has, not on what they hold.
struct TPaginaRoteiro {
    int codigo;
    const char* ultimo;
    const char* maximo;
    int documentos;
};

// One run of the loop and all it should leave behind. A run that ends in a refusal returns no
// value, so total is compared only when erro is empty and the refusal cases leave it out.
struct TCasoLaco {
    const char* nome;
    int inicio;
    QVector<TPaginaRoteiro> paginas;
    QString erro;          // empty: the loop ends normally
    QStringList gravadas;  // "last NSU/S|N" of each stored page
    QStringList avancos;   // "NSU/total/wait"
    QVector<int> pedidos;  // the NSU of each page asked for
    int total = 0;
};

TEST(ConsultaDistribuicaoDFe, TheLoopWalksTheSequenceToItsEndOrStopsAtTheFirstRefusal) {
    // Written out in full instead of built from kRetorno, so the test also pins the template and
    // the order in which the code and the reason fill it.
    const QString retorno656 =
        QString::fromUtf8("A consulta de Distribuição DF-e retornou 656. Consumo Indevido");
    // In the two-page case the loop asks from 3 and gets ultNSU 10 of 20, so it stores "10/N" and
    // reports 2 documents with a wait. It then asks from 10 and gets 20 of 20, which stores "20/S"
    // and ends with a total of 2 + 1 = 3.
    const TCasoLaco casos[] = {
        {"137 at once: nothing found, the control still advances and completes",
         0,
         {{137, "000000000000005", "000000000000005", 0}},
         {},
         {"5/S"},
         {"5/0/0"},
         {0},
         0},
        {"two pages of 138, the second ending at maxNSU",
         3,
         {{138, "10", "20", 2}, {138, "20", "20", 1}},
         {},
         {"10/N", "20/S"},
         {"10/2/1", "20/3/0"},
         {3, 10},
         3},
        {"a page of events only stores nothing and still advances",
         0,
         {{138, "7", "9", 0}, {137, "9", "9", 0}},
         {},
         {"7/N", "9/S"},
         {"7/0/1", "9/0/0"},
         {0, 7},
         0},
        {"ultNSU equal to the NSU asked below maxNSU",
         5,
         {{138, "5", "20", 1}},
         m::kNSUNaoAvancou,
         {},
         {},
         {5}},
        {"ultNSU below the NSU asked", 5, {{138, "4", "20", 1}}, m::kNSUInvalido, {}, {}, {5}},
        {"maxNSU below ultNSU", 5, {{138, "9", "8", 1}}, m::kNSUInvalido, {}, {}, {5}},
        {"an NSU that is no number", 0, {{138, "12a", "20", 1}}, m::kNSUInvalido, {}, {}, {0}},
        {"another status ends with the service's code and reason",
         0,
         {{656, "0", "0", 0}},
         retorno656,
         {},
         {},
         {0}},
        {"a refusal on the second page keeps the first stored",
         0,
         {{138, "10", "30", 1}, {656, "0", "0", 0}},
         retorno656,
         {"10/N"},
         {"10/1/1"},
         {0, 10}},
        {"a start below 0 asks nothing", -1, {}, m::kNSUInicialInvalido, {}, {}, {}},
    };
    for (const TCasoLaco& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList gravadas, avancos;
        QVector<int> pedidos;
        int proxima = 0;
        const auto ler = [&](int nsu, TPaginaDistribuicaoDFe& p) {
            pedidos << nsu;
            // A fatal assertion leaves only this lambda, not the test, and needs the lambda to
            // return void. It also keeps the index below from running past the script when the
            // loop asks for too many pages.
            ASSERT_LT(proxima, c.paginas.size()) << "asked past the last page";
            const TPaginaRoteiro& r = c.paginas[proxima++];
            p.Codigo = r.codigo;
            p.Motivo = QStringLiteral("Consumo Indevido");
            p.UltimoNSU = QString::fromLatin1(r.ultimo);
            p.MaximoNSU = QString::fromLatin1(r.maximo);
            // Blank documents are enough here. With a count of 0 the page is still handed to the
            // recorder, which is how an events-only page moves the control forward.
            p.Documentos.resize(r.documentos);
        };
        const auto gravar = [&](const QVector<TDocumentoDistribuidoDFe>&, int ultimo,
                                bool completa) {
            gravadas << QStringLiteral("%1/%2").arg(ultimo).arg(completa ? "S" : "N");
        };
        const auto avancar = [&](int nsu, int total, bool aguardar) {
            avancos << QStringLiteral("%1/%2/%3").arg(nsu).arg(total).arg(int(aguardar));
        };
        QString erro;
        // No case expects -1, so a total that was never assigned cannot pass for a real count of
        // 0.
        int total = -1;
        try {
            // Only the loop's own exception type is caught. Any other type escapes and fails the
            // test, so the class of a refusal is checked as well as its text.
            total = ConsultarDistribuicaoPorNSU(c.inicio, ler, gravar, avancar);
        } catch (const EConsultaDistribuicaoDFe& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, c.erro);
        // These lists are compared after a refusal too: they show that the refused page was
        // neither stored nor reported and that no page was asked for after it.
        EXPECT_EQ(gravadas, c.gravadas);
        EXPECT_EQ(avancos, c.avancos);
        EXPECT_EQ(pedidos, c.pedidos);
        if (c.erro.isEmpty()) {
            EXPECT_EQ(total, c.total);
        }
    }
    // Without a progress callback the loop still runs.
    EXPECT_EQ(ConsultarDistribuicaoPorNSU(
                  0,
                  [](int, TPaginaDistribuicaoDFe& p) {
                      p.Codigo = 137;
                      p.UltimoNSU = p.MaximoNSU = QStringLiteral("1");
                  },
                  [](const QVector<TDocumentoDistribuidoDFe>&, int, bool) {}),
              0);
}

// A key of São Paulo, model 55, series 1, number 123 (the CNPJ part given).
QString Chave(const QString& cnpj = QStringLiteral("12345678000195")) {
    // The parts are 4 + 2 + 14 + 15 + 9 = 44 characters, which puts the CNPJ in positions 7-20,
    // the model in 21-22, the series in 23-25 and the number in 26-34. Another CNPJ must also have
    // 14 characters, or everything after it shifts. The tail is fixed, so no check digit is worked
    // out for the CNPJ given.
    return QStringLiteral("3527") + QStringLiteral("03") + cnpj +
           QStringLiteral("550010000001231") + QStringLiteral("123456781");
}

// Adds an item with a valid default for what a case does not set, and returns it for further
// changes. The next test reads the first item again after adding three more, so it relies on these
// references staying valid as the collection grows.
dfe::TdocZipCollectionItem& Item(dfe::TRetDistDFeInt& r, dfe::TSchemaDFe schema,
                                 const QString& chave, const QString& nsu) {
    dfe::TdocZipCollectionItem& i = r.docZip.New();
    i.schema = schema;
    i.NSU = nsu;
    i.resDFe.chDFe = chave;
    // The library keeps the summary's own XML too; only a full document's is the note.
    i.XML = QStringLiteral("<resNFe/>");
    return i;
}

TEST(ConsultaDistribuicaoDFe, TheAnswerKeepsSummariesAndFullDocumentsWithTheirFields) {
    dfe::TRetDistDFeInt r(nullptr, QStringLiteral("NFe"));
    r.cStat = 138;
    r.xMotivo = QStringLiteral("Documento(s) localizado(s)");
    r.ultNSU = QStringLiteral("000000000000012");
    r.maxNSU = QStringLiteral("000000000000040");
    // The NSU is padded to 15 digits here and bare in the later items; both forms must be read as
    // plain numbers.
    auto& resumo = Item(r, dfe::TSchemaDFe::schresNFe, Chave(), "000000000000010");
    resumo.resDFe.CNPJCPF = QStringLiteral("12345678000195");
    resumo.resDFe.IE = QStringLiteral("111222333444");
    resumo.resDFe.xNome = QString::fromUtf8("DISTRIBUIDORA SÃO JOÃO");
    resumo.resDFe.tpNF = dfe::TTipoNFe::tnSaida;
    resumo.resDFe.cSitDFe = dfe::TSituacaoDFe::snCancelado;
    resumo.resDFe.dhEmi = QDateTime(QDate(2027, 3, 1), QTime(10, 30));
    resumo.resDFe.vNF = *platform::base::Currency::Parse(QStringLiteral("1234.56"));
    // Both events carry a valid key and NSU, so only their schema can be the reason they are left
    // out.
    Item(r, dfe::TSchemaDFe::schresEvento, Chave(), "11");
    Item(r, dfe::TSchemaDFe::schprocEventoNFe, Chave(), "11");
    // The alphanumeric CNPJ puts capital letters in 7-20: a valid key.
    auto& completo = Item(r, dfe::TSchemaDFe::schprocNFe, Chave("12ABC34501DE35"), "12");
    completo.XML = QStringLiteral("<nfeProc>...</nfeProc>");
    // tpNF is not set on this item, so the "E" expected of it below comes from the item's initial
    // value.
    completo.resDFe.cSitDFe = dfe::TSituacaoDFe::snDenegado;

    TPaginaDistribuicaoDFe p;
    ConverterRetornoDistribuicao(r, p);
    EXPECT_EQ(p.Codigo, 138);
    EXPECT_EQ(p.Motivo, r.xMotivo);
    EXPECT_EQ(p.UltimoNSU, r.ultNSU) << "as received";
    EXPECT_EQ(p.MaximoNSU, r.maxNSU);
    ASSERT_EQ(p.Documentos.size(), 2) << "events skipped";
    const TDocumentoDistribuidoDFe& a = p.Documentos[0];
    EXPECT_EQ(a.Chave, Chave());
    EXPECT_EQ(a.NSU, 10);
    // The items set no model, series or number, so these three are read from the key: 55, 001 and
    // 000000123.
    EXPECT_EQ(a.Modelo, 55);
    EXPECT_EQ(a.Serie, 1);
    EXPECT_EQ(a.Numero, 123);
    EXPECT_EQ(a.Situacao, "C");
    EXPECT_EQ(a.Operacao, "S");
    EXPECT_EQ(a.RazaoSocial, resumo.resDFe.xNome);
    EXPECT_EQ(a.InscricaoEstadual, "111222333444");
    EXPECT_EQ(a.Emissao, resumo.resDFe.dhEmi);
    // The amount passes from Currency to double, so it is compared with a small tolerance and not
    // bit by bit.
    EXPECT_DOUBLE_EQ(a.Valor, 1234.56);
    EXPECT_TRUE(a.XML.isEmpty()) << "a summary carries no note";
    const TDocumentoDistribuidoDFe& b = p.Documentos[1];
    EXPECT_EQ(b.Chave, Chave("12ABC34501DE35"));
    EXPECT_EQ(b.Situacao, "D");
    EXPECT_EQ(b.Operacao, "E");
    EXPECT_EQ(b.XML, completo.XML);

    // Another status: the page ends with its code and no documents.
    r.cStat = 137;
    // The page still holds two documents and the answer its four items. An empty list therefore
    // shows that the earlier content is dropped and that status 137 takes nothing from the items.
    ConverterRetornoDistribuicao(r, p);
    EXPECT_EQ(p.Codigo, 137);
    EXPECT_TRUE(p.Documentos.isEmpty());
}

TEST(ConsultaDistribuicaoDFe, AMalformedKeyOrNsuOrAMissingXmlRefusesThePage) {
    const struct {
        const char* nome;
        dfe::TSchemaDFe schema;
        QString chave;
        QString nsu;
        QString xml;
        QString erro;
    } casos[] = {
        {"43 characters", dfe::TSchemaDFe::schresNFe, Chave().left(43), "5", {}, m::kChaveInvalida},
        {"a letter outside 7-20",
         dfe::TSchemaDFe::schresNFe,
         Chave().left(40) + "A234",
         "5",
         {},
         m::kChaveInvalida},
        {"a small letter in the CNPJ",
         dfe::TSchemaDFe::schresNFe,
         Chave("12abc34501de35"),
         "5",
         {},
         m::kChaveInvalida},
        {"a path piece",
         dfe::TSchemaDFe::schresNFe,
         QStringLiteral("../") + Chave().mid(3),
         "5",
         {},
         m::kChaveInvalida},
        {"NSU 0", dfe::TSchemaDFe::schresNFe, Chave(), "0", {}, m::kChaveInvalida},
        {"NSU blank", dfe::TSchemaDFe::schresNFe, Chave(), "", {}, m::kChaveInvalida},
        {"a full document without its XML", dfe::TSchemaDFe::schprocNFe, Chave(), "5", "  ",
         m::kXMLAusente},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dfe::TRetDistDFeInt r(nullptr, QStringLiteral("NFe"));
        r.cStat = 138;
        // A valid summary comes first in each case, so the refusal must cover the page even when
        // only a later item is bad.
        Item(r, dfe::TSchemaDFe::schresNFe, Chave(), "4");
        // This replaces the default XML set by Item.
        Item(r, c.schema, c.chave, c.nsu).XML = c.xml;
        TPaginaDistribuicaoDFe p;
        try {
            ConverterRetornoDistribuicao(r, p);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const EConsultaDistribuicaoDFe& e) {
            EXPECT_EQ(e.Mensagem(), c.erro);
        }
    }
}

TEST(ConsultaDistribuicaoDFe, OneNoteIsFoundInAPageOnlyWithItsXml) {
    TPaginaDistribuicaoDFe p;
    p.Codigo = 138;
    TDocumentoDistribuidoDFe resumo;
    resumo.Chave = Chave();
    TDocumentoDistribuidoDFe completo = resumo;
    completo.XML = QStringLiteral("<nfeProc/>");
    completo.NSU = 8;
    // The summary has the same key and comes first, so the search must pass over it to reach the
    // document with NSU 8.
    p.Documentos = {resumo, completo};
    TDocumentoDistribuidoDFe d;
    ASSERT_TRUE(LocalizarDocumentoNaPagina(p, Chave(), d));
    EXPECT_EQ(d.NSU, 8);
    EXPECT_FALSE(LocalizarDocumentoNaPagina(p, Chave("12ABC34501DE35"), d));
    // d still held the document found before; a failed search must clear it so that the caller
    // cannot take the old note for the new one.
    EXPECT_TRUE(d.Chave.isEmpty());
    p.Documentos = {resumo};
    EXPECT_FALSE(LocalizarDocumentoNaPagina(p, Chave(), d)) << "a summary only";
    p.Codigo = 137;
    p.Documentos = {completo};
    // The document has both the key and its XML, so the status 137 alone makes the answer false.
    EXPECT_FALSE(LocalizarDocumentoNaPagina(p, Chave(), d));
    p.Codigo = 656;
    p.Motivo = QStringLiteral("Consumo Indevido");
    // A refused status raises instead of answering false, which keeps "not found" apart from "the
    // service refused".
    EXPECT_THROW(LocalizarDocumentoNaPagina(p, Chave(), d), EConsultaDistribuicaoDFe);
}

}  // namespace
}  // namespace purchasing
