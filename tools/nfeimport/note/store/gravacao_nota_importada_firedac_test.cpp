/*
 * Runs the writer against a test database and checks the stored rows and the archived file. The
 * fixture builds one database for its whole suite; its tests write through ImportarNota or, for
 * the lock, through the writer's own calls, and read back on other connections, so that only
 * committed data counts. Rows stay from test to test, so each test uses note ids and numbers of
 * its own. A separate test needs a Firebird server and cuts the link at the commit or the rollback
 * to see which failure is reported.
 */
#include "tools/nfeimport/note/store/gravacao_nota_importada_firedac.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace tools::nfeimport {
namespace {

namespace m = mensagens_gravacao_nota;
using platform::db::Connection;
using platform::db::Query;
using purchasing::teste::BancoCompras;

// Has the shape ChaveAcessoBemFormada asks for, so the tests of the archive get past the key
// check; NotaSimples gives it to its notes, which makes them share one archive file name.
const QString kChave = QStringLiteral("31270312345678000190550010000043211000043219");
// The same name goes to BancoCompras and to the writer, which is how the writer reaches the test
// database with a connection of its own.
const QString kDefinicao = QStringLiteral("NotaImportadaTeste");

// One row of a select as texts: NULL as "<null>", numbers in the Brazilian form.
using Linha = QMap<QString, QString>;

// A small goods note of one line.
TNotaImportada NotaSimples(int id, int fornecedor, int numero) {
    // Id, supplier and number come from the caller, so that two calls can describe the same note
    // under different ids. ArquivoOrigem is not set, so no file is archived unless a test names
    // one. Product 30 has to exist in the database.
    TNotaImportada n;
    n.Cabecalho.IdNota = id;
    n.Cabecalho.IdFornecedor = fornecedor;
    n.Cabecalho.Numero = numero;
    n.Cabecalho.Serie = "1";
    n.Cabecalho.DataEmissao = QDate(2027, 3, 1);
    n.Cabecalho.DataEntrada = QDate(2027, 3, 2);
    n.Cabecalho.Chave = kChave;
    n.Cabecalho.TotalNota = 10;
    n.Xml = QStringLiteral("<nfeProc>%1</nfeProc>").arg(id);
    TLinhaNotaImportada l;
    l.Mercadoria.IdNota = id;
    l.Mercadoria.Numero = 1;
    l.Mercadoria.IdProduto = 30;
    l.Mercadoria.CFOP = 1102;
    l.Mercadoria.Unidade = "UN";
    l.Mercadoria.QuantidadeCompra = 1;
    l.Mercadoria.QuantidadeEmbalagem = 1;
    l.Mercadoria.QuantidadeUnitaria = 1;
    l.Mercadoria.ValorTotal = 10;
    n.Linhas = {l};
    return n;
}

class GravacaoNotaImportadaTest : public ::testing::Test {
protected:
    // Runs once, before the first test. The products are set as synchronised so that the 'N'
    // checked later comes from the write, and product 11 is made inactive to show that the writer
    // leaves such a product as it is. The two grid ids belong to product 10.
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(kDefinicao);
        banco_->Fornecedor(1, "FORNECEDOR UM");
        banco_->Fornecedor(2, "FORNECEDOR DOIS");
        for (int p : {10, 11, 20, 30})
            banco_->Produto(p, QStringLiteral("PRODUTO %1").arg(p));
        banco_->Exec("update TBPRODUTO set PROD_SINCRONIZADO = 'S'");
        banco_->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 11");
        grade1_ = banco_->Grade(10, "AZUL", "P");
        grade2_ = banco_->Grade(10, "AZUL", "M");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }

    // Reads over a connection opened for this call, outside the writer's transaction. Only the
    // first row is taken, and a select without rows gives an empty map, which then differs from
    // the expected values.
    static Linha Ler(const QString& sql, const QVariantList& valores = {}) {
        Connection c(banco_->Params());
        Query q(c);
        q.SetSQL(sql);
        q.SetParamValues(valores);
        q.Open();
        Linha linha;
        if (!q.Eof())
            for (int i = 0; i < q.FieldCount(); ++i) {
                const auto& f = q.Fields(i);
                QString t = f.AsString();
                while (t.endsWith(QLatin1Char(' ')))
                    t.chop(1);
                linha[f.Name()] = f.IsNull() ? QStringLiteral("<null>") : t;
            }
        return linha;
    }
    static int Contar(const QString& sql, const QVariantList& valores = {}) {
        return banco_->Inteiro(sql, valores);
    }

    // The writer lives for this one call: leaving it closes the connection and rolls back a
    // transaction still open, before the caller looks at the database.
    static void Gravar(const TNotaImportada& nota, const QString& diretorio = {}) {
        TGravacaoNotaImportadaFireDAC g(kDefinicao, diretorio);
        ImportarNota(g, nota);
    }
    // The message of the failure of the write ("" when it went through).
    static QString Falha(const TNotaImportada& nota, const QString& diretorio = {}) {
        // Only EErro and its descendants become a text to compare; another exception escapes and
        // fails the test.
        try {
            Gravar(nota, diretorio);
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return {};
    }
    static QString ArquivoTemporario(const QTemporaryDir& pasta, const QString& nome,
                                     const QByteArray& dados) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return caminho;
    }
    // Mirrors the folder that the writer derives from the current date, for instance
    // NFe_RECEBIDA/202703 in March 2027.
    static QString PastaDoMes(const QString& diretorio) {
        return diretorio + "/NFe_RECEBIDA/" + QDate::currentDate().toString("yyyyMM");
    }

    static BancoCompras* banco_;
    static qint64 grade1_, grade2_;
};

BancoCompras* GravacaoNotaImportadaTest::banco_ = nullptr;
qint64 GravacaoNotaImportadaTest::grade1_ = 0;
qint64 GravacaoNotaImportadaTest::grade2_ = 0;

// Writes one note with a goods line, a service line and a second goods line, and compares what
// each of the six tables stored. Values that belong to similar columns differ slightly, so that
// two swapped bindings show up.
TEST_F(GravacaoNotaImportadaTest, EveryColumnOfTheSixTables) {
    TNotaImportada n;
    TCabecalhoNotaImportada& c = n.Cabecalho;
    c.IdNota = 500;
    c.IdFornecedor = 1;
    c.DataEmissao = QDate(2027, 3, 1);
    c.DataEntrada = QDate(2027, 3, 5);
    c.Numero = 4321;
    c.Serie = "1";
    // Three blanks and 40 letters: the stored text has to be 30 letters, which proves that the
    // blanks go before the cut.
    c.NaturezaOperacao = "   " + QString(40, QLatin1Char('V'));
    c.APrazo = true;
    c.Frete = 10.1;
    c.Seguro = 2.2;
    c.Despesas = 3.3;
    c.IPI = 3.25;
    c.BaseICMSST = 120.5;
    c.ICMSST = 7.75;
    c.BaseICMS = 90.1;
    c.ICMS = 16.218;
    c.Desconto = 1.5;
    c.TotalProdutos = 162.34567;
    c.TotalNota = 185.5;
    c.Chave = kChave;
    c.Protocolo = "131270000012345";

    TLinhaNotaImportada l1;
    TMercadoriaNotaImportada& i = l1.Mercadoria;
    // Filled by position, in the order in which the struct declares its members; a member added in
    // the middle shifts the rest. Near-equal pairs tell columns apart: 90 is the percentage of the
    // ICMS base and 90.1 its amount, 120.5 the ST base and 120.25 the FCP one. The final false is
    // UsaCSOSN, so the CSOSN "102" must end as NULL.
    i = {500,        1,
         10,         1102,
         2,          "00",
         2,          "CX",
         12,         24,
         18,         90,
         4.1234,     1.5,
         3.25,       120.5,
         7.75,       4.9876,
         0.5,        100,
         "61091000", QDate(2027, 6, 30),
         "102",      "50",
         1.65,       98.5,
         1.625,      "51",
         7.6,        98.4,
         7.478,      12,
         3,          10,
         2.2,        8,
         "2803800",  120.25,
         2,          2.405,
         90.1,       16.218,
         40,         17,
         false};
    TLinhaNotaImportada l2;
    // EhServico sends the line to the services table, and its Mercadoria half stays unread. The
    // values below also go by position: item 2, product 20, CFOP 1933, one unit at 50, with 5
    // percent ISSQN on 50 giving 2.5.
    l2.EhServico = true;
    l2.Servico = {500,     2,   20, 1933, "UN", 1,  50,    50, 1401,
                  3106200, "N", 5,  50,   2.5,  50, 0.825, 50, 3.8};
    TLinhaNotaImportada l3;
    l3.Mercadoria.IdNota = 500;
    l3.Mercadoria.Numero = 3;
    // The inactive product: its line is stored like the others, but its synchronisation mark has
    // to stay 'S'.
    l3.Mercadoria.IdProduto = 11;
    l3.Mercadoria.CFOP = 2102;
    l3.Mercadoria.CSTB = "90";
    l3.Mercadoria.CSOSN = "900";
    l3.Mercadoria.UsaCSOSN = true;
    l3.Mercadoria.Unidade = "UN";
    l3.Mercadoria.QuantidadeCompra = 12.34567;
    l3.Mercadoria.QuantidadeEmbalagem = 1;
    // Below half a thousandth, so it is stored as 0; 12.34567 above becomes 12.346.
    l3.Mercadoria.QuantidadeUnitaria = 0.0004;
    l3.Mercadoria.Validade = QDate(1899, 12, 30);  // zero: no date
    n.Linhas = {l1, l2, l3};
    n.Duplicatas = {{500, "01/001", QDate(2027, 4, 1), 75.5},
                    {500, "02/001", QDate(2027, 5, 1), 74.5}};
    n.Grades = {{grade1_, 1, 500, 10}, {grade2_, 1, 500, 14}};
    n.Series = {{500, 3, 1, "SN123", "CN9", "PISTOLA"}};
    // The euro sign and the clef are not in ISO 8859-1, and the clef takes four bytes in UTF-8, so
    // a conversion on the way to the column would change the stored bytes.
    n.Xml = QString::fromUtf8("<nfeProc>ação € 𝄞</nfeProc>");
    QTemporaryDir pasta;
    n.ArquivoOrigem = ArquivoTemporario(pasta, "origem.xml", n.Xml.toUtf8());
    const QString arquivos = pasta.filePath("ARQUIVOS");

    Gravar(n, arquivos);

    const Linha cab = Ler("select * from TBNFENTRADA where NFE_IDNFENTRADA = 500");
    // Some of these columns are absent from the insert, such as NFE_CANCELADO, NFE_TPEMITENTE and
    // NFE_MODFRETE; for them the map holds what the database puts in by itself.
    const Linha esperadoCab{
        {"NFE_IDNFENTRADA", "500"},
        {"NFE_APRAZO", "S"},
        {"NFE_SITUACAO", "A"},
        {"NFE_CANCELADO", "N"},
        {"NFE_TPEMITENTE", "T"},
        {"NFE_IDTIPODOCUMENTO", "55"},
        {"NFE_MODFRETE", "<null>"},
        {"NFE_BENOPINTERESTADUAIS", "2"},
        {"NFE_IDFORNECEDOR", "1"},
        {"NFE_IDCONHECIMENTO", "<null>"},
        {"NFE_DTEMISSAO", "01/03/2027"},
        {"NFE_DTENTRADA", "05/03/2027"},
        {"NFE_NUMERO", "4321"},
        {"NFE_NUMEROFIM", "<null>"},
        {"NFE_SERIE", "1"},
        {"NFE_SUBSERIE", "<null>"},
        {"NFE_VLRFRETE", "10,1"},
        {"NFE_VLRSEGURO", "2,2"},
        {"NFE_VLRDESPESA", "3,3"},
        {"NFE_VLRDESCONTO", "1,5"},
        {"NFE_VLRBASEICMSST", "120,5"},
        {"NFE_VLRICMSST", "7,75"},
        {"NFE_BSICMSIPI", "S"},
        {"NFE_BSICMSFRETE", "S"},
        {"NFE_BSICMSDESPESAS", "S"},
        {"NFE_BSICMSSEGURO", "S"},
        {"NFE_VLRBASEICMS", "90,1"},
        {"NFE_VLRICMS", "16,218"},
        {"NFE_VLRPRODUTO", "162,346"},
        {"NFE_VLRNOTAFISCAL", "185,5"},
        {"NFE_VLRIPI", "3,25"},
        {"NFE_NATUREZAOPERACAO", QString(30, 'V')},
        {"NFE_CHAVE", kChave},
        {"NFE_PROTOCOLO", "131270000012345"},
        {"NFE_SPEDCONTRIBUICOES", "S"},
        {"NFE_SPEDFISCAL", "S"},
    };
    // Walks the expected map, so a column of the table that is not listed goes unchecked, while a
    // listed one that is missing reads as an empty text and fails.
    for (auto it = esperadoCab.begin(); it != esperadoCab.end(); ++it)
        EXPECT_EQ(cab.value(it.key()), it.value()) << it.key().toStdString();
    // Read as bytes rather than through Ler, whose texts could hide a change of encoding.
    EXPECT_EQ(
        banco_->Scalar("select NFE_XML from TBNFENTRADA where NFE_IDNFENTRADA = 500").toByteArray(),
        n.Xml.toUtf8())
        << "the XML's own bytes";

    const Linha item = Ler(
        "select * from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 500 and NFEI_IDNFENTRADAITEM = 1");
    const Linha esperadoItem{
        {"NFEI_IDNFENTRADA", "500"},
        {"NFEI_IDNFENTRADAITEM", "1"},
        {"NFEI_IDPRODUTO", "10"},
        {"NFEI_IDCFOP", "1102"},
        {"NFEI_IDCSTA", "2"},
        {"NFEI_IDCSTB", "00"},
        {"NFEI_IDCSOSN", "<null>"},
        {"NFEI_QUANTDIGITADA", "2"},
        {"NFEI_IDUNIDADE", "CX"},
        {"NFEI_QUANTEMBALAGEM", "12"},
        {"NFEI_QUANTIDADE", "24"},
        {"NFEI_VLRALIQUOTA", "18"},
        {"NFEI_BASEICMS", "90"},
        {"NFEI_VLRUNITARIO", "4,123"},
        {"NFEI_VLRDESCONTO", "1,5"},
        {"NFEI_VLRIPI", "3,25"},
        {"NFEI_VLRBASEICMSST", "120,5"},
        {"NFEI_VLRICMSST", "7,75"},
        {"NFEI_VLRISENTASNTRIBUTADA", "0"},
        {"NFEI_VLROUTRAS", "0,5"},
        {"NFEI_VLRSEMAPROVCREDITO", "0"},
        {"NFEI_VLRTOTAL", "100"},
        {"NFEI_NCM", "61091000"},
        {"NFEI_PIS_CST", "50"},
        {"NFEI_PIS_ALIQUOTA", "1,65"},
        {"NFEI_PIS_BC", "98,5"},
        {"NFEI_PIS_VALOR", "1,625"},
        {"NFEI_COFINS_CST", "51"},
        {"NFEI_COFINS_ALIQUOTA", "7,6"},
        {"NFEI_COFINS_BC", "98,4"},
        {"NFEI_COFINS_VALOR", "7,478"},
        {"NFEI_DTVENCIMENTO", "30/06/2027"},
        {"NFEI_VLRUNITARIO_MAIS_IMPOSTOS", "4,988"},
        {"NFEI_PCALIQUOTAICMSST", "12"},
        {"NFEI_ICMS_MODBC", "3"},
        {"NFEI_ICMS_PREDBC", "10"},
        {"NFEI_ICMS_VICMSDESON", "2,2"},
        {"NFEI_ICMS_MOTDESICMS", "8"},
        {"NFEI_CEST", "2803800"},
        {"NFEI_ICMS_VBCFCPST", "120,25"},
        {"NFEI_ICMS_PFCPST", "2"},
        {"NFEI_ICMS_VFCPST", "2,405"},
        {"NFEI_ICMS_VBC", "90,1"},
        {"NFEI_ICMS_VICMS", "16,218"},
        {"NFEI_ICMSST_PMVAST", "40"},
        {"NFEI_ICMSST_PICMSST", "17"},
    };
    for (auto it = esperadoItem.begin(); it != esperadoItem.end(); ++it)
        EXPECT_EQ(item.value(it.key()), it.value()) << it.key().toStdString();
    const Linha item3 =
        Ler("select NFEI_IDCSOSN, NFEI_QUANTDIGITADA, NFEI_QUANTIDADE, NFEI_DTVENCIMENTO, "
            "NFEI_IDCFOP from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 500 and "
            "NFEI_IDNFENTRADAITEM = 3");
    EXPECT_EQ(item3.value("NFEI_IDCSOSN"), "900") << "kept under the Simples Nacional";
    EXPECT_EQ(item3.value("NFEI_QUANTDIGITADA"), "12,346");
    EXPECT_EQ(item3.value("NFEI_QUANTIDADE"), "0");
    EXPECT_EQ(item3.value("NFEI_DTVENCIMENTO"), "<null>");

    const Linha servico = Ler("select * from TBNFENTRADASERVICO where NFES_IDNFENTRADA = 500");
    const Linha esperadoServico{
        {"NFES_IDNFENTRADA", "500"},  {"NFES_IDITEM", "2"},
        {"NFES_IDPRODUTO", "20"},     {"NFES_IDCFOP", "1933"},
        {"NFES_UNIDADE", "UN"},       {"NFES_QUANTIDADE", "1"},
        {"NFES_VLUNITARIO", "50"},    {"NFES_VLTOTAL", "50"},
        {"NFES_TIPOSERVICO", "1401"}, {"NFES_CODCIDADE", "3106200"},
        {"NFES_TPTRIBUTACAO", "N"},   {"NFES_ISSQN_PCIMPOSTO", "5"},
        {"NFES_ISSQN_VLBC", "50"},    {"NFES_ISSQN_VLIMPOSTO", "2,5"},
        {"NFES_PIS_VLBASE", "50"},    {"NFES_PIS_VLIMPOSTO", "0,825"},
        {"NFES_COFINS_VLBASE", "50"}, {"NFES_COFINS_VLIMPOSTO", "3,8"},
    };
    for (auto it = esperadoServico.begin(); it != esperadoServico.end(); ++it)
        EXPECT_EQ(servico.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(Contar("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 500"), 2);

    // The inner select puts the rows in order before they are joined into one text, so the result
    // can be compared as a whole.
    EXPECT_EQ(banco_->Texto("select list(NUMERO_DOCUMENTO || '=' || DT_VENCIMENTO || '=' || "
                            "VALOR, ';') from (select * from TBNFENTRADADUPLICATA where "
                            "ID_NFENTRADA = 500 order by NUMERO_DOCUMENTO)"),
              "01/001=2027-04-01=75.5000;02/001=2027-05-01=74.5000");
    EXPECT_EQ(banco_->Texto("select list(ID_GRADE || '=' || ID_ITEM || '=' || QUANTIDADE, ';') "
                            "from (select * from TBNFENTRADA_GRADE where ID_NF = 500 order by "
                            "ID_GRADE)"),
              QStringLiteral("%1=1=10.0000;%2=1=14.0000").arg(grade1_).arg(grade2_));
    const Linha serie = Ler("select * from TBNFENTRADA_ARMASSERIE where NFEI_IDNFENTRADA = 500");
    EXPECT_EQ(serie.value("NFEI_IDNFENTRADAITEM"), "3");
    EXPECT_EQ(serie.value("TPARMA"), "1");
    EXPECT_EQ(serie.value("NSERIE"), "SN123");
    EXPECT_EQ(serie.value("CANO"), "CN9");
    EXPECT_EQ(serie.value("DESCRICAO"), "PISTOLA");

    // The active products are marked for the point of sale; the inactive one is left alone.
    EXPECT_EQ(banco_->Texto("select list(PROD_IDPRODUTO || PROD_ATIVO || PROD_SINCRONIZADO, ',') "
                            "from (select * from TBPRODUTO where PROD_IDPRODUTO in (10, 11, 20) "
                            "order by PROD_IDPRODUTO)"),
              "10SN,11NS,20SN");

    // The archive copy, and nothing left beside it.
    const QString mes = PastaDoMes(arquivos);
    QFile copia(mes + "/" + kChave + "-nfe.xml");
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), n.Xml.toUtf8());
    // Hidden files count as well, because the temporary file's name begins with a dot.
    EXPECT_EQ(QDir(mes).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Runs a table of cases one after another on the same database. Each case may prepare data, change
// the note, name a folder and expect a failure text; the check after the write shows what
// remained. The cases depend on their place: the ids come from the position, and the case of the
// different file finds the copy that the case before it archived.
TEST_F(GravacaoNotaImportadaTest, EarlierImportsAndFailures) {
    QTemporaryDir pasta;
    const QString origem = ArquivoTemporario(pasta, "origem.xml", "<nfeProc>A</nfeProc>");
    const QString outra = ArquivoTemporario(pasta, "outra.xml", "<nfeProc>B</nfeProc>");
    // An ordinary file where a folder would have to be: creating ocupado/ARQUIVOS below it fails.
    QFile ocupado(pasta.filePath("ocupado"));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.close();

    struct Caso {
        const char* nome;
        int numero;
        std::function<void(int numero)> antes;  // what the database holds before the write
        std::function<void(TNotaImportada&)> ajustar;
        QString diretorio;
        QString falha;  // "" = written
        std::function<void(int numero)> depois;
    };
    // Makes the earlier entry with the writer itself and then sets its situation directly. With
    // "F" no payable is booked as in a real closing, so the refusal rests on the situation alone.
    const auto anterior = [](int id, int numero, const char* situacao) {
        Gravar(NotaSimples(id, 2, numero));
        banco_->Exec("update TBNFENTRADA set NFE_SITUACAO = ? where NFE_IDNFENTRADA = ?",
                     {QString::fromLatin1(situacao), id});
    };
    const auto entradas = [](int numero) {
        return Contar(
            "select count(*) from TBNFENTRADA where NFE_IDFORNECEDOR = 2 and "
            "NFE_NUMERO = ?",
            {numero});
    };
    const QString arquivos = pasta.filePath("ARQUIVOS");
    const QString erroExiste = QString::fromLocal8Bit(std::strerror(EEXIST));
    const Caso casos[] = {
        {"same note without replacement",
         1,
         [&](int nr) { anterior(601, nr, "A"); },
         {},
         {},
         m::kNotaJaLancada,
         [&](int nr) {
             EXPECT_EQ(entradas(nr), 1);
             EXPECT_EQ(Contar("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 602"),
                       0);
         }},
        {"same note with replacement",
         2,
         [&](int nr) { anterior(603, nr, "A"); },
         [](TNotaImportada& n) { n.SubstituirExistente = true; },
         {},
         {},
         [&](int nr) {
             EXPECT_EQ(entradas(nr), 1);
             // The earlier entry 603 is gone and the new one, 604, has taken its place: still one
             // entry for the number.
             EXPECT_EQ(Contar("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 603"), 0);
             EXPECT_EQ(Contar("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 603"),
                       0)
                 << "its lines went with it";
             EXPECT_EQ(Contar("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 604"),
                       1);
         }},
        {"a closed entry is not replaced",
         3,
         [&](int nr) { anterior(605, nr, "F"); },
         [](TNotaImportada& n) { n.SubstituirExistente = true; },
         {},
         m::kNotaNaoSubstituivel,
         [&](int nr) {
             EXPECT_EQ(entradas(nr), 1);
             EXPECT_EQ(Contar("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 605"), 1);
         }},
        {"an open entry whose payable a return kept is not replaced",
         4,
         [&](int nr) {
             // The entry stays open, so only the payable counted as TITULOS can stop the
             // replacement.
             anterior(607, nr, "A");
             banco_->Exec(
                 "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_SITUACAO, "
                 "PAG_NUMDOCUMENTO, PAG_IDNFENTRADA, PAG_VALOR) values (9607, 2, 'A', '01/1', "
                 "607, 10)");
         },
         [](TNotaImportada& n) { n.SubstituirExistente = true; },
         {},
         m::kNotaNaoSubstituivel,
         [&](int nr) {
             EXPECT_EQ(entradas(nr), 1);
             EXPECT_EQ(Contar("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 607"),
                       1);
         }},
        {"a note of the received documents gets no copy",
         5,
         {},
         [](TNotaImportada& n) { n.ArquivoOrigem.clear(); },
         pasta.filePath("SEMCOPIA"),
         {},
         [&](int) { EXPECT_FALSE(QDir(pasta.filePath("SEMCOPIA")).exists()); }},
        {"an identical copy already archived",
         6,
         [&](int) {
             // Puts a copy in place beforehand, with the same bytes as the note's source file; the
             // writer must take it for its own copy and go on.
             QDir().mkpath(PastaDoMes(arquivos));
             QFile::copy(origem, PastaDoMes(arquivos) + "/" + kChave + "-nfe.xml");
         },
         {},
         arquivos,
         {},
         [&](int nr) { EXPECT_EQ(entradas(nr), 1); }},
        {"a different file archived under the key",
         7,
         {},
         [&](TNotaImportada& n) { n.ArquivoOrigem = outra; },
         arquivos,
         erroExiste,
         [&](int nr) {
             // The archive step comes after the inserts, so no entry left means that the
             // transaction was rolled back.
             EXPECT_EQ(entradas(nr), 0);
             QFile f(PastaDoMes(arquivos) + "/" + kChave + "-nfe.xml");
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             EXPECT_EQ(f.readAll(), QByteArray("<nfeProc>A</nfeProc>")) << "left as it was";
             // One file: the temporary one was removed although the link failed.
             EXPECT_EQ(QDir(PastaDoMes(arquivos)).entryList(QDir::Files | QDir::Hidden).size(), 1);
         }},
        {"a folder that cannot be created",
         8,
         {},
         {},
         pasta.filePath("ocupado/ARQUIVOS"),
         m::kDiretorioBackup,
         [&](int nr) { EXPECT_EQ(entradas(nr), 0); }},
        {"a key that is no access key",
         9,
         {},
         [](TNotaImportada& n) { n.Cabecalho.Chave = "../../../../tmp/fora"; },
         arquivos,
         m::kChaveArquivo.arg("../../../../tmp/fora"),
         [&](int nr) { EXPECT_EQ(entradas(nr), 0); }},
        {"a supplier that does not exist",
         10,
         {},
         [](TNotaImportada& n) { n.Cabecalho.IdFornecedor = 999; },
         {},
         m::kFornecedorAusente,
         [&](int nr) { EXPECT_EQ(entradas(nr), 0); }},
        {"a nature of 40 characters after blanks",
         11,
         {},
         [](TNotaImportada& n) {
             n.Cabecalho.NaturezaOperacao = "  COMPRA PARA COMERCIALIZACAO DE MERCADORIAS";
         },
         {},
         {},
         [&](int nr) {
             EXPECT_EQ(banco_->Texto("select NFE_NATUREZAOPERACAO from TBNFENTRADA where "
                                     "NFE_IDFORNECEDOR = 2 and NFE_NUMERO = ?",
                                     {nr}),
                       "COMPRA PARA COMERCIALIZACAO DE");
         }},
    };
    // New notes get the even ids 602, 604, 606 and so on, earlier entries the odd ones before
    // them. The checks name these ids as literals, so a case inserted or moved in the table
    // changes the ids of those after it.
    int id = 602;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Numbers 7001 to 7011: no case meets the entry of another.
        const int numero = 7000 + c.numero;
        if (c.antes)
            c.antes(numero);
        TNotaImportada n = NotaSimples(id, 2, numero);
        // Set before ajustar, so that a case can clear the path or put another file in its place.
        n.ArquivoOrigem = origem;
        if (c.ajustar)
            c.ajustar(n);
        EXPECT_EQ(Falha(n, c.diretorio.isEmpty() ? pasta.filePath("OUTROS") : c.diretorio),
                  c.falha);
        if (c.depois)
            c.depois(numero);
        id += 2;
    }
}

// An installment number of 63 characters is stored whole and becomes its payable at closing.
TEST_F(GravacaoNotaImportadaTest, ALongInstallmentNumberReachesThePayable) {
    TNotaImportada n = NotaSimples(700, 1, 8001);
    n.Cabecalho.APrazo = true;
    const QString numero = "01/" + QString(60, QLatin1Char('9'));
    n.Duplicatas = {{700, numero, QDate(2027, 4, 10), 10}};
    Gravar(n);
    // The procedure is called directly in place of a closing in the program; the payable it makes
    // must carry the number uncut.
    banco_->Exec("execute procedure PR_NFENTRADA_FECHAM_DUPLICATA(700)");
    EXPECT_EQ(banco_->Texto("select PAG_NUMDOCUMENTO from TBCONTAP where PAG_IDNFENTRADA = 700"),
              numero);
}

// Two stations writing the same note: the supplier lock lets one through, the other fails at
// once.
TEST_F(GravacaoNotaImportadaTest, TwoWritersOfTheSameNote) {
    // Both writers live in one thread, so the second must fail at once: if it waited for the lock,
    // the first would never get to its commit.
    TGravacaoNotaImportadaFireDAC primeiro(kDefinicao, {});
    TGravacaoNotaImportadaFireDAC segundo(kDefinicao, {});
    primeiro.Iniciar();
    primeiro.Persistir(NotaSimples(710, 1, 8002));
    segundo.Iniciar();
    // The ids 710 and 711 differ, so the conflict comes from the supplier's row and not from a
    // duplicate key.
    EXPECT_THROW(segundo.Persistir(NotaSimples(711, 1, 8002)), platform::db::LockConflictError);
    segundo.Cancelar();
    primeiro.Confirmar();
    EXPECT_EQ(Contar("select count(*) from TBNFENTRADA where NFE_NUMERO = 8002"), 1);
    EXPECT_EQ(Contar("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 710"), 1);
}

// A writer whose link is cut before the commit or the rollback.
class GravacaoCortada : public IGravacaoNotaImportada {
public:
    // Holds references only: the writer and the relay have to outlive it.
    GravacaoCortada(IGravacaoNotaImportada& g, testsupport::RelayTcp& relay, bool antesDoCommit)
        : g_(g), relay_(relay), antesDoCommit_(antesDoCommit) {}
    void Iniciar() override { g_.Iniciar(); }
    void Persistir(const TNotaImportada& n) override { g_.Persistir(n); }
    // Arming the relay this late lets the start and the inserts through, so the commit is the
    // first call to meet the cut.
    void Confirmar() override {
        if (antesDoCommit_)
            relay_.Armar();
        g_.Confirmar();
    }
    void Cancelar() override {
        if (!antesDoCommit_)
            relay_.Armar();
        g_.Cancelar();
    }

private:
    IGravacaoNotaImportada& g_;
    testsupport::RelayTcp& relay_;
    bool antesDoCommit_;
};

TEST(GravacaoNotaImportadaServidorTest, LostAnswersAreIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoCompras banco(QStringLiteral("NotaImportadaServidor"),
                       testsupport::BancoTeste::Modo::Servidor);
    banco.Fornecedor(1, "FORNECEDOR");
    banco.Produto(30, "PRODUTO");
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        // A fresh relay for each round stands between the writer and the server; the definition
        // carries its port instead of the server's, while banco keeps its direct way for the check
        // at the end.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        testsupport::RegistrarDefinicao("NotaImportadaRelay", via);
        // Round one is a proper note; round two names supplier 999, which does not exist, so
        // Persistir fails and the rollback is called. The ids differ because the first note may
        // have been committed.
        TNotaImportada n = NotaSimples(commit ? 1 : 2, commit ? 1 : 999, 9000);
        // Declared after the relay and so destroyed before it; the destructor may run on a cut
        // link and must swallow what that raises.
        TGravacaoNotaImportadaFireDAC real(QStringLiteral("NotaImportadaRelay"), {});
        GravacaoCortada g(real, relay, commit);
        if (commit) {
            // The commit's answer lost: written or not, nobody knows.
            try {
                ImportarNota(g, n);
                ADD_FAILURE() << "reported as written";
            } catch (const EImportacaoNotaIndeterminada& e) {
                // With an empty argument the message gives its fixed beginning; the text must
                // start with it and go on with the cause.
                const QString inicio = m::kGravacaoIndeterminada.arg(QString());
                EXPECT_TRUE(e.Mensagem().startsWith(inicio)) << e.Mensagem().toStdString();
                EXPECT_GT(e.Mensagem().size(), inicio.size()) << "with the failure's own text";
            }
            // Makes sure that the failure really came from the cut link.
            EXPECT_TRUE(relay.Cortou());
        } else {
            // A write that failed, whose rollback's answer is lost: nothing was committed, so
            // the write's own failure is what the user learns.
            try {
                ImportarNota(g, n);
                ADD_FAILURE() << "reported as written";
            } catch (const EImportacaoNotaIndeterminada& e) {
                ADD_FAILURE() << "a lost rollback reported as indeterminate: "
                              << e.Mensagem().toStdString();
            } catch (const platform::base::EErro& e) {
                EXPECT_EQ(e.Mensagem(), m::kFornecedorAusente);
            }
            EXPECT_EQ(
                banco.Scalar("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 2").toInt(),
                0);
        }
    }
}

}  // namespace
}  // namespace tools::nfeimport
