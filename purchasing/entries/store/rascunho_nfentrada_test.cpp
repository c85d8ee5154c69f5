// The draft of a purchase entry on a real database: loading, a new entry, item numbering,
// save points and cancel, deleting an item, the copy, and the header checks.
#include "purchasing/entries/store/rascunho_nfentrada.h"

#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;
using teste::M;

// One database serves the whole suite: it is seeded once, and the tests change only drafts in
// memory. Entry 7 therefore reads the same in each test, whatever order they run in. A test that
// wrote to the database would break that for the others.
class RascunhoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("RascunhoTeste"));
        banco->Fornecedor(1, "FORNECEDOR UM");
        banco->Produto(10, "CAMISA");
        banco->Produto(11, "PISTOLA");
        // The database generates the grade id, so it is kept for the row below that ties it to
        // item 1.
        grade = banco->Grade(10, "AZUL", "M");
        banco->Nota(7);
        // The two items differ in their details: item 1 (product 10) has a grade row, item 2
        // (product 11) has a firearm and a serial. Deleting one of them can then be told apart
        // from touching the other.
        banco->Item(7, 1, 10, "2", "5", "10");
        banco->Item(7, 2, 11, "1", "900", "900");
        banco->Exec(
            "insert into TBNFENTRADA_GRADE (ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE) values "
            "(7, 1, ?, 2)",
            {grade});
        banco->Exec(
            "insert into TBNFENTRADA_ARMASSERIE (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NSERIE, TPARMA, CANO, DESCRICAO) values (7, 2, 'ARM1', 'PISTOLA', 'CURTO', "
            "'P1')");
        // This row names the product and the entry but no item number, so nothing in it ties the
        // serial to item 2.
        banco->Exec(
            "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFCOMPRA) values "
            "(11, 'S-1', 7)");
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    // Each call loads a separate draft through the suite's own connection definition; without that
    // argument Criar would use the application's default one.
    std::unique_ptr<TRascunhoNFEntradaFireDAC> Abrir(int nota) {
        return TRascunhoNFEntradaFireDAC::Criar(nota, banco->Definicao());
    }
    // Every row of a table as text, for comparing two states.
    static QStringList Conteudo(const platform::db::CachedTable& t) {
        QStringList linhas;
        // One text per row, in row and field order, so a row that merely moved also counts as a
        // difference. A null and an empty text look alike here.
        for (int r = 0; r < t.RowCount(); ++r) {
            QStringList v;
            for (const QString& f : t.Fields())
                v << t.Value(r, f).toString();
            linhas << v.join('|');
        }
        return linhas;
    }
    static teste::BancoCompras* banco;
    static qint64 grade;
};
teste::BancoCompras* RascunhoTest::banco = nullptr;
qint64 RascunhoTest::grade = 0;

TEST_F(RascunhoTest, LoadsTheEntryWithItsDetailsAndRefusesUnknownNumbers) {
    auto r = Abrir(7);
    ASSERT_EQ(r->Cabecalho().RowCount(), 1);
    ASSERT_EQ(r->Itens().RowCount(), 2);
    // The seeded item row holds no description, so "CAMISA" can only come from product 10; the
    // colour below comes from the grade table in the same way.
    EXPECT_EQ(r->Itens().Value(0, "LOOK_PRODDESCRICAO").toString(), "CAMISA");
    EXPECT_EQ(r->UltimoItem(), 2);
    ASSERT_EQ(r->Grades().RowCount(), 1);
    EXPECT_EQ(r->Grades().Value(0, "COR").toString(), "AZUL");
    EXPECT_EQ(r->Armas().RowCount(), 1);
    EXPECT_EQ(r->NumerosSerie().RowCount(), 1);
    EXPECT_TRUE(r->PendenciasCabecalho().isEmpty());

    try {
        // An unknown number is a failed operation and a negative one a bad argument. Each catch
        // names its type, so swapping the two exceptions would fail the test even with the right
        // text.
        Abrir(99);
        ADD_FAILURE() << "no failure";
    } catch (const EOperacaoNFEntrada& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Nota de entrada 99 não encontrada."));
    }
    try {
        Abrir(-1);
        ADD_FAILURE() << "no failure";
    } catch (const EArgumentoNFEntrada& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_nfentrada::kCodigoNegativo);
    }
}

TEST_F(RascunhoTest, ANewEntryNumbersItsItemsAndNeverReusesACancelledNumber) {
    auto r = Abrir(0);
    EXPECT_EQ(r->Cabecalho().RowCount(), 0);
    EXPECT_EQ(r->Itens().RowCount(), 0);
    EXPECT_EQ(r->UltimoItem(), 0);
    r->IncluirCabecalho();
    EXPECT_EQ(r->Cabecalho().Value(0, "NFE_IDTIPODOCUMENTO").toString(), "01");
    EXPECT_EQ(r->Cabecalho().Value(0, "NFE_TPEMITENTE").toString(), "T");
    EXPECT_EQ(r->Cabecalho().Value(0, "NFE_SPEDFISCAL").toString(), "S");

    // The two rates differ on purpose: PIS at zero gives CST "07", while COFINS at 1.65 gives
    // "01".
    const int primeiro = r->IncluirItem(Currency(), *Currency::Parse("1.65"));
    EXPECT_EQ(r->Itens().Value(primeiro, "NFEI_IDNFENTRADAITEM").toInt(), 1);
    EXPECT_EQ(r->Itens().Value(primeiro, "NFEI_PIS_CST").toString(), "07");
    EXPECT_EQ(r->Itens().Value(primeiro, "NFEI_COFINS_CST").toString(), "01");
    EXPECT_EQ(r->Itens().Value(primeiro, "NFEI_IDCSTB").toString(), "00");
    EXPECT_EQ(r->Itens().Value(primeiro, "NFEI_VLRALIQUOTA").value<Currency>(),
              Currency::FromInt(12));
    // Until a CFOP has been confirmed the column stays null, not 0.
    EXPECT_TRUE(r->Itens().Value(primeiro, "NFEI_IDCFOP").isNull());
    r->DefinirUltimoCFOP(1102);
    r->IncluirItem(Currency(), Currency());
    // The point is taken with items 1 and 2 in place. Cancelling drops item 3 but leaves the
    // counter at 3, so the next item becomes 4 and the rows end up numbered 1, 2, 4.
    const auto ponto = r->PontoEdicaoItem();
    const int terceiro = r->IncluirItem(Currency(), Currency());
    EXPECT_EQ(r->Itens().Value(terceiro, "NFEI_IDNFENTRADAITEM").toInt(), 3);
    EXPECT_EQ(r->Itens().Value(terceiro, "NFEI_IDCFOP").toInt(), 1102) << "the last CFOP";
    r->CancelarEdicaoItem(ponto);
    EXPECT_EQ(r->Itens().RowCount(), 2);
    const int quarto = r->IncluirItem(Currency(), Currency());
    EXPECT_EQ(r->Itens().Value(quarto, "NFEI_IDNFENTRADAITEM").toInt(), 4);
    // Services count on their own: the first one is 1 although the items have already reached 4.
    const int servico = r->IncluirServico();
    EXPECT_EQ(r->Servicos().Value(servico, "NFES_IDITEM").toInt(), 1);
    EXPECT_EQ(r->Servicos().Value(servico, "NFES_UNIDADE").toString(), "UN ");
}

TEST_F(RascunhoTest, CancellingAnItemEditLeavesTheDraftExactlyAsBefore) {
    auto r = Abrir(7);
    const QStringList antes = Conteudo(r->Itens()) + Conteudo(r->Grades()) + Conteudo(r->Armas()) +
                              Conteudo(r->NumerosSerie());
    // The point must be taken before the first change; whatever is done after it, in the four
    // tables, is what the cancel undoes.
    const auto ponto = r->PontoEdicaoItem();
    r->Itens().SetValue(0, "NFEI_QUANTDIGITADA", M("3"));
    r->Grades().SetValue(0, "QUANTIDADE", M("3"));
    const int g = r->Grades().AppendRow();
    r->Grades().SetValue(g, "ID_ITEM", 1);
    const int a = r->Armas().AppendRow();
    r->Armas().SetValue(a, "NSERIE", "ARM2");
    // The serials get both an insert and a delete, so the cancel has to bring S-1 back as well as
    // drop S-2.
    const int s = r->NumerosSerie().AppendRow();
    r->NumerosSerie().SetValue(s, "NUMERO_SERIE", "S-2");
    r->NumerosSerie().DeleteRow(0);
    r->CancelarEdicaoItem(ponto);
    EXPECT_EQ(Conteudo(r->Itens()) + Conteudo(r->Grades()) + Conteudo(r->Armas()) +
                  Conteudo(r->NumerosSerie()),
              antes);
    // Equal text is not enough: a row put back by value could still be marked as changed, and the
    // writer would then store it.
    EXPECT_FALSE(r->Itens().HasChanges() || r->Grades().HasChanges() || r->Armas().HasChanges() ||
                 r->NumerosSerie().HasChanges());
}

TEST_F(RascunhoTest, DeletingAnItemTakesOnlyItsGradeAndFirearmRows) {
    auto r = Abrir(7);
    // ExcluirItem takes a row index, not an item number. The index is looked up again for each
    // deletion because rows shift when one is removed.
    r->ExcluirItem(r->LinhaItem(2));
    EXPECT_EQ(r->Itens().RowCount(), 1);
    EXPECT_EQ(r->Grades().RowCount(), 1) << "the grade of item 1 stays";
    EXPECT_EQ(r->Armas().RowCount(), 0);
    EXPECT_EQ(r->NumerosSerie().RowCount(), 1) << "product serials are keyed by product";
    r->ExcluirItem(r->LinhaItem(1));
    EXPECT_EQ(r->Grades().RowCount(), 0);
}

TEST_F(RascunhoTest, TheCopyKeepsPendingChangesAndLeavesTheOriginalAlone) {
    auto lido = Abrir(7);
    // Changed before copying, so the copy has a pending change to carry over and not just loaded
    // data.
    lido->Itens().SetValue(0, "NFEI_NCM", "61091000");
    auto copia = TRascunhoNFEntradaFireDAC::Copiar(*lido);
    EXPECT_EQ(copia->Itens().Value(0, "NFEI_NCM").toString(), "61091000");
    EXPECT_TRUE(copia->Itens().HasChanges());
    EXPECT_EQ(copia->UltimoItem(), 2);
    // Row 0 is item 1. Once it is gone item 2 moves up to row 0, and the new item lands in row 1
    // with number 3, which shows that the counter was copied too.
    copia->ExcluirItem(0);
    copia->IncluirItem(Currency(), Currency());
    EXPECT_EQ(copia->Itens().Value(1, "NFEI_IDNFENTRADAITEM").toInt(), 3);
    EXPECT_EQ(lido->Itens().RowCount(), 2);
    EXPECT_EQ(lido->Grades().RowCount(), 1);
}

// Works on plain header values, without the fixture or a database.
TEST(CabecalhoNFEntradaTest, HeaderChecksByModelAndDates) {
    struct Caso {
        const char* modelo;
        int fornecedor;
        QDate emissao, entrada;
        bool numero;
        const char* natureza;
        QStringList esperado;
    };
    const QDate d10(2027, 5, 10), d09(2027, 5, 9);
    const QString datas = mensagens_nfentrada::kDataEntrada;
    // Model "02" and the unknown "XX" pass without a supplier, while "55" asks for one. A blank
    // model reports only the document type. Entry on 9 May with issue on 10 May breaks the date
    // order. In the last case the issue date is missing, so only its absence is reported and the
    // order is not checked; a natureza of blanks counts as missing.
    const Caso casos[] = {
        {"02", 0, d10, d10, true, "COMPRA", {}},
        {"55", 0, d10, d10, true, "COMPRA", {"Fornecedor"}},
        {"XX", 0, d10, d10, true, "COMPRA", {}},
        {" ", 0, d10, d10, true, "COMPRA", {"Tipo de documento"}},
        {"01", 3, d10, d09, true, "COMPRA", {datas}},
        {"01", 3, d10, d10, true, "COMPRA", {}},
        {"01",
         3,
         {},
         d09,
         false,
         "  ",
         {QString::fromUtf8("Data de emissão"), QString::fromUtf8("Número"),
          QString::fromUtf8("Natureza da operação")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        // Each case starts from a fresh default header, so fields not set below keep their
        // defaults and nothing carries over from the case before.
        TCabecalhoNFEntrada h = IniciarCabecalhoNFEntrada();
        h.Modelo = QString::fromLatin1(c.modelo);
        h.Fornecedor = c.fornecedor;
        h.Emissao = QDateTime(c.emissao, QTime(0, 0));
        // An empty QDate is invalid, and that is how a case says the date was not filled in.
        h.EmissaoInformada = c.emissao.isValid();
        h.Entrada = QDateTime(c.entrada, QTime(0, 0));
        h.EntradaInformada = c.entrada.isValid();
        h.NumeroInformado = c.numero;
        h.Natureza = QString::fromLatin1(c.natureza);
        EXPECT_EQ(ListarPendenciasCabecalho(h), c.esperado);
    }
}

TEST(CabecalhoNFEntradaTest, ModelRules) {
    // Model: requires supplier, freight mode, transport document, subseries, freight, ICMS ST.
    struct Caso {
        int modelo;
        const char* regras;
    };
    // Each letter stands at the place of its rule: "S...SS" for model 55 means supplier required,
    // freight and ICMS ST allowed, and the three in between refused.
    for (const Caso& c :
         {Caso{1, "S...SS"}, Caso{2, "......"}, Caso{4, "S...S."}, Caso{6, "S..SS."},
          Caso{7, "S.SS.."}, Caso{8, "SSSS.."}, Caso{21, "S..SS."}, Caso{26, "SSSS.."},
          Caso{55, "S...SS"}, Caso{57, "SSS..."}, Caso{65, "S....."}}) {
        SCOPED_TRACE(c.modelo);
        const TRegrasModeloNFEntrada r = RegrasModeloNFEntrada(c.modelo);
        const QString obtido =
            QString(r.ExigeFornecedor ? "S" : ".") + (r.PermiteModalidadeFrete ? "S" : ".") +
            (r.PermiteConhecimento ? "S" : ".") + (r.PermiteSubserie ? "S" : ".") +
            (r.PermiteFrete ? "S" : ".") + (r.PermiteICMSST ? "S" : ".");
        EXPECT_EQ(obtido, QString::fromLatin1(c.regras));
    }
    // The sizes pin the three lists, so adding or dropping a column fails here until the number is
    // changed along with it.
    EXPECT_EQ(CamposCabecalhoNFEntrada().size(), 35);
    EXPECT_EQ(ColunasComparadasItem().size(), 46);
    EXPECT_EQ(ColunasComparadasServico().size(), 16);
}

TEST_F(RascunhoTest, SavingNeedsItemsOrServicesAndAValidHeader) {
    auto r = Abrir(0);
    r->IncluirCabecalho();
    try {
        // The new header has model "01", which requires a supplier, so that line comes first. The
        // items-or-services line follows the header checks, and everything is reported in one
        // exception instead of stopping at the first problem.
        r->ValidarParaGravar();
        ADD_FAILURE() << "no failure";
    } catch (const EArgumentoNFEntrada& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Fornecedor\r\nData de emissão\r\nNúmero\r\nNatureza da "
                                    "operação\r\nInforme os itens ou serviços da nota."));
    }
}

}  // namespace
}  // namespace purchasing
