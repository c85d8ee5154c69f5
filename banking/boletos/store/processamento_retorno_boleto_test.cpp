// Return processing on a real database, with return files written from the Bradesco CNAB 400
// and Caixa CNAB 240 published records: the listing, the statuses that block a file (unknown,
// cancelled, underpaid, repeated), the settlement amounts in one transaction, the digest,
// the "Bkp" archive and a failed move after the commit.
#include "banking/boletos/store/processamento_retorno_boleto.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "banking/boletos/store/operacoes_retorno_firedac.h"
#include "banking/boletos/store/remessas_boleto_firedac.h"
#include "banking/boletos/ui/frm_boleto_retorno.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/testing/arquivo_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using platform::base::Currency;

// Name under which the suite's database is registered. The fixture's `retorno` and the direct
// calls to `BaixarTitulosRetorno` open their connections through it, so they reach the same
// database as `Exec` and `Scalar`.
const QString kDefinicao = QStringLiteral("RetornoBoletoTeste");

// The parse result is used without a check, so `texto` must be a well-formed amount with a point
// as the decimal mark, such as "105.37".
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Turns a failure into a text that a test can compare. An empty result means that `f` threw
// nothing, so comparing with a message also proves that something was thrown.
QString Falha(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    } catch (const std::exception& e) {
        // The prefix keeps an exception of another kind from passing for an expected message, even
        // when its own text happens to be the same.
        return QStringLiteral("outra:") + QString::fromUtf8(e.what());
    }
    return {};
}

// A record of a published layout (a line of the layout's own return file) with fields set by
// their 1-based position.
struct Registro {
    QString linha;
    // Pads with blanks and cuts at `len`, so exactly `len` characters are replaced and the fields
    // after it keep their positions. `Texto(117, 10, "101")` writes "101" and seven blanks at
    // indexes 116 to 125.
    Registro& Texto(int pos, int len, const QString& v) {
        linha.replace(pos - 1, len, v.leftJustified(len, QLatin1Char(' '), true));
        return *this;
    }
    Registro& Num(int pos, int len, qint64 v) {
        // Pads with zeros on the left but doesn't cut: `v` must not be negative and must fit in
        // `len` digits, or the line would grow and shift the fields after it. `Num(395, 6, 2)`
        // writes "000002".
        linha.replace(pos - 1, len, QString::number(v).rightJustified(len, QLatin1Char('0')));
        return *this;
    }
    // `Raw()` counts ten-thousandths, so dividing by 100 leaves the cents that the record holds
    // without a decimal mark: "1.90" is 19000 raw and is written as 190 with zeros before it.
    Registro& Valor(int pos, int len, const char* v) { return Num(pos, len, M(v).Raw() / 100); }
    // An invalid date becomes zeros of the same width, which is how a test writes a title without
    // a credit date. 15 April 2026 is "150426" with two year digits and "15042026" with four.
    Registro& Data(int pos, const QDate& d, bool quatroDigitos) {
        const QString t = d.isValid() ? d.toString(quatroDigitos ? "ddMMyyyy" : "ddMMyy")
                                      : QString(quatroDigitos ? 8 : 6, QLatin1Char('0'));
        linha.replace(pos - 1, t.size(), t);
        return *this;
    }
};

// Empty parts are dropped because the model ends with a line break; otherwise `last()` would be an
// empty text instead of the trailer that both builders take from there.
QStringList LinhasDe(const char* pasta, const char* nome) {
    return QString::fromLatin1(testing::ArquivoDeTeste(pasta, nome))
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// One paid title of a test file.
struct Pago {
    // Text of the receivable's REC_IDRECEBER, by which a title finds its receivable. The tests
    // also use "999" and "ABC", which match none.
    QString documento;
    const char* valorDocumento = "150";
    // Equal to `valorDocumento` by default, so a title given by its document alone is a full
    // payment of a receivable of 150.
    const char* pago = "150";
    const char* liquido = nullptr;  // CNAB 240: the net credit (default: the amount paid)
    const char* despesa = "1.90";
    const char* desconto = "0";
    const char* abatimento = "0";
    QDate credito = QDate(2026, 4, 15);
    // Written by `Bradesco400` alone; `Caixa240` puts movement 6 in both segments whatever this
    // holds. In the same way `liquido` is read by `Caixa240` alone.
    int ocorrencia = 6;  // liquidation
};

// Bradesco CNAB 400: the header, one liquidation detail per title (occurrence 06) and the
// trailer of the layout's return file.
QByteArray Bradesco400(const QVector<Pago>& pagos) {
    const QStringList modelo = LinhasDe("bradesco/core", "retorno400.ret");
    QStringList linhas{modelo.first()};
    for (const Pago& p : pagos) {
        Registro r{modelo[1]};
        // The model's first detail is overwritten field by field, and what isn't set here stays as
        // in the model. The sequence number is taken before the line is appended: with just the
        // header in `linhas`, the first title gets 2, the next one 3.
        r.Num(109, 2, p.ocorrencia)
            .Texto(117, 10, p.documento)
            .Valor(153, 13, p.valorDocumento)
            .Valor(176, 13, p.despesa)
            .Valor(228, 13, p.abatimento)
            .Valor(241, 13, p.desconto)
            .Valor(254, 13, p.pago)
            .Valor(267, 13, "0")
            .Data(296, p.credito, false)
            .Num(395, 6, linhas.size() + 1);
        linhas << r.linha;
    }
    // The trailer continues the same count: for two titles `linhas` holds three lines by now, so
    // the trailer is number 4.
    linhas << Registro{modelo.last()}.Num(395, 6, linhas.size() + 1).linha;
    // The last record ends with a line break too. Latin-1 gives one byte per character, so
    // character positions in the lines are also byte positions in the file.
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Caixa CNAB 240: the file and batch headers, segments T and U per title (movement 06) and the
// trailers of the layout's return file.
QByteArray Caixa240(const QVector<Pago>& pagos) {
    // The builder relies on the model's order: file header, batch header, one segment T, one
    // segment U, and the two trailers at the end.
    const QStringList modelo = LinhasDe("caixa/core", "retorno240.ret");
    QStringList linhas{modelo[0], modelo[1]};
    // Runs on through both segments instead of restarting per title: the first title takes 1 and
    // 2, the second 3 and 4.
    int sequencia = 0;
    for (const Pago& p : pagos) {
        Registro t{modelo[2]};
        t.Num(9, 5, ++sequencia)
            .Num(16, 2, 6)
            .Texto(59, 11, p.documento)
            .Valor(82, 15, p.valorDocumento)
            .Valor(199, 15, p.despesa);
        Registro u{modelo[3]};
        // The amount paid and the net credit go into separate fields (positions 78 and 93), so a
        // test can make them differ. The date at 138 is fixed at 14 April, one day before the
        // default credit date at 146, so a mix-up of the two dates would show.
        u.Num(9, 5, ++sequencia)
            .Num(16, 2, 6)
            .Valor(33, 15, p.desconto)
            .Valor(48, 15, p.abatimento)
            .Valor(78, 15, p.pago)
            .Valor(93, 15, p.liquido ? p.liquido : p.pago)
            .Data(138, QDate(2026, 4, 14), true)
            .Data(146, p.credito, true);
        linhas << t.linha << u.linha;
    }
    // Both trailers are copied as they stand in the model; nothing in them follows the number of
    // titles written.
    linhas << modelo[modelo.size() - 2] << modelo.last();
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Shares one database among its tests, while each test gets an empty temporary folder and a fresh
// `retorno`. `SetUp` brings the tables back to a known state, then a test adds receivables with
// `Receber`, writes a return with `Arquivo`, loads it with `Ler`, calls `retorno.Processar` and
// looks at the rows and the folder. The database helpers use connections of their own, so they see
// what was committed and not what the code under test holds open.
class RetornoBoleto : public ::testing::Test {
protected:
    // Runs before the first fixture object exists, so the bank layouts and the connection
    // definition are in place before any return is read.
    static void SetUpTestSuite() {
        RegistrarLayoutBradesco();
        RegistrarLayoutCaixa();
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
    }
    static void TearDownTestSuite() { banco_.reset(); }

    void SetUp() override {
        // The receivables go before the clients they name, so that no row is ever left pointing at
        // a deleted client. The rows belong to the shared database and would otherwise reach the
        // next test.
        for (const char* t : {"TB_CONFIG_BOLETO", "TBCONTAR", "TBCLIENTE", "TBEMPRESA"}) {
            Exec(QStringLiteral("delete from ") + QString::fromLatin1(t));
        }
        Exec(QStringLiteral(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP, EMP_FONE) values (1, "
            "'Mercearia Sao Joao Ltda', '11222333000181', 'Rua das Flores', '100', 'Centro', "
            "'Osasco', 'SP', '06029900', '1133334444')"));
        // Bradesco is the starting configuration; a test that writes a Caixa file calls
        // `Configurar` again before reading it.
        Configurar("cobBradesco");
        Cliente(7, "CLIENTE SETE");
        Cliente(8, "CLIENTE OITO");
    }

    // Leaves exactly one configuration row, deleting the old one first because the ID is fixed at
    // 1. The folder is stored with a blank on each side, so every test that reads a file also
    // depends on the setting being trimmed.
    void Configurar(const char* banco) {
        Exec(QStringLiteral("delete from TB_CONFIG_BOLETO"));
        // Any name other than "cobCaixaEconomica" gets the Bradesco values. LAYOUT_CNAB is 1 for
        // the CNAB 240 files of `Caixa240` and 0 for the CNAB 400 files of `Bradesco400`, and must
        // agree with the file a test writes.
        const bool caixa = QLatin1String(banco) == QLatin1String("cobCaixaEconomica");
        Exec(QStringLiteral(
                 "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, "
                 "CONTA_DIGITO, CODIGO_CEDENTE, CARTEIRA, LAYOUT_CNAB, DIR_ARQ_RETORNO) values "
                 "(1, ?, ?, '5', '12345', '6', ?, ?, ?, ?)"),
             {QString::fromLatin1(banco), caixa ? QStringLiteral("01234") : QStringLiteral("1234"),
              caixa ? QStringLiteral("123456") : QStringLiteral("4567890"),
              caixa ? QStringLiteral("RG") : QStringLiteral("09"), caixa ? 1 : 0,
              QStringLiteral(" ") + pasta.path() + QStringLiteral(" ")});
    }
    // Opens and drops a connection per call, so nothing stays locked afterwards that could make a
    // settlement fail.
    static void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        c.ExecSQL(sql, valores);
    }
    // A connection of its own reads what is committed, so a settlement that was undone, or one
    // still open elsewhere, doesn't show in the result.
    static QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        return c.ExecScalar(sql, valores);
    }
    static void Cliente(int codigo, const char* nome) {
        Exec(QStringLiteral(
                 "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                 "CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
                 "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (?, ?, "
                 "'12345678909', 'F', '9', 'SC', 'S', 'L', 'N', 'N', 'S')"),
             {codigo, QString::fromLatin1(nome)});
    }
    // A receivable with 2 % interest and discount rules, as a title is typed.
    static void Receber(qint64 codigo, const char* situacao, const char* valor,
                        const char* amortizado = "0", const char* restante = "0", int cliente = 7) {
        // Interest and discount start as percentages ('P', 2), unlike the 'V' that a settlement
        // writes, so the tests can tell that both rules were replaced. The three situations used
        // are 'A' open, 'L' settled and 'C' cancelled.
        Exec(QStringLiteral(
                 "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
                 "REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, REC_TPTAXAJURO, "
                 "REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, REC_VALOR_AMORTIZADO, "
                 "REC_VALOR_RESTANTE) values (?, ?, ?, '2026-03-01', '2026-04-10', ?, 'P', 'M', "
                 "2, 'P', 2, ?, ?)"),
             {codigo, cliente, QString::fromLatin1(situacao), QVariant::fromValue(M(valor)),
              QVariant::fromValue(M(amortizado)), QVariant::fromValue(M(restante))});
    }
    // The column name is joined into the statement because a parameter can stand for a value but
    // not for a name. A column without a value comes back as a null variant, which tests use to
    // see that no user was recorded.
    static QVariant Campo(qint64 codigo, const char* coluna) {
        return Scalar(QStringLiteral("select ") + QString::fromLatin1(coluna) +
                          QStringLiteral(" from TBCONTAR where REC_IDRECEBER = ?"),
                      {codigo});
    }
    static Currency Moeda(qint64 codigo, const char* coluna) {
        return Campo(codigo, coluna).value<Currency>();
    }
    // What the receivables list shows as the settled total.
    static Currency TotalLiquidado(qint64 codigo) {
        // What was owed, plus interest, less discount, must give back the amount paid. Receivable
        // 205: 120 - 0 - 20 + 1 - 0 = 101; receivable 203: 100 - 0 - 0 + 0 - 4.50 = 95.50.
        return Scalar(QStringLiteral(
                          "select REC_VALOR - REC_VALOR_AMORTIZADO - REC_VALOR_RESTANTE + "
                          "REC_VLRJURO - REC_VLRDESCONTO from TBCONTAR where REC_IDRECEBER = ?"),
                      {codigo})
            .value<Currency>();
    }
    static QString Situacoes() {
        // Gives one text such as "101A 102L", so a single comparison covers the whole table,
        // including rows that must not change. The inner query orders the rows before they are
        // joined, which keeps the text comparable.
        return Scalar(QStringLiteral("select list(REC_IDRECEBER || REC_SITUACAO, ' ') from "
                                     "(select * from TBCONTAR order by REC_IDRECEBER)"))
            .toString();
    }

    // Replaces a file of the same name. `nome` may lead into a sub-folder, which must exist
    // already. The file is closed when `f` goes out of scope, so its content is on disk before the
    // caller reads it.
    QString Arquivo(const char* nome, const QByteArray& dados) {
        const QString caminho = pasta.filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dados);
        return caminho;
    }
    // The statuses of the grid, in order.
    QStringList Status() {
        QStringList r;
        auto& t = retorno.Titulos();
        // Reads by row index and not through a cursor, so a test may call this at any point
        // without moving the grid. A closed or empty grid isn't expected here: the callers have
        // just loaded a file.
        for (int i = 0; i < t.RecordCount(); ++i) {
            r << t.ValueAt(i, t.FieldIndex(QStringLiteral("Status"))).toString();
        }
        return r;
    }
    // Lists first because `retorno.Ler` accepts just a listed name. Listing also forgets the file
    // loaded before, so a test that wants to see a failed reading clear the old state must call
    // `retorno.Ler` directly.
    void Ler(const char* nome) {
        retorno.ListarArquivos();
        retorno.Ler(QString::fromLatin1(nome));
    }

    // Declared ahead of `retorno`, so the folder outlives it; the folder and what it holds are
    // removed with the fixture.
    QTemporaryDir pasta;
    // Built before `SetUp` has written the configuration row. That works because the folder is
    // looked up at each listing, so a test may also change the configuration between two calls.
    TProcessamentoRetornoBoleto retorno{LeitorRetornoBoleto(kDefinicao), kDefinicao};
    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
};

TEST_F(RetornoBoleto, ListsOnlyTheRegularFilesDirectlyInTheFolder) {
    Arquivo("a.ret", "x");
    Arquivo("b.RET", "y");
    ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("Bkp")));
    ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("outra")));
    Arquivo("Bkp/velho.ret", "z");
    // The target is outside the folder. Followed, the link would pass for a regular file, so its
    // absence from the list shows that links are left out as such.
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), pasta.filePath("link.ret")));
    QStringList nomes = retorno.ListarArquivos();
    // The listing promises no order, so the names are sorted before they are compared.
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"a.ret", "b.RET"}));
    EXPECT_EQ(retorno.Diretorio(), pasta.path());  // trimmed
    // Only listed names are opened: a link, a sub-folder's file or a way out are not.
    for (const char* nome : {"link.ret", "Bkp/velho.ret", "../a.ret", "outra", "nada.ret"}) {
        // "Bkp/velho.ret" and "outra" do exist on disk and still get the text of a file that is
        // gone: being in the list decides, not being reachable.
        EXPECT_EQ(Falha([&] { retorno.Ler(QString::fromLatin1(nome)); }),
                  kMsgArquivoRetornoIndisponivel)
            << nome;
        EXPECT_FALSE(retorno.Carregado());
    }
    // A folder that does not exist lists nothing; no folder configured is refused.
    Exec(QStringLiteral("update TB_CONFIG_BOLETO set DIR_ARQ_RETORNO = ?"),
         {pasta.filePath("nao-existe")});
    // A missing folder counts as having nothing to read, so the list is empty and no error is
    // raised.
    EXPECT_TRUE(retorno.ListarArquivos().isEmpty());
    // Two blanks become empty once trimmed, so they are treated as no folder at all.
    Exec(QStringLiteral("update TB_CONFIG_BOLETO set DIR_ARQ_RETORNO = '  '"));
    EXPECT_EQ(Falha([&] { retorno.ListarArquivos(); }), kMsgInformeDiretorioRetorno);
}

TEST_F(RetornoBoleto, UnknownCancelledUnderpaidAndRepeatedTitlesBlockTheFile) {
    Receber(101, "A", "150");
    Receber(102, "L", "150");
    Receber(103, "C", "150", "0", "0", 8);
    Receber(104, "A", "150", "0", "0", 8);
    Pago zero{QStringLiteral("101")};
    // This second line for 101 comes right after the first. It is dropped before repetition is
    // checked: eight details give seven statuses, and the repeated one is the eighth detail.
    zero.pago = "0";
    Pago menor{QStringLiteral("104")};
    menor.pago = "100";
    Arquivo("r.ret", Bradesco400({{QStringLiteral("101")},
                                  zero,
                                  {QStringLiteral("102")},
                                  {QStringLiteral("103")},
                                  {QStringLiteral("999")},
                                  {QStringLiteral("ABC")},
                                  menor,
                                  {QStringLiteral("101")}}));
    Ler("r.ret");
    ASSERT_TRUE(retorno.Carregado());
    // The title of value 0 is neither shown nor settled.
    EXPECT_EQ(Status(), (QStringList{kStatusLocalizado, kStatusLiquidado, kStatusCancelado,
                                     kStatusNaoLocalizado, kStatusNaoLocalizado, kStatusPagoAMenor,
                                     kStatusDuplicado}));
    // Being found or already settled doesn't block a file. Here the cancelled 103, the two unknown
    // titles, the underpaid 104 and the second 101 do.
    EXPECT_FALSE(retorno.PodeProcessar());
    // The settlement is collected at reading even though the file is blocked. 102 is already
    // settled and the other titles block, so the first 101 is the one left.
    ASSERT_EQ(retorno.Baixas().size(), 1);
    EXPECT_EQ(retorno.Baixas()[0].Codigo, 101);
    // 237 is the bank code of Bradesco; the Caixa tests expect 104.
    EXPECT_EQ(retorno.Baixas()[0].Banco, 237);
    EXPECT_EQ(retorno.Baixas()[0].Despesa, M("1.90"));
    auto& t = retorno.Titulos();
    // Finds the column by name, so the checks don't depend on column order. The name is decoded as
    // UTF-8 because some carry accents, such as "Nosso Número".
    const auto valor = [&t](int linha, const char* campo) {
        return t.ValueAt(linha, t.FieldIndex(QString::fromUtf8(campo)));
    };
    EXPECT_EQ(valor(0, "Nosso Número").toString().trimmed(), QStringLiteral("101"));
    EXPECT_EQ(valor(0, "clienteCodigo").toInt(), 7);
    EXPECT_EQ(valor(0, "clienteNome").toString(), QStringLiteral("CLIENTE SETE"));
    EXPECT_EQ(valor(0, "Data Crédito").toDate(), QDate(2026, 4, 15));
    EXPECT_EQ(valor(0, "ValorRecebido").value<Currency>(), M("150"));
    EXPECT_EQ(valor(0, "ValorDocumento").value<Currency>(), M("150"));
    EXPECT_EQ(valor(0, "Banco").toInt(), 237);
    EXPECT_EQ(valor(2, "clienteNome").toString(), QStringLiteral("CLIENTE OITO"));
    // Row 3 is title 999, which has no receivable and therefore no client: both columns are null,
    // not 0 or an empty text.
    EXPECT_TRUE(valor(3, "clienteCodigo").isNull());
    EXPECT_TRUE(valor(3, "clienteNome").isNull());
    // Processing is refused, naming the first title that blocks: not even the open title is
    // settled, and the file stays where it is.
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }),
              kMsgRetornoBloqueado.arg(QStringLiteral("103"), kStatusCancelado));
    EXPECT_EQ(Situacoes(), QStringLiteral("101A 102L 103C 104A"));
    EXPECT_TRUE(QFile::exists(pasta.filePath("r.ret")));
    EXPECT_FALSE(QFile::exists(pasta.filePath("Bkp/r.ret")));
}

TEST_F(RetornoBoleto, SettlesEveryOpenTitleInOneTransactionWithTheAmountPaid) {
    Receber(201, "A", "100");
    Receber(202, "A", "100");
    Receber(203, "A", "100");
    // 50 of the 150 were paid earlier, so 100 is still owed and a payment of 100 settles it
    // without interest or discount.
    Receber(204, "A", "150", "50");
    // 20 of the 120 are held in REC_VALOR_RESTANTE, which leaves 100 owed; the payment of 101 is
    // therefore 1 of interest.
    Receber(205, "A", "120", "0", "20");
    Receber(206, "L", "80");
    Pago acima{QStringLiteral("201")};
    acima.valorDocumento = "100";
    // What exceeds the 100 owed becomes interest: 105.37 - 100 = 5.37.
    acima.pago = "105.37";
    Pago igual{QStringLiteral("202")};
    igual.valorDocumento = "100";
    igual.pago = "100";
    igual.despesa = "0";
    Pago abaixo{QStringLiteral("203")};  // a discount the bank granted
    abaixo.valorDocumento = "100";
    // The granted discount accounts for the whole difference, 100 - 4.50 = 95.50, so the title
    // isn't underpaid and doesn't block the file.
    abaixo.desconto = "4.50";
    abaixo.pago = "95.50";
    // Differs from the other titles, which shows that each settlement takes its own credit date
    // and not one date for the whole file.
    abaixo.credito = QDate(2026, 4, 16);
    Pago amortizado{QStringLiteral("204")};
    amortizado.valorDocumento = "100";
    amortizado.pago = "100";
    Pago restante{QStringLiteral("205")};
    restante.valorDocumento = "100";
    restante.pago = "101";
    Arquivo("cobranca.ret",
            Bradesco400({acima, igual, abaixo, amortizado, restante, {QStringLiteral("206")}}));
    Ler("cobranca.ret");
    ASSERT_TRUE(retorno.PodeProcessar());
    retorno.Processar(QStringLiteral("MARIA"));

    // What a settled receivable must hold. `juro` and `desconto` are amounts of money, no longer
    // the 2 percent that `Receber` stored.
    struct Esperado {
        qint64 codigo;
        const char* pago;
        const char* juro;
        const char* desconto;
        const char* despesa;
        QDate credito;
    };
    const Esperado esperados[] = {
        {201, "105.37", "5.37", "0", "1.90", {2026, 4, 15}},
        {202, "100", "0", "0", "0", {2026, 4, 15}},
        {203, "95.50", "0", "4.50", "1.90", {2026, 4, 16}},
        {204, "100", "0", "0", "1.90", {2026, 4, 15}},
        {205, "101", "1", "0", "1.90", {2026, 4, 15}},
    };
    for (const Esperado& e : esperados) {
        EXPECT_EQ(Campo(e.codigo, "REC_SITUACAO").toString(), QStringLiteral("L")) << e.codigo;
        // A `QDateTime` built from an invalid `QTime` stands at midnight, so the settlement
        // carries the bank's credit date and not the time at which the file was processed.
        EXPECT_EQ(Campo(e.codigo, "REC_DTQUITACAO").toDateTime(), QDateTime(e.credito, QTime()))
            << e.codigo;
        EXPECT_EQ(Campo(e.codigo, "REC_DTRECEBIMENTO").toDate(), e.credito) << e.codigo;
        EXPECT_EQ(Campo(e.codigo, "REC_USUARIO_LIQUIDACAO").toString(), QStringLiteral("MARIA"));
        EXPECT_EQ(Campo(e.codigo, "REC_IDBANCOPAGTO").toInt(), 237) << e.codigo;
        EXPECT_EQ(Moeda(e.codigo, "REC_DESPESA_COBRANCA"), M(e.despesa)) << e.codigo;
        // The type changes together with the value: 5.37 left under 'P' would be read as a
        // percentage.
        EXPECT_EQ(Campo(e.codigo, "REC_TPJURO").toString(), QStringLiteral("V")) << e.codigo;
        EXPECT_EQ(Campo(e.codigo, "REC_TPDESCONTO").toString(), QStringLiteral("V")) << e.codigo;
        EXPECT_EQ(Moeda(e.codigo, "REC_VLRJURO"), M(e.juro)) << e.codigo;
        EXPECT_EQ(Moeda(e.codigo, "REC_VLRDESCONTO"), M(e.desconto)) << e.codigo;
        // Ties the columns together: whatever was split into interest or discount, the total must
        // come back to the amount in the file.
        EXPECT_EQ(TotalLiquidado(e.codigo), M(e.pago)) << e.codigo;
    }
    // The settled one untouched; the file archived and no longer listed.
    EXPECT_TRUE(Campo(206, "REC_USUARIO_LIQUIDACAO").isNull());
    EXPECT_FALSE(QFile::exists(pasta.filePath("cobranca.ret")));
    EXPECT_TRUE(QFile::exists(pasta.filePath("Bkp/cobranca.ret")));
    // The settlements are dropped once committed, so another call could not apply them again.
    EXPECT_TRUE(retorno.Baixas().isEmpty());
    EXPECT_TRUE(retorno.ListarArquivos().isEmpty());
}

TEST_F(RetornoBoleto, AFileOfSettledTitlesOnlyIsArchivedSettlingNothing) {
    Receber(301, "L", "150");
    Arquivo("liquidados.ret", Bradesco400({{QStringLiteral("301")}}));
    Ler("liquidados.ret");
    EXPECT_EQ(Status(), QStringList{kStatusLiquidado});
    ASSERT_TRUE(retorno.PodeProcessar());
    // No settlements doesn't mean that the file can't be processed. It is loaded and nothing
    // blocks it, so `Processar` goes straight to moving it out of the folder.
    EXPECT_TRUE(retorno.Baixas().isEmpty());
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_TRUE(Campo(301, "REC_USUARIO_LIQUIDACAO").isNull());
    EXPECT_TRUE(QFile::exists(pasta.filePath("Bkp/liquidados.ret")));
}

TEST_F(RetornoBoleto, UnderpaymentBlocksUntilTheReceivableIsSettledByHand) {
    Receber(400, "A", "150");
    Receber(401, "A", "150");
    Pago menor{QStringLiteral("401")};
    // 100 paid of 150, with no discount or rebate in the record to account for the missing 50.
    menor.pago = "100";
    Arquivo("menor.ret", Bradesco400({{QStringLiteral("400")}, menor}));
    Ler("menor.ret");
    EXPECT_EQ(Status(), (QStringList{kStatusLocalizado, kStatusPagoAMenor}));
    EXPECT_FALSE(retorno.PodeProcessar());
    // The full payment of 400 is ready to be settled, so the refusal below comes from the blocking
    // title and not from an empty list.
    ASSERT_EQ(retorno.Baixas().size(), 1);
    // The store refuses the file as the tab does, settling not even the full payment.
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }),
              kMsgRetornoBloqueado.arg(QStringLiteral("401"), kStatusPagoAMenor));
    EXPECT_EQ(Situacoes(), QStringLiteral("400A 401A"));
    EXPECT_TRUE(QFile::exists(pasta.filePath("menor.ret")));
    Exec(QStringLiteral("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = 401"));
    // The statuses are fixed when the file is read, so the receivable settled by hand counts just
    // after a new reading.
    Ler("menor.ret");
    EXPECT_EQ(Status(), (QStringList{kStatusLocalizado, kStatusLiquidado}));
    EXPECT_TRUE(retorno.PodeProcessar());
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_EQ(Situacoes(), QStringLiteral("400L 401L"));
}

TEST_F(RetornoBoleto, ACnab240NetCreditIsNoUnderpayment) {
    Configurar("cobCaixaEconomica");
    Receber(501, "A", "150");
    Pago liquido{QStringLiteral("501")};
    // The bank credits 147.50 because it keeps its fee of 2.50 out of the 150 the customer paid.
    liquido.liquido = "147.50";
    liquido.despesa = "2.50";
    Arquivo("caixa.ret", Caixa240({liquido}));
    Ler("caixa.ret");
    EXPECT_EQ(Status(), QStringList{kStatusLocalizado});
    ASSERT_TRUE(retorno.PodeProcessar());
    auto& t = retorno.Titulos();
    // The grid shows the net credit, while the settlement below carries the full 150. Judged by
    // the 147.50, this title would be 2.50 short and would block the file.
    EXPECT_EQ(t.ValueAt(0, t.FieldIndex(QStringLiteral("ValorRecebido"))).value<Currency>(),
              M("147.50"));
    ASSERT_EQ(retorno.Baixas().size(), 1);
    EXPECT_EQ(retorno.Baixas()[0].Banco, 104);
    EXPECT_EQ(retorno.Baixas()[0].ValorPago, M("150"));
    retorno.Processar(QStringLiteral("JOAO"));
    // The fee doesn't reduce what the customer is held to have paid: it is stored apart, in
    // REC_DESPESA_COBRANCA.
    EXPECT_EQ(TotalLiquidado(501), M("150"));
    EXPECT_EQ(Moeda(501, "REC_DESPESA_COBRANCA"), M("2.50"));
    EXPECT_EQ(Campo(501, "REC_IDBANCOPAGTO").toInt(), 104);
}

TEST_F(RetornoBoleto, ATitleWithoutCreditDateRefusesTheWholeFile) {
    Configurar("cobCaixaEconomica");
    Receber(511, "A", "150");
    Receber(512, "A", "150");
    Pago semData{QStringLiteral("512")};
    // The invalid date is written as eight zeros in the segment U of title 512.
    semData.credito = QDate();
    Arquivo("caixa.ret", Caixa240({{QStringLiteral("511")}, semData}));
    Ler("caixa.ret");
    // A missing credit date is no status and doesn't block: the file looks ready, and the refusal
    // comes when its settlements are handed over.
    EXPECT_EQ(Status(), (QStringList{kStatusLocalizado, kStatusLocalizado}));
    ASSERT_TRUE(retorno.PodeProcessar());
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }), kMsgRetornoInvalido);
    // Title 511 has a date and could be settled alone, yet it stays open, because one invalid
    // settlement refuses the list.
    EXPECT_EQ(Situacoes(), QStringLiteral("511A 512A"));
    EXPECT_TRUE(QFile::exists(pasta.filePath("caixa.ret")));
}

TEST_F(RetornoBoleto, AReceivableSettledElsewhereAfterTheReadingSettlesNothing) {
    Receber(601, "A", "150");
    Receber(602, "A", "150");
    Arquivo("r.ret", Bradesco400({{QStringLiteral("601")}, {QStringLiteral("602")}}));
    Ler("r.ret");
    ASSERT_TRUE(retorno.PodeProcessar());
    // Changes 602 behind the loaded file, whose list still holds a settlement for it.
    Exec(QStringLiteral("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = 602"));
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }),
              kMsgTituloDeixouDeEstarEmAberto.arg(602));
    // 602 is 'L' from the statement above; 601 stays open because its settlement shares the
    // transaction that failed.
    EXPECT_EQ(Situacoes(), QStringLiteral("601A 602L"));
    EXPECT_TRUE(Campo(601, "REC_USUARIO_LIQUIDACAO").isNull());
    EXPECT_TRUE(QFile::exists(pasta.filePath("r.ret")));
    EXPECT_FALSE(QFile::exists(pasta.filePath("Bkp/r.ret")));
}

// Two workstations meeting on titles, on the database of `definicao` holding open receivables
// 1101 to 1104. The other one settles 1102 in a transaction still open: this one is told the
// title is being changed there; once that settlement is committed, that it is no longer open.
// The other one then only edits 1104 (its due date), not yet committed: the title is still
// open, this one is told it is being changed there, and trying again once the edit is
// committed settles it. Each refusal undoes this one's other settlement.
void EncontroDeDuasEstacoes(const QString& definicao, const std::function<QString()>& situacoes) {
    // `DataCredito` is a `TDateTime` number and not a `QDate`. Zero means no date and is refused,
    // as `InvalidSettlementsAreRefusedWritingNothing` shows.
    const double credito = platform::base::DateToTDateTime(QDate(2026, 4, 15));
    const auto baixa = [credito](qint64 codigo) {
        TBaixaRetornoBoleto b;
        b.Codigo = codigo;
        b.DataCredito = credito;
        b.Banco = 237;
        b.ValorPago = M("150");
        return b;
    };
    // Stands for the other workstation. It must be a connection apart from those that
    // `BaixarTitulosRetorno` opens, or the two would not compete for the row.
    auto outra = framework::CriarConexaoTransacional(definicao);
    outra->Open();
    // Each list pairs a title nobody else touches with the contested one, so a refusal has a
    // settlement that must not survive it.
    const QVector<TBaixaRetornoBoleto> minhas{baixa(1101), baixa(1102)};
    {
        platform::db::WriteTransaction transacao(*outra);
        transacao.Start();
        outra->ExecSQL(
            QStringLiteral("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = "
                           "1102 and REC_SITUACAO = 'A'"));
        // Called while `transacao` is still open. The other side's change is not yet visible, so
        // the title can't be reported as settled, just as being changed.
        EXPECT_EQ(Falha([&] { BaixarTitulosRetorno(minhas, QStringLiteral("MARIA"), definicao); }),
                  kMsgTituloEmAlteracao.arg(1102));
        // 1102 still reads 'A' because the uncommitted change is hidden from other connections.
        EXPECT_EQ(situacoes(), QStringLiteral("1101A 1102A 1103A 1104A"));
        transacao.Commit();
    }
    EXPECT_EQ(situacoes(), QStringLiteral("1101A 1102L 1103A 1104A"));
    // The same list gets another text now: the row is free and can be read as 'L', so trying again
    // would not help.
    EXPECT_EQ(Falha([&] { BaixarTitulosRetorno(minhas, QStringLiteral("MARIA"), definicao); }),
              kMsgTituloDeixouDeEstarEmAberto.arg(1102));
    EXPECT_EQ(situacoes(), QStringLiteral("1101A 1102L 1103A 1104A"));
    // Once the file is read again without the settled title, the rest settles.
    BaixarTitulosRetorno({baixa(1101)}, QStringLiteral("MARIA"), definicao);
    EXPECT_EQ(situacoes(), QStringLiteral("1101L 1102L 1103A 1104A"));

    const QVector<TBaixaRetornoBoleto> outras{baixa(1103), baixa(1104)};
    {
        platform::db::WriteTransaction edicao(*outra);
        edicao.Start();
        // Touches the due date and leaves REC_SITUACAO at 'A', so after the commit the title is
        // still open and the retry below can succeed.
        outra->ExecSQL(QStringLiteral(
            "update TBCONTAR set REC_DTVENCIMENTO = '2026-05-10' where REC_IDRECEBER = 1104"));
        EXPECT_EQ(Falha([&] { BaixarTitulosRetorno(outras, QStringLiteral("MARIA"), definicao); }),
                  kMsgTituloEmAlteracao.arg(1104));
        EXPECT_EQ(situacoes(), QStringLiteral("1101L 1102L 1103A 1104A"));
        edicao.Commit();
    }
    BaixarTitulosRetorno(outras, QStringLiteral("MARIA"), definicao);
    EXPECT_EQ(situacoes(), QStringLiteral("1101L 1102L 1103L 1104L"));
}

TEST_F(RetornoBoleto, TwoWorkstationsMeetingOnATitleAreToldItIsBeingChangedOrNoLongerOpen) {
    for (const qint64 codigo : {1101, 1102, 1103, 1104}) {
        Receber(codigo, "A", "150");
    }
    // The state is read through a callback because the shared steps also run on a server database
    // that the fixture doesn't know.
    EncontroDeDuasEstacoes(kDefinicao, [] { return Situacoes(); });
}

// A receivable that another workstation is editing when the return is processed: the file is
// refused with the text that asks to try again, nothing is settled and the file stays; once
// the edit is committed the same loaded file is processed.
TEST_F(RetornoBoleto, ATitleEditedAtAnotherWorkstationAsksToTryAgain) {
    Receber(1151, "A", "150");
    Receber(1152, "A", "150");
    Arquivo("r.ret", Bradesco400({{QStringLiteral("1151")}, {QStringLiteral("1152")}}));
    Ler("r.ret");
    ASSERT_TRUE(retorno.PodeProcessar());
    auto outra = framework::CriarConexaoTransacional(kDefinicao);
    outra->Open();
    platform::db::WriteTransaction edicao(*outra);
    edicao.Start();
    outra->ExecSQL(
        QStringLiteral("update TBCONTAR set REC_VALOR = 160 where REC_IDRECEBER = 1152"));
    // The refusal keeps the file loaded along with its settlements, which is why the second
    // `Processar` below works without another reading.
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }),
              kMsgTituloEmAlteracao.arg(1152));
    EXPECT_EQ(Situacoes(), QStringLiteral("1151A 1152A"));
    EXPECT_TRUE(QFile::exists(pasta.filePath("r.ret")));
    edicao.Commit();
    // The receivable is now worth 160 and 150 was paid. The file still goes through, because
    // underpayment is judged at reading, when the value was 150.
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_EQ(Situacoes(), QStringLiteral("1151L 1152L"));
    EXPECT_TRUE(QFile::exists(pasta.filePath("Bkp/r.ret")));
}

// The same meeting over the test server, as two workstations' connections reach it.
TEST(RetornoBoletoServidor, TwoWorkstationsMeetingOnATitleAreToldItIsBeingChangedOrNoLongerOpen) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*)";
    // Creates a server database for this test alone, so the helpers of `RetornoBoleto` don't apply
    // and the rows are inserted here.
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    const QString definicao = QStringLiteral("RetornoBoletoServidor");
    testsupport::RegistrarDefinicao(definicao, banco.Params());
    platform::db::Connection c(banco.Params());
    c.Open();
    c.ExecSQL(QStringLiteral(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
        "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
        "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (7, 'CLIENTE SETE', '12345678909', 'F', "
        "'9', 'SC', 'S', 'L', 'N', 'N', 'S')"));
    for (const int codigo : {1101, 1102, 1103, 1104}) {
        c.ExecSQL(QStringLiteral("insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, "
                                 "REC_SITUACAO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR) "
                                 "values (?, 7, 'A', '2026-03-01', '2026-04-10', 150)"),
                  {codigo});
    }
    // Opens a new connection at each call, so every reading shows what is committed at that
    // moment.
    EncontroDeDuasEstacoes(definicao, [&banco] {
        platform::db::Connection l(banco.Params());
        l.Open();
        return l
            .ExecScalar(QStringLiteral("select list(REC_IDRECEBER || REC_SITUACAO, ' ') from "
                                       "(select * from TBCONTAR order by REC_IDRECEBER)"))
            .toString();
    });
}

// The two-process test starts this same test program twice as two workstations settling one
// return: each run settles the titles 1 to BO_BAIXA_FILHO_TITULOS of the test server's database
// BO_BAIXA_FILHO_BANCO as user BO_BAIXA_FILHO_USUARIO once the file BO_BAIXA_FILHO_PARTIDA
// exists, prints one line "BAIXA:" with what happened and ends before any test runs.
class BaixaEmOutroProcesso : public ::testing::Environment {
public:
    // Global environments are set up before the first test. In a normal run the variable is empty
    // and this returns at once; in a child it never returns, so the child doesn't reach the test
    // that would start further children.
    void SetUp() override {
        const QString banco = qEnvironmentVariable("BO_BAIXA_FILHO_BANCO");
        if (banco.isEmpty()) {
            return;
        }
        platform::db::ConnectionParams p = testsupport::BancoTeste::ParamsServidor(QString());
        p.database = banco;
        const QString definicao = QStringLiteral("RetornoBoletoOutroProcesso");
        testsupport::RegistrarDefinicao(definicao, p);
        QVector<TBaixaRetornoBoleto> baixas;
        // An unset variable reads as 0 and gives an empty list. The codes count from 1, as the
        // parent numbers its receivables.
        const int titulos = qEnvironmentVariableIntValue("BO_BAIXA_FILHO_TITULOS");
        for (int codigo = 1; codigo <= titulos; ++codigo) {
            TBaixaRetornoBoleto b;
            b.Codigo = codigo;
            b.DataCredito = platform::base::DateToTDateTime(QDate(2026, 4, 15));
            b.Banco = 237;
            b.ValorPago = M("150");
            baixas << b;
        }
        const QString partida = qEnvironmentVariable("BO_BAIXA_FILHO_PARTIDA");
        // Holds both children back until the parent creates the file, so that they settle at about
        // the same time. After 20000 waits of a millisecond, some 20 seconds or more, it goes on
        // even without the file.
        for (int i = 0; i < 20000 && !QFile::exists(partida); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Stays as it is when nothing is thrown. A refusal and any other failure get different
        // prefixes, so that the parent accepts the first and not the second.
        QString resultado = QStringLiteral("LIQUIDOU");
        try {
            BaixarTitulosRetorno(baixas, qEnvironmentVariable("BO_BAIXA_FILHO_USUARIO"), definicao);
        } catch (const EBaixaRetornoBoleto& e) {
            resultado = QStringLiteral("RECUSADO:") + e.Mensagem();
        } catch (const platform::base::EErro& e) {
            resultado = QStringLiteral("ERRO:") + e.Mensagem();
        } catch (const std::exception& e) {
            resultado = QStringLiteral("ERRO:") + QString::fromUtf8(e.what());
        }
        // The leading line break puts the marker at the start of a line, whatever the test
        // framework printed before it.
        std::printf("\nBAIXA:%s\n", resultado.toUtf8().constData());
        // `_Exit` doesn't flush the streams, and output to a pipe is buffered: without this the
        // parent would find no "BAIXA:" line.
        std::fflush(stdout);
        std::_Exit(0);
    }
};
// Registered during static initialisation, before the tests are run. The framework takes ownership
// of the object, so it isn't deleted here.
[[maybe_unused]] ::testing::Environment* const kBaixaEmOutroProcesso =
    ::testing::AddGlobalTestEnvironment(new BaixaEmOutroProcesso);

// Two processes of this program settle the same return at once over the test server: one
// settles every title, the other is refused with the text the user reads, naming a title, and
// no title is settled twice or by both.
TEST(RetornoBoletoServidor, TwoProcessesSettlingOneReturnAtOnceSettleItOnce) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*)";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    // A long list keeps each transaction open for longer, which makes it likelier that the two
    // meet. The test holds in both cases, met or one after the other.
    constexpr int kTitulos = 300;
    {
        platform::db::Connection c(banco.Params());
        c.Open();
        c.ExecSQL(QStringLiteral(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (7, 'CLIENTE SETE', "
            "'12345678909', 'F', '9', 'SC', 'S', 'L', 'N', 'N', 'S')"));
        // One statement creates the receivables 1 to `n`, the same codes that a child builds from
        // BO_BAIXA_FILHO_TITULOS.
        c.ExecSQL(QStringLiteral(
                      "execute block (n integer = ?) as declare i integer = 1; begin while (i "
                      "<= n) do begin insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, "
                      "REC_SITUACAO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR) values (:i, 7, "
                      "'A', '2026-03-01', '2026-04-10', 150); i = i + 1; end end"),
                  {kTitulos});
    }
    QTemporaryDir pasta;
    const QString partida = pasta.filePath(QStringLiteral("partida"));
    char programa[4096] = {};
    // `readlink` writes no terminating zero. The zeroed buffer and the one byte kept back make the
    // path a valid C string.
    ASSERT_GT(readlink("/proc/self/exe", programa, sizeof(programa) - 1), 0);
    ::setenv("BO_BAIXA_FILHO_BANCO", banco.Params().database.toUtf8().constData(), 1);
    ::setenv("BO_BAIXA_FILHO_TITULOS", QByteArray::number(kTitulos).constData(), 1);
    ::setenv("BO_BAIXA_FILHO_PARTIDA", partida.toUtf8().constData(), 1);
    // `exec` replaces the shell with the test program, and error output joins the pipe so that a
    // failed child can be diagnosed. The filter must match a test, because the framework sets up
    // its environments just when there is something to run.
    const QString comando =
        QStringLiteral("exec '%1' --gtest_filter=%2 2>&1")
            .arg(QString::fromLocal8Bit(programa),
                 QStringLiteral("RetornoBoletoServidor."
                                "TwoProcessesSettlingOneReturnAtOnceSettleItOnce"));
    FILE* processos[2] = {};
    for (int i = 0; i < 2; ++i) {
        ::setenv("BO_BAIXA_FILHO_USUARIO", i == 0 ? "ESTACAO1" : "ESTACAO2", 1);
        // A child copies the environment when it starts, so the user is set right before each
        // start. Index 0 is ESTACAO1 and index 1 is ESTACAO2, an order that the results keep.
        processos[i] = ::popen(comando.toLocal8Bit().constData(), "r");
        ASSERT_NE(processos[i], nullptr);
    }
    // The children have their copies by now. Left set, the variables would make this process act
    // as a child if its environments were set up again.
    for (const char* v : {"BO_BAIXA_FILHO_BANCO", "BO_BAIXA_FILHO_TITULOS",
                          "BO_BAIXA_FILHO_PARTIDA", "BO_BAIXA_FILHO_USUARIO"}) {
        ::unsetenv(v);
    }
    // Creating the file is the starting signal; it stays empty. A child that is still connecting
    // finds it there later and doesn't wait.
    QFile(partida).open(QIODevice::WriteOnly);
    QStringList resultados;
    for (FILE* f : processos) {
        QString saida;
        char linha[4096];
        // Reads until the child closes its end, that is, until it has ended. A line longer than
        // the buffer arrives in pieces and is joined again.
        while (std::fgets(linha, sizeof(linha), f)) {
            saida += QString::fromUtf8(linha);
        }
        ::pclose(f);
        const qsizetype i = saida.indexOf(QStringLiteral("BAIXA:"));
        ASSERT_GE(i, 0) << saida.toStdString();
        // Skips the six characters of "BAIXA:" and takes the rest of that line, for example
        // "LIQUIDOU".
        resultados << saida.mid(i + 6).section(QChar('\n'), 0, 0);
    }
    // Two winners would mean that the return was settled twice, none that the two refused each
    // other.
    ASSERT_EQ(resultados.count(QStringLiteral("LIQUIDOU")), 1)
        << resultados.join(" | ").toStdString();
    const QString recusa =
        resultados.at(resultados.indexOf(QStringLiteral("LIQUIDOU")) == 0 ? 1 : 0);
    // Refused while the other's settlement is still open (being changed there) or once it is
    // committed (no longer open): either text, naming a title.
    bool numero = false;
    for (const QString& mensagem : {kMsgTituloEmAlteracao, kMsgTituloDeixouDeEstarEmAberto}) {
        // Splitting at the placeholder gives the fixed text before and after the title number, so
        // a refusal can be matched without knowing which title the two met on.
        const QStringList texto =
            (QStringLiteral("RECUSADO:") + mensagem).split(QStringLiteral("%1"));
        ASSERT_EQ(texto.size(), 2);
        if (recusa.startsWith(texto[0]) && recusa.endsWith(texto[1])) {
            // What stands between the two fixed parts is converted as a whole, so `numero` becomes
            // true just when it is a number and nothing else.
            recusa.mid(texto[0].size(), recusa.size() - texto[0].size() - texto[1].size())
                .toInt(&numero);
        }
    }
    EXPECT_TRUE(numero) << recusa.toStdString();
    // Works because `resultados` is filled in the order in which the children were started.
    const QString vencedor = resultados.indexOf(QStringLiteral("LIQUIDOU")) == 0
                                 ? QStringLiteral("ESTACAO1")
                                 : QStringLiteral("ESTACAO2");
    platform::db::Connection l(banco.Params());
    l.Open();
    EXPECT_EQ(l.ExecScalar(QStringLiteral("select count(*) from TBCONTAR where REC_SITUACAO = "
                                          "'L' and REC_USUARIO_LIQUIDACAO = ?"),
                           {vencedor})
                  .toInt(),
              kTitulos);
    // Looks for a row left open or settled by the other station. A null user would make the
    // comparison unknown and go uncounted, but the 300 found above already leave no room for such
    // a row.
    EXPECT_EQ(l.ExecScalar(QStringLiteral("select count(*) from TBCONTAR where REC_SITUACAO <> "
                                          "'L' or REC_USUARIO_LIQUIDACAO <> ?"),
                           {vencedor})
                  .toInt(),
              0);
}

// Titles registered through the remittance registry, then a return: only the payment settles.
// A write-off without an amount is not shown; a write-off, a reversal of a payment or a fee that
// carries one is shown under its occurrence and settles nothing, without blocking the file. An
// underpayment still blocks it, and the same return read again settles nothing.
TEST_F(RetornoBoleto, OnlyAPaymentSettlesWhateverAmountOtherOccurrencesCarry) {
    for (const qint64 codigo : {1201, 1202, 1203, 1204, 1205, 1206}) {
        Receber(codigo, "A", "150");
    }
    TRemessasBoletoFireDAC registro(kDefinicao);
    QVector<TTituloNovaRemessa> selecao;
    // Registers the six titles as sent to the bank before the return comes in. Their value matches
    // the receivables, so a later difference comes from the return alone.
    for (const qint64 codigo : {1201, 1202, 1203, 1204, 1205, 1206}) {
        TTituloNovaRemessa t;
        t.Codigo = codigo;
        t.Vencimento = QDate(2026, 4, 10);
        t.Valor = M("150");
        t.Cliente = QStringLiteral("CLIENTE SETE");
        t.Documento = QStringLiteral("12345678909");
        selecao << t;
    }
    ASSERT_EQ(registro.Registrar(1, QStringLiteral("ANA"), selecao), 1);

    const auto pago = [](const char* documento, int ocorrencia, const char* valor) {
        Pago p{QString::fromLatin1(documento)};
        p.ocorrencia = ocorrencia;
        p.pago = valor;
        return p;
    };
    // Five details give four rows, because 1202 carries the amount 0. The remaining three that
    // aren't payments carry the full 150, so the amount alone can't tell them from 1201.
    Arquivo("r1.ret",
            Bradesco400({pago("1201", 6, "150"), pago("1202", 9, "0"), pago("1203", 10, "150"),
                         pago("1204", 40, "150"), pago("1205", 28, "150")}));
    Ler("r1.ret");
    // Outside a payment the status is the occurrence code with its name, cut to the width of the
    // column: "10-Baixado Conforme Instr" ends at 25 characters.
    EXPECT_EQ(Status(), (QStringList{kStatusLocalizado, QStringLiteral("10-Baixado Conforme Instr"),
                                     QStringLiteral("40-Estorno de Pagamento"),
                                     QStringLiteral("28-Débito de tarifas/cust")}));
    ASSERT_TRUE(retorno.PodeProcessar());
    ASSERT_EQ(retorno.Baixas().size(), 1);
    EXPECT_EQ(retorno.Baixas()[0].Codigo, 1201);
    auto& t = retorno.Titulos();
    // Row 2 is the reversal for 1204: its receivable is still looked up, so the client appears
    // even though nothing will be settled.
    EXPECT_EQ(t.ValueAt(2, t.FieldIndex(QStringLiteral("clienteNome"))).toString(),
              QStringLiteral("CLIENTE SETE"));
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_EQ(Situacoes(), QStringLiteral("1201L 1202A 1203A 1204A 1205A 1206A"));

    // An underpayment blocks the file, as before.
    Arquivo("r2.ret", Bradesco400({pago("1206", 6, "100"), pago("1204", 40, "150")}));
    // 1206 brings 100 of 150 under the payment occurrence and blocks; the reversal beside it
    // doesn't.
    Ler("r2.ret");
    EXPECT_EQ(Status(),
              (QStringList{kStatusPagoAMenor, QStringLiteral("40-Estorno de Pagamento")}));
    EXPECT_FALSE(retorno.PodeProcessar());

    // The first return once more, under another name: nothing left to settle.
    ASSERT_TRUE(QFile::copy(pasta.filePath("Bkp/r1.ret"), pasta.filePath("r1-de-novo.ret")));
    // The copy needs another name because "r1.ret" is already in "Bkp", and a file whose name
    // exists there is refused.
    Ler("r1-de-novo.ret");
    EXPECT_EQ(Status().value(0), kStatusLiquidado);
    ASSERT_TRUE(retorno.PodeProcessar());
    EXPECT_TRUE(retorno.Baixas().isEmpty());
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_EQ(Situacoes(), QStringLiteral("1201L 1202A 1203A 1204A 1205A 1206A"));
}

// Bradesco's "título pago em cheque - vinculado" (16) is a payment whose cheque is still to
// clear: the title is shown under that occurrence and stays open, without blocking the file;
// the liquidation the bank reports once the cheque clears settles it.
TEST_F(RetornoBoleto, AChequeStillToClearSettlesNothingUntilItsLiquidation) {
    Receber(1301, "A", "150");
    Receber(1302, "A", "150");
    Pago cheque{QStringLiteral("1302")};
    // Everything else stays as in a full payment, so the occurrence alone keeps 1302 from being
    // settled.
    cheque.ocorrencia = 16;
    Arquivo("cheque.ret", Bradesco400({{QStringLiteral("1301")}, cheque}));
    Ler("cheque.ret");
    EXPECT_EQ(Status(),
              (QStringList{
                  kStatusLocalizado,
                  QString::fromUtf8("16-Título Pago em Cheque - Vinculado").left(kTamanhoStatus)}));
    ASSERT_TRUE(retorno.PodeProcessar());
    ASSERT_EQ(retorno.Baixas().size(), 1);
    EXPECT_EQ(retorno.Baixas()[0].Codigo, 1301);
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_EQ(Situacoes(), QStringLiteral("1301L 1302A"));

    Arquivo("compensado.ret", Bradesco400({{QStringLiteral("1302")}}));
    // The second return brings 1302 with the default occurrence 6. The cheque line left the
    // receivable open, so it is found like any other.
    Ler("compensado.ret");
    EXPECT_EQ(Status(), QStringList{kStatusLocalizado});
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_EQ(Situacoes(), QStringLiteral("1301L 1302L"));
}

TEST_F(RetornoBoleto, InvalidSettlementsAreRefusedWritingNothing) {
    Receber(701, "A", "150");
    const auto baixa = [](qint64 codigo, platform::base::TDateTime credito) {
        TBaixaRetornoBoleto b;
        b.Codigo = codigo;
        b.DataCredito = credito;
        b.Banco = 237;
        b.ValorPago = M("150");
        return b;
    };
    const double credito = platform::base::DateToTDateTime(QDate(2026, 4, 15));
    // Each list starts with a valid settlement and ends with an invalid one, first with code 0 and
    // then with credit date 0. The valid one must not be written either.
    for (const auto& lista : {QVector<TBaixaRetornoBoleto>{baixa(701, credito), baixa(0, credito)},
                              QVector<TBaixaRetornoBoleto>{baixa(701, credito), baixa(701, 0)}}) {
        EXPECT_EQ(Falha([&] { BaixarTitulosRetorno(lista, QStringLiteral("MARIA"), kDefinicao); }),
                  kMsgRetornoInvalido);
        EXPECT_EQ(Situacoes(), QStringLiteral("701A"));
    }
    // Twice in one list: the second finds it settled, and the first is undone with it.
    EXPECT_EQ(Falha([&] {
                  BaixarTitulosRetorno({baixa(701, credito), baixa(701, credito)},
                                       QStringLiteral("MARIA"), kDefinicao);
              }),
              kMsgTituloDeixouDeEstarEmAberto.arg(701));
    EXPECT_EQ(Situacoes(), QStringLiteral("701A"));
}

TEST_F(RetornoBoleto, AnEditAfterReadingOrATwinInBkpRefusesBeforeSettling) {
    Receber(801, "A", "150");
    const QString arquivo = Arquivo("r.ret", Bradesco400({{QStringLiteral("801")}}));
    Ler("r.ret");
    ASSERT_TRUE(retorno.PodeProcessar());
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // One added blank leaves the titles as they were but changes the digest, which is enough
        // to refuse.
        f.write(" ");
    }
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }), kMsgRetornoAlterado);
    QFile::remove(arquivo);
    // A file that has vanished since the reading gets the same text as a changed one, because what
    // was read can no longer be confirmed.
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }), kMsgRetornoAlterado);
    EXPECT_EQ(Situacoes(), QStringLiteral("801A"));

    Arquivo("r.ret", Bradesco400({{QStringLiteral("801")}}));
    Ler("r.ret");
    ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("Bkp")));
    // The content differs from the new return: the name alone decides, and the archived file is
    // not overwritten.
    Arquivo("Bkp/r.ret", "antigo");
    EXPECT_EQ(Falha([&] { retorno.Processar(QStringLiteral("MARIA")); }), kMsgRetornoJaArquivado);
    EXPECT_EQ(Situacoes(), QStringLiteral("801A"));
    EXPECT_TRUE(QFile::exists(pasta.filePath("r.ret")));
}

TEST_F(RetornoBoleto, AReadingTheComponentRefusesLeavesNothingLoaded) {
    Receber(901, "A", "150");
    Arquivo("bom.ret", Bradesco400({{QStringLiteral("901")}}));
    Arquivo("ruim.ret", "isto nao e um retorno\r\n");
    Ler("bom.ret");
    ASSERT_TRUE(retorno.PodeProcessar());
    // Calls `retorno.Ler` and not the fixture's `Ler`, whose listing would already forget
    // "bom.ret". So the emptied state checked below is the work of the failed reading.
    EXPECT_NE(Falha([&] { retorno.Ler(QStringLiteral("ruim.ret")); }), QString());
    EXPECT_FALSE(retorno.Carregado());
    EXPECT_FALSE(retorno.PodeProcessar());
    EXPECT_TRUE(retorno.Baixas().isEmpty());
    EXPECT_FALSE(retorno.Titulos().Active());
    // Another bank's file under this configuration.
    Arquivo("caixa.ret", Caixa240({{QStringLiteral("901")}}));
    EXPECT_NE(Falha([&] { retorno.Ler(QStringLiteral("caixa.ret")); }), QString());
    EXPECT_FALSE(retorno.Carregado());
}

TEST_F(RetornoBoleto, AFailedMoveAfterTheCommitKeepsTheFileAndOnlyMovesItTheSecondTime) {
    QTemporaryDir outroSistema(QStringLiteral("/dev/shm/retorno-XXXXXX"));
    struct stat a {};
    struct stat b {};
    // A rename works within one file system, so the test needs two. Equal `st_dev` values mean
    // that the temporary folders share one, and the move would then succeed.
    if (!outroSistema.isValid() || ::stat(QFile::encodeName(pasta.path()).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(outroSistema.path()).constData(), &b) != 0 ||
        a.st_dev == b.st_dev) {
        GTEST_SKIP() << "needs a second file system for Bkp";
    }
    Receber(1001, "A", "150");
    Arquivo("r.ret", Bradesco400({{QStringLiteral("1001")}}));
    // "Bkp" on another file system: the rename cannot happen.
    ASSERT_TRUE(QFile::link(outroSistema.path(), pasta.filePath("Bkp")));
    Ler("r.ret");
    const QString falha = Falha([&] { retorno.Processar(QStringLiteral("MARIA")); });
    // Just the start is compared, because the reason for the failed move follows the fixed text.
    EXPECT_TRUE(falha.startsWith(kMsgRetornoNaoArquivado)) << falha.toStdString();
    EXPECT_EQ(Situacoes(), QStringLiteral("1001L"));
    EXPECT_TRUE(retorno.Carregado());
    // The settlements are gone although the file is still loaded. This is what lets the second
    // call skip the database and retry just the move.
    EXPECT_TRUE(retorno.Baixas().isEmpty());
    EXPECT_TRUE(retorno.PodeProcessar());
    EXPECT_TRUE(QFile::exists(pasta.filePath("r.ret")));
    // Removes the link and not the folder it points to. The next call then finds no "Bkp" and has
    // to create it inside the return folder, where the rename can work.
    ASSERT_TRUE(QFile::remove(pasta.filePath("Bkp")));
    retorno.Processar(QStringLiteral("MARIA"));
    EXPECT_TRUE(QFile::exists(pasta.filePath("Bkp/r.ret")));
    EXPECT_FALSE(QFile::exists(pasta.filePath("r.ret")));
    // 1001 is already settled, so a second settlement would have been refused as no longer open;
    // the call above finishing shows that none was tried.
    EXPECT_EQ(Situacoes(), QStringLiteral("1001L"));
}

}  // namespace
}  // namespace banking
