/*
 * Exercises the note's tables against a real test database, from posting single lines to writing a
 * whole note and closing it. The database is created once and shared, so what a test changes in it
 * stays for the next one, while the data module and the memory tables are rebuilt for each test.
 * Results are checked on both sides: in the memory row or the assembled structure, and by SQL in
 * the stored tables.
 */
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "purchasing/entries/store/fechamento_nfentrada_firedac.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tools::nfeimport {
namespace {

using platform::base::Currency;
using purchasing::teste::BancoCompras;

// The fixture, the data module and the closing repository all use this definition, which is what
// makes them see the same rows.
const QString kDefinicao = QStringLiteral("ItensNotaTeste");
// Set on the loaded note by hand and expected back unchanged, in the assembled header and in the
// stored row.
const QString kChave = QStringLiteral("31270312345678000190550010000043211000043219");

// Money columns hold a Currency, so test values are built with the same conversion that the code
// uses when it writes them.
QVariant M(double v) {
    return QVariant::fromValue(Currency::FromDoubleBankers(v));
}

// Keeps the costly database per suite and the cheap objects per test. The refused field's name is
// caught in focado_, standing in for the focus on a control.
class ItensNotaImportacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(kDefinicao);
        banco_->Fornecedor(1, "FORNECEDOR");
        for (int p : {10, 11, 20})
            banco_->Produto(p, QStringLiteral("PRODUTO %1").arg(p));
        // Products 10 and 20 start inactive, so finding them active later proves that posting a
        // line reactivated them.
        banco_->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO in (10, 20)");
        // Gives product 11 a barcode in advance, for the case where a line of product 10 brings
        // the same one.
        banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000315507', 11)");
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', 'N')");
        grade_ = banco_->Grade(10, "AZUL", "P");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // The second test also calls this directly, to get a data module that reads the company row
    // again after it was changed.
    void SetUp() override {
        TAmbienteDtmConexao a;
        a.PastaPrograma = pasta_.path();
        dtm_ = std::make_unique<TdtmConexao>(kDefinicao, a);
        // Supplier codes are registered under this supplier, which is why the queries below look
        // for supplier 1.
        dtm_->FIdFornecedorImportacao = 1;
        itens_ = std::make_unique<TItensNotaImportacao>(*dtm_);
        itens_->FocarCampo = [this](const QString& campo) { focado_ = campo; };
    }
    // A goods line of product 10 ready to post.
    void Linha(int numero, int produto = 10) {
        // Leaves the row unposted, so a test can still change a field before it posts or cancels.
        itens_->NovaLinha();
        auto& t = itens_->tmpMercadoria;
        t.SetValue("numero", numero);
        t.SetValue("IdProduto", produto);
        t.SetValue("Codigo", QStringLiteral("SUP-%1").arg(numero));
        t.SetValue("DescricaoNota", QStringLiteral("ITEM %1").arg(numero));
        t.SetValue("DescricaoCadastro", QStringLiteral("PRODUTO %1").arg(produto));
        t.SetValue("CFOP", 1102);
        // The trailing blank is there on purpose: the assembled note must carry "UN".
        t.SetValue("Unidade", "UN ");
        t.SetValue("QtCompra", 10.0);
        // Any value other than 0 lets the unit values be written. Posting replaces it with
        // purchases times package, here 10 x 1 = 10.
        t.SetValue("QtUnitaria", 1.0);
        t.SetValue("VlTotal", M(100));
        // With the total of 100 and 10 stock units, this discount leads to a net unit value of 9.
        t.SetValue("VlDesconto", M(10));
        t.SetValue("cst_b", "00");
        t.SetValue("SituacaoTributaria", "T");
        t.SetValue("pcBaseIcms", M(100));
        t.SetValue("NCM", "6109.10.00");
        t.SetValue("pis_cst", "50");
        t.SetValue("cofins_cst", "50");
    }

    static BancoCompras* banco_;
    static qint64 grade_;
    QTemporaryDir pasta_;
    std::unique_ptr<TdtmConexao> dtm_;
    // Declared after dtm_ and therefore destroyed before it, as it keeps a reference to the data
    // module.
    std::unique_ptr<TItensNotaImportacao> itens_;
    QString focado_;
};
BancoCompras* ItensNotaImportacaoTest::banco_ = nullptr;
qint64 ItensNotaImportacaoTest::grade_ = 0;

// One test on purpose, since the cases build on the same database and on rows that earlier cases
// posted. Warnings pile up in the same way, so the barcode case also shows that no earlier line
// produced one.
TEST_F(ItensNotaImportacaoTest, ALineIsCheckedValuedAndRegistered) {
    // The six refusals, each focusing its field and leaving the line in edit.
    const struct {
        const char* campo;
        QVariant valor;
        const char* mensagem;
    } recusas[] = {
        {"DescricaoCadastro", " ", "Descrição da mercadoria ou serviço não foi informado."},
        {"CFOP", 0, "CFOP da operação não informado."},
        {"pcAliquotaIcms", M(-1), "Alíquota informada inválida."},
        {"pcBaseIcms", M(-1), "Percentual da base de ICMS informado inválido."},
        {"Unidade", "  ", "Unidade de compra não informada."},
        {"QtEmbalagem", 0.0, "Quantidade da embalagem não informada."},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.campo);
        // Starts from a line that would pass and spoils a single field, so the refusal can come
        // from that field alone.
        Linha(1);
        auto& t = itens_->tmpMercadoria;
        t.SetValue(r.campo, r.valor);
        // Without this, the field focused in the previous round could hide a missing callback.
        focado_.clear();
        try {
            itens_->PostarLinha();
            ADD_FAILURE() << "posted";
        } catch (const platform::db::DbError& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(r.mensagem));
        }
        EXPECT_EQ(focado_, r.campo);
        EXPECT_EQ(t.State(), platform::db::MemoryTable::RowState::Insert);
        // Discards the refused row, so the next round does not begin with one still being
        // inserted.
        t.Cancel();
    }

    // A posted goods line: its unit values, the product reactivated with barcode and code.
    Linha(1);
    auto& t = itens_->tmpMercadoria;
    // 2 purchases of 12 make 24 stock units. 240 / 24 gives 10, adding the two taxes of 12 gives
    // 264 / 24 = 11, and 264 is the full cost.
    t.SetValue("QtCompra", 2.0);
    t.SetValue("QtEmbalagem", 12.0);
    t.SetValue("VlTotal", M(240));
    t.SetValue("VlIpi", M(12));
    t.SetValue("VlIcmsSt", M(12));
    t.SetValue("EAN", "7890000000024");
    itens_->PostarLinha();
    EXPECT_EQ(t.State(), platform::db::MemoryTable::RowState::Browse);
    EXPECT_DOUBLE_EQ(t.Value("QtUnitaria").toDouble(), 24);
    EXPECT_EQ(t.Value("VlUnitario").value<Currency>(), Currency::FromInt(10));
    EXPECT_EQ(t.Value("VlUnitarioMaisImpostos").value<Currency>(), Currency::FromInt(11));
    EXPECT_EQ(t.Value("VlCustoTotal").value<Currency>(), Currency::FromInt(264));
    EXPECT_EQ(banco_->Texto("select PROD_ATIVO from TBPRODUTO where PROD_IDPRODUTO = 10"), "S");
    EXPECT_EQ(banco_->Inteiro("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = '7890000000024'"),
              10);
    EXPECT_EQ(banco_->Texto("select PRCF_CODIGO from TBCODFORNECEDOR where PRCF_IDPRODUTO = 10 "
                            "and PRCF_IDFORNECEDOR = 1"),
              "SUP-1");

    // A line whose QtUnitaria is still 0 gets no unit values.
    Linha(2);
    // Overrides the 1 set by Linha. The 3 given to VlUnitario must survive, because the
    // calculation returns before writing that column.
    t.SetValue("QtUnitaria", 0.0);
    t.SetValue("VlUnitario", M(3));
    itens_->PostarLinha();
    EXPECT_DOUBLE_EQ(t.Value("QtUnitaria").toDouble(), 0);
    EXPECT_EQ(t.Value("VlUnitarioMaisImpostos").value<Currency>(), Currency());
    EXPECT_EQ(t.Value("VlUnitario").value<Currency>(), Currency::FromInt(3));

    // A service line of a product: reactivated, neither barcode nor supplier code.
    Linha(3, 20);
    // This mark, passed on at registration, is what keeps the barcode and the supplier's code from
    // being stored.
    t.SetValue("SituacaoTributaria", "S");
    t.SetValue("EAN", "7890000000031");
    itens_->PostarLinha();
    EXPECT_EQ(banco_->Texto("select PROD_ATIVO from TBPRODUTO where PROD_IDPRODUTO = 20"), "S");
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBEAN where EAN_IDPRODUTO = 20"), 0);
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBCODFORNECEDOR where PRCF_IDPRODUTO = 20"), 0);

    // Another product's barcode stays there, with a warning.
    Linha(4);
    t.SetValue("EAN", "7891000315507");
    itens_->PostarLinha();
    EXPECT_EQ(banco_->Inteiro("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = '7891000315507'"),
              11);
    EXPECT_EQ(
        itens_->Avisos,
        QStringList{"Item 4: código de barras 7891000315507 mantido no produto 11 - PRODUTO 11."});

    // A registration that fails: the line stays posted, the text names it.
    Linha(5, 999);
    // Product 999 was never created, so storing its barcode fails after the line itself has been
    // posted.
    t.SetValue("EAN", "7890000000048");
    try {
        itens_->PostarLinha();
        ADD_FAILURE() << "registered a barcode for a product that does not exist";
    } catch (const platform::db::DbError& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            "Ocorreu o seguinte erro durante o processo de atualização:<br>Produto: 0005 - "
            "ITEM 5<br>"))
            << e.Mensagem().toStdString();
    }
    // Browse state and number 5 show that the error did not undo the post.
    EXPECT_EQ(t.State(), platform::db::MemoryTable::RowState::Browse);
    EXPECT_EQ(t.Value("numero").toInt(), 5);
}

// Lines are stored with the table's own Post, not PostarLinha, so no check, calculation or
// registration interferes with the values under test. Each line is made to trip a different list.
TEST_F(ItensNotaImportacaoTest, TheFourListsKeepTheCurrentLine) {
    Linha(1);
    itens_->tmpMercadoria.SetValue("CFOP", 5102);
    itens_->tmpMercadoria.SetValue("PossuiGrade", true);
    itens_->tmpMercadoria.SetValue("QtCompra", 0.1);
    itens_->tmpMercadoria.SetValue("QtEmbalagem", 3.0);
    itens_->tmpMercadoria.SetValue("QtGrade", 0.3);
    itens_->tmpMercadoria.Post();
    // Product 0 means no link, which puts this line on the list of unregistered products.
    Linha(2, 0);
    itens_->tmpMercadoria.SetValue("CFOP", 2102);
    itens_->tmpMercadoria.Post();
    Linha(3);
    itens_->tmpMercadoria.SetValue("PossuiGrade", true);
    itens_->tmpMercadoria.SetValue("QtCompra", 1.0);
    itens_->tmpMercadoria.SetValue("QtEmbalagem", 6.0);
    // 1 x 6 gives 6 units, but the grades add up to 5, so the line is reported.
    itens_->tmpMercadoria.SetValue("QtGrade", 5.0);
    itens_->tmpMercadoria.Post();
    // Parks the table on a middle row; the lists scan from first to last and must come back here.
    itens_->tmpMercadoria.MoveTo(1);
    EXPECT_EQ(itens_->ListarProdutosNaoCadastrados(), "002 - ITEM 2");
    EXPECT_EQ(itens_->tmpMercadoria.RecNo(), 1);
    EXPECT_EQ(itens_->ListarProdotosComCFOPInvalido(), "001 - ITEM 1");
    EXPECT_EQ(itens_->ListarProdutosSemGradeSetada(), "003 - ITEM 3");
    EXPECT_EQ(itens_->ListarProdutosSemCSOSN(), "") << "regime N";
    EXPECT_EQ(itens_->tmpMercadoria.RecNo(), 1);
    // The list of missing CSOSN depends on the regime, so the company is switched to S for this
    // part.
    banco_->Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S'");
    SetUp();
    Linha(1);
    // A blank counts as missing, just like an empty value.
    itens_->tmpMercadoria.SetValue("CSOSN", " ");
    itens_->tmpMercadoria.Post();
    EXPECT_EQ(itens_->ListarProdutosSemCSOSN(), "001 - ITEM 1");
    // The company row is shared by the whole suite, and the next test expects lines that do not
    // use CSOSN.
    banco_->Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'N'");
}

// Follows one note all the way: posted lines, assembled structure, stored rows and purchasing's
// closing. The amounts are chosen to agree with each other, since the closing compares them.
TEST_F(ItensNotaImportacaoTest, TheNoteFromTheTablesWrittenAndClosed) {
    Linha(1);
    itens_->tmpMercadoria.SetValue("QtUnitaria", 1.0);
    itens_->tmpMercadoria.SetValue("CSOSN", "102");
    itens_->tmpMercadoria.SetValue("cst_a", 0);
    itens_->tmpMercadoria.SetValue("Validade", QDate(2028, 1, 31));
    itens_->tmpMercadoria.SetValue("CEST", "2803800");
    itens_->tmpMercadoria.SetValue("PossuiGrade", true);
    itens_->tmpMercadoria.SetValue("QtGrade", 10.0);
    itens_->PostarLinha();
    // A service line.
    itens_->NovaLinha({2, 20, "S-2", "SERVICO", "PRODUTO 20"});
    auto& t = itens_->tmpMercadoria;
    t.SetValue("CFOP", 1933);
    t.SetValue("Unidade", "UN");
    t.SetValue("QtCompra", 1.0);
    t.SetValue("QtUnitaria", 1.0);
    t.SetValue("VlTotal", M(50));
    t.SetValue("SituacaoTributaria", "S");
    // A type above 0 is what makes the assembly treat this line as a service.
    t.SetValue("ISSQN_TipoServico", 1401);
    t.SetValue("ISSQN_Cidade", 3106200);
    t.SetValue("ISSQN_Tributacao", "N");
    t.SetValue("ISSQN_Aliquota", 5.0);
    t.SetValue("ISSQN_VlBaseCalculo", 50.0);
    t.SetValue("ISSQN_VlImposto", 2.5);
    itens_->PostarLinha();
    itens_->NovaGrade(1, int(grade_), 10, "AZUL", "P");
    // Goes to the row just appended, which is the current one, so it must come before the next
    // NovaGrade.
    itens_->tmpGrade.SetValue("Quantidade", 10.0);
    itens_->NovaGrade(1, int(grade_) + 1000, 10, "AZUL", "M");  // stays at 0: not carried
    itens_->tmpDuplicata.Append({"01/001", QDate(2027, 4, 1), M(90)});
    // Longer than 100 characters and with apostrophes, to show both the removal and the cut: 10
    // characters remain of the start, followed by 90 of the 150 letters.
    itens_->tmpArmasSerie.Append({1, 1, "SN1", "CN1", "PISTOLA 'X' " + QString(150, 'D')});

    // The component is filled by hand instead of reading a file. CadastrarNotaFiscal takes its
    // key, protocol and XML from this first note.
    auto& notas = dtm_->FxNFe().NotasFiscais();
    notas.Clear();
    dfe::nfe::NotaFiscal& carregada = notas.Add();
    carregada.NFe().procNFe.chDFe = kChave;
    carregada.NFe().procNFe.nProt = "131270000012345";
    carregada.SetXMLOriginal("<nfeProc>nota</nfeProc>");

    TCabecalhoNotaImportada dados;
    dados.IdFornecedor = 1;
    dados.Numero = 321;
    dados.Serie = "1";
    dados.DataEmissao = QDate(2027, 3, 1);
    dados.DataEntrada = QDate(2027, 3, 2);
    dados.NaturezaOperacao = "COMPRA";
    // 100 of goods plus 50 of service make 150, and the discount of 10 leaves the 140 of
    // TotalNota.
    dados.TotalProdutos = 150;
    dados.Desconto = 10;
    dados.TotalNota = 140;
    // Assembles without writing, so the structure can be inspected by itself; CadastrarNotaFiscal
    // later assembles its own.
    const TNotaImportada n =
        itens_->MontarNotaImportada(dados, {kChave, "131270000012345", "<x/>"}, "");
    EXPECT_GT(n.Cabecalho.IdNota, 0);
    EXPECT_TRUE(n.Cabecalho.APrazo);
    EXPECT_FALSE(n.Cabecalho.Fechada);
    EXPECT_EQ(n.Cabecalho.Chave, kChave);
    ASSERT_EQ(n.Linhas.size(), 2);
    const TMercadoriaNotaImportada& g = n.Linhas[0].Mercadoria;
    EXPECT_FALSE(n.Linhas[0].EhServico);
    EXPECT_EQ(g.IdNota, n.Cabecalho.IdNota);
    EXPECT_EQ(g.Unidade, "UN") << "trimmed";
    EXPECT_EQ(g.NCM, "61091000");
    EXPECT_DOUBLE_EQ(g.QuantidadeUnitaria, 10);
    EXPECT_DOUBLE_EQ(g.ValorUnitario, 9.0) << "(100.00 - 10.00) / 10";
    EXPECT_DOUBLE_EQ(g.Desconto, 10);
    EXPECT_EQ(g.Validade, QDate(2028, 1, 31));
    EXPECT_EQ(g.CEST, "2803800");
    EXPECT_FALSE(g.UsaCSOSN);
    ASSERT_TRUE(n.Linhas[1].EhServico);
    const TServicoNotaImportada& s = n.Linhas[1].Servico;
    EXPECT_EQ(s.Numero, 2);
    EXPECT_EQ(s.IdProduto, 20);
    EXPECT_EQ(s.TipoServico, 1401);
    EXPECT_EQ(s.Cidade, 3106200);
    EXPECT_EQ(s.Tributacao, "N");
    EXPECT_DOUBLE_EQ(s.Total, 50);
    EXPECT_DOUBLE_EQ(s.ValorISSQN, 2.5);
    ASSERT_EQ(n.Duplicatas.size(), 1);
    EXPECT_EQ(n.Duplicatas[0].NumeroDocumento, "01/001");
    ASSERT_EQ(n.Grades.size(), 1) << "a grade row of 0 is dropped";
    EXPECT_EQ(n.Grades[0].IdGrade, grade_);
    ASSERT_EQ(n.Series.size(), 1);
    EXPECT_EQ(n.Series[0].Descricao, "PISTOLA X " + QString(90, 'D'));
    EXPECT_EQ(n.Series[0].Descricao.size(), 100);

    // Without the serial table open nothing of it reaches the note.
    itens_->tmpArmasSerie.Close();
    // The table held a row a moment ago, so an empty list shows that closing it is enough to keep
    // serials out.
    EXPECT_TRUE(itens_->MontarNotaImportada(dados, {}, "").Series.isEmpty());

    // Written through the writer, then closed by purchasing's closing with no difference.
    itens_->tmpDuplicata.Close();
    // With the installment table closed, this note is assembled without installments and not as a
    // term purchase.
    itens_->CadastrarNotaFiscal(dados, {});
    const int id =
        banco_->Inteiro("select NFE_IDNFENTRADA from TBNFENTRADA where NFE_NUMERO = 321");
    ASSERT_GT(id, 0);
    // The writer leaves the note in situation A, because the assembly sets Fechada to false; the
    // change to F is left to the closing below.
    EXPECT_EQ(banco_->Texto("select NFE_CHAVE || '|' || NFE_PROTOCOLO || '|' || NFE_SITUACAO from "
                            "TBNFENTRADA where NFE_IDNFENTRADA = ?",
                            {id}),
              kChave + "|131270000012345|A");
    // 9.0000 is the net unit value, (100 - 10) / 10, and the unit was stored without its padding.
    EXPECT_EQ(banco_->Texto("select NFEI_IDUNIDADE || '|' || NFEI_VLRUNITARIO from "
                            "TBNFENTRADAITEM where NFEI_IDNFENTRADA = ?",
                            {id}),
              "UN|9.0000");
    purchasing::TRepositorioFechamentoNFEntradaFireDAC fechamento(kDefinicao);
    purchasing::TDadosFechamentoNFEntrada f;
    f.Nota = id;
    f.Usuario = "TESTE";
    f.Terminal = "T1";
    QStringList inconsistencias;
    EXPECT_TRUE(fechamento.Fechar(f, inconsistencias)) << inconsistencias.join('\n').toStdString();
    // An empty list means that the stored lines agree with the header totals, the discount
    // included.
    EXPECT_TRUE(inconsistencias.isEmpty()) << inconsistencias.join('\n').toStdString();
    EXPECT_EQ(banco_->Texto("select NFE_SITUACAO from TBNFENTRADA where NFE_IDNFENTRADA = ?", {id}),
              "F");

    // A writer failure is wrapped with its text: the same note again, no replacement.
    try {
        itens_->CadastrarNotaFiscal(dados, {});
        ADD_FAILURE() << "written twice";
    } catch (const EImportacaoNotaIndeterminada&) {
        // The order of the handlers matters here as well: a refusal known for certain must arrive
        // as a DbError, not as the exception for an unknown outcome.
        ADD_FAILURE() << "not indeterminate";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Ocorreu o seguinte erro durante o cadastro da nota fiscal.<br>A "
                  "nota fiscal eletrônica já está lançada.");
    }
}

}  // namespace
}  // namespace tools::nfeimport
