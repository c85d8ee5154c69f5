// The entries list's queries on a real database: the filters with a period that includes its
// end day, the items with the suggested price, the stored XML byte for byte, the delete of an
// entry closed elsewhere, the quick search refusals and the received XML's path.
#include "purchasing/entries/store/lista_nfentrada.h"

#include "platform/db/memory_table.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;

// The fixture's tests share one database, built once for the suite, so a test must leave entries 1
// to 3 as it found them: the filter test expects exactly those three.
class ListaNFEntradaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("ListaNFEntradaTeste"));
        banco->Fornecedor(1, "ACME");
        banco->Fornecedor(2, "BETA");
        banco->Produto(10, "CAMISETA");
        banco->Exec("update TBPRODUTO set PROD_VLRMARGEM = 30 where PROD_IDPRODUTO = 10");
        banco->Nota(1, "55", 1);
        banco->Nota(2, "01", 2);
        banco->Nota(3, "55", 1);
        // One minute before the end day closes: a filter that compared with 31 May 00:00 would
        // lose this entry.
        banco->Exec(
            "update TBNFENTRADA set NFE_DTENTRADA = ?, NFE_DTEMISSAO = '2027-05-30' where "
            "NFE_IDNFENTRADA = 1",
            {QDateTime(QDate(2027, 5, 31), QTime(23, 59))});
        // The first moment after May, which must fall outside a period ending on the 31st. This is
        // also the only closed entry of the three.
        banco->Exec(
            "update TBNFENTRADA set NFE_DTENTRADA = '2027-06-01', NFE_SITUACAO = "
            "'F' where NFE_IDNFENTRADA = 2");
        // The accented letters take two bytes each in UTF-8, so a wrong decoding or re-encoding
        // would show in the XML test.
        banco->Exec(
            "update TBNFENTRADA set NFE_DTENTRADA = '2027-04-30', NFE_XML = ? where "
            "NFE_IDNFENTRADA = 3",
            {QString::fromUtf8("<nfeProc>ação</nfeProc>").toUtf8()});
        // The first item has unit values to check; the second has quantity 0 and exercises the
        // nullif divisions.
        banco->Item(1, 1, 10, "2", "10", "20");
        banco->Item(1, 2, 10, "0", "0", "0");
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    // Sorted because the query has no order by, so the expected lists can be written in ascending
    // order.
    QList<int> Notas(const TFiltroManutencaoNFEntrada& f) {
        platform::db::MemoryTable t;
        ConsultarListaNFEntrada(t, f, banco->Definicao());
        QList<int> r;
        for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
            r << t.Value("NFE_IDNFENTRADA").toInt();
        std::sort(r.begin(), r.end());
        return r;
    }
    static teste::BancoCompras* banco;
};
teste::BancoCompras* ListaNFEntradaTest::banco = nullptr;

TEST_F(ListaNFEntradaTest, FiltersPeriodWithItsEndDayAndSituation) {
    TFiltroManutencaoNFEntrada f;
    EXPECT_EQ(Notas(f), QList<int>({1, 2, 3}));
    f.Inicio = QDate(2027, 5, 1);
    f.Fim = QDate(2027, 5, 31);
    EXPECT_EQ(Notas(f), QList<int>({1})) << "31/05 at 23:59 inside, 01/06 outside";
    f.Periodo = TPeriodoNFEntrada::peEmissao;
    EXPECT_EQ(Notas(f), QList<int>({1})) << "emitted on 30/05; the others in March";
    // Resetting the whole filter drops the earlier dates, which would otherwise still narrow the
    // result.
    f = {};
    f.Situacao = TSituacaoListaNFEntrada::slFechadas;
    EXPECT_EQ(Notas(f), QList<int>({2}));
    f.Situacao = TSituacaoListaNFEntrada::slAbertas;
    // Filters combine with "and": entry 2 fails on both supplier and situation.
    f.Fornecedor = 1;
    EXPECT_EQ(Notas(f), QList<int>({1, 3}));
    f = {};
    f.Numero = 30;
    EXPECT_EQ(Notas(f), QList<int>({3}));
    f = {};
    f.Inicio = QDate(2027, 6, 1);
    f.Fim = QDate(2027, 5, 1);
    // The refusal comes before the connection is opened, so reaching ADD_FAILURE means the date
    // check itself did not throw.
    try {
        Notas(f);
        ADD_FAILURE() << "a start after the end";
    } catch (const EArgumentoNFEntrada& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("A data inicial deve ser menor ou igual à data final."));
    }
    // Notas returns only entry numbers, so checking the joined and computed columns needs the
    // table itself.
    platform::db::MemoryTable t;
    TFiltroManutencaoNFEntrada x;
    x.Codigo = 3;
    ConsultarListaNFEntrada(t, x, banco->Definicao());
    ASSERT_TRUE(t.First());
    EXPECT_EQ(t.Value("TEM_XML").toInt(), 1);
    EXPECT_EQ(t.Value("FOR_RAZAOSOCIAL").toString(), "ACME");
}

TEST_F(ListaNFEntradaTest, ItemsWithTheSuggestedPriceXmlAndDelete) {
    platform::db::MemoryTable itens;
    CarregarItensNFEntrada(itens, 1, banco->Definicao());
    ASSERT_EQ(itens.RecordCount(), 2);
    ASSERT_TRUE(itens.First());
    EXPECT_EQ(itens.Value("QUANTIDADE").value<Currency>(), Currency::FromInt(2));
    EXPECT_EQ(itens.Value("CALC_VLSUGESTAO").value<Currency>(), Currency::FromInt(13))
        << "30 % on 10.00";
    itens.Next();
    EXPECT_TRUE(itens.Value("VLR_IPI").isNull()) << "quantity 0: no unit values";
    // The table still holds entry 1's items here, so this shows that entry 0 closes it rather than
    // leaving old rows.
    CarregarItensNFEntrada(itens, 0, banco->Definicao());
    EXPECT_FALSE(itens.Active());

    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    // The two outputs are checked separately: decoded text as the result, raw bytes in the buffer.
    EXPECT_EQ(LerXMLNFEntrada(3, &destino, banco->Definicao()),
              QString::fromUtf8("<nfeProc>ação</nfeProc>"));
    EXPECT_EQ(destino.data(), QString::fromUtf8("<nfeProc>ação</nfeProc>").toUtf8());
    // Entry 1 has no XML, and a null device is allowed.
    EXPECT_EQ(LerXMLNFEntrada(1, nullptr, banco->Definicao()), "");

    EXPECT_FALSE(ExcluirNFEntradaAberta(2, banco->Definicao())) << "closed elsewhere";
    EXPECT_EQ(banco->Inteiro("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 2"), 1);
    // A throwaway entry, because the successful delete would otherwise remove one that the filter
    // test counts.
    banco->Nota(9);
    banco->Item(9, 1, 10, "1", "1", "1");
    EXPECT_TRUE(ExcluirNFEntradaAberta(9, banco->Definicao()));
    // ExcluirNFEntradaAberta names only TBNFENTRADA in its delete, so this expects the database to
    // remove the items along with the entry.
    EXPECT_EQ(banco->Inteiro("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 9"), 0);
}

TEST(ListaNFEntradaRegrasTest, QuickSearchAndTheReceivedXmlPath) {
    // A case holds the typed text, whether it is accepted and the number expected afterwards.
    const struct {
        const char* texto;
        bool aceito;
        int numero;
    } casos[] = {
        {"", true, 0}, {" 123 ", true, 123}, {"12a", false, 0}, {"0", false, 0}, {"-5", false, 0}};
    for (const auto& c : casos) {
        // Starting at -1 proves that Numero is also set, to 0, when the text is empty or refused.
        int numero = -1;
        const QString erro = ValidarBuscaRapidaNFEntrada(QString::fromLatin1(c.texto), numero);
        EXPECT_EQ(erro.isEmpty(), c.aceito) << c.texto;
        EXPECT_EQ(numero, c.numero) << c.texto;
        if (!c.aceito) {
            EXPECT_EQ(erro, QString::fromUtf8("Informe um número de nota válido."));
        }
    }
    QString erro;
    const QString chave = QStringLiteral("35240512345678000195550010000001231123456781");
    EXPECT_EQ(CaminhoXMLRecebidoNFEntrada("/opt/bo", chave, QDate(2024, 5, 3), erro),
              "/opt/bo/ARQUIVOS/NFe_RECEBIDA/202405/" + chave + "-nfe.xml");
    EXPECT_TRUE(erro.isEmpty());
    // A key with the alphanumeric CNPJ (letters in positions 7-20) names its file; a path
    // piece or a key with letters elsewhere names none.
    const QString alfanumerica = QStringLiteral("352405AB1CD234EF5601550010000001231123456781");
    EXPECT_EQ(CaminhoXMLRecebidoNFEntrada("/opt/bo", alfanumerica, QDate(2024, 5, 3), erro),
              "/opt/bo/ARQUIVOS/NFe_RECEBIDA/202405/" + alfanumerica + "-nfe.xml");
    // The last two have the full 44 characters with a single wrong one, a slash or a final letter,
    // so length alone cannot decide.
    for (const char* invalida : {"../x", "../../../../../../../../../../../../../etc/passwd0",
                                 "35240512345678000195550010000001231123456/81",
                                 "3524051234567800019555001000000123112345678A"}) {
        EXPECT_TRUE(
            CaminhoXMLRecebidoNFEntrada("/opt/bo", invalida, QDate(2024, 5, 3), erro).isEmpty())
            << invalida;
        EXPECT_EQ(erro, QString::fromUtf8("Chave de acesso inválida.")) << invalida;
    }
    // Spaces are trimmed before the shape is checked, so a blank key gets its own message instead
    // of the invalid one.
    EXPECT_TRUE(CaminhoXMLRecebidoNFEntrada("/opt/bo", " ", QDate(2024, 5, 3), erro).isEmpty());
    EXPECT_EQ(erro, QString::fromUtf8("Chave de acesso não informada."));
}

}  // namespace
}  // namespace purchasing
