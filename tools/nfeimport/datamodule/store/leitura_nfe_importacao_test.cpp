// The reading of supplier NF-e into the wizard on a fresh embedded database, with notes signed
// at test time by the test PKI's certificate of the issuer and wrapped in an authorisation
// protocol, each checked against the official procNFe schema.
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/errors.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/valores_importacao.h"
#include "tools/nfeimport/testing/nfe_fornecedor_teste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace tools::nfeimport {
namespace {

using dfe::nfe::TNFe;
using dfe::nfe::testing::C;
using dfe::nfe::testing::Pki;
using purchasing::teste::BancoCompras;
using teste::kCnpjEmpresa;
namespace m = mensagens_leitura;

// Registered in the suite's setup as barcodes of products 10 and 20; kEanNovo is left out there so
// that one test can watch it being registered.
const QString kDefinicao = QStringLiteral("LeituraNFeTeste");
const QString kEanProduto10 = QStringLiteral("7891234567895");
const QString kEanProduto20 = QStringLiteral("7891000315507");
const QString kEanNovo = QStringLiteral("7896004000015");

// The database is built once for the suite, while the data module, the items and the reader are
// rebuilt for each test. Rows changed by one test are therefore seen by the next, and a test that
// alters the company has to put it back.
class LeituraNFeImportacaoTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(kDefinicao);
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_UF, "
            "EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', '12.345.678/0001-95', 'MG', 'N')");
        // The destination state's rates behind the expected taxes: 2 % FCP gives 20 on a base of
        // 1000 and 1.6 on a base of 80.
        banco_->Exec("update TBUF set UF_ICMS = 18, UF_FCP = 2 where UF_IDUF = 'MG'");
        banco_->Produto(10, QStringLiteral("CAMISETA CADASTRADA"));
        banco_->Produto(20, QStringLiteral("CALCA CADASTRADA"));
        // The blank description is deliberate: it makes the posting of a line of product 30 fail,
        // which the posting failure test relies on.
        banco_->Produto(30, QStringLiteral(" "));
        // A CST B different from the column's default 00 lets the cases tell a product's own code
        // from a default.
        banco_->Exec("update TBPRODUTO set PROD_IDCSTB = '20' where PROD_IDPRODUTO = 20");
        banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (?, 10)",
                     {kEanProduto10});
        banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (?, 20)",
                     {kEanProduto20});
        // The references 'Z3' and 'R1' are how the tests that open the module with "/1" reach
        // products 30 and 10.
        banco_->Exec(
            "insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (30, 'Z3')");
        banco_->Exec(
            "insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (10, 'R1')");
        // One grade entry for product 10 and two for product 20, because PossuiGrade is expected
        // to be false with a single entry and true with two.
        banco_->Grade(10, "AZUL", "P");
        banco_->Grade(20, "AZUL", "P");
        banco_->Grade(20, "VERDE", "M");
        // The company's PIS/COFINS 02 enters as 70.
        banco_->Exec(
            "update TB_CONFIG_CORR_PISCOFINS set CST_FINAL = '70' where CST_ORIGINAL = "
            "'02'");
        // The note's CST 60 enters as 60 / CSOSN 500; every other code has no row.
        banco_->Exec(
            "insert into TB_CONFIG_CORR_CSTCSOSN (CST_CSOSN, CST, CSOSN) values ('60', "
            "'60', '500')");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        Abrir({});
    }
    // Builds the module and its two dependants anew. SetUp calls it without arguments, and a test
    // may call it again to run the same database under other command-line arguments.
    void Abrir(const QStringList& argumentos) {
        // Torn down in the reverse of the construction order, since the reader holds references to
        // the items and the module, and the items to the module.
        leitura_.reset();
        itens_.reset();
        dtm_.reset();
        TAmbienteDtmConexao a;
        a.PastaPrograma = pasta_.path();
        a.Argumentos = argumentos;
        dtm_ = std::make_unique<TdtmConexao>(kDefinicao, a);
        // Notes from outside are trusted as the test authority's, as an office trusts
        // ICP-Brasil's.
        dtm_->FxNFe().SSL().Confianca().SetPastaAdicional(Pki().clientes.Pasta());
        itens_ = std::make_unique<TItensNotaImportacao>(*dtm_);
        leitura_ = std::make_unique<TLeituraNFeImportacao>(*dtm_, *itens_);
        // Counts the requests to clear the wizard's pages. Reopening does not reset the counter,
        // so a test zeroes it just before the call it wants to observe.
        leitura_->LimparAssistente = [this] { ++limpezas_; };
    }

    using Assinada = teste::AssinadorNFeFornecedor::Assinada;
    // The result carries the note's text, key and digest together, because a matching protocol has
    // to repeat the last two.
    Assinada Assinar(const std::function<void(TNFe&)>& ajustar = {}) {
        return assinador_.Assinar(ajustar);
    }
    // Status 100 is an authorised note; passing another status, or the key or digest of another
    // note, yields the mismatched protocols of the refusal test.
    static QString Protocolo(const QString& chave, const QString& digest, int cStat = 100) {
        return teste::AssinadorNFeFornecedor::Protocolo(chave, digest, cStat);
    }
    static QString Proc(const QString& nfe, const QString& protocolo) {
        return teste::AssinadorNFeFornecedor::Proc(nfe, protocolo);
    }
    // Signed and authorised; checked against the schema unless `valida` is false (a note
    // without NCM, which the layout requires, is still read).
    QString Autorizada(const std::function<void(TNFe&)>& ajustar = {}, bool valida = true) {
        const Assinada a = Assinar(ajustar);
        const QString xml = Proc(a.nfe, Protocolo(a.chave, a.digest));
        if (valida) {
            // Checked with EXPECT, so a schema error is reported and the note is still returned
            // and read.
            EXPECT_EQ(assinador_.ErroEsquema(xml), QString());
        }
        return xml;
    }
    // The message of the database error the call raises, "(nada)" when none.
    static QString Erro(const std::function<void()>& f) {
        // DbError alone is turned into text; an exception of another type leaves the helper and
        // fails the test.
        try {
            f();
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nada)");
    }
    // The wizard left as a fresh one: no page values, no supplier, no lines or installments.
    void EsperarLimpo() {
        EXPECT_EQ(leitura_->Dados().Numero, 0);
        EXPECT_TRUE(leitura_->Dados().RazaoSocial.isEmpty());
        EXPECT_EQ(dtm_->FIdFornecedorImportacao, 0);
        EXPECT_FALSE(itens_->tmpMercadoria.Active());
        EXPECT_FALSE(itens_->tmpDuplicata.Active());
        // Says something about the latest call only where the test set the counter to 0
        // beforehand, as earlier clearings count too.
        EXPECT_GT(limpezas_, 0);
    }
    // The line of the item number.
    void Linha(int numero) {
        auto& t = itens_->tmpMercadoria;
        // Leaves the memory table positioned on the item, which is the record V and N read
        // afterwards; call it before them.
        ASSERT_TRUE(t.Locate({QStringLiteral("numero")}, {numero}));
    }
    QVariant V(const char* campo) { return itens_->tmpMercadoria.Value(campo); }
    // Goes through NumeroDe because the money columns are held as Currency, not as a plain number.
    double N(const char* campo) { return NumeroDe(V(campo)); }

    static BancoCompras* banco_;
    // Declared before the module so that it is destroyed after it: members go in reverse order,
    // first the reader, then the items, the module and at last the program folder.
    QTemporaryDir pasta_;
    teste::AssinadorNFeFornecedor assinador_;
    std::unique_ptr<TdtmConexao> dtm_;
    std::unique_ptr<TItensNotaImportacao> itens_;
    std::unique_ptr<TLeituraNFeImportacao> leitura_;
    int limpezas_ = 0;
};
BancoCompras* LeituraNFeImportacaoTest::banco_ = nullptr;

TEST_F(LeituraNFeImportacaoTest, PagesAndInstallmentsOfAnAuthorisedNote) {
    const QString xml = Autorizada([](TNFe& n) {
        // Replaces the installments the base note comes with by three of 65.25, due on 1 April, 1
        // May and 1 June 2026.
        n.Cobr.Dup.Clear();
        for (int i = 1; i <= 3; ++i) {
            auto& d = n.Cobr.Dup.New();
            d.nDup = QStringLiteral("00%1").arg(i);
            d.dVenc = dfe::nfe::testing::Dia(2026, 3 + i, 1);
            d.vDup = C("65,25");
        }
    });
    // The masked EMP_CNPJCPF is the recipient's.
    ASSERT_EQ(Erro([&] { leitura_->CarregarTexto(xml); }), QStringLiteral("(nada)"));
    const TDadosNotaLida& d = leitura_->Dados();
    EXPECT_EQ(d.Numero, 10);
    EXPECT_EQ(d.Serie, 1);
    // The 44 digits are shown in groups of four: 11 groups with 10 spaces between them make 54
    // characters.
    EXPECT_EQ(d.Chave.size(), 44 + 10);
    EXPECT_EQ(d.Chave.split(' ').size(), 11);
    EXPECT_EQ(d.Protocolo, QStringLiteral("135260000000001"));
    EXPECT_EQ(d.NaturezaOperacao, QStringLiteral("VENDA DE MERCADORIA"));
    // Without the setting tried at the end of this test, the entry date is the issue date.
    EXPECT_EQ(d.Entrada, d.Emissao);
    EXPECT_EQ(d.Emissao.date(), QDate(2026, 3, 2));
    EXPECT_EQ(d.RazaoSocial, QStringLiteral("EMPRESA TESTE LTDA"));
    EXPECT_EQ(d.NomeFantasia, QStringLiteral("FANTASIA TESTE"));
    EXPECT_EQ(d.CnpjCpf, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(d.Cep, QStringLiteral("01001-000"));
    EXPECT_EQ(d.Cidade, QString::fromUtf8("São Paulo"));
    EXPECT_EQ(d.CodigoCidade, 3550308);
    EXPECT_EQ(d.Uf, QStringLiteral("SP"));
    EXPECT_EQ(d.Complemento, QStringLiteral("SALA 2"));
    // The two checks together ask for a formatted number, neither dropped nor left as the note's
    // raw digits, without fixing the mask.
    EXPECT_FALSE(d.Telefone.isEmpty());
    EXPECT_NE(d.Telefone, QStringLiteral("1133334444"));
    EXPECT_EQ(d.TotalNota, C("195,76"));
    EXPECT_EQ(d.Produtos, C("180,5"));
    EXPECT_EQ(d.IdFornecedor, 0);
    EXPECT_TRUE(d.PossuiDuplicatas);
    EXPECT_EQ(d.ContadorItens, QStringLiteral("Itens: 2"));

    auto& dup = itens_->tmpDuplicata;
    ASSERT_EQ(dup.TotalRecordCount(), 3);
    int i = 0;
    for (bool ha = dup.First(); ha && !dup.Eof(); ha = dup.Next()) {
        ++i;
        // The position in two digits, a slash and the note's own number, so the first installment
        // reads "01/001".
        EXPECT_EQ(dup.Value("NumeroDoc").toString(),
                  QStringLiteral("%1/00%2").arg(i, 2, 10, QLatin1Char('0')).arg(i));
        EXPECT_EQ(dup.Value("DtVencimento").toDate(), QDate(2026, 3 + i, 1));
        if (!ha)
            break;
    }
    // Confirms that the loop really visited the three rows; its checks would pass unnoticed if it
    // never ran.
    EXPECT_EQ(i, 3);

    // The entry date by the setting: today.
    leitura_->UtilizarDataAtualParaDataEntrada = true;
    const QDateTime hoje(QDate(2026, 12, 30), QTime(9, 0));
    // Replaces the reader's clock. The lambda refers to the local variable, which outlives the
    // calls made here, and the date differs from the issue date so that the two sources cannot be
    // confused.
    leitura_->Agora = [&] { return hoje; };
    leitura_->CarregarTexto(xml);
    EXPECT_EQ(leitura_->Dados().Entrada, hoje);
}

// Each case adjusts the base note, loads it under a tax regime of the company and checks the
// resulting lines. The cases share one reader, so each load also has to replace the lines of the
// one before.
TEST_F(LeituraNFeImportacaoTest, ItemsMatchedAndTaxesTranslated) {
    const struct Caso {
        const char* nome;
        std::function<void(TNFe&)> ajustar;
        std::function<void(LeituraNFeImportacaoTest&)> conferir;
        // Most cases run under regime "N" with a note that meets the schema; a case names these
        // two fields when it departs from that.
        const char* regime = "N";
        bool valida = true;
    } casos[] = {
        {"registered and unregistered items, grade of one entry, DIFAL and FCP",
         [](TNFe& n) {
             auto& i = n.Det.Items(0).Imposto.ICMS;
             // A base of 1000 makes the expected amounts easy to follow: 6 % for DIFAL is 60 and 2
             // % for FCP is 20. Item 2 keeps its base of 80.
             i.vBC = C("1000");
             auto& arma = n.Det.Items(1).Prod.arma.New();
             arma.tpArma = dfe::nfe::TTipoArma::taUsoRestrito;
             // The spaces around the serial number are there to show that it is stored trimmed, as
             // "S123".
             arma.nSerie = QStringLiteral(" S123 ");
             arma.nCano = QStringLiteral("C9");
             arma.descr = QStringLiteral("PISTOLA");
         },
         [](LeituraNFeImportacaoTest& t) {
             t.Linha(1);
             EXPECT_EQ(t.V("IdProduto").toInt(), 10);
             // Product 10 carries the column's default CST B 00.
             EXPECT_EQ(t.V("DescricaoCadastro").toString(), QStringLiteral("CAMISETA CADASTRADA"));
             // The single grade entry is still loaded into tmpGrade, as the count below shows; it
             // is just not reported as a grade.
             EXPECT_FALSE(t.V("PossuiGrade").toBool());
             EXPECT_EQ(t.V("NCM").toString(), QStringLiteral("61.09.10.0.0"));
             EXPECT_EQ(t.V("Unidade").toString(), QStringLiteral("UN"));
             EXPECT_EQ(t.V("CFOP").toInt(), 5102);
             EXPECT_EQ(t.V("cst_b").toString(), QStringLiteral("00"));
             EXPECT_EQ(t.V("SituacaoTributaria").toString(), QStringLiteral("T"));
             EXPECT_TRUE(t.V("CSOSN").toString().isEmpty());
             EXPECT_DOUBLE_EQ(t.N("pcBaseIcms"), 100);
             EXPECT_DOUBLE_EQ(t.N("pcAliquotaIcms"), 18);
             EXPECT_DOUBLE_EQ(t.N("VlDifal"), 60);
             EXPECT_DOUBLE_EQ(t.N("VlFCP"), 20);
             EXPECT_EQ(t.V("pis_cst").toString(), QStringLiteral("01"));
             EXPECT_DOUBLE_EQ(t.N("pis_valor"), 1.65);
             EXPECT_EQ(t.itens_->tmpGrade.TotalRecordCount(), 1);
             t.Linha(2);
             EXPECT_EQ(t.V("IdProduto").toInt(), 0);
             EXPECT_EQ(t.V("DescricaoCadastro").toString(),
                       QStringLiteral("<PRODUTO NAO CADASTRADO>"));
             // CST 10 without a correspondence row, no CEST, no product: the rate's default.
             EXPECT_EQ(t.V("cst_b").toString(), QStringLiteral("00"));
             // On item 2's base of 80, the same 6 % gives 4.80 and the 2 % of FCP gives 1.60.
             EXPECT_DOUBLE_EQ(t.N("VlDifal"), 80 * 6 / 100.0);
             EXPECT_DOUBLE_EQ(t.N("VlFCP"), 1.6);
             auto& armas = t.itens_->tmpArmasSerie;
             ASSERT_TRUE(armas.Active());
             ASSERT_EQ(armas.TotalRecordCount(), 1);
             armas.First();
             // NUMERO ties the weapon to its item, here the second, and the restricted-use type is
             // stored as 1.
             EXPECT_EQ(armas.Value("NUMERO").toInt(), 2);
             EXPECT_EQ(armas.Value("TPARMA").toInt(), 1);
             EXPECT_EQ(armas.Value("NSERIE").toString(), QStringLiteral("S123"));
             EXPECT_EQ(armas.Value("NCANO").toString(), QStringLiteral("C9"));
             EXPECT_EQ(armas.Value("DESCR").toString(), QStringLiteral("PISTOLA"));
         }},
        {"a Simples supplier: no DIFAL nor FCP",
         [](TNFe& n) {
             // A Simples supplier states a CSOSN in place of the CST, so both items have to be
             // switched along with the CRT.
             n.Emit.CRT = dfe::nfe::TCRT::crtSimplesNacional;
             for (int k = 0; k < n.Det.Count(); ++k) {
                 auto& i = n.Det.Items(k).Imposto.ICMS;
                 i.CST = dfe::TCSTIcms::cstVazio;
                 i.CSOSN = dfe::TCSOSNIcms::csosn900;
                 i.vBC = C("1000");
             }
         },
         [](LeituraNFeImportacaoTest& t) {
             t.Linha(1);
             // The base is read as 1000, so the zeros below come from the supplier's regime and
             // not from an empty base.
             EXPECT_DOUBLE_EQ(t.N("ICMS_VBC"), 1000);
             EXPECT_DOUBLE_EQ(t.N("VlDifal"), 0);
             EXPECT_DOUBLE_EQ(t.N("VlFCP"), 0);
         }},
        {"CST 60 with CEST: no FCP; no NCM; grade of two entries; product's own CST B",
         [](TNFe& n) {
             auto& a = n.Det.Items(0);
             // Both barcode fields are changed so that the item points to product 20 whichever of
             // them is looked up.
             a.Prod.cEAN = kEanProduto20;
             a.Prod.cEANTrib = kEanProduto20;
             a.Prod.CEST = QStringLiteral("2806300");
             a.Imposto.ICMS.CST = dfe::TCSTIcms::cst60;
             a.Imposto.ICMS.vBC = C("1000");
             auto& b = n.Det.Items(1);
             // The layout requires the NCM, so this case turns the schema check off; the line is
             // expected to fall back to "99".
             b.Prod.NCM.clear();
         },
         [](LeituraNFeImportacaoTest& t) {
             t.Linha(1);
             EXPECT_EQ(t.V("IdProduto").toInt(), 20);
             EXPECT_TRUE(t.V("PossuiGrade").toBool());
             EXPECT_EQ(t.itens_->tmpGrade.TotalRecordCount(), 2);
             EXPECT_EQ(t.V("CEST").toString(), QStringLiteral("28.063.00"));
             // The correspondence row wins over the product's own CST B 20.
             EXPECT_EQ(t.V("cst_b").toString(), QStringLiteral("60"));
             // CST 60 gives the letter F and a rate of 0, although the item's base is 1000; with
             // the CEST present no FCP is computed either.
             EXPECT_EQ(t.V("SituacaoTributaria").toString(), QStringLiteral("F"));
             EXPECT_DOUBLE_EQ(t.N("pcAliquotaIcms"), 0);
             EXPECT_DOUBLE_EQ(t.N("VlFCP"), 0);
             t.Linha(2);
             EXPECT_EQ(t.V("NCM").toString(), QStringLiteral("99"));
         },
         "N", false},
        {"a Simples company keeps the CSOSN with base 0; PIS 02 enters as 70, zeroed",
         [](TNFe& n) {
             // Just the CST is changed; the amounts stay in the note, so the zeros expected below
             // show that the reading discards them.
             auto& p = n.Det.Items(0).Imposto.PIS;
             p.CST = dfe::TCSTPis::pis02;
         },
         [](LeituraNFeImportacaoTest& t) {
             t.Linha(1);
             EXPECT_DOUBLE_EQ(t.N("pcBaseIcms"), 0);
             EXPECT_EQ(t.V("CSOSN").toString(), QStringLiteral("102"));
             // The 02 to 70 row of the suite's setup applies. COFINS keeps its 01 and its 7.60,
             // which shows that translating one tax leaves the other alone.
             EXPECT_EQ(t.V("pis_cst").toString(), QStringLiteral("70"));
             EXPECT_DOUBLE_EQ(t.N("pis_aliquota"), 0);
             EXPECT_DOUBLE_EQ(t.N("pis_bc"), 0);
             EXPECT_DOUBLE_EQ(t.N("pis_valor"), 0);
             EXPECT_EQ(t.V("cofins_cst").toString(), QStringLiteral("01"));
             EXPECT_DOUBLE_EQ(t.N("cofins_valor"), 7.6);
         },
         "S"},
        {"defaults without a correspondence row: a product's CST B, else 40 at rate 0",
         [](TNFe& n) {
             // Product 20 carries CST B 20 and the note's code has no correspondence row here, so
             // the product's code is expected.
             n.Det.Items(0).Prod.cEAN = kEanProduto20;
             n.Det.Items(0).Prod.cEANTrib = kEanProduto20;
             auto& i = n.Det.Items(1).Imposto.ICMS;
             // Rate 0 on an item without a product leads to CST 40 and the letter I; in the first
             // case a non-zero rate led to 00.
             i.pICMS = C("0");
             i.vICMS = C("0");
         },
         [](LeituraNFeImportacaoTest& t) {
             t.Linha(1);
             EXPECT_EQ(t.V("IdProduto").toInt(), 20);
             EXPECT_EQ(t.V("cst_b").toString(), QStringLiteral("20"));
             // Item 2 has no product: the note's rate decides.
             t.Linha(2);
             EXPECT_EQ(t.V("cst_b").toString(), QStringLiteral("40"));
             EXPECT_EQ(t.V("SituacaoTributaria").toString(), QStringLiteral("I"));
             EXPECT_DOUBLE_EQ(t.N("pcAliquotaIcms"), 0);
             EXPECT_DOUBLE_EQ(t.N("VlFCP"), 0);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written after the module was opened and before the load, so the reading has to take the
        // regime from the table each time.
        banco_->Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = ? where EMP_IDEMPRESA = 1",
                     {QString::fromLatin1(c.regime)});
        const QString xml = Autorizada(c.ajustar, c.valida);
        ASSERT_EQ(Erro([&] { leitura_->CarregarTexto(xml); }), QStringLiteral("(nada)"));
        c.conferir(*this);
    }
    // The row belongs to the shared database; the last case to run would otherwise decide the
    // regime of the tests that follow.
    banco_->Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'N' where EMP_IDEMPRESA = 1");
}

TEST_F(LeituraNFeImportacaoTest, AServiceLineGetsTheLetterS) {
    const QString xml = Autorizada([](TNFe& n) {
        auto& b = n.Det.Items(1);
        // An item is taxed by ICMS and IPI or by ISSQN, so the product taxes are emptied before
        // the service tax is filled in.
        b.Imposto.ICMS = dfe::nfe::TICMS{};
        b.Imposto.IPI = dfe::nfe::TIPI{};
        b.Imposto.ISSQN.vBC = C("80");
        b.Imposto.ISSQN.vAliq = C("5");
        b.Imposto.ISSQN.vISSQN = C("4");
        b.Imposto.ISSQN.cMunFG = 3550308;
        b.Imposto.ISSQN.cListServ = QStringLiteral("01.01");
        b.Imposto.ISSQN.indISS = dfe::nfe::TindISS::iiExigivel;
        b.Imposto.ISSQN.indIncentivo = dfe::TindIncentivo::iiNao;
    });
    ASSERT_EQ(Erro([&] { leitura_->CarregarTexto(xml); }), QStringLiteral("(nada)"));
    Linha(2);
    EXPECT_EQ(V("SituacaoTributaria").toString(), QStringLiteral("S"));
    // The service code "01.01" loses its dot and leading zero and becomes the integer 101.
    EXPECT_EQ(V("ISSQN_TipoServico").toInt(), 101);
    EXPECT_EQ(V("ISSQN_Cidade").toInt(), 3550308);
    EXPECT_EQ(V("ISSQN_Tributacao").toString(), QStringLiteral("N"));
    // The note's own value, which is 5 % of the base of 80.
    EXPECT_DOUBLE_EQ(N("ISSQN_VlImposto"), 4);
}

TEST_F(LeituraNFeImportacaoTest, BadInputIsRefusedAndLeavesTheWizardCleared) {
    const Assinada a = Assinar();
    // A second genuine note with another number, hence another key and digest. It supplies the
    // foreign key, the foreign digest and the second note of the cases below.
    const Assinada b = Assinar([](TNFe& n) { n.Ide.nNF = 11; });
    const QString boa = Proc(a.nfe, Protocolo(a.chave, a.digest));
    QString alterada = boa;
    // The text stays well formed and keeps its signature and protocol, so checking the signed
    // content is what has to refuse it.
    alterada.replace(QStringLiteral("<xProd>CAMISETA</xProd>"),
                     QStringLiteral("<xProd>CAMISETA XX</xProd>"));
    // Guards against a replacement that finds nothing, which would leave the good note under the
    // name of a bad one.
    ASSERT_NE(alterada, boa);
    QString semAssinatura = a.nfe;
    // Cutting at the signature also removes the closing tag, which is put back to keep the XML
    // well formed.
    semAssinatura.truncate(semAssinatura.indexOf(QStringLiteral("<Signature")));
    semAssinatura += QStringLiteral("</NFe>");
    // The empty argument removes the placeholder, leaving the fixed text to compare as a prefix of
    // the message with its detail.
    const QString assinaturaInvalida = m::kAssinatura.arg(QString());

    // Each case spoils one thing in an otherwise good document. In "two notes", mid(38) drops the
    // 38 characters of the XML declaration, so that a second nfeProc follows the first.
    const struct {
        const char* nome;
        QString xml;
        QString mensagem;  // a prefix of the message
    } casos[] = {
        {"a DOCTYPE",
         QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY e "
                        "\"x\">]>") +
             boa.mid(boa.indexOf(QStringLiteral("<nfeProc"))),
         m::kCarregar},
        {"two notes", boa + Proc(b.nfe, Protocolo(b.chave, b.digest)).mid(38), m::kCarregar},
        {"truncated", boa.left(boa.size() / 2), m::kCarregar},
        {"no protocol", QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + a.nfe,
         m::kSemProtocolo},
        {"a protocol of another key", Proc(a.nfe, Protocolo(b.chave, a.digest)), m::kSemProtocolo},
        {"a denial protocol", Proc(a.nfe, Protocolo(a.chave, a.digest, 110)), m::kSemProtocolo},
        {"an item changed after signing", alterada, assinaturaInvalida},
        {"no signature", Proc(semAssinatura, Protocolo(a.chave, a.digest)), assinaturaInvalida},
        {"another document's digVal", Proc(a.nfe, Protocolo(a.chave, b.digest)),
         assinaturaInvalida},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A good note is loaded first, so that the refusal has earlier data to clear; on an empty
        // wizard the checks would prove nothing.
        ASSERT_EQ(Erro([&] { leitura_->CarregarTexto(boa); }), QStringLiteral("(nada)"));
        // Zeroed after the good load, so that what is counted comes from the refused one.
        limpezas_ = 0;
        const QString e = Erro([&] { leitura_->CarregarTexto(c.xml); });
        EXPECT_TRUE(e.startsWith(c.mensagem)) << e.toStdString();
        EsperarLimpo();
        // The NF-e component must not keep the refused note either, or a later reading could pick
        // it up.
        EXPECT_EQ(dtm_->FxNFe().NotasFiscais().Count(), 0);
    }

    // Nothing loaded, and a note addressed to another company, refused before anything is
    // shown.
    dtm_->FxNFe().NotasFiscais().Clear();
    // Calls the reading step directly, without a load before it; its error comes wrapped in the
    // general reading message.
    EXPECT_EQ(Erro([&] { leitura_->LerNota(); }), m::kLeitura.arg(m::kNenhumaNota));
    EsperarLimpo();
    // Properly signed, authorised and valid by the schema, so the recipient's CNPJ is the one
    // reason left to refuse it.
    const QString outra =
        Autorizada([](TNFe& n) { n.Dest.CNPJCPF = QStringLiteral("98765432000198"); });
    limpezas_ = 0;
    EXPECT_EQ(Erro([&] { leitura_->CarregarTexto(outra); }), m::kLeitura.arg(m::kDestinatario));
    EsperarLimpo();

    // From a file: missing, too large, and a good one.
    QTemporaryDir dir;
    const QString grande = dir.filePath(QStringLiteral("grande.xml"));
    {
        // The inner block closes the file, and so flushes it, before it is read.
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(boa.toUtf8());
        // Three MiB of spaces after a complete note are legal XML, so the size alone has to cause
        // the refusal.
        f.write(QByteArray(3 * 1024 * 1024, ' '));
    }
    const QString certo = dir.filePath(QStringLiteral("nota.xml"));
    {
        QFile f(certo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(boa.toUtf8());
    }
    // The third path is the directory itself, which exists but cannot be read as a file. The three
    // fail with the same message.
    for (const QString& caminho :
         {dir.filePath(QStringLiteral("nenhum.xml")), grande, dir.path()}) {
        SCOPED_TRACE(caminho.toStdString());
        ASSERT_EQ(Erro([&] { leitura_->CarregarArquivo(certo); }), QStringLiteral("(nada)"));
        EXPECT_EQ(leitura_->Dados().Numero, 10);
        limpezas_ = 0;
        EXPECT_EQ(Erro([&] { leitura_->CarregarArquivo(caminho); }), m::kCarregar);
        EsperarLimpo();
    }
}

TEST_F(LeituraNFeImportacaoTest, APostingFailureKeepsTheEarlierItemsRegistrations) {
    // Reference-only mode: item 1 is product 10 by its reference with a new barcode; item 2
    // is product 30, whose blank description refuses the line.
    Abrir({QStringLiteral("/1")});
    // Both items are found by reference. Item 1 succeeds and registers its new barcode before item
    // 2 fails, which is the order the final check depends on.
    const QString xml = Autorizada([](TNFe& n) {
        n.Det.Items(0).Prod.cProd = QStringLiteral("R1");
        n.Det.Items(0).Prod.cEAN = kEanNovo;
        n.Det.Items(0).Prod.cEANTrib = kEanNovo;
        n.Det.Items(1).Prod.cProd = QStringLiteral("Z3");
    });
    const QString e = Erro([&] { leitura_->CarregarTexto(xml); });
    // Three messages are nested: the reading's, the one naming product 30, and the detail, left
    // empty here so that the rest serves as a prefix.
    EXPECT_TRUE(e.startsWith(m::kLeitura.arg(m::kInserirProduto.arg(30).arg(QString()))))
        << e.toStdString();
    EsperarLimpo();
    // The barcode stays registered to product 10 although the load as a whole failed and the
    // wizard was cleared: an item's registration is not undone by a later one.
    EXPECT_EQ(banco_->Inteiro("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = ?", {kEanNovo}),
              10);
}

TEST_F(LeituraNFeImportacaoTest, ABarcodeOfAnotherProductEndsWithTheWarning) {
    // With "/1" the item is matched by its reference, so R1 selects product 10 even though the
    // barcode belongs to product 20.
    Abrir({QStringLiteral("/1")});
    const QString xml = Autorizada([](TNFe& n) {
        n.Det.Items(0).Prod.cProd = QStringLiteral("R1");
        n.Det.Items(0).Prod.cEAN = kEanProduto20;
        n.Det.Items(0).Prod.cEANTrib = kEanProduto20;
    });
    ASSERT_EQ(Erro([&] { leitura_->CarregarTexto(xml); }), QStringLiteral("(nada)"));
    // The barcode keeps its owner: the conflict is neither an error of the load nor a reason to
    // move it to product 10.
    EXPECT_EQ(
        banco_->Inteiro("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = ?", {kEanProduto20}),
        20);
    // ASSERT rather than EXPECT, because the lines below index the first dialog.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos.at(0).Mensagem.contains(
        QString::fromUtf8("já pertencem a outros produtos")))
        << janelas_->Dialogos.at(0).Mensagem.toStdString();
    EXPECT_TRUE(janelas_->Dialogos.at(0).Mensagem.contains(kEanProduto20));
}

}  // namespace
}  // namespace tools::nfeimport
