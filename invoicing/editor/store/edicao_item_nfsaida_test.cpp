// The item editor's logic on a real database: a product filling a new line of an interstate
// sale, the situation codes' effects, the typed rates refused, serial numbers and grade counted
// into the quantity, the entry note's prices, and the save's checks (no classification, CST 90
// keeping the typed ICMS) with the next line started.
#include "invoicing/editor/store/edicao_item_nfsaida.h"

#include <gtest/gtest.h>

#include "invoicing/editor/store/edicao_nfsaida.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"

namespace invoicing {
namespace {

using platform::db::MemoryTable;

// Turns a decimal literal into an exact Currency, so expected amounts such as 1.26 never pass
// through a double. The parse result is dereferenced directly, so the literal has to be a valid
// number.
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// The issue date of each test note. It falls after the start of validity of the tax rules inserted
// below, which are looked up by date.
const QDate kHoje(2026, 5, 4);

// The tests share one database, created once for the suite, while each builds its own note and
// editor in memory. Rows a test inserts or changes in the database stay there for the tests that
// run after it.
class EdicaoItemNFSaida : public ::testing::Test {
protected:
    // Prepares a company in SP with the normal regime and a client in RJ. A recipient in RJ
    // therefore makes an interstate sale, and tests that need an in-state one change the recipient
    // to SP.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Embarcado,
                                                     framework::kDefinicaoConexao);
        auto& b = *banco_;
        b.Exec("update TBEMPRESA set EMP_UF = 'SP', EMP_REGIMETRIBUTARIO = 'N'");
        // The internal rate 20 and the poverty-fund rate 2 come back in the first test as
        // NFSI_P_ICMS_UF_DEST and NFSI_P_FCP_UF_DEST.
        b.Exec(
            "update or insert into TBUF (UF_IDUF, UF_ICMS, UF_FCP) values ('RJ', 20, 2) "
            "matching (UF_IDUF)");
        for (int cfop : {5102, 6102, 1202, 2202})
            b.Exec("update or insert into TBCFOP (CFOP_IDCFOP) values (:C) matching (CFOP_IDCFOP)",
                   {cfop});
        b.Exec(
            "update or insert into TB_CONFIG_IPI (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '53', "
            "0, 0) matching (ID)");
        // The first test expects this situation 01 on the line of product 31, and the
        // correspondence test maps the same code to 50 on entries.
        b.Exec(
            "update or insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', "
            "100, 1.65) matching (ID)");
        b.Exec(
            "update or insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, "
            "'01', 100, 7.6) matching (ID)");
        // The CBS rate of 0.9 is not zero, which lets the CST 90 test prove that the save still
        // refreshes the IBS/CBS by checking VL_CBS above zero.
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        // 31: imported (origin 1), CST 00 at 18 %; 32: serial numbers; 33: no classification;
        // 34: a grade.
        const char* produtos[] = {
            "(31, 'CADEIRA', 'UN', 1, '00', 18, 100, 50, 30, 'N', '000001')",
            "(32, 'CELULAR', 'UN', 0, '00', 18, 100, 900, 600, 'S', '000001')",
            "(33, 'SEM CLASSE', 'UN', 0, '00', 18, 100, 10, 5, 'N', null)",
            "(34, 'CAMISA', 'UN', 0, '00', 18, 100, 40, 20, 'N', '000001')"};
        // After the ICMS rate and base % each tuple holds the sale price and then the purchase
        // price: product 31 sells at 50 and is bought at 30, and the entry test tells the two
        // apart by that.
        for (const char* p : produtos)
            b.Exec(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                                  "PROD_IDUNIDADE, PROD_IDCSTA, PROD_IDCSTB, PROD_ICMS, "
                                  "PROD_BASEICMS, PROD_VLRUNITARIO, PROD_VLRCOMPRA, "
                                  "PROD_UTILIZA_NUMSERIE, CCLASSTRIB) values ") +
                   QString::fromLatin1(p));
        // This row is what makes product 34 a product with a grade for the editor; the other
        // products have none.
        b.Exec("insert into TB_PRODUTO_GRADE (ID_PRODUTO, ID_GRADE) values (34, 1)");
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF) "
            "values (41, 'CLIENTE', '123', 'RJ')");
    }
    // Releases the database when the last test is done instead of leaving it to the destruction of
    // static objects at program exit.
    static void TearDownTestSuite() { banco_.reset(); }

    // A new note to client 41 (RJ) of that type.
    static std::unique_ptr<TEdicaoNFSaida> Nota(const char* tipo = "S") {
        // A new note: number 0, series 1. The header accepts values right away because a new draft
        // starts with its header row being inserted.
        auto e = std::make_unique<TEdicaoNFSaida>(true, 0, 1, kHoje);
        MemoryTable& c = e->Rascunho().FCabecalho;
        c.SetValue("NFS_IDCLIENTE", 41);
        c.SetValue("NFS_TIPO", QString::fromLatin1(tipo));
        return e;
    }
    // A final consumer in RJ who is not an ICMS contributor, the combination that makes the
    // destination's share visible. Tests copy it and change only the state or the note type.
    static TDestinatarioItemNFSaida RJ() {
        TDestinatarioItemNFSaida d;
        d.TipoNota = QStringLiteral("S");
        d.UF = QStringLiteral("RJ");
        d.ConsumidorFinal = true;
        return d;
    }
    // Reads a field of the current line as Currency whatever type the column holds. An empty field
    // converts to zero, so a comparison with Currency() accepts both an empty and a zero value.
    static Currency Item(TEdicaoNFSaida& e, const char* campo) {
        const QVariant v = e.Rascunho().FItens.Value(QString::fromLatin1(campo));
        return v.metaType() == QMetaType::fromType<Currency>()
                   ? v.value<Currency>()
                   : Currency::FromDoubleBankers(v.toDouble());
    }
    // Trims the text so that blanks padding a fixed-width column do not matter; a null field reads
    // as an empty string.
    static QString Texto(TEdicaoNFSaida& e, const char* campo) {
        return e.Rascunho().FItens.Value(QString::fromLatin1(campo)).toString().trimmed();
    }

    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

TEST_F(EdicaoItemNFSaida, AnInterstateSaleFillsTheLineFromTheProduct) {
    auto nota = Nota();
    TEdicaoItemNFSaida e(nota->Rascunho(), true, 0, RJ());
    EXPECT_EQ(e.TipoEmissao(), TTipoEmissaoNF::teForaEstado);
    EXPECT_TRUE(e.PartilhaVisivel());
    e.IniciarNovoItem();
    // The interstate defaults are there before a product is chosen: the whole share goes to the
    // destination, with the two RJ rates of the seeded TBUF row.
    EXPECT_EQ(Item(*nota, "NFSI_P_ICMS_INTER_PART"), M("100"));
    EXPECT_EQ(Item(*nota, "NFSI_P_ICMS_UF_DEST"), M("20"));
    EXPECT_EQ(Item(*nota, "NFSI_P_FCP_UF_DEST"), M("2"));
    e.CarregarProduto(31);
    EXPECT_EQ(Texto(*nota, "NFSI_IDUNIDADE"), QStringLiteral("UN"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRUNITARIO"), M("50"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRTOTAL"), M("50"));
    // Imported goods travel at 4 %.
    EXPECT_EQ(Item(*nota, "NFSI_P_ICMS_INTER"), M("4"));
    EXPECT_EQ(Texto(*nota, "NFSI_PIS_SITUACAO"), QStringLiteral("01"));
    // Quantity 1 at 50 with a base of 100 % gives 50, and 18 % of that is the ICMS of 9.
    EXPECT_EQ(Item(*nota, "NFSI_VLRBASEICMS"), M("50"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRICMS"), M("9"));
    EXPECT_TRUE(e.QuantidadeEditavel());

    // Quantity 3: the total follows, then the taxes.
    nota->Rascunho().FItens.SetValue("NFSI_QUANTIDADE", QVariant::fromValue(M("3")));
    // Writing a field of the row computes nothing by itself; the editor has to be told. Then 3 ×
    // 50 − 0 gives 150, and 18 % of it is 27.
    e.QuantidadeOuValorAlterado();
    EXPECT_EQ(Item(*nota, "NFSI_VLRTOTAL"), M("150"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRICMS"), M("27"));
    // A typed total gives back the unit value.
    nota->Rascunho().FItens.SetValue("NFSI_VLRTOTAL", QVariant::fromValue(M("120")));
    // The typed total is divided by the quantity already on the line: 120 / 3 = 40.
    e.RecalcularUnitarioPeloTotal();
    EXPECT_EQ(Item(*nota, "NFSI_VLRUNITARIO"), M("40"));

    // CST 40 clears the own ICMS; CST 00 sets the base back to 100 %.
    nota->Rascunho().FItens.SetValue("NFSI_IDCSTB", QStringLiteral("40"));
    // The handler reads the code from the row, so the new situation has to be written there before
    // the call.
    e.CSTAlterado();
    for (const char* f : {"NFSI_BASEICMS", "NFSI_VLRALIQUOTA", "NFSI_VLRBASEICMS", "NFSI_VLRICMS"})
        EXPECT_EQ(Item(*nota, f), Currency()) << f;
    nota->Rascunho().FItens.SetValue("NFSI_IDCSTB", QStringLiteral("00"));
    e.CSTAlterado();
    EXPECT_EQ(Item(*nota, "NFSI_BASEICMS"), M("100"));

    // The save posts the line, hands the CFOP on and starts the next one.
    const int cfop = nota->Rascunho().FItens.Value("NFSI_IDCFOP").toInt();
    // No GTIN module is passed, and the message and note-total callbacks keep their empty
    // defaults; the save must work without them.
    e.Gravar(nullptr);
    EXPECT_TRUE(e.HouveCadastro());
    EXPECT_EQ(e.UltimoCFOP(), cfop);
    // The count includes the next line, which is still being inserted, besides the one just
    // posted.
    EXPECT_EQ(nota->Rascunho().FItens.RecordCount(), 2);
    EXPECT_EQ(nota->Rascunho().FItens.State(), MemoryTable::RowState::Insert);
    EXPECT_EQ(nota->Rascunho().FItens.Value("NFSI_IDCFOP").toInt(), cfop);
    // Only the pending line goes; the one saved before stays in the draft.
    e.Cancelar();
    EXPECT_EQ(nota->Rascunho().FItens.RecordCount(), 1);
}

// A new line starts with an ST base % of 100 and no ST rate: typed values give it no
// substitution, and the note's ST totals and total show none. With a rate (CST 10), the ST due
// is never negative.
TEST_F(EdicaoItemNFSaida, ANewLineWithoutAnSTRateCarriesNoSubstitution) {
    auto nota = Nota();
    TEdicaoItemNFSaida e(nota->Rascunho(), true, 0, RJ());
    e.IniciarNovoItem();
    MemoryTable& itens = nota->Rascunho().FItens;
    EXPECT_EQ(Item(*nota, "NFSI_ST_BASECALC"), M("100"));
    EXPECT_EQ(Item(*nota, "NFSI_ST_ALIQUOTA"), Currency());
    // The product number is written straight to the row instead of going through CarregarProduto,
    // so the line keeps the rates it was started with.
    itens.SetValue("NFSI_IDPRODUTO", 31);
    itens.SetValue("CCLASSTRIB", QStringLiteral("000001"));
    itens.SetValue("NFSI_VLRUNITARIO", QVariant::fromValue(M("50")));
    e.QuantidadeOuValorAlterado();
    EXPECT_EQ(Item(*nota, "NFSI_VLRTOTAL"), M("50"));
    // The new line's rate applies here and not the product's 18 %: 12 % of 50 is 6.
    EXPECT_EQ(Item(*nota, "NFSI_VLRICMS"), M("6"));  // the new line's 12 %
    // The ST base % is 100, yet the base stays zero because there is no ST rate to apply to it.
    EXPECT_EQ(Item(*nota, "NFSI_ST_VLRBASEICMS"), Currency());
    EXPECT_EQ(Item(*nota, "NFSI_ST_VLRICMS"), Currency());
    itens.Post();
    // Recomputes the header from the posted lines. It has an effect because the new note's header
    // is still in insert state; on a header in browse state the call returns at once.
    nota->CalcularNotaFiscal();
    const auto cabecalho = [&](const char* campo) {
        return nota->Rascunho().FCabecalho.Value(QString::fromLatin1(campo)).value<Currency>();
    };
    EXPECT_EQ(cabecalho("NFS_VLRBASEST"), Currency());
    EXPECT_EQ(cabecalho("NFS_VLRST"), Currency());
    EXPECT_EQ(cabecalho("NFS_VLRNOTAFISCAL"), M("50"));

    // CST 10 with a rate below the own ICMS: a base, but nothing due.
    e.EditarItem();
    // The situation is applied before the ST values are typed, since its handler may clear or set
    // fields of the line.
    itens.SetValue("NFSI_IDCSTB", QStringLiteral("10"));
    e.CSTAlterado();
    itens.SetValue("NFSI_ST_BASECALC", QVariant::fromValue(M("100")));
    itens.SetValue("NFSI_ST_ALIQUOTA", QVariant::fromValue(M("10")));
    e.Recalcular();
    // The base is the full 50 and 10 % of it is 5, less than the own ICMS of 6, so the difference
    // is held at zero.
    EXPECT_EQ(Item(*nota, "NFSI_ST_VLRBASEICMS"), M("50"));
    EXPECT_EQ(Item(*nota, "NFSI_ST_VLRICMS"), Currency());  // 5.00 - 6.00
    itens.SetValue("NFSI_ST_PCMVA", QVariant::fromValue(M("40")));
    e.Recalcular();
    // The added margin of 40 % raises the base to 50 × 1.40 = 70.
    EXPECT_EQ(Item(*nota, "NFSI_ST_VLRBASEICMS"), M("70"));
    EXPECT_EQ(Item(*nota, "NFSI_ST_VLRICMS"), M("1"));  // 7.00 - 6.00
    itens.Post();
    nota->CalcularNotaFiscal();
    EXPECT_EQ(cabecalho("NFS_VLRBASEST"), M("70"));
    EXPECT_EQ(cabecalho("NFS_VLRST"), M("1"));
    // The ST due is charged on top of the goods: 50 + 1 = 51.
    EXPECT_EQ(cabecalho("NFS_VLRNOTAFISCAL"), M("51"));
}

TEST_F(EdicaoItemNFSaida, TheSaveNeedsAClassificationAndCST90KeepsTheTypedICMS) {
    auto nota = Nota();
    TDestinatarioItemNFSaida sp = RJ();
    sp.UF = QStringLiteral("SP");
    TEdicaoItemNFSaida e(nota->Rascunho(), true, 5102, sp);
    e.IniciarNovoItem();
    // Product 33 has a null CCLASSTRIB, so the line is complete except for its classification.
    e.CarregarProduto(33);
    try {
        e.Gravar(nullptr);
        // Reached only if the save raises nothing; without it a missing refusal would let the test
        // go on unnoticed.
        ADD_FAILURE() << "saved without classification";
    } catch (const platform::db::DbError& erro) {
        // Only the beginning is compared, up to the menu path; the message continues after it.
        EXPECT_TRUE(erro.Mensagem().startsWith(QString::fromUtf8(
            "O item do produto 33 está sem classificação tributária (cClassTrib).\n\nEm "
            "Cadastros > Produtos > Produtos")))
            << erro.Mensagem().toStdString();
    }
    // A refused save leaves the line open, so the user can correct it and save again, as the next
    // steps do.
    EXPECT_EQ(nota->Rascunho().FItens.State(), MemoryTable::RowState::Insert);

    MemoryTable& itens = nota->Rascunho().FItens;
    itens.SetValue("CCLASSTRIB", QStringLiteral("000001"));
    itens.SetValue("NFSI_IDCSTB", QStringLiteral("90"));
    e.CSTAlterado();
    // The typed base of 7 differs from the product's price of 10, so a save that recomputed the
    // ICMS would show up in the checks below.
    itens.SetValue("NFSI_VLRBASEICMS", QVariant::fromValue(M("7")));
    itens.SetValue("NFSI_VLRICMS", QVariant::fromValue(M("1.26")));
    e.Gravar(nullptr);
    // After the save the current row is the next line, so the test goes back to the first one to
    // read what was kept.
    itens.First();
    EXPECT_EQ(Item(*nota, "NFSI_VLRBASEICMS"), M("7"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRICMS"), M("1.26"));
    EXPECT_GT(Item(*nota, "VL_CBS"), Currency());
}

// A product whose IPI, PIS and COFINS configurations are not registered (a new database has
// none) still fills the line with its own unit, price, situation and classification; the
// taxes it lacks stay empty instead of the line keeping its defaults.
TEST_F(EdicaoItemNFSaida, AProductWithoutItsTaxConfigurationsStillFillsTheLine) {
    // Configurations 97, 98 and 99 are not inserted anywhere, so each tax lookup of this product
    // finds nothing. Situation 40, unit KG and price 199.9 can only come from the product itself.
    banco_->Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_IDCSTA, "
        "PROD_IDCSTB, PROD_ICMS, PROD_BASEICMS, PROD_VLRUNITARIO, PROD_VLRCOMPRA, "
        "PROD_UTILIZA_NUMSERIE, CCLASSTRIB, PROD_CFG_IPI, PROD_CFG_PIS, PROD_CFG_COFINS) values "
        "(35, 'SEM TABELAS', 'KG', 0, '40', 0, 100, 199.9, 80, 'N', '000001', 97, 98, 99)");
    auto nota = Nota();
    TDestinatarioItemNFSaida sp = RJ();
    sp.UF = QStringLiteral("SP");
    TEdicaoItemNFSaida e(nota->Rascunho(), true, 5102, sp);
    e.IniciarNovoItem();
    e.CarregarProduto(35);
    EXPECT_EQ(Texto(*nota, "NFSI_IDPRODUTO"), QStringLiteral("35"));
    EXPECT_EQ(Texto(*nota, "NFSI_IDUNIDADE"), QStringLiteral("KG"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRUNITARIO"), M("199.9"));
    EXPECT_EQ(Texto(*nota, "NFSI_IDCSTB"), QStringLiteral("40"));
    EXPECT_EQ(Texto(*nota, "CCLASSTRIB"), QStringLiteral("000001"));
    // Empty, and not the 01 of the registered PIS configuration: a missing configuration is not
    // replaced by another.
    EXPECT_TRUE(Texto(*nota, "NFSI_PIS_SITUACAO").isEmpty());
    EXPECT_TRUE(Texto(*nota, "NFSI_IPI_SITUACAO").isEmpty());
}

// LPG is consumed in the company's state by the kilogram; the values withheld earlier
// ("620006") are confirmed and informed before the line is kept, and a change unticks the
// confirmation; another fuel clears the LPG data.
TEST_F(EdicaoItemNFSaida, LPGWithheldValuesAreConfirmedBeforeTheSave) {
    // The monophasic rule carries zero percentage rates; the amounts withheld for this
    // classification are typed on the line instead of computed from it.
    banco_->Exec(
        "update or insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
        "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, IND_MONOFASICO) values ('620006', 'GLP RETIDO', "
        "'2026-01-01', '620', 0, 0, 0, 'S') matching (CCLASSTRIB, DT_INI_VIGENCIA)");
    auto nota = Nota();
    TDestinatarioItemNFSaida sp = RJ();
    sp.UF = QStringLiteral("SP");
    TEdicaoItemNFSaida e(nota->Rascunho(), true, 5102, sp);
    e.IniciarNovoItem();
    e.CarregarProduto(31);
    MemoryTable& itens = nota->Rascunho().FItens;
    itens.SetValue("NFSI_COMB_CODANP", QStringLiteral("210203001"));
    e.ANPAlterado();
    EXPECT_EQ(Texto(*nota, "NFSI_COMB_UFCONSUMO"), QStringLiteral("SP"));
    EXPECT_EQ(Texto(*nota, "NFSI_TRIB_UNID"), QStringLiteral("KG"));
    EXPECT_EQ(Item(*nota, "NFSI_GAS_PGLP"), M("100"));
    // The LPG code alone does not show the panel, as the line still has the product's
    // classification 000001.
    EXPECT_FALSE(e.PainelMonoGLP().Visivel);
    itens.SetValue("CCLASSTRIB", QStringLiteral("620006"));
    // The panel is worked out from the row at each call, so the new classification counts without
    // any notification.
    EXPECT_TRUE(e.PainelMonoGLP().Retidos);
    // Returns the refusal's text, or an empty string when the line was kept, so the steps below
    // can compare one save after another.
    const auto gravar = [&] {
        try {
            e.Gravar(nullptr);
        } catch (const platform::base::EErro& erro) {
            return erro.Mensagem();
        }
        return QString();
    };
    // The confirmation is checked before the amounts: they are still empty here, but the
    // confirmation is what is asked for.
    EXPECT_EQ(gravar(), QString::fromUtf8("Confira e confirme os valores retidos para o produto e "
                                          "a quantidade informados."));
    e.DefinirConfirmacaoMono(true);
    // The refused save did not untick the confirmation, so this call gets past that check and
    // reaches the empty amounts.
    EXPECT_EQ(gravar(), QString::fromUtf8("Informe os valores de IBS e CBS retidos anteriormente "
                                          "para o GLP; informe zero quando aplicavel."));
    itens.SetValue("RTC_MONO_IBS_RET", QVariant::fromValue(M("-1")));
    itens.SetValue("RTC_MONO_CBS_RET", QVariant::fromValue(M("0")));
    EXPECT_EQ(gravar(),
              QString::fromUtf8("Os valores monofasicos retidos nao podem ser negativos."));
    // Writing to the row does not untick the confirmation; whoever changes a value has to call
    // this.
    e.MonoAlterou();
    itens.SetValue("RTC_MONO_IBS_RET", QVariant::fromValue(M("0")));
    EXPECT_FALSE(e.ConfirmacaoMono());
    EXPECT_FALSE(gravar().isEmpty());
    e.DefinirConfirmacaoMono(true);
    // A typed zero is accepted where an empty value was refused above.
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(itens.RecordCount(), 2);  // kept, and the next line started

    // This runs on the next line, which the successful save left current and editable.
    itens.SetValue("NFSI_COMB_CODANP", QStringLiteral("820101001"));
    e.ANPAlterado();
    EXPECT_TRUE(Texto(*nota, "NFSI_COMB_UFCONSUMO").isEmpty());
    EXPECT_EQ(Item(*nota, "NFSI_GAS_PGLP"), Currency());
}

TEST_F(EdicaoItemNFSaida, TypedRatesAreRefusedInTheSystemsWords) {
    // The cases sit on the limits: 2 is still accepted for the poverty fund and 3 is not. Zero
    // passes as the interstate rate but is refused as the destination's internal rate, which must
    // be informed.
    struct {
        const char* Campo;
        double Valor;
        const char* Mensagem;
    } casos[] = {
        {"NFSI_P_FCP_UF_DEST", 3, "Alíquota para o fundo de pobreza é limitada a 2%!"},
        {"NFSI_P_FCP_UF_DEST", 2, ""},
        {"NFSI_P_ICMS_INTER", 5,
         "Alíquota interestadual das UF envolvidas deve ser 4%, 7% ou 12%!"},
        {"NFSI_P_ICMS_INTER", 7, ""},
        {"NFSI_P_ICMS_INTER", 0, ""},
        {"NFSI_P_ICMS_INTER_PART", 80,
         "Percentual de ICMS Interestadual para a UF de destino deve ser 100.00!"},
        {"NFSI_P_ICMS_INTER_PART", 100, ""},
        {"NFSI_P_ICMS_UF_DEST", 0, "Alíquota interna da UF de Destino precisa ser informada!"},
        {"NFSI_P_ICMS_UF_DEST", 17.5, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TEdicaoItemNFSaida::ValidarValorDigitado(QString::fromLatin1(c.Campo), c.Valor),
                  QString::fromUtf8(c.Mensagem))
            << c.Campo << " " << c.Valor;
}

// A typed code, barcode or description finds the product: several matches are offered to the
// chooser, and an empty text, no match, a cancelled choice and an inactive product are refused.
TEST_F(EdicaoItemNFSaida, ATypedProductIsFoundOrRefused) {
    // Product 35 may already exist from another test, hence the update or insert; either way it
    // ends up inactive.
    banco_->Exec(
        "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
        "PROD_ATIVO) values (35, 'MESA', 'UN', 'N') matching (PROD_IDPRODUTO)");
    std::vector<int> oferecidos;
    // "CA" matches CADEIRA and CAMISA and so reaches the chooser, while the other texts match one
    // product or none. The lower-case "cadeira" shows that the search ignores case.
    struct {
        const char* Texto;
        int Escolha;  // the chooser's answer when several match
        int Produto;
        const char* Mensagem;
    } casos[] = {
        {"  ", 0, 0, "Informe o Código do produto!"},
        {"NADA PARECIDO", 0, 0, "Código do Produto não encontrado!"},
        {"31", 0, 31, ""},
        {"cadeira", 0, 31, ""},
        {"CA", 34, 34, ""},
        {"CA", 0, 0, "Código do Produto não encontrado!"},
        {"35", 0, 0, "O Produto digitado se encontra desativado!"},
    };
    for (const auto& c : casos) {
        int produto = 0;
        QString mensagem;
        try {
            produto = TEdicaoItemNFSaida::ValidarProdutoDigitado(
                QString::fromLatin1(c.Texto), [&](const std::vector<int>& codigos) {
                    // Keeps the last list offered. Texts with a single match do not call the
                    // chooser, so the list checked at the end is the one for "CA".
                    oferecidos = codigos;
                    return c.Escolha;
                });
        } catch (const EItemNFSaida& e) {
            mensagem = e.Mensagem();
        }
        // A refusal skips the assignment and leaves the number at 0, which is why the refused
        // cases expect product 0.
        EXPECT_EQ(produto, c.Produto) << c.Texto;
        EXPECT_EQ(mensagem, QString::fromUtf8(c.Mensagem)) << c.Texto;
    }
    EXPECT_EQ(oferecidos, (std::vector<int>{31, 34}));
}

// Serial numbers and grade rows make the quantity; an entry takes the purchase price, a return
// entry the sale price; cancelling drops the rows added since the last save.
TEST_F(EdicaoItemNFSaida, SerialNumbersAndGradeMakeTheQuantity) {
    auto nota = Nota();
    TDestinatarioItemNFSaida sp = RJ();
    sp.UF = QStringLiteral("SP");
    TEdicaoItemNFSaida e(nota->Rascunho(), true, 5102, sp);
    e.IniciarNovoItem();
    // The chooser fills the list and returns true to accept it. Two numbers make the quantity 2,
    // and 2 × 900 gives the total of 1800.
    e.CarregarProduto(32, [](int produto, QStringList& numeros) {
        EXPECT_EQ(produto, 32);
        numeros = {QStringLiteral("A1"), QStringLiteral("A2")};
        return true;
    });
    EXPECT_TRUE(e.UtilizaNumSerie());
    EXPECT_FALSE(e.QuantidadeEditavel());
    EXPECT_EQ(Item(*nota, "NFSI_QUANTIDADE"), M("2"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRTOTAL"), M("1800"));
    MemoryTable& series = nota->Rascunho().ObterDetalhe(TDetalheNFSaida::dnNumerosSerie);
    EXPECT_EQ(series.RecordCount(), 2);
    // Undoes the serial rows together with the pending line; otherwise they would stay in the
    // draft without a line of their own.
    e.Cancelar();
    EXPECT_EQ(series.RecordCount(), 0);

    e.IniciarNovoItem();
    // A cancelled choice gives no numbers, and the quantity is their count: zero and not the usual
    // 1.
    e.CarregarProduto(32, [](int, QStringList&) { return false; });
    EXPECT_EQ(Item(*nota, "NFSI_QUANTIDADE"), Currency());
    e.Cancelar();

    e.IniciarNovoItem();
    // Refused because the fresh line has no product yet, so nothing says that it uses a grade.
    EXPECT_THROW(e.AdicionarGrade({{1, "AZUL", "M"}}), EItemNFSaida);
    e.CarregarProduto(34);
    EXPECT_TRUE(e.UtilizaGrade());
    e.AdicionarGrade({{1, QStringLiteral("AZUL"), QStringLiteral("M")},
                      {2, QStringLiteral("AZUL"), QStringLiteral("G")}});
    EXPECT_EQ(Item(*nota, "NFSI_QUANTIDADE"), M("2"));
    // Variant 2 goes from 1 to 3 while variant 1 keeps its 1, which makes 4, and 4 × 40 gives 160.
    e.AlterarQuantidadeGrade(2, M("3"));
    EXPECT_EQ(Item(*nota, "NFSI_QUANTIDADE"), M("4"));
    EXPECT_EQ(Item(*nota, "NFSI_VLRTOTAL"), M("160"));
    // Dropping variant 1 leaves the 3 of variant 2; the quantity is counted again from the
    // remaining rows.
    e.RemoverGrade(1);
    EXPECT_EQ(Item(*nota, "NFSI_QUANTIDADE"), M("3"));
    e.Cancelar();

    auto entrada = Nota("E");
    TDestinatarioItemNFSaida d = sp;
    d.TipoNota = QStringLiteral("E");
    TEdicaoItemNFSaida ee(entrada->Rascunho(), true, 1202, d);
    ee.IniciarNovoItem();
    ee.CarregarProduto(31);
    // The purchase price of product 31, where the sale in the first test took 50.
    EXPECT_EQ(Item(*entrada, "NFSI_VLRUNITARIO"), M("30"));
}

// An entry note takes the PIS and COFINS situations the company's correspondence maps the
// product's CSTs to; an exit note keeps the product's.
TEST_F(EdicaoItemNFSaida, AnEntryTakesTheCorrespondingPISCOFINSSituations) {
    // Empties the table first, so the single mapping inserted next is the only one in force.
    banco_->Exec("delete from TB_CONFIG_CORR_PISCOFINS");
    banco_->Exec(
        "insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL, CST_FINAL) values ('01', '50')");
    // Builds a fresh note and editor at each call, so a result depends only on the note type and
    // on the mapping table at that moment. The two situations come back joined by a slash.
    const auto situacoes = [](const char* tipo) {
        auto nota = Nota(tipo);
        TDestinatarioItemNFSaida d = RJ();
        d.TipoNota = QString::fromLatin1(tipo);
        TEdicaoItemNFSaida e(nota->Rascunho(), true, 0, d);
        e.IniciarNovoItem();
        e.CarregarProduto(31);
        const MemoryTable& i = nota->Rascunho().FItens;
        return i.Value("NFSI_PIS_SITUACAO").toString().trimmed() + QLatin1Char('/') +
               i.Value("NFSI_COFINS_SITUACAO").toString().trimmed();
    };
    EXPECT_EQ(situacoes("E"), QStringLiteral("50/50"));
    EXPECT_EQ(situacoes("S"), QStringLiteral("01/01"));
    banco_->Exec("delete from TB_CONFIG_CORR_PISCOFINS");
    // Without a mapping an entry leaves both situations empty; it does not fall back to the
    // product's 01.
    EXPECT_EQ(situacoes("E"), QStringLiteral("/"));
}

}  // namespace
}  // namespace invoicing
