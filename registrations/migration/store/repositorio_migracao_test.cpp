/*
 * Runs migration imports and template exports against real Firebird databases and checks the
 * tables, counters and messages they leave. In the fixture, rows of cells are wrapped in a
 * workbook, imported through the composed dependencies, and read back over separate connections,
 * so the assertions see committed data. The fixture holds the database, a connection definition
 * known by its name, and an import context whose two options a test sets before importing. Two
 * tests drive a product repository directly instead: one to shorten its wait for locked tables,
 * the other to lose the link during the commit.
 */
#include "registrations/migration/store/repositorio_migracao.h"

#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using R = framework::TConfirmacaoCadastro;
using T = TMigracaoTipo;

using testsupport::RegistrarDefinicao;

// A validated workbook of the kind: instructions, version, header, then the rows.
TPlanilhaMigracao Planilha(T tipo, const QVector<QStringList>& linhas) {
    TPlanilhaMigracao p;
    p.AdicionarLinha({"INSTRUCOES", InstrucoesModeloMigracao(tipo)});
    p.AdicionarLinha({"VERSAO_MODELO", "2"});
    p.AdicionarLinha(ColunasModeloMigracao(tipo).split(';'));
    for (const QStringList& l : linhas)
        p.AdicionarLinha(l);
    return p;
}

// A product row: code, description, barcode, unit, department, section, brand, cost, price,
// stock, situation; the other cells as a plain product has them.
QStringList Produto(const QString& codigo, const QString& descricao, const QString& ean = {},
                    const QString& estoque = "0", const QString& departamento = "BEBIDAS",
                    const QString& secao = {}, const QString& marca = {},
                    const QString& situacao = "T") {
    // Cells count by position, from 0, and the export test relies on the same positions: 8 to 10
    // are cost, price and stock, 16 is the ICMS rate. Numbers carry a decimal comma, as in "2,50".
    // A blank code stands for a new product.
    return {codigo,
            "ORIG-" + descricao.left(10),
            descricao,
            ean,
            "un",
            departamento,
            secao,
            marca,
            "2,50",
            "4,99",
            estoque,
            "1",
            "A1",
            "22021000",
            "",
            situacao,
            "18",
            "S",
            "OBS " + descricao};
}

// Each test gets its own database from SetUp, so codes such as 10000 can be reused between tests
// and table counts start from the seeded content alone.
class MigracaoBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<testsupport::BancoTeste>();
        // The definition has to be registered before the dependencies are composed, since they
        // receive only its name and reach the database through it. Both context options start as
        // false, so existing registrations stay untouched unless a test switches them on.
        RegistrarDefinicao(kDefinicao, banco->Params());
        dependencias = ComporMigracaoCadastros(kDefinicao, false);
        contexto = {"ANA", "CAIXA01", "/tmp/dados/produtos.xlsx", false, false};
    }
    // Each call opens a connection of its own, closed on return. It therefore sees what an import
    // committed, and rows of a transaction still open elsewhere stay invisible to it.
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    // The connection is gone when the call returns, so preparing data leaves no lock behind that
    // could hold up the tables an import reserves.
    void Exec(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    int Contar(const QString& tabela) {
        // The table name is pasted into the text because SQL parameters can stand for values but
        // not for identifiers.
        return Scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt();
    }
    // An existing product with its stock entered through one movement.
    void ProdutoExistente(int codigo, const QString& descricao, int estoque,
                          const QString& extras = {}) {
        // The extras are cut at their first equals sign: columns before it, SQL values after it.
        // "PROD_IDSITTRIBUTARIA, PROD_IDTIPOSERVICO='S', 101" adds two columns and the values 'S'
        // and 101. The values become part of the statement, so texts must bring their own quotes,
        // and both sides need the same number of entries.
        Exec(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO%1) values (:C, "
                            ":D%2)")
                 .arg(extras.isEmpty() ? QString() : ", " + extras.section('=', 0, 0),
                      extras.isEmpty() ? QString() : ", " + extras.section('=', 1)),
             {codigo, descricao});
        // The movement is dated yesterday: it counts in today's stock, yet Movimentos, which reads
        // only today's rows, does not list it. What Movimentos returns is thus the work of the
        // import. With a stock of zero no movement is written.
        if (estoque != 0)
            Exec(
                "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                "EST_QUANTIDADE, EST_TIPO) values (:C, 1, current_date - 1, :Q, 'E')",
                {codigo, estoque});
    }
    QString Estoque(int codigo) {
        // The cast to text keeps the scale of the column, so a stock of ten compares as "10.0000"
        // without floating point.
        return Scalar(
                   "select cast(PROD_QTESTOQUE as varchar(30)) from SP_PRODUTO_ESTOQUE(:C, "
                   "current_date)",
                   {codigo})
            .toString();
    }
    QString Movimentos(int codigo) {
        // Gives today's movements as type:quantity:observation, joined by " | ", for example
        // "E:5:ESTOQUE INICIAL MIGRACAO produtos.xlsx". The inner select sorts by key so that the
        // list has a stable order. The coalesce matters because a null observation would turn the
        // whole entry null and drop it from the list. Without movements the list is null and the
        // result an empty string.
        return Scalar(
                   "select list(EST_TIPO || ':' || cast(EST_QUANTIDADE as integer) || ':' || "
                   "coalesce(EST_OBSERVACAO, ''), ' | ') from (select * from TBESTOQUE where "
                   "EST_IDPRODUTO = :C and EST_DATA = current_date order by EST_IDESTOQUE)",
                   {codigo})
            .toString();
    }
    TResultadoImportacaoPlanilha Importar(T tipo, const QVector<QStringList>& linhas) {
        // A new result for each import keeps the counters, message and error line of an earlier
        // one from leaking into the next assertions.
        TResultadoImportacaoPlanilha r;
        ImportarPlanilhaMigracao(Planilha(tipo, linhas), tipo, dependencias, r, contexto);
        return r;
    }

    // The name stays the same while the database behind it may change: registering it again points
    // later connections to the new database.
    inline static const QString kDefinicao = QStringLiteral("MigracaoTeste");
    // Declared before the dependencies, hence destroyed after them: the lookup's connection is
    // closed before its database goes away.
    std::unique_ptr<testsupport::BancoTeste> banco;
    TDependenciasMigracao dependencias;
    TContextoImportacaoProduto contexto;
};

// Crosses the two options over a new product, a changed one and one whose stock is equal. The
// registration option decides first: while it is off, both existing products are ignored even if
// the stock option is on. In each case the three counters add up to the three rows.
TEST_F(MigracaoBancoTest, ProductsWithTheUpdateAndStockOptions) {
    // The expected texts belong to product 10000, which has 10 in stock while its row says 7. Only
    // with both options on is the difference posted, as an exit: 10 - 7 = 3 gives "S:3:..." and
    // leaves 7.0000.
    const struct {
        bool atualizar, estoque;
        int novos, atualizados, ignorados;
        const char* estoqueExistente;
        const char* movimentosExistente;
        const char* descricaoExistente;
    } casos[] = {
        {false, false, 1, 0, 2, "10.0000", "", "ANTIGO"},
        {false, true, 1, 0, 2, "10.0000", "", "ANTIGO"},
        {true, false, 1, 2, 0, "10.0000", "", "RENOMEADO"},
        {true, true, 1, 2, 0, "7.0000", "S:3:AJUSTE DE ESTOQUE MIGRACAO produtos.xlsx",
         "RENOMEADO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.atualizar << c.estoque);
        // A new database per case is needed because 10000 and 10001 are inserted again, and a NOVO
        // left by the previous case would make the search by description ambiguous.
        banco = std::make_unique<testsupport::BancoTeste>();
        RegistrarDefinicao(kDefinicao, banco->Params());
        ProdutoExistente(10000, "ANTIGO", 10);
        ProdutoExistente(10001, "IGUAL", 10);
        contexto.AtualizarCadastros = c.atualizar;
        contexto.AtualizarEstoque = c.estoque;
        const TResultadoImportacaoPlanilha r =
            Importar(T::mtProdutos, {Produto("", "NOVO", "7891000100103", "5"),
                                     Produto("10000", "RENOMEADO", "7891000100110", "7"),
                                     Produto("10001", "IGUAL", "", "10")});
        ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
        EXPECT_EQ(r.Novos, c.novos);
        EXPECT_EQ(r.Atualizados, c.atualizados);
        EXPECT_EQ(r.Ignorados, c.ignorados);
        // The new product always comes with its stock, whatever the options.
        const int novo = Scalar(
                             "select PROD_IDPRODUTO from TBPRODUTO where PROD_DESCRICAO = "
                             "'NOVO'")
                             .toInt();
        EXPECT_GE(novo, 10000);
        // The context holds a full path, but the observation carries only the file name. The user
        // and terminal of the context are stored with the movement as well.
        EXPECT_EQ(Movimentos(novo), "E:5:ESTOQUE INICIAL MIGRACAO produtos.xlsx");
        EXPECT_EQ(Scalar("select EST_USUARIO || '/' || EST_TERMINAL || '/' || EST_IDTIPOMOVIMENTO "
                         "from TBESTOQUE where EST_IDPRODUTO = :C",
                         {novo})
                      .toString(),
                  "ANA/CAIXA01/1");
        EXPECT_EQ(Estoque(10000), c.estoqueExistente);
        EXPECT_EQ(Movimentos(10000), c.movimentosExistente);
        EXPECT_EQ(Movimentos(10001), "") << "10 to 10 moves nothing";
        EXPECT_EQ(
            Scalar("select PROD_DESCRICAO from TBPRODUTO where PROD_IDPRODUTO = 10000").toString(),
            c.descricaoExistente);
        // An ignored row writes nothing of it, its barcode included.
        EXPECT_EQ(Scalar("select count(*) from TBEAN where EAN_IDPRODUTO = 10000").toInt(),
                  c.atualizar ? 1 : 0);
    }
}

TEST_F(MigracaoBancoTest, ANewProductTakesItsDefaultsAndTheSheetsValues) {
    // The department exists beforehand under code 3, so finding 3 in the product shows that it was
    // looked up and not created.
    Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (3, "
        "'BEBIDAS')");
    const TResultadoImportacaoPlanilha r =
        Importar(T::mtProdutos, {Produto("", "SUCO", "7891000100103", "0", "  Bebidas ")});
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    const int codigo = Scalar("select PROD_IDPRODUTO from TBPRODUTO").toInt();
    // A mixture of cells from the sheet and values the sheet does not hold. The single rate 18
    // goes to both PROD_ICMS and PROD_ICME, "un" becomes "UN", and the blank section and brand are
    // stored as 0.
    const std::pair<const char*, const char*> esperados[] = {
        {"PROD_DESCRICAO", "SUCO"},
        {"PROD_CODLIVRE", "ORIG-SUCO"},
        {"PROD_IDUNIDADE", "UN"},
        {"PROD_IDDEPARTAMENTO", "3"},
        {"PROD_IDSECAO", "0"},
        {"PROD_IDMARCA", "0"},
        {"PROD_VLRCOMPRA", "2.5000"},
        {"PROD_VLRUNITARIO", "4.9900"},
        {"PROD_VLRMARGEM", "0.0100"},
        {"PROD_ESTMINIMO", "1.0000"},
        {"PROD_ICMS", "18.0000"},
        {"PROD_ICME", "18.0000"},
        {"PROD_BASEICMS", "100.0000"},
        {"PROD_CFOP", "5102"},
        {"PROD_CFOP_DEVOLUCAO", "5102"},
        {"PROD_CFG_PIS", "1"},
        {"PROD_IDCSTB", "00"},
        {"PROD_TIPOITEM", "00"},
        {"CCLASSTRIB", "000001"},
        {"PROD_IPPT", "T"},
        {"PROD_COMISSAO", "S"},
        {"PROD_TPFRETE", "P"},
        {"PROD_REGULAR_DISTRESSED", "R"},
        {"PROD_TERCEIROS", "N"},
        {"PROD_DESMEMBRAVEL", "N"},
        {"PROD_VALIDOU_GTIN", "N"},
        {"PROD_SINCRONIZADO", "N"},
        {"PROD_ATIVO", "S"},
        {"PROD_CODNCM", "22021000"},
        {"PROD_LOCALIZACAO", "A1"},
        {"PROD_QTENTRADAS", "0.0000"},
        {"PROD_SELOARTE_QUANTEMB", "0"},
    };
    // Everything is compared as text, so numbers show the scale of their column ("2,50" reads back
    // as 2.5000). Trimming removes the padding of fixed-width columns, which would otherwise break
    // the comparison.
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(
            Scalar(QStringLiteral(
                       "select cast(%1 as varchar(40)) from TBPRODUTO where PROD_IDPRODUTO = :C")
                       .arg(QString::fromLatin1(coluna)),
                   {codigo})
                .toString()
                .trimmed(),
            QString::fromLatin1(valor))
            << coluna;
    EXPECT_TRUE(Scalar("select PROD_IDTIPOSERVICO from TBPRODUTO").isNull());
    EXPECT_FALSE(Scalar("select PROD_DTCADASTRO from TBPRODUTO").isNull());
    EXPECT_EQ(Scalar("select cast(PROD_OBSERVACAO as varchar(100)) from TBPRODUTO").toString(),
              "OBS SUCO");
    // A unit the database already has keeps its description.
    EXPECT_EQ(Scalar("select UNI_DESCRICAO from TBUNIDADE where UNI_IDUNIDADE = 'UN'").toString(),
              "UNIDADE");
    EXPECT_EQ(Contar("TBDEPARTAMENTO"), 2)
        << "the department is found across case and blanks (beside the seeded one)";
    EXPECT_TRUE(Movimentos(codigo).isEmpty()) << "no stock in the sheet, no movement";

    // An exempt product takes no ICMS rate; a split product keeps no sale price.
    ProdutoExistente(10500, "PARTIDO", 0, "PROD_DESMEMBRAVEL='D'");
    // Product 10500 already exists, so without this option its row would be ignored and the zeros
    // below would prove nothing.
    contexto.AtualizarCadastros = true;
    QStringList isento = Produto("10500", "PARTIDO", "", "0", "BEBIDAS", "", "", "I");
    const TResultadoImportacaoPlanilha r2 = Importar(T::mtProdutos, {isento});
    ASSERT_EQ(r2.Estado, R::ccConfirmada) << r2.Mensagem.toStdString();
    // The row still carries the rate 18 and the price 4,99, so both zeros come from the rules of
    // the import. The cost 2.5000, taken from the same row, shows that the product really was
    // updated.
    EXPECT_EQ(Scalar("select PROD_VLRUNITARIO || '/' || PROD_ICMS || '/' || PROD_VLRCOMPRA from "
                     "TBPRODUTO where PROD_IDPRODUTO = 10500")
                  .toString(),
              "0.0000/0.0000/2.5000");
}

// Row A finds all its names in the database; B has to create a department, a section and a brand;
// C repeats B's names in another case and must find what B created moments earlier in the same
// transaction.
TEST_F(MigracaoBancoTest, UnitsDepartmentsSectionsAndBrandsAreFoundOrCreated) {
    Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'NESTLE')");
    Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
        "'LIMPEZA')");
    Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values (1, "
        "1, "
        "'SABAO')");
    // A code the generator would give is already taken by hand.
    Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, "
        "'MAO')");
    // The next value of the generator is 2, which MAO already occupies, so the new department has
    // to move on to 3.
    Exec("set generator GEN_TBDEPARTAMENTO_ID to 1");
    const TResultadoImportacaoPlanilha r =
        Importar(T::mtProdutos, {Produto("", "A", "", "0", "Limpeza", "sabao ", " nestle"),
                                 Produto("", "B", "", "0", "Bebidas", "Sabao", "Marca Nova"),
                                 Produto("", "C", "", "0", "bebidas", "SABAO", "marca nova")});
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    // Each entry reads description:department.section.brand. Section codes count within their
    // department: the new section is 3.1 although 1.1 exists, so a section is identified only by
    // both codes together.
    EXPECT_EQ(Scalar("select list(P.PROD_DESCRICAO || ':' || P.PROD_IDDEPARTAMENTO || '.' || "
                     "P.PROD_IDSECAO || '.' || P.PROD_IDMARCA, ' ') from (select * from TBPRODUTO "
                     "order by PROD_DESCRICAO) P")
                  .toString(),
              "A:1.1.1 B:3.1.2 C:3.1.2");
    EXPECT_EQ(
        Scalar("select DEP_DESCRICAO from TBDEPARTAMENTO where DEP_IDDEPARTAMENTO = 3").toString(),
        "Bebidas")
        << "stored as read, the code taken by hand skipped";
    EXPECT_EQ(Contar("TBSECAO"), 2) << "a section of the same name in another department";

    // A name matching two rows stops the import with the search's text.
    Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (9, 'Nestle ')");
    const TResultadoImportacaoPlanilha dupla =
        Importar(T::mtProdutos, {Produto("", "D", "", "0", "Limpeza", "", "NESTLE")});
    EXPECT_EQ(dupla.Estado, R::ccRejeitada);
    EXPECT_EQ(dupla.Mensagem, QString::fromUtf8("Mais de um cadastro corresponde a \"NESTLE\"."));
    EXPECT_EQ(dupla.LinhaErro, 4);
    EXPECT_EQ(Contar("TBPRODUTO"), 3);
}

// First the rows that are accepted but skip part of the work, then the refusals, each of which
// must leave the database as it was.
TEST_F(MigracaoBancoTest, BarcodesStockAndServiceRules) {
    ProdutoExistente(10000, "COM EAN", 0);
    // The barcode belongs to the very product that brings it again below, so it is accepted and no
    // second row appears in TBEAN.
    Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100103', 10000)");
    ProdutoExistente(10001, "TERCEIROS", 10, "PROD_TERCEIROS='S'");
    // The service type 101 is set here because the product row brings none: the import can only
    // keep the one already registered. Product 10003 lacks it and serves for a refusal further
    // down.
    ProdutoExistente(10002, "SERVICO", 10, "PROD_IDSITTRIBUTARIA, PROD_IDTIPOSERVICO='S', 101");
    ProdutoExistente(10003, "SEM TIPO DE SERVICO", 0);
    contexto.AtualizarCadastros = true;
    contexto.AtualizarEstoque = true;

    // Its own barcode again; third-party goods and services get no movement.
    TResultadoImportacaoPlanilha r =
        Importar(T::mtProdutos, {Produto("10000", "COM EAN", "7891000100103", "0"),
                                 Produto("10001", "TERCEIROS", "", "3"),
                                 Produto("10002", "SERVICO", "", "3", "SERVICOS", "", "", "S")});
    // Products 10001 and 10002 go from 10 to 3 in the sheet with both options on, which for
    // ordinary goods would post an exit of 7.
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    EXPECT_EQ(Contar("TBEAN"), 1);
    EXPECT_EQ(Movimentos(10001), "");
    EXPECT_EQ(Movimentos(10002), "");
    EXPECT_EQ(
        Scalar("select PROD_IDTIPOSERVICO from TBPRODUTO where PROD_IDPRODUTO = 10002").toInt(),
        101);

    // Each row breaks one rule. The two long texts exceed their column by a single character, 101
    // against 100 and 51 against 50, which pins the limit exactly.
    const struct {
        const char* caso;
        QStringList linha;
        QString mensagem;
    } recusas[] = {
        {"another product's barcode", Produto("", "OUTRO", "7891000100103"),
         QString::fromUtf8("Código de barras 7891000100103 já pertence a outro produto.")},
        {"a new service product", Produto("", "NOVO SERVICO", "", "0", "SERVICOS", "", "", "S"),
         QString::fromUtf8("O produto de serviço exige um tipo de serviço já definido no "
                           "cadastro.")},
        {"a service without service type",
         Produto("10003", "SEM TIPO DE SERVICO", "", "0", "SERVICOS", "", "", "S"),
         QString::fromUtf8("O produto de serviço exige um tipo de serviço já definido no "
                           "cadastro.")},
        {"an unknown tax situation", Produto("", "X", "", "0", "BEBIDAS", "", "", "Z"),
         QString::fromUtf8("Situação tributária \"Z\" sem configuração fiscal cadastrada.")},
        {"a description one over its column", Produto("", QString(101, 'D')),
         QString::fromUtf8("O campo PROD_DESCRICAO aceita até 100 caracteres.")},
        {"a section one over its column", Produto("", "X", "", "0", "BEBIDAS", QString(51, 'S')),
         QString::fromUtf8("O campo SEC_DESCRICAO aceita até 50 caracteres.")},
    };
    for (const auto& c : recusas) {
        // Four valid rows precede the refused one, so the rollback has something to undo: what
        // they wrote must disappear and their counts must not survive in the result.
        r = Importar(T::mtProdutos, {Produto("", "BOM 1", "", "1"), Produto("", "BOM 2"),
                                     Produto("", "BOM 3"), Produto("", "BOM 4"), c.linha});
        EXPECT_EQ(r.Estado, R::ccRejeitada) << c.caso;
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.caso << ": " << r.Mensagem.toStdString();
        EXPECT_EQ(r.LinhaErro, 8) << c.caso << ": the fifth data row";
        EXPECT_EQ(r.Novos + r.Atualizados + r.Ignorados, 0) << c.caso;
        // The four products are those inserted at the start of the test, 10000 to 10003.
        EXPECT_EQ(Contar("TBPRODUTO"), 4) << c.caso;
        // SERVICOS was left by the accepted import above, so one row is expected, and the refused
        // service rows must not add another.
        EXPECT_EQ(
            Scalar("select count(*) from TBDEPARTAMENTO where DEP_DESCRICAO = 'SERVICOS'").toInt(),
            1)
            << c.caso;
    }

    // The movement types must be there.
    Exec("update TBTIPOMOVIMENTO set TPM_TIPO = 'A' where TPM_IDTIPOMOVIMENTO = 2");
    r = Importar(T::mtProdutos,
                 {Produto("10001", "TERCEIROS", "", "10"), Produto("10000", "COM EAN", "", "-1")});
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_EQ(r.Mensagem,
              QString::fromUtf8("O tipo padrão de movimento 2 (S) precisa estar cadastrado "
                                "corretamente."));
    EXPECT_EQ(r.LinhaErro, 5);
}

TEST_F(MigracaoBancoTest, CustomersAndSuppliersThroughTheirWriters) {
    // Documents come with punctuation and codes in lower case; the database must hold the digits
    // alone and "F" and "MG".
    const QStringList cliente{
        "",      "f", "MARIA", "",       "529.982.247-25", "",   "9", "m@x.com", "3133334444", "",
        "RUA A", "1", "",      "CENTRO", "Belo Horizonte", "mg", "",  "Varejo",  "",           ""};
    TResultadoImportacaoPlanilha r = Importar(T::mtClientes, {cliente});
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    EXPECT_EQ(r.Novos, 1);
    EXPECT_EQ(Scalar("select CLI_TPPESSOA || CLI_ENDUF || CLI_CNPJCPF || CLI_SINCRONIZADO from "
                     "TBCLIENTE")
                  .toString(),
              "FMG52998224725N");
    // The same row again, still with a blank code, so it is not the code that reveals the customer
    // as already registered.
    contexto.AtualizarCadastros = false;
    r = Importar(T::mtClientes, {cliente});
    EXPECT_EQ(r.Ignorados, 1) << r.Mensagem.toStdString();

    const QStringList fornecedor{"",
                                 "J",
                                 "ACME",
                                 "",
                                 "11.222.333/0001-81",
                                 "0623079040081",
                                 "JOSE",
                                 "3133334444",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "MG",
                                 "28",
                                 ""};
    r = Importar(T::mtFornecedores, {fornecedor});
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    EXPECT_EQ(
        Scalar("select FOR_CNPJCPF || '/' || FOR_PRAZOPAGAMENTO from TBFORNECEDOR").toString(),
        "11222333000181/28");

    // The lookups of the validation.
    int quantidade = 0;
    // These lookups expect the document as bare digits, the form in which the writers stored it.
    // They return the code and report through the last argument how many registrations match.
    EXPECT_GT(dependencias.Consulta->BuscarDocumento(T::mtClientes, "52998224725", quantidade), 0);
    EXPECT_EQ(quantidade, 1);
    EXPECT_GT(
        dependencias.Consulta->BuscarDocumento(T::mtFornecedores, "11222333000181", quantidade), 0);
    // Products have no document to search by. The answer is 0, and the count must be set to 0 as
    // well instead of keeping the value of the previous lookup.
    EXPECT_EQ(dependencias.Consulta->BuscarDocumento(T::mtProdutos, "1", quantidade), 0);
    EXPECT_EQ(quantidade, 0);
    EXPECT_EQ(dependencias.Consulta->BuscarProduto(0), 0);
}

// An exported row must be accepted by the import's own reader, so both sides have to agree on
// column order and number format.
TEST_F(MigracaoBancoTest, AnExportedTemplateReadsBackToTheSameValues) {
    ProdutoExistente(10000, "PRODUTO", 12);
    Exec(
        "update TBPRODUTO set PROD_VLRCOMPRA = 1234.5, PROD_VLRUNITARIO = 0.0125, "
        "PROD_ICMS = 7, PROD_IDUNIDADE = 'KG' where PROD_IDPRODUTO = 10000");
    const auto linhas = dependencias.Consulta->Exportar(T::mtProdutos);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].size(), ColunasModeloMigracao(T::mtProdutos).split(';').size());
    // Decimals are written with a comma, without thousands separators or trailing zeros. The 12 is
    // the stock, taken from the movement and not from a column set here.
    EXPECT_EQ(linhas[0].mid(8, 3), (QStringList{"1234,5", "0,0125", "12"}));
    EXPECT_EQ(linhas[0][16], "7");
    // Index 3 is the first data row, after instructions, version and header.
    const TProdutoImportado lido = LerProdutoPlanilha(Planilha(T::mtProdutos, {linhas[0]}), 3);
    EXPECT_EQ(lido.Codigo, 10000);
    // Raw values count ten-thousandths: 1234,5 is 12345000, 0,0125 is 125 and 12 is 120000.
    // Comparing them shows that four decimals survive the trip exactly.
    EXPECT_EQ(lido.Custo.Raw(), 12345000);
    EXPECT_EQ(lido.Venda.Raw(), 125);
    EXPECT_EQ(lido.Estoque.Raw(), 120000);
    EXPECT_EQ(lido.Unidade, "KG");

    Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
        "CLI_SITUACAO, CLI_VLRLIMITE, CLI_ENDUF) values (1, 'C', '52998224725', 'F', 'B', "
        "0.01, 'MG')");
    const auto clientes = dependencias.Consulta->Exportar(T::mtClientes);
    ASSERT_EQ(clientes.size(), 1u);
    // The same width as the customer row imported in the test of the writers; cell 16 is the
    // limit, again with a decimal comma.
    EXPECT_EQ(clientes[0].size(), 20);
    EXPECT_EQ(clientes[0][16], "0,01");
    EXPECT_EQ(clientes[0][18], "N");
}

TEST_F(MigracaoBancoTest, AnImportWaitsForTheReservationsOnlyUpToItsTimeOut) {
    platform::db::Connection outra(banco->Params());
    // The default options are kept and only the reservation of TBMARCA is added. This transaction
    // stays open during the import and so blocks its start.
    platform::db::TransactionOptions o = outra.DefaultTransactionOptions();
    o.reservations = {{"TBMARCA", true, true}};
    outra.StartTransaction(o);
    auto repositorio = std::make_unique<TRepositorioMigracaoFireDAC>(kDefinicao);
    // One second instead of the default 30 keeps the test short. It has to be set before the
    // import, because the wait applies when the transaction starts.
    repositorio->DefinirEsperaBloqueio(1);
    TResultadoImportacaoPlanilha r;
    ImportarProdutosMigracao(*repositorio,
                             {LerProdutoPlanilha(Planilha(T::mtProdutos, {Produto("", "X")}), 3)},
                             contexto, r);
    // The conflict comes back as an ordinary refusal with a message, not as an exception or an
    // endless wait.
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_FALSE(r.Mensagem.isEmpty());
    outra.Rollback();
    EXPECT_EQ(Contar("TBPRODUTO"), 0);
}

// Commits through a relay that drops the link when the commit goes out.
class RepositorioComRelay : public TRepositorioMigracaoFireDAC {
public:
    RepositorioComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TRepositorioMigracaoFireDAC(definicao), relay_(relay) {}
    void Confirmar() override {
        // Arming the relay only now lets the connection, the start and the rows pass undisturbed,
        // so that the cut hits the commit alone.
        relay_.Armar();
        TRepositorioMigracaoFireDAC::Confirmar();
    }

private:
    // Not owned: the relay must outlive the repository. The test declares it first, so it is
    // destroyed last.
    testsupport::RelayTcp& relay_;
};

TEST(MigracaoServidorTest, ACommitWhoseAnswerIsLostIsIndeterminate) {
    // An embedded database has no network link that could be cut, so without a server the test is
    // skipped instead of failing.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Only the port differs: the repository talks to the relay, which passes the traffic on to the
    // real port of the server.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    RegistrarDefinicao("MigracaoRelay", viaRelay);
    RepositorioComRelay repositorio("MigracaoRelay", relay);
    TResultadoImportacaoPlanilha r;
    ImportarProdutosMigracao(
        repositorio,
        {LerProdutoPlanilha(Planilha(T::mtProdutos, {Produto("", "PERDIDO", "", "1")}), 3)}, {}, r);
    // Checked first, because without a real cut the state below would say nothing about a lost
    // answer.
    EXPECT_TRUE(relay.Cortou());
    // When the link breaks during a commit, the server may or may not have completed it. Reporting
    // a refusal could lead the user to import the same products twice, so the result has a state
    // of its own.
    EXPECT_EQ(r.Estado, R::ccIndeterminada) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.startsWith(kImportacaoSemConfirmacao)) << r.Mensagem.toStdString();
    EXPECT_EQ(r.LinhaErro, 0);
}

}  // namespace
}  // namespace registrations
