/*
 * Runs the import's data module against a real test database that one suite creates, seeds and
 * shares. Most tests build a fresh TdtmConexao through the Dtm helper, call it, then read the
 * result back through a separate connection, so what they check is what the module left in the
 * tables and not its own view of them. The seed rows are tied to expectations across tests: a test
 * that changes the company's settings or a seeded product can alter what another one finds, which
 * is why some of them undo their changes. Message boxes and wait windows are observed through the
 * recording in janelas_.
 */
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/ui/encerramento.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace tools::nfeimport {
namespace {

namespace m = mensagens_dtm;
using platform::db::Connection;

// SetUpTestSuite registers the database under this name and Dtm opens the module by it, so the two
// must use the same constant.
const QString kDefinicao = QStringLiteral("DtmImportacaoTeste");
// The literal is exactly 54 characters long, so left(54) keeps it whole; it would only cut a
// longer text put here later.
const QByteArray kChave =
    QByteArray("chave-de-teste-da-instalacao-com-54-caracteres-0123456").left(54);

// The database is static and outlives the single tests, while pasta_ belongs to the fixture
// object, which gtest builds anew for each test. Rows therefore carry over from test to test, but
// files in the program folder do not.
class DtmConexaoTest : public framework::ServicoMensagensTest {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste;
        // Must come before a module is built: TdtmConexao receives only the definition's name and
        // finds the connection parameters through this registration.
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        // Update or insert works whether or not the schema already brought company 1, and leaves
        // the single row that the start test counts in cdsEmpresa.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'EMPRESA')");
        Exec(
            "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (9999901, "
            "'CIDADE TESTE', 'MG')");
        // Each product is reached by a different route: 1 by barcode, 2 by supplier 7's code, 3 by
        // its reference, and 4 by a reference while inactive. The key is the last digit of the
        // NCM, so product 3 has 61091003 and a lookup that returns the wrong row shows at once.
        for (int p : {1, 2, 3, 4})
            Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTB, PROD_CSOSN, "
                "PROD_CODNCM) values (?, ?, '00', '102', ?)",
                {p, QStringLiteral("PRODUTO %1").arg(p), QStringLiteral("6109100%1").arg(p)});
        Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 4");
        // The CNPJ is stored with its mask on purpose: the lookup test searches for it by bare
        // digits and must still find supplier 7.
        Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) values "
            "(7, 'FORNECEDOR SETE', '12.345.678/0001-90')");
        Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000315507', 1)");
        // The code is exactly 20 characters, the length to which the module cuts supplier codes,
        // so a longer code with the same beginning still matches it.
        Exec(
            "insert into TBCODFORNECEDOR (PRCF_IDFORNECEDOR, PRCF_IDPRODUTO, PRCF_CODIGO) values "
            "(7, 2, 'COD-1234567890ABCDEF')");
        // This reference is 25 characters, longer than a supplier's code may be, which lets the
        // lookup test tell a whole comparison from a cut one.
        Exec(
            "insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (3, "
            "'REF-3-1234567890ABCDEFGHI')");
        Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (4, 'INATIVO')");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // Opens its own connection for the one statement, so setup does not pass through the module
    // under test or depend on one being alive.
    static void Exec(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco_->Params());
        c.ExecSQL(sql, v);
    }
    static QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco_->Params());
        return c.ExecScalar(sql, v);
    }
    // The trim drops the blanks that pad fixed-length columns, so joined columns can be compared
    // with plain text; blanks between two joined columns remain.
    static QString Texto(const QString& sql, const QVariantList& v = {}) {
        return Scalar(sql, v).toString().trimmed();
    }
    // Points the program folder at the test's temporary directory. Switches are passed as the
    // command line would give them, without the program's name; with none, the normal lookup mode
    // applies.
    std::unique_ptr<TdtmConexao> Dtm(const QStringList& argumentos = {}) {
        TAmbienteDtmConexao a;
        a.Argumentos = argumentos;
        a.PastaPrograma = pasta_.path();
        a.ChaveSenhas = kChave;
        return std::make_unique<TdtmConexao>(kDefinicao, a);
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
};
testsupport::BancoTeste* DtmConexaoTest::banco_ = nullptr;

TEST_F(DtmConexaoTest, StartOpensTheLookupsAndPreparesTheComponent) {
    {
        // The switches are read by position: the only "/0" is the second, and only IgnorarGrade
        // comes out false. The enclosing block destroys this module before the settings row is
        // inserted, because the settings are read at construction.
        auto d = Dtm({"/1", "/0", "/1"});
        EXPECT_TRUE(d->Chaves().PesquisaSomentePorReferencia);
        EXPECT_FALSE(d->Chaves().IgnorarGrade);
        EXPECT_TRUE(d->Chaves().FechaNota);
        EXPECT_TRUE(d->cdsEmpresa.Active());
        EXPECT_EQ(d->cdsEmpresa.RecordCount(), 1);
        EXPECT_EQ(d->cdsProdutoBusca.RecordCount(), 4);
        EXPECT_TRUE(d->cdsNaturezaOp.Active());
        // No settings row: the fixed settings stay.
        EXPECT_FALSE(d->OpcoesConsulta().has_value());
        // With no settings row the component still gets a state, MG, and an archive path under the
        // program folder; the second half shows the row's PR replacing that state.
        EXPECT_EQ(d->FxNFe().Configuracoes().WebServices().UF(), "MG");
        EXPECT_EQ(d->FxNFe().Configuracoes().Arquivos().PathNFe,
                  pasta_.path() + "/DOCUMENTOS/ARQUIVOS/");
    }
    Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, CERTIFICADO_NUMERO, "
        "CERTIFICADO_SENHA, WS_UF_DESTINO, WS_PROXY_HOST, WS_PROXY_PORTA, WS_PROXY_USUARIO, "
        "WS_PROXY_SENHA) values (1, '4F3A', 'senha-clara', 'PR', 'proxy', '3128', 'px', 'pxs')");
    {
        auto d = Dtm();
        ASSERT_TRUE(d->OpcoesConsulta().has_value());
        EXPECT_EQ(d->OpcoesConsulta()->CertificadoNumeroSerie, "4F3A");
        // The password was inserted as plain text and comes back unchanged although the module was
        // given a key, so a value that is not encrypted must pass through the reading step intact.
        EXPECT_EQ(d->OpcoesConsulta()->CertificadoSenha, "senha-clara");
        auto& c = d->FxNFe().Configuracoes();
        EXPECT_EQ(c.WebServices().UF(), "PR");
        EXPECT_EQ(c.WebServices().ProxyHost(), "proxy");
        // The insert above names no time-out, so 15000 is not one of the values it supplied.
        EXPECT_EQ(c.WebServices().TimeOut(), 15000);
        EXPECT_EQ(c.Certificados().NumeroSerie(), "4F3A");
    }
    // Removes the row again because the database is shared: a second run of this test on it would
    // otherwise fail where it expects no settings.
    Exec("delete from TB_NFELETRONICA_CFG");
}

TEST_F(DtmConexaoTest, AnUnreachableDatabaseEndsTheProgram) {
    platform::db::ConnectionParams p;
    // A path inside the fresh temporary folder, where no such file exists, so the open fails
    // without touching another database.
    p.database = pasta_.filePath("nao-existe.fdb");
    testsupport::RegistrarDefinicao("DtmImportacaoSemBanco", p);
    TAmbienteDtmConexao a;
    a.PastaPrograma = pasta_.path();
    QString mensagem;
    try {
        // The failure must come from the constructor itself. If it succeeded, mensagem would stay
        // empty and the checks below would fail as well.
        TdtmConexao d("DtmImportacaoSemBanco", a);
        ADD_FAILURE() << "connected";
    } catch (const EConexaoImportacao& e) {
        mensagem = e.Mensagem();
    }
    EXPECT_TRUE(mensagem.startsWith(m::kFalhaConexao)) << mensagem.toStdString();
    // The prefix alone is not enough: a longer message proves that the underlying error's text was
    // appended to it.
    EXPECT_GT(mensagem.size(), m::kFalhaConexao.size());
    // What the program's start does with it (_Exit: the engine's threads are not forked).
    EXPECT_EXIT(
        {
            const int codigo = tools::utilities::EncerrarAntesDaJanela(mensagem);
            std::fflush(stderr);
            std::_Exit(codigo);
        },
        ::testing::ExitedWithCode(1),
        "Ocorreu o seguinte erro ao tentar conectar o Banco de dados: ");

    // A missing config.ini: the default address.
    framework::TConfigINI config(pasta_.filePath("sem-config.ini"));
    EXPECT_EQ(config.AcessoBanco().Servidor(), "LOCALHOST");
    EXPECT_EQ(config.AcessoBanco().Porta(), 3050);
    EXPECT_EQ(config.AcessoBanco().Caminho(), "DADOS.FDB");
}

TEST_F(DtmConexaoTest, GeneratorsAndLookups) {
    auto d = Dtm();
    const int nota = d->GerarCodigoNotaFiscal();
    // Consecutive keys are expected, so nothing else may draw from this generator between the two
    // calls.
    EXPECT_EQ(d->GerarCodigoNotaFiscal(), nota + 1);
    EXPECT_GE(d->GerarCodigoProduto(false), 9999);
    const int balanca = d->GerarCodigoProduto(true);
    EXPECT_EQ(d->GerarCodigoProduto(true), balanca + 1);
    const qint64 grade = d->GerarCodigoGrade();
    // gen_id with a step of 0 reads the sequence without advancing it. Equality with the returned
    // key shows that the method drew from this very generator and returned its value unshifted.
    EXPECT_EQ(Scalar("select gen_id(GEN_TB_PRODUTO_GRADE_ID, 0) from RDB$DATABASE").toLongLong(),
              grade)
        << "the grade table's own sequence";

    EXPECT_EQ(d->GetNomeCidade(9999901), "CIDADE TESTE");
    try {
        // An unknown IBGE code raises an error instead of giving an empty name, so callers have to
        // be ready for the exception.
        d->GetNomeCidade(1);
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), m::kCidade);
    }
    // The stored value is masked and the argument is not, so both sides have to be reduced to the
    // same form before comparison; the next call adds outer blanks as well. An unknown or empty
    // document gives 0, which callers must treat as no supplier.
    EXPECT_EQ(d->GetCodigoFornecedor("12345678000190"), 7) << "stored with punctuation";
    EXPECT_EQ(d->GetCodigoFornecedor(" 12.345.678/0001-90 "), 7);
    EXPECT_EQ(d->GetCodigoFornecedor("99999999000199"), 0);
    EXPECT_EQ(d->GetCodigoFornecedor(""), 0);

    // Asked before and after the insert so that the change in the answer comes from that row. The
    // later call with series 2 stays false: the same supplier and number in another series is
    // another note.
    EXPECT_FALSE(d->NotaFiscalJaLancada(7, 55, "1"));
    Exec(
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDTIPODOCUMENTO, NFE_IDFORNECEDOR, "
        "NFE_NUMERO, NFE_SERIE) values (900, '55', 7, 55, '1')");
    EXPECT_TRUE(d->NotaFiscalJaLancada(7, 55, "1"));
    EXPECT_FALSE(d->NotaFiscalJaLancada(7, 55, "2"));

    Exec("insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (1, 'AZUL', 'P')");
    Exec("insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (1, 'AZUL', 'M')");
    // The result is a reference to a list the module reuses, not a copy. The items are read before
    // the next call, since loading product 2 empties the same list and l would then show no items.
    const TLista& l = d->GetItensGrade(1);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Items(0).Cor, "AZUL");
    EXPECT_EQ(l.Items(0).IdProduto, 1);
    EXPECT_EQ(d->GetItensGrade(2).Count(), 0) << "emptied on each reload";
}

TEST_F(DtmConexaoTest, ProductLookupInBothModes) {
    auto normal = Dtm();
    // Two modules run side by side on one database, differing only in the first switch, so a
    // difference between their results comes from the lookup mode.
    auto referencia = Dtm({"/1"});
    struct Caso {
        const char* nome;
        TdtmConexao* dtm;
        int fornecedor;
        QString ean, codigo;
        int produto;
    };
    // Barcode, supplier's code and reference are tried in that order. The supplier's code is cut
    // to 20 characters first, so COD-1234567890ABCDEFGHIJK becomes COD-1234567890ABCDEF and finds
    // product 2. The reference is trimmed but not cut: its first 20 characters,
    // REF-3-1234567890ABCD, find nothing, while all 25 find product 3.
    const Caso casos[] = {
        {"barcode", normal.get(), 7, "7891000315507", "", 1},
        {"the supplier's code", normal.get(), 7, "", "COD-1234567890ABCDEF", 2},
        {"another supplier's code", normal.get(), 8, "", "COD-1234567890ABCDEF", 0},
        {"a code of 25 cut to 20", normal.get(), 7, "", "COD-1234567890ABCDEFGHIJK", 2},
        {"a reference of 25 matched whole", normal.get(), 7, "", "REF-3-1234567890ABCDEFGHI", 3},
        {"the reference trimmed", normal.get(), 7, "", "  REF-3-1234567890ABCDEFGHI ", 3},
        {"the reference's first 20 only", normal.get(), 7, "", "REF-3-1234567890ABCD", 0},
        {"empty barcode and code", normal.get(), 7, "", "", 0},
        {"an inactive product is found", normal.get(), 7, "", "INATIVO", 4},
        {"the barcode wins over another product's code", normal.get(), 7, "7891000315507",
         "COD-1234567890ABCDEF", 1},
        {"reference mode: the barcode is not looked at", referencia.get(), 7, "7891000315507", "",
         0},
        {"reference mode: the supplier's code is not", referencia.get(), 7, "",
         "COD-1234567890ABCDEF", 0},
        {"reference mode: the reference", referencia.get(), 7, "", "REF-3-1234567890ABCDEFGHI", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TProduto p;
        // Stale values set before the call: Unidade must survive it, while NCM must be replaced by
        // the product's or emptied when nothing is found, so a reused TProduto does not keep an
        // earlier product's tax data.
        p.Unidade = "CX";
        p.NCM = "ANTIGO";
        c.dtm->GetProduto(c.fornecedor, c.ean, c.codigo, p);
        EXPECT_EQ(p.IdProduto, c.produto);
        EXPECT_EQ(p.Unidade, "CX") << "other fields are left as they were";
        if (c.produto > 0) {
            EXPECT_EQ(p.Descricao, QStringLiteral("PRODUTO %1").arg(c.produto));
            EXPECT_EQ(p.NCM, QStringLiteral("6109100%1").arg(c.produto));
            EXPECT_EQ(p.CST, "00");
            EXPECT_EQ(p.CSOSN, "102");
        } else {
            EXPECT_EQ(p.Descricao, "<PRODUTO NAO CADASTRADO>");
            EXPECT_EQ(p.NCM, "");
            EXPECT_EQ(p.CST, "");
        }
    }
}

TEST_F(DtmConexaoTest, SupplierFromTheNote) {
    auto d = Dtm();
    TFornecedor f;
    // The name has 21 characters before the 40 X, 61 in all. The stored text keeps 29 X, which
    // makes 50, and its curly quotes have become straight ones.
    f.RazaoSocial = QString::fromUtf8("COMÉRCIO “NOVO” LTDA ") + QString(40, 'X');
    f.NomeFantasia = "NOVO";
    f.CnpjCpf = "98.765.432/0001-10";
    f.IeRg = "062.307.904/0081";
    f.Endereco = "RUA A";
    f.Numero = "100";
    f.Bairro = "CENTRO";
    f.Cidade = "BELO HORIZONTE";
    f.Uf = "MG";
    f.Cep = "30.130-000";
    f.Telefone = "(31) 3333-4444";
    // IdFornecedor was left at its default, which selects the insert; the key returned is the one
    // to use from here on.
    const int novo = d->AtualizarFornecedor(f);
    ASSERT_GT(novo, 0);
    // Document, state registration and postal code lose their punctuation, and the 14-character
    // document makes the supplier a company, J. The separators keep a shifted value from passing
    // unnoticed.
    EXPECT_EQ(Texto("select FOR_TPPESSOA || '|' || FOR_CNPJCPF || '|' || FOR_INSCESTRG || '|' || "
                    "FOR_ENDCEP || '|' || FOR_RAZAOSOCIAL from TBFORNECEDOR where "
                    "FOR_IDFORNECEDOR = ?",
                    {novo}),
              QString::fromUtf8("J|98765432000110|0623079040081|30130000|COMÉRCIO \"NOVO\" LTDA ") +
                  QString(29, 'X'));
    // A new supplier gets the usual terms.
    EXPECT_EQ(Texto("select FOR_TIPOFRETE || FOR_BSICMSIPI || FOR_BSICMSFRETE || "
                    "FOR_BSICMSDESPESAS || FOR_BSICMSSEGURO || FOR_PAG_PRIMEIRAAVISTA || "
                    "FOR_PAG_QTPARCELAS || FOR_PAG_INTERVALO || FOR_PAG_IDNATLANCAMENTO from "
                    "TBFORNECEDOR where FOR_IDFORNECEDOR = ?",
                    {novo}),
              "SSSSSN1302");
    EXPECT_EQ(
        Texto("select FORF_FONE || FORF_TIPO from TBFORFONE where FORF_IDFORNECEDOR = ?", {novo}),
        "3133334444C");

    // A known supplier: the note's columns only; its terms stay; a key is consumed.
    Exec(
        "update TBFORNECEDOR set FOR_TIPOFRETE = 'F', FOR_BSICMSIPI = 'N', "
        "FOR_PAG_QTPARCELAS = 3 where FOR_IDFORNECEDOR = ?",
        {novo});
    // Read without advancing, to measure what the update consumes. The known supplier keeps its
    // key, yet the sequence moves on by one, so gaps in supplier keys are normal.
    const qint64 antes =
        Scalar("select gen_id(GEN_TBFORNECEDOR_ID, 0) from RDB$DATABASE").toLongLong();
    // A filled key turns the same call into an update. The terms set just above, F, N and 3, must
    // come back untouched beside the new name.
    f.IdFornecedor = novo;
    f.RazaoSocial = "RAZAO NOVA";
    f.Telefone.clear();
    EXPECT_EQ(d->AtualizarFornecedor(f), novo);
    EXPECT_EQ(Scalar("select gen_id(GEN_TBFORNECEDOR_ID, 0) from RDB$DATABASE").toLongLong(),
              antes + 1);
    EXPECT_EQ(Texto("select FOR_RAZAOSOCIAL || '|' || FOR_TIPOFRETE || FOR_BSICMSIPI || "
                    "FOR_PAG_QTPARCELAS from TBFORNECEDOR where FOR_IDFORNECEDOR = ?",
                    {novo}),
              "RAZAO NOVA|FN3");

    // A CPF written with its mask is a person.
    TFornecedor cpf;
    cpf.RazaoSocial = "PESSOA";
    cpf.CnpjCpf = "123.456.789-09";
    // After the mask is removed 11 digits remain, and the person type F follows from that length,
    // not from the text as it was written.
    const int pessoa = d->AtualizarFornecedor(cpf);
    EXPECT_EQ(Texto("select FOR_TPPESSOA || FOR_CNPJCPF from TBFORNECEDOR where "
                    "FOR_IDFORNECEDOR = ?",
                    {pessoa}),
              "F12345678909");
    // The alphanumeric CNPJ keeps its letters.
    TFornecedor alfa;
    alfa.RazaoSocial = "ALFA";
    alfa.CnpjCpf = "12.abc.345/01de-35";
    // The letters are kept and raised to upper case: 12.abc.345/01de-35 becomes 12ABC34501DE35,
    // which has 14 characters and so counts as a company.
    const int idAlfa = d->AtualizarFornecedor(alfa);
    EXPECT_EQ(Texto("select FOR_TPPESSOA || FOR_CNPJCPF from TBFORNECEDOR where "
                    "FOR_IDFORNECEDOR = ?",
                    {idAlfa}),
              "J12ABC34501DE35");
}

TEST_F(DtmConexaoTest, AFailedSupplierWriteShowsTheBoxAndStopsTheCaller) {
    auto d = Dtm();
    TFornecedor f;
    f.RazaoSocial = "FALHA";
    f.CnpjCpf = "11222333000181";
    f.Uf = "MGX";              // cut to two characters: fine
    f.Cep = QString(12, '9');  // longer than the column: the write fails
    bool seguiu = false;
    // The flag proves that control left through EAbort. The user has already been told by then, so
    // the caller must stop without showing a second message.
    EXPECT_THROW(
        {
            d->AtualizarFornecedor(f);
            seguiu = true;
        },
        framework::EAbort);
    EXPECT_FALSE(seguiu);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.startsWith(
        "Ocorreu o seguinte erro durante o cadastro do fornecedor."))
        << janelas_->Dialogos[0].Mensagem.toStdString();
    // No supplier row may remain after the error, since the write is a single transaction.
    EXPECT_EQ(Scalar("select count(*) from TBFORNECEDOR where FOR_RAZAOSOCIAL = 'FALHA'").toInt(),
              0);
}

TEST_F(DtmConexaoTest, BarcodesSupplierCodesAndReactivation) {
    auto d = Dtm();
    // The order of the cases matters: the fourth inserts a barcode and the fifth offers it again
    // to the same product. The return value is 0 unless another product owns the barcode, as in
    // the last case, where product 3 is refused and owner 1 is returned.
    const struct {
        const char* nome;
        int produto;
        QString ean;
        int retorno;
        int dono;  // the product that holds the barcode afterwards (0: none)
    } casos[] = {
        {"SEM GTIN", 2, "SEM GTIN", 0, 0},
        {"empty", 2, "", 0, 0},
        {"product 0", 0, "7890000000017", 0, 0},
        {"a new barcode", 2, "7890000000024", 0, 2},
        {"the same product's barcode again", 2, "7890000000024", 0, 2},
        {"another product's barcode stays there", 3, "7891000315507", 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(d->CadastrarEan(c.produto, c.ean), c.retorno);
        // A barcode that was not stored yields a null scalar, which toInt turns into 0, the value
        // dono uses for no owner.
        if (!c.ean.isEmpty()) {
            EXPECT_EQ(
                Scalar("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = ?", {c.ean}).toInt(),
                c.dono);
        }
    }
    EXPECT_EQ(Texto("select EAN_IDUNIDADE || EAN_MULTIPLICADOR from TBEAN where EAN_CODEAN = "
                    "'7890000000024'"),
              "UN1");

    const auto codigos = [] { return Scalar("select count(*) from TBCODFORNECEDOR").toInt(); };
    const int antes = codigos();
    // A missing product, a missing supplier and a blank code are ignored silently: no row and no
    // exception.
    d->CadastrarCodigoFornecedor(0, 7, "X");
    d->CadastrarCodigoFornecedor(3, 0, "X");
    d->CadastrarCodigoFornecedor(3, 7, "   ");
    EXPECT_EQ(codigos(), antes);
    // The code is trimmed before it is cut. The 25 letters end at T, the twentieth; cutting first
    // would spend two places on the leading blanks and end at R.
    d->CadastrarCodigoFornecedor(3, 7, "  ABCDEFGHIJKLMNOPQRSTUVWXY ");
    EXPECT_EQ(Texto("select PRCF_CODIGO from TBCODFORNECEDOR where PRCF_IDPRODUTO = 3 and "
                    "PRCF_IDFORNECEDOR = 7"),
              "ABCDEFGHIJKLMNOPQRST");
    d->CadastrarCodigoFornecedor(3, 7, "OUTRO");
    EXPECT_EQ(codigos(), antes + 1) << "one code per product and supplier";

    try {
        // Unlike the registrations above, which skip key 0, reactivation rejects it with an error.
        d->ReativarProduto(0);
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), "Código do produto informado \"0\", inválido");
    }
    d->ReativarProduto(4);
    EXPECT_EQ(Texto("select PROD_ATIVO from TBPRODUTO where PROD_IDPRODUTO = 4"), "S");
    // Makes product 4 inactive again, because the lookup test relies on it to show that inactive
    // products are found.
    Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = 4");
}

TEST_F(DtmConexaoTest, RequiredFieldsAndWaitMessages) {
    auto d = Dtm();
    platform::db::MemoryTable t;
    // Builds a required field. The tag selects the rule for numbers: POSITIVO with 0 must be above
    // zero, ZERO with 2 may be zero but not negative, and NULO with 1 accepts zero but not null.
    const auto campo = [&](const char* nome, platform::db::FieldType tipo, int tag,
                           const char* rotulo) {
        platform::db::MemoryField f;
        f.name = nome;
        f.type = tipo;
        f.required = true;
        f.tag = tag;
        f.displayName = rotulo;
        t.AddField(f);
    };
    using platform::db::FieldType;
    campo("ID", FieldType::Integer, 0, "Código");
    campo("NULO", FieldType::Integer, 1, "Quantidade mínima");
    campo("ZERO", FieldType::Numeric, 2, "Estoque");
    campo("POSITIVO", FieldType::Double, 0, "Preço");
    campo("TEXTO", FieldType::VarChar, 0, "Descrição");
    t.Open();
    // Each row repairs the fault of the row before and leaves one further along, so the expected
    // message also shows that checking follows field order and stops at the first failure. The
    // last row is valid and expects no message.
    const struct {
        QVariantList valores;
        QString mensagem;
    } casos[] = {
        {{0, QVariant(), 0, 1.0, "X"}, m::kCampoObrigatorio.arg("Quantidade mínima")},
        {{0, 0, -1, 1.0, "X"}, m::kCampoMaiorOuIgualZero.arg("Estoque")},
        {{0, 0, 0, 0.0, "X"}, m::kCampoMaiorQueZero.arg("Preço")},
        {{0, 0, 0, 0.5, ""}, m::kCampoObrigatorio.arg("Descrição")},
        {{0, 0, 0, 0.5, "X"}, ""},
    };
    for (const auto& c : casos) {
        // The new row becomes the current one, which is the row the check looks at; the earlier
        // invalid rows stay in the table without effect.
        t.Append(c.valores);
        QString mensagem;
        try {
            // ID holds 0 in these rows and is passed as a key, so it is left out of the check.
            d->ValidarCamposObrigatorios(t, {"ID"});
        } catch (const platform::db::DbError& e) {
            mensagem = e.Mensagem();
        }
        EXPECT_EQ(mensagem, c.mensagem);
    }
    EXPECT_EQ(m::kCampoObrigatorio.arg("X"),
              QString::fromUtf8("O preenchimento do campo \"X\" é obrigatório!"));

    // The wait window follows the component's status.
    d->FxNFe().SetStatus(dfe::nfe::TStatusFxNFe::stNFeConsulta);
    ASSERT_FALSE(janelas_->EsperasExibidas.isEmpty());
    EXPECT_EQ(janelas_->EsperasExibidas.last().Mensagem, "Consultando NFe...");
    EXPECT_TRUE(janelas_->EsperaVisivel);
    d->FxNFe().SetStatus(dfe::nfe::TStatusFxNFe::stIdle);
    EXPECT_FALSE(janelas_->EsperaVisivel);
}

TEST_F(DtmConexaoTest, CalculatedCostFieldsOfTheProductRow) {
    // Must run before the calculation, which takes the tax regime and rates from this row and not
    // from the product.
    Exec(
        "update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'N', EMP_ALIQPIS = 1.65, EMP_ALIQCOFINS = "
        "7.6, EMP_ALIQSIMPLES = 4, EMP_CUSTOFIXO = 20 where EMP_IDEMPRESA = 1");
    auto d = Dtm();
    platform::db::MemoryTable produto;
    const char* const colunas[] = {
        "PROD_VLRCOMPRA",   "PROD_VLRUNITARIO",   "PROD_VLRMARGEM",      "PROD_ICMS",
        "PROD_VLICMSST",    "PROD_VLDIFAL",       "PROD_VLFCP",          "PROD_TPIPI",
        "PROD_VLRIPI",      "PROD_TPDESPESA",     "PROD_VLRDESPESA",     "PROD_TPFRETE",
        "PROD_VLRFRETE",    "PROD_TPENCARGO",     "PROD_VLRENCARGO",     "PROD_TPDESCONTO",
        "PROD_VLRDESCONTO", "PROD_TPBONIFICACAO", "PROD_VLRBONIFICACAO", "calc_PMZ",
        "calc_MargenReal",  "calc_VlrICMS"};
    for (const char* c : colunas) {
        platform::db::MemoryField f;
        // Columns whose names begin with PROD_TP hold a letter saying how the amount in the column
        // after them is meant, so they are text; the others, calc_ included, are numbers.
        f.name = c;
        f.type = QByteArray(c).startsWith("PROD_TP") ? platform::db::FieldType::VarChar
                                                     : platform::db::FieldType::Double;
        produto.AddField(f);
    }
    produto.Open();
    // Nineteen values for twenty-two columns: the three calc_ fields at the end are left for the
    // calculation to fill.
    produto.Append({100.0, 200.0, 30.0, 18.0, 5.0, 3.0, 2.0, "P", 10.0, "V", 4.0, "P", 5.0, "V",
                    0.0, "P", 2.0, "V", 0.0});
    d->CalcularCamposProduto(produto);
    EXPECT_DOUBLE_EQ(produto.Value("calc_PMZ").toDouble(), 226.875);
    // The product's ICMS rate of 18 percent on the sale price of 200 gives 36.
    EXPECT_DOUBLE_EQ(produto.Value("calc_VlrICMS").toDouble(), 36.0);
    EXPECT_NEAR(produto.Value("calc_MargenReal").toDouble(), -11.8457, 0.00005);
    // The policy is read again each time.
    Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S' where EMP_IDEMPRESA = 1");
    d->CalcularCamposProduto(produto);
    // With the regime switched to S the company's rate of 4 percent applies instead, and 4 percent
    // of 200 is 8. The same module gives the new result, so the policy must not be cached between
    // calls.
    EXPECT_DOUBLE_EQ(produto.Value("calc_VlrICMS").toDouble(), 8.0);
}

}  // namespace
}  // namespace tools::nfeimport
