// The remittance registry on a real database: numbering and the copies it keeps, the
// refusals that write nothing, the locks met by a concurrent registration or configuration
// save, the file generation and its undo, the screen's lists, and a lost commit.
#include "banking/boletos/store/remessas_boleto_firedac.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

namespace banking {
namespace {

using platform::base::Currency;

// Name under which SetUpTestSuite registers the suite database's connection parameters. The
// registries open it by this name, while BancoRemessas connects from the parameters themselves, so
// both reach the same database over separate connections.
const QString kDefinicao = QStringLiteral("RemessasBoletoTeste");

// Dereferences the parse result without a check, so the argument must be a well-formed literal
// with a dot as the decimal mark, such as "100.50".
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// The failure of a call as "<kind>:<text>", so that a table of cases names both.
QString Falha(const std::function<void()>& f) {
    // Handlers are tried from top to bottom, so the narrow kinds stand before the broad ones: a
    // lock conflict before DbError, and std::exception last. Moving a broad handler up would
    // change the prefix the tests compare. A thrown type outside std::exception, such as Parada
    // further down, passes straight through.
    try {
        f();
    } catch (const ERemessaIndeterminada& e) {
        return QStringLiteral("indeterminada:") + e.Mensagem();
    } catch (const framework::EArgumentException& e) {
        return QStringLiteral("argumento:") + e.Mensagem();
    } catch (const framework::EInvalidOpException& e) {
        return QStringLiteral("operacao:") + e.Mensagem();
    } catch (const platform::db::LockConflictError& e) {
        return QStringLiteral("trava:") + e.Mensagem();
    } catch (const platform::db::DbError& e) {
        return QStringLiteral("banco:") + e.Mensagem();
    } catch (const std::exception& e) {
        return QStringLiteral("outra:") + QString::fromUtf8(e.what());
    }
    // An empty result means the call returned normally; the tests compare it with QString().
    return {};
}

// The database of a suite with two customers, five receivables and the configuration row.
struct BancoRemessas {
    // Only creates the database in the chosen mode. The tables are filled by Preparar, which has
    // to run before a test relies on the rows.
    explicit BancoRemessas(testsupport::BancoTeste::Modo modo) : banco(modo) {}

    // Opens a connection of its own for each call, so the statement shares no transaction with the
    // registry under test.
    void Exec(const QString& sql, const QVariantList& valores = {}) const {
        platform::db::Connection c(banco.Params());
        c.Open();
        c.ExecSQL(sql, valores);
    }
    // Reads through a fresh connection, so it shows what was committed and not what an open
    // transaction of the registry has pending.
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) const {
        platform::db::Connection c(banco.Params());
        c.Open();
        return c.ExecScalar(sql, valores);
    }
    // The table name is joined into the text because SQL cannot bind an identifier as a parameter;
    // callers pass fixed names.
    int Contar(const char* tabela) const {
        return Scalar(QStringLiteral("select count(*) from ") + QString::fromLatin1(tabela))
            .toInt();
    }

    // Empties the titles before the remittances and the receivables before the clients, then
    // inserts the clients before the receivables that name them. The tests that expect remittance
    // number 1 depend on the remittances being emptied here.
    void Preparar() const {
        Exec(QStringLiteral("delete from TBBOLETO_REMESSA_TITULOS"));
        Exec(QStringLiteral("delete from TBBOLETO_REMESSA"));
        Exec(QStringLiteral("delete from TB_CONFIG_BOLETO"));
        Exec(QStringLiteral("delete from TBCONTAR"));
        Exec(QStringLiteral("delete from TBCLIENTE"));
        // The codes run against the alphabet: BETA is 1 and ALFA is 2. A client list sorted by
        // code instead of by name would therefore show up in TheScreensLists.
        Cliente(1, "BETA LTDA");
        Cliente(2, "ALFA SA");
        // Recorded at 23:30 on 10 March, so a period ending on 10 March finds it only if the end
        // day counts up to its last moment. A comparison with midnight of the 10th would lose it.
        Receber(101, 1, "A", {2026, 3, 10}, {23, 30}, {2026, 3, 1}, {2026, 4, 10}, "100.50");
        Receber(102, 2, "A", {2026, 3, 5}, {8, 0}, {2026, 3, 5}, {2026, 4, 5}, "200");
        // 103 is the settled receivable (L) and 104 the cancelled one (C). Both have registration
        // dates inside the period from 5 to 10 March used later, so only their situation can keep
        // them out of that search.
        Receber(103, 1, "L", {2026, 3, 6}, {9, 0}, {2026, 3, 6}, {2026, 4, 6}, "30");
        Receber(104, 2, "C", {2026, 3, 7}, {9, 0}, {2026, 3, 7}, {2026, 4, 7}, "40");
        // Recorded at exactly 00:00 on 11 March: it must fall inside a period starting on the 11th
        // and outside one ending on the 10th. It is also the only receivable issued in February
        // and due in March.
        Receber(105, 1, "A", {2026, 3, 11}, {0, 0}, {2026, 2, 20}, {2026, 3, 31}, "50");
        Configurar();
    }
    // The columns left out, among them CONTA, CONVENIO and PERCENTUAL_JUROS, stay NULL so that the
    // copy's treatment of NULL can be checked. The blanks around 1234 and the line feed in
    // MENSAGEM show whether texts are copied unchanged. Kept apart from Preparar's other steps so
    // that a test can delete the row and put it back.
    void Configurar() const {
        Exec(QStringLiteral(
            "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CODIGO_CEDENTE, "
            "MENSAGEM, PERCENTUAL_MULTA, CARTEIRA, LAYOUT_CNAB, DIR_ARQ_REMESSA) values (1, "
            "'cobBradesco', ' 1234 ', '5', '999', 'Linha 1' || ascii_char(10) || 'Linha 2', "
            "2.5, '09', 0, '/tmp')"));
    }
    // Only the code and the name vary; the remaining columns get the same fixed values for both
    // clients, the document number included.
    void Cliente(int codigo, const char* nome) const {
        Exec(QStringLiteral(
                 "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                 "CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
                 "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (?, ?, "
                 "'123.456.789-09', 'F', '9', 'SC', 'S', 'L', 'N', 'N', 'S')"),
             {codigo, QString::fromLatin1(nome)});
    }
    void Receber(qint64 codigo, int cliente, const char* situacao, QDate cadastro, QTime hora,
                 QDate emissao, QDate vencimento, const char* valor) const {
        // REC_DTCADASTRO receives a date with a time while the issue and due dates are plain
        // dates, which is why the period searches have edge cases for the registration date. The
        // Currency value is wrapped with fromValue because it is not a type QVariant takes
        // directly.
        Exec(QStringLiteral("insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
                            "REC_DTCADASTRO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR) values "
                            "(?, ?, ?, ?, ?, ?, ?)"),
             {codigo, cliente, QString::fromLatin1(situacao), QDateTime(cadastro, hora), emissao,
              vencimento, QVariant::fromValue(M(valor))});
    }

    // Owns the database, so connections opened from its parameters must not outlive this object.
    testsupport::BancoTeste banco;
};

// Builds a title as the screen would hand it over, with data that differs from the stored rows on
// purpose. Title 101 is called "CLIENTE 101" although its client is BETA LTDA, so the copied name
// shows that the registry takes it from the selection. The amount and due date are the same for
// each code; a test that needs others overwrites them.
TTituloNovaRemessa Titulo(qint64 codigo) {
    TTituloNovaRemessa t;
    t.Codigo = codigo;
    t.Vencimento = QDate(2026, 4, 10);
    t.Valor = M("100.50");
    t.Cliente = QStringLiteral("CLIENTE %1").arg(codigo);
    t.Documento = QStringLiteral("12345678909");
    t.Endereco = QStringLiteral("RUA DAS FLORES");
    t.Numero = QStringLiteral("12A");
    t.Bairro = QStringLiteral("CENTRO");
    t.Cidade = QStringLiteral("JOINVILLE");
    t.UnidadeFederativa = QStringLiteral("SC");
    t.CEP = QStringLiteral("89201000");
    return t;
}

// Keeps the order and any repeated code, since the refusal names the first bad title in selection
// order and one case selects the same title twice.
QVector<TTituloNovaRemessa> Titulos(std::initializer_list<qint64> codigos) {
    QVector<TTituloNovaRemessa> v;
    for (qint64 c : codigos) {
        v << Titulo(c);
    }
    return v;
}

// A registry whose commit first runs an action of the test (a concurrent attempt while the
// transaction holds its locks, or arming the TCP relay).
class RemessasComPausa : public TRemessasBoletoFireDAC {
public:
    using TRemessasBoletoFireDAC::TRemessasBoletoFireDAC;
    // Runs inside the open transaction, with its locks held and nothing committed. An exception
    // thrown here skips the real commit, and the registry sees it as coming from Confirmar.
    std::function<void()> antesDeConfirmar;
    // Runs once the commit has succeeded. An exception thrown here leaves the data stored while
    // the steps that should follow the commit are not carried out.
    std::function<void()> depoisDeConfirmar;

protected:
    // Both registering and generating commit through this method, so a hook fires for each of
    // them. A test that wants to stop only the generation must set the hook after Registrar. The
    // hooks are tested first because calling an empty std::function throws.
    void Confirmar(platform::db::WriteTransaction& t) override {
        if (antesDeConfirmar) {
            antesDeConfirmar();
        }
        TRemessasBoletoFireDAC::Confirmar(t);
        if (depoisDeConfirmar) {
            depoisDeConfirmar();
        }
    }
};

// Shares one database among the tests of the suite and refills it before each, so no test depends
// on the rows another left. The registries are locals of the tests and are gone before
// TearDownTestSuite destroys the database.
class RemessasBoleto : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<BancoRemessas>(testsupport::BancoTeste::Modo::Embarcado);
        // Must come before the first registry is built, because the constructor already opens its
        // reading connection through this name.
        testsupport::RegistrarDefinicao(kDefinicao, banco_->banco.Params());
    }
    static void TearDownTestSuite() { banco_.reset(); }
    void SetUp() override { banco_->Preparar(); }

    static BancoRemessas& B() { return *banco_; }
    inline static std::unique_ptr<BancoRemessas> banco_;
};

TEST_F(RemessasBoleto, NumbersFromOneAndCopiesTheConfigurationAndTheTitles) {
    TRemessasBoletoFireDAC repo(kDefinicao);
    // One second of slack on each side keeps the comparison from failing on rounding between the
    // stored timestamp and the clock read here.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_EQ(repo.Registrar(7, QStringLiteral("MARIA"), Titulos({101, 102})), 1);
    const QDateTime depois = QDateTime::currentDateTime().addSecs(1);

    platform::db::Connection c(B().banco.Params());
    c.Open();
    platform::db::Query r(c);
    r.Open(QStringLiteral("select * from TBBOLETO_REMESSA"));
    ASSERT_FALSE(r.Eof());
    // Holds the query by reference and reads its current row, so the same helper serves the second
    // select and the rows after Next. It returns the QVariant itself because the checks below must
    // tell NULL from an empty text.
    const auto texto = [&r](const char* campo) {
        return r.FieldByName(QString::fromLatin1(campo)).Value();
    };
    EXPECT_EQ(texto("ID_BOLETO_REMESSA").toLongLong(), 1);
    EXPECT_GE(r.FieldByName(QStringLiteral("DATA")).AsDateTime(), antes);
    EXPECT_LE(r.FieldByName(QStringLiteral("DATA")).AsDateTime(), depois);
    EXPECT_EQ(texto("OPERADOR").toInt(), 7);
    EXPECT_EQ(texto("OPERADOR_APELIDO").toString(), QStringLiteral("MARIA"));
    // Copied as they are, NULL included.
    EXPECT_EQ(texto("ID_BANCO").toString(), QStringLiteral("cobBradesco"));
    EXPECT_EQ(texto("AGENCIA").toString(), QStringLiteral(" 1234 "));
    EXPECT_EQ(texto("AGENCIA_DIGITO").toString(), QStringLiteral("5"));
    EXPECT_EQ(texto("CODIGO_CEDENTE").toString(), QStringLiteral("999"));
    // An account missing from the configuration stays NULL in the copy, unlike the texts checked
    // next, which are turned into empty strings.
    EXPECT_TRUE(texto("CONTA").isNull());
    EXPECT_TRUE(texto("CONVENIO").isNull());
    // NULL texts become "", NULL percentages 0.
    for (const char* vazio :
         {"MODALIDADE", "LOCAL_DE_PAGAMENTO", "INSTRUCAO1", "INSTRUCAO2", "ESPECIE"}) {
        // The NULL check is needed beside the comparison: a null QVariant also converts to an
        // empty string, so the second line alone would pass for a column left NULL.
        EXPECT_FALSE(texto(vazio).isNull()) << vazio;
        EXPECT_EQ(texto(vazio).toString(), QString()) << vazio;
    }
    EXPECT_EQ(texto("MENSAGEM").toString(), QStringLiteral("Linha 1\nLinha 2"));
    EXPECT_EQ(texto("CARTEIRA").toString(), QStringLiteral("09"));
    // Asked separately from the amount, so that a column left NULL cannot pass as a stored zero.
    EXPECT_FALSE(texto("PERCENTUAL_JUROS").isNull());
    EXPECT_EQ(r.FieldByName(QStringLiteral("PERCENTUAL_JUROS")).AsCurrency(), M("0"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("PERCENTUAL_MULTA")).AsCurrency(), M("2.5"));
    // No file name yet: a new remittance starts in the state in which GerarArquivo accepts it.
    EXPECT_TRUE(texto("LOCAL_ARQUIVO").isNull());
    r.Close();

    r.Open(QStringLiteral(
        "select * from TBBOLETO_REMESSA_TITULOS where ID_BOLETO_REMESSA = 1 order by ID_TITULO"));
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(texto("ID_TITULO").toLongLong(), 101);
    EXPECT_EQ(r.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDate(), QDate(2026, 4, 10));
    EXPECT_EQ(r.FieldByName(QStringLiteral("VALOR")).AsCurrency(), M("100.50"));
    // Comes from the selected title and not from the client table, where the client of 101 is BETA
    // LTDA.
    EXPECT_EQ(texto("CLI_RAZAOSOCIAL").toString(), QStringLiteral("CLIENTE 101"));
    EXPECT_EQ(texto("CLI_CNPJCPF").toString(), QStringLiteral("12345678909"));
    EXPECT_EQ(texto("CLI_ENDERECO").toString(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(texto("CLI_ENDNUMERO").toString(), QStringLiteral("12A"));
    EXPECT_EQ(texto("CLI_ENDBAIRRO").toString(), QStringLiteral("CENTRO"));
    EXPECT_EQ(texto("CLI_ENDCIDADE").toString(), QStringLiteral("JOINVILLE"));
    EXPECT_EQ(texto("CLI_ENDUF").toString(), QStringLiteral("SC"));
    EXPECT_EQ(texto("CLI_ENDCEP").toString(), QStringLiteral("89201000"));
    r.Next();
    EXPECT_EQ(texto("ID_TITULO").toLongLong(), 102);
    r.Close();

    // The receivables' view marks what a remittance holds.
    EXPECT_EQ(B().Scalar(QStringLiteral("select list(REC_IDRECEBER || '=' || REC_REMESSA_GERADA, "
                                        "' ') from (select * from VWCONTAR order by "
                                        "REC_IDRECEBER)"))
                  .toString(),
              QStringLiteral("101=1 102=1 103=0 104=0 105=0"));

    // The next number follows the first without a gap, and 105 could be used because the first
    // selection did not hold it.
    EXPECT_EQ(repo.Registrar(7, QStringLiteral("MARIA"), Titulos({105})), 2);
}

TEST_F(RemessasBoleto, ARefusedSelectionWritesNothingAndUsesNoNumber) {
    TRemessasBoletoFireDAC repo(kDefinicao);
    // Leaves 101 held by remittance 1, which gives the cases a title to collide with and fixes the
    // row counts at one remittance and one title.
    ASSERT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})), 1);
    struct Caso {
        const char* nome;
        QVector<TTituloNovaRemessa> selecao;
        QString esperado;
        bool semConfiguracao;
    };
    // Two cases hold the same three titles in different orders: 105, 101, 103 is refused for 101,
    // which is held, and 105, 103, 101 for 103, which is settled. The first bad title in the
    // selection decides the message, not the kind of problem. In the last case 105 is free, yet
    // its second appearance is refused as already held.
    const Caso casos[] = {
        {"empty selection", {}, QStringLiteral("argumento:") + kMsgSelecioneTituloRemessa, false},
        {"no configuration row", Titulos({102}),
         QStringLiteral("operacao:") + kMsgConfigureBoletoRemessa, true},
        {"a title of another remittance after open ones", Titulos({105, 101, 103}),
         QStringLiteral("operacao:O título 101 já pertence a uma remessa."), false},
        {"a settled title before a sent one", Titulos({105, 103, 101}),
         QStringLiteral("operacao:O título 103 não está mais em aberto."), false},
        {"a cancelled title", Titulos({102, 104}),
         QStringLiteral("operacao:O título 104 não está mais em aberto."), false},
        {"a receivable that does not exist", Titulos({999}),
         QStringLiteral("operacao:O título 999 não está mais em aberto."), false},
        {"the same title twice", Titulos({105, 105}),
         QStringLiteral("operacao:O título 105 já pertence a uma remessa."), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.semConfiguracao) {
            // Removed for one case only and restored after it; without that, the later cases would
            // be refused for the missing configuration before their titles mattered.
            B().Exec(QStringLiteral("delete from TB_CONFIG_BOLETO"));
        }
        EXPECT_EQ(Falha([&] { repo.Registrar(1, QStringLiteral("ANA"), caso.selecao); }),
                  caso.esperado);
        if (caso.semConfiguracao) {
            B().Configurar();
        }
        // Still only the remittance and the title registered before the loop. A refusal that left
        // the header row or the good titles ahead of the bad one would raise these counts.
        EXPECT_EQ(B().Contar("TBBOLETO_REMESSA"), 1);
        EXPECT_EQ(B().Contar("TBBOLETO_REMESSA_TITULOS"), 1);
    }
    // Number 2 after seven refusals shows that none of them used one up. It also shows that 102
    // and 105, which took part in refused selections, were left free.
    EXPECT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({102, 105})), 2);
}

TEST_F(RemessasBoleto, AConcurrentRegistrationOrSaveFailsAtOnceAndLeavesNothing) {
    RemessasComPausa repo(kDefinicao);
    TRemessasBoletoFireDAC outro(kDefinicao);
    QString segunda;
    QString gravacao;
    // The competing calls run on the same thread, inside the first registration's commit, so they
    // can only end because a conflict fails at once. With a waiting lock they would wait for a
    // transaction that cannot finish until they return, and the test would hang.
    repo.antesDeConfirmar = [&] {
        // Selects 102 while the open registration holds 101, so the two share no title. The
        // conflict therefore comes from the configuration row, which serializes registrations.
        segunda = Falha([&] { outro.Registrar(2, QStringLiteral("JOAO"), Titulos({102})); });
        framework::TConsultaComConexao config = AbrirConfiguracaoBoleto(kDefinicao);
        QVariantList originais;
        for (int i = 0; i < config->FieldCount(); ++i) {
            // The values as read are collected before the bank is changed in the copy, so the save
            // receives both the old and the new state.
            originais << config->Fields(i).Value();
        }
        platform::db::MemoryTable dados;
        // The edit happens in a memory copy; the database is touched only when
        // GravarConfiguracaoBoleto tries to write it.
        dados.CopyFrom(config.Consulta());
        dados.First();
        dados.SetValue(QStringLiteral("ID_BANCO"), QStringLiteral("cobItau"));
        gravacao = Falha([&] { GravarConfiguracaoBoleto(dados, false, originais, kDefinicao); });
    };
    // The registration that got the locks first completes as if the two failed attempts had not
    // happened.
    EXPECT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})), 1);
    // Each refusal in the system's words, never the engine's.
    EXPECT_EQ(segunda, QStringLiteral("trava:") + kMsgRemessaEmUso);
    EXPECT_EQ(gravacao, QStringLiteral("trava:") + kConfigBoletoEmUso);
    EXPECT_EQ(B().Contar("TBBOLETO_REMESSA"), 1);
    EXPECT_EQ(B().Scalar(QStringLiteral("select list(ID_TITULO) from TBBOLETO_REMESSA_TITULOS"))
                  .toString(),
              QStringLiteral("101"));
    // The attempted change to cobItau left no trace.
    EXPECT_EQ(B().Scalar(QStringLiteral("select ID_BANCO from TB_CONFIG_BOLETO")).toString(),
              QStringLiteral("cobBradesco"));

    // A receivable being settled in another session cannot enter a remittance meanwhile.
    platform::db::Connection baixa(B().banco.Params());
    baixa.Open();
    platform::db::WriteTransaction tx(baixa);
    tx.Start();
    // Not committed: the update holds the row of 102 until the Rollback below, as a settlement in
    // progress at another station would.
    baixa.ExecSQL(QStringLiteral("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = ?"),
                  {102});
    // 105 is free, but the locked 102 refuses the whole selection, so the remittance count stays
    // at 1.
    EXPECT_EQ(Falha([&] {
                  outro.Registrar(2, QStringLiteral("JOAO"), Titulos({105, 102}));
              }),
              QStringLiteral("trava:") + kMsgRemessaEmUso);
    EXPECT_EQ(B().Contar("TBBOLETO_REMESSA"), 1);
    tx.Rollback();
    // After the rollback 102 is open again, and the same selection passes with the next number.
    EXPECT_EQ(outro.Registrar(2, QStringLiteral("JOAO"), Titulos({105, 102})), 2);
}

// A path longer than the column holds, under nested folders of the temporary folder.
QString CaminhoLongo(const QString& pasta, const QString& nome) {
    // Adds five folders of 220 characters, 5 x 221 = 1105 characters with the separators. Each
    // name stays under the 255 limit common to file systems, so the file itself can be created and
    // only the column is too short.
    QString dir = pasta;
    for (int i = 0; i < 5; ++i) {
        dir += QChar('/') + QString(220, QChar('a' + i));
    }
    QDir().mkpath(dir);
    return dir + QChar('/') + nome;
}

bool Escrever(const QString& caminho) {
    QFile f(caminho);
    // NewOnly makes the open fail when the file already exists, so a second write over the same
    // name shows up as a failed expectation instead of passing silently.
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write("01REMESSA\r\n") > 0;
}

TEST_F(RemessasBoleto, GeneratingTheFileAsATableOfCases) {
    // The ways a generator can behave: write a normal file, return only blanks, write a file whose
    // path the column cannot hold, leave a folder that cannot be deleted under such a path, or
    // throw.
    enum class Gerador { Escreve, Brancos, EscreveLongo, DiretorioLongo, Lanca };
    struct Caso {
        const char* nome;
        QVariant armazenado;  // LOCAL_ARQUIVO of remittance 1 before
        qint64 remessa;
        Gerador gerador;
        QString esperado;  // failure as "<kind>:<text>" ("%1" the file), empty for success
        // False for the refusals decided from the stored row, where running the generator would
        // already have left a file behind.
        bool geradorChamado;
        bool arquivoFica;
    };
    const Caso casos[] = {
        {"a missing remittance", QVariant(), 9, Gerador::Escreve,
         QStringLiteral("operacao:Remessa 9 não encontrada."), false, false},
        {"a file already generated", QStringLiteral("/var/remessa/CB0101.REM"), 1, Gerador::Escreve,
         QStringLiteral("operacao:O arquivo da remessa já foi gerado em /var/remessa/CB0101.REM."),
         false, false},
        {"a generation returning blanks", QVariant(), 1, Gerador::Brancos,
         QStringLiteral("operacao:") + kMsgGeracaoSemArquivo, true, false},
        {"a generation that fails", QVariant(), 1, Gerador::Lanca,
         QStringLiteral("outra:sem layout"), true, false},
        {"the final update failing deletes the file", QVariant(), 1, Gerador::EscreveLongo,
         QStringLiteral("banco:"), true, false},
        {"the file's deletion failing", QVariant(), 1, Gerador::DiretorioLongo,
         QStringLiteral("indeterminada:Confira a remessa 1 e o arquivo %1 antes de gerar "
                        "novamente. "),
         true, true},
        {"a stored name of blanks is no file",
         QStringLiteral("   "),
         1,
         Gerador::Escreve,
         {},
         true,
         true},
        {"success", QVariant(), 1, Gerador::Escreve, {}, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        B().Preparar();
        TRemessasBoletoFireDAC repo(kDefinicao);
        ASSERT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})), 1);
        // Needs no condition because only one remittance exists at this point; an empty QVariant
        // stores NULL.
        B().Exec(QStringLiteral("update TBBOLETO_REMESSA set LOCAL_ARQUIVO = ?"),
                 {caso.armazenado});
        QTemporaryDir pasta;
        // Filled by the generator. It stays empty when the generator is not called, returns blanks
        // or throws, and the check of the file on disk is then skipped.
        QString arquivo;
        bool chamado = false;
        // The declared QString return selects the GerarArquivo overload that receives the final
        // name directly, without a temporary file.
        const auto gerar = [&]() -> QString {
            chamado = true;
            switch (caso.gerador) {
                case Gerador::Escreve:
                    arquivo = pasta.filePath(QStringLiteral("CB0101.REM"));
                    break;
                case Gerador::Brancos:
                    return QStringLiteral("   ");
                case Gerador::Lanca:
                    // Expected back as "outra:sem layout": the generator's own error reaches the
                    // caller unchanged, since the undo has no file to remove.
                    throw EFxBoleto(QStringLiteral("sem layout"));
                case Gerador::EscreveLongo:
                    arquivo = CaminhoLongo(pasta.path(), QStringLiteral("CB0101.REM"));
                    break;
                case Gerador::DiretorioLongo:
                    // A folder with a file in it cannot be deleted as a file.
                    arquivo = CaminhoLongo(pasta.path(), QStringLiteral("CB0101.REM"));
                    // Creates a folder at the path the file would have. The name is too long for
                    // the column, so the update fails; then the deletion fails too, and that
                    // second failure turns a database error into an unknown outcome.
                    QDir().mkpath(arquivo);
                    EXPECT_TRUE(Escrever(arquivo + QStringLiteral("/dentro")));
                    // Leaves before the common write below, which could not open a path that is a
                    // folder.
                    return arquivo;
            }
            EXPECT_TRUE(Escrever(arquivo));
            return arquivo;
        };
        QString resultado;
        const QString falha = Falha([&] { resultado = repo.GerarArquivo(caso.remessa, gerar); });
        EXPECT_EQ(chamado, caso.geradorChamado);
        // The file's path is known only after the generator ran, so it is put into the expected
        // text here.
        const QString esperado = caso.esperado.contains(QStringLiteral("%1"))
                                     ? caso.esperado.arg(arquivo)
                                     : caso.esperado;
        if (esperado.isEmpty()) {
            EXPECT_EQ(falha, QString());
            EXPECT_EQ(resultado, arquivo);
            EXPECT_EQ(
                B().Scalar(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA")).toString(),
                arquivo);
            // Once generated, never again: the stored name is named and the file stays.
            EXPECT_EQ(Falha([&] { repo.GerarArquivo(1, gerar); }),
                      QStringLiteral("operacao:") + kMsgArquivoRemessaJaGerado.arg(arquivo));
        } else {
            // Only the beginning is compared, because what follows is the database's or the file
            // system's own text. The size check below then makes sure such a text was really
            // added.
            EXPECT_TRUE(falha.startsWith(esperado)) << falha.toStdString();
            if (esperado.startsWith(QStringLiteral("banco:")) ||
                esperado.startsWith(QStringLiteral("indeterminada:"))) {
                EXPECT_GT(falha.size(), esperado.size()) << "the database's or file's own text";
            }
            // The remittance stays registered as it was.
            const QVariant local =
                B().Scalar(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA"));
            // Compared apart from the text, since NULL and an empty string would look alike
            // through toString.
            EXPECT_EQ(local.isNull(), caso.armazenado.isNull());
            EXPECT_EQ(local.toString(), caso.armazenado.toString());
            EXPECT_EQ(B().Contar("TBBOLETO_REMESSA_TITULOS"), 1);
        }
        if (!arquivo.isEmpty()) {
            EXPECT_EQ(QFileInfo::exists(arquivo), caso.arquivoFica);
        }
    }
}

TEST_F(RemessasBoleto, AGenerationHoldsTheRemittanceRow) {
    TRemessasBoletoFireDAC repo(kDefinicao);
    TRemessasBoletoFireDAC outro(kDefinicao);
    ASSERT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})), 1);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("CB0101.REM"));
    QString segunda;
    bool segundaGerou = false;
    // The second attempt starts from inside the first one's generator, when the remittance row is
    // already locked but no name is stored. As both run on one thread, it has to fail at once for
    // the first to continue.
    EXPECT_EQ(repo.GerarArquivo(1,
                                [&] {
                                    segunda = Falha([&] {
                                        outro.GerarArquivo(1, [&] {
                                            segundaGerou = true;
                                            return QStringLiteral("/tmp/outro.rem");
                                        });
                                    });
                                    EXPECT_TRUE(Escrever(arquivo));
                                    return arquivo;
                                }),
              arquivo);
    EXPECT_EQ(segunda, QStringLiteral("trava:") + kMsgArquivoRemessaEmUso.arg(1));
    // The lock is taken before the generator is called, so the refused station writes no file that
    // would have to be cleaned up.
    EXPECT_FALSE(segundaGerou);
    EXPECT_TRUE(QFileInfo::exists(arquivo));
}

// The files of a folder, by name.
QStringList Arquivos(const QString& pasta) {
    // Hidden files are listed so that no leftover escapes the checks. Folders are not, so the
    // nested ones made by CaminhoLongo do not count.
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A generation stops (the program is killed) after its file was written under the temporary
// name, before or after the commit of its name; the next start of the screen puts it right: one
// file under the remittance's name, or none and a remittance that can be generated again.
TEST_F(RemessasBoleto, AGenerationStoppedAroundItsCommitLeavesOneFileAtTheNextStart) {
    // Derives from nothing, so handlers for std::exception or for the project's errors do not
    // catch it. The generation ends without the clean-up an ordinary failure gets, much as if the
    // program had been killed.
    struct Parada {};
    for (const bool depoisDoCommit : {false, true}) {
        SCOPED_TRACE(depoisDoCommit ? "after the commit" : "before the commit");
        B().Preparar();
        QTemporaryDir pasta;
        const QString arquivo = QDir(pasta.path()).absoluteFilePath(QStringLiteral("CB0101.REM"));
        const auto gerar = [&](const QByteArray& conteudo) {
            // Returns the generator itself. The content is copied into it because the parameter no
            // longer exists when the registry calls the generator; the other names are locals of
            // the loop and outlive it.
            return [&, conteudo] {
                TArquivoRemessaTemporario t{arquivo,
                                            arquivo + QStringLiteral(".{0b5e8f5c-1d2e-4c3b-"
                                                                     "9a8f-7e6d5c4b3a21}.tmp")};
                // Closed when the lambda returns, so the content is complete before the registry
                // moves the file.
                QFile f(t.Temporario);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
                f.write(conteudo);
                return t;
            };
        };
        {
            // The block ends this registry's life before the next one starts, as the end of the
            // program would, so its connections and locks are gone when the recovery runs.
            RemessasComPausa repo(kDefinicao);
            // Registered before the hook is set, because Registrar commits through Confirmar too
            // and would be stopped in place of the generation.
            ASSERT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})), 1);
            (depoisDoCommit ? repo.depoisDeConfirmar : repo.antesDeConfirmar) = [] {
                throw Parada{};
            };
            EXPECT_THROW(repo.GerarArquivo(1, gerar("01REMESSA\r\n")), Parada);
        }
        // Nothing stands under the final name; the temporary file is all there is.
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_EQ(Arquivos(pasta.path()).size(), 1);
        // The recovery must recognize a leftover by its name alone, so the name used here has to
        // pass the same test as a real temporary name.
        EXPECT_TRUE(NomeTemporarioRemessa(Arquivos(pasta.path()).value(0)));

        // The next start.
        TRemessasBoletoFireDAC repo(kDefinicao);
        QList<qint64> regravadas;
        // The folder is passed with a blank at each end and the file in it must still be found, so
        // surrounding blanks do not matter to the recovery.
        const int n = repo.RecuperarArquivos(
            QStringLiteral(" ") + pasta.path() + QStringLiteral(" "),
            [&](qint64 codigo, const QString& nome) {
                regravadas << codigo;
                EXPECT_EQ(nome, arquivo);
                QFile f(nome);
                // Fails if the final name already exists, which confirms that the callback is
                // called only when that file is missing.
                EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
                f.write("01REMESSA\r\n");
            });
        const QString local =
            B().Scalar(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA")).toString();
        if (depoisDoCommit) {
            // The name was committed but the move did not happen: the file is written again under
            // its final name, the temporary one is removed, and one file is counted.
            EXPECT_EQ(n, 1);
            EXPECT_EQ(regravadas, QList<qint64>{1});
            EXPECT_EQ(local, arquivo);
            EXPECT_EQ(Arquivos(pasta.path()), QStringList{QStringLiteral("CB0101.REM")});
        } else {
            // No remittance holds the name, so the temporary file is just removed. The result
            // counts files written again, not files removed, hence 0.
            EXPECT_EQ(n, 0);
            EXPECT_TRUE(regravadas.isEmpty());
            EXPECT_TRUE(local.trimmed().isEmpty());
            EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());
            // Generated now, it is the only file, and in place only after its commit.
            RemessasComPausa outra(kDefinicao);
            // At the time of the commit the file still has its temporary name; it is moved only
            // afterwards. The generator can reuse that temporary name here because the recovery
            // freed it.
            outra.antesDeConfirmar = [&] { EXPECT_FALSE(QFileInfo::exists(arquivo)); };
            EXPECT_EQ(outra.GerarArquivo(1, gerar("01REMESSA\r\n")), arquivo);
            EXPECT_EQ(Arquivos(pasta.path()), QStringList{QStringLiteral("CB0101.REM")});
        }
        // A second start finds nothing to do.
        EXPECT_EQ(
            repo.RecuperarArquivos(
                pasta.path(), [](qint64, const QString&) { ADD_FAILURE() << "written again"; }),
            0);
        EXPECT_EQ(Arquivos(pasta.path()), QStringList{QStringLiteral("CB0101.REM")});
    }
}

// A temporary file of a generation still running elsewhere (its remittance row held) stays;
// a failed generation removes its temporary file.
TEST_F(RemessasBoleto, ARunningGenerationsFileStaysAndAFailedOneIsRemoved) {
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).absoluteFilePath(QStringLiteral("CB0101.REM"));
    const QString temporario =
        arquivo + QStringLiteral(".{0b5e8f5c-1d2e-4c3b-9a8f-7e6d5c4b3a21}.tmp");
    RemessasComPausa repo(kDefinicao);
    // Registered while the hook is still empty; the hook set below would otherwise make this
    // commit fail.
    ASSERT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})), 1);
    TRemessasBoletoFireDAC outro(kDefinicao);
    repo.antesDeConfirmar = [&] {
        // The generation still holds the remittance row here, so the recovery from another
        // connection cannot tell its temporary file from an abandoned one and leaves it.
        EXPECT_EQ(outro.RecuperarArquivos(pasta.path(), [](qint64, const QString&) {}), 0);
        EXPECT_TRUE(QFileInfo::exists(temporario));
        // Thrown in place of the commit. The registry cannot know whether a failed commit took
        // effect, so it reports an unknown outcome and keeps the temporary file, even though here
        // nothing was committed.
        throw platform::db::DbError(QStringLiteral("falhou"));
    };
    const auto gerar = [&] {
        QFile f(temporario);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        f.write("01REMESSA\r\n");
        return TArquivoRemessaTemporario{arquivo, temporario};
    };
    EXPECT_TRUE(
        Falha([&] { repo.GerarArquivo(1, gerar); }).startsWith(QStringLiteral("indeterminada:")));
    // The commit never ran: the next start removes the file.
    EXPECT_TRUE(QFileInfo::exists(temporario));
    // The transaction has ended and the row is free, so the same call that spared the file before
    // now removes it. The result is 0 again because nothing was written again.
    EXPECT_EQ(outro.RecuperarArquivos(pasta.path(), [](qint64, const QString&) {}), 0);
    EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());
    // The update refused: the temporary file goes at once.
    repo.antesDeConfirmar = {};
    // Makes sure no name is stored, because a stored one would refuse the next generation before
    // its generator ran.
    B().Exec(QStringLiteral("update TBBOLETO_REMESSA set LOCAL_ARQUIVO = null"));
    const auto longo = [&] {
        const QString nome = CaminhoLongo(pasta.path(), QStringLiteral("CB0101.REM"));
        // Calling gerar writes the temporary file under its short name; only the final name is too
        // long. The update therefore fails with a real file on disk, which has to be removed at
        // once.
        return TArquivoRemessaTemporario{nome, gerar().Temporario};
    };
    EXPECT_TRUE(Falha([&] { repo.GerarArquivo(1, longo); }).startsWith(QStringLiteral("banco:")));
    EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());
}

// Walks the table from the first row and moves its cursor, so a caller that needs a certain row
// must locate it again. The set ignores order and would hide a repeated row.
QSet<qint64> Codigos(platform::db::MemoryTable& t, const char* campo) {
    QSet<qint64> s;
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next()) {
        s.insert(t.Value(QString::fromLatin1(campo)).toLongLong());
    }
    return s;
}

TEST_F(RemessasBoleto, TheScreensLists) {
    TRemessasBoletoFireDAC repo(kDefinicao);
    // The clients are loaded at creation, by name.
    ASSERT_EQ(repo.Clientes().RecordCount(), 2);
    repo.Clientes().First();
    EXPECT_EQ(repo.Clientes().Value(QStringLiteral("CLI_RAZAOSOCIAL")).toString(),
              QStringLiteral("ALFA SA"));
    // The field count is fixed, so adding a column to the client query breaks this line.
    EXPECT_EQ(repo.Clientes().FieldCount(), 5);
    EXPECT_TRUE(repo.Clientes().FieldDef(0).readOnly);

    ASSERT_EQ(repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})), 1);
    TTituloNovaRemessa t102 = Titulo(102);
    t102.Valor = M("200");
    TTituloNovaRemessa t105 = Titulo(105);
    // Differs from the 50 stored in the receivable. The expected total of 200 + 50.25 = 250.25
    // therefore shows that the sum uses the amounts copied into the remittance; the receivables'
    // own amounts would give 250.
    t105.Valor = M("50.25");
    ASSERT_EQ(repo.Registrar(1, QStringLiteral("ANA"), {t102, t105}), 2);

    repo.AtualizarRemessas();
    platform::db::MemoryTable& remessas = repo.Remessas();
    ASSERT_EQ(remessas.RecordCount(), 2);
    // Finds the row by its number, so the check does not depend on the order of the list.
    ASSERT_TRUE(remessas.Locate({QStringLiteral("ID_BOLETO_REMESSA")}, {2}));
    EXPECT_EQ(remessas.Value(QStringLiteral("BANCO")).toString(), QStringLiteral("Bradesco"));
    EXPECT_EQ(remessas.Value(QStringLiteral("QT_TITULOS")).toInt(), 2);
    EXPECT_EQ(remessas.Value(QStringLiteral("TOTAL")).value<Currency>(), M("250.25"));
    EXPECT_EQ(remessas.Value(QStringLiteral("OPERADOR_APELIDO")).toString(), QStringLiteral("ANA"));
    ASSERT_TRUE(remessas.Locate({QStringLiteral("ID_BOLETO_REMESSA")}, {1}));
    EXPECT_EQ(remessas.Value(QStringLiteral("QT_TITULOS")).toInt(), 1);
    EXPECT_EQ(remessas.Value(QStringLiteral("TOTAL")).value<Currency>(), M("100.50"));
    EXPECT_TRUE(remessas.FieldDef(remessas.FieldIndex(QStringLiteral("LOCAL_ARQUIVO"))).readOnly);

    repo.CarregarTitulos(2);
    EXPECT_EQ(Codigos(repo.Titulos(), "ID_TITULO"), (QSet<qint64>{102, 105}));
    // No remittance has the number 7: the list becomes empty instead of keeping the titles of
    // remittance 2.
    repo.CarregarTitulos(7);
    EXPECT_TRUE(repo.Titulos().IsEmpty());

    using D = TDataFiltroRemessa;
    struct Caso {
        const char* nome;
        int cliente;
        D tipo;
        QDate inicio, fim;
        QSet<qint64> esperado;
    };
    // Registration from 5 to 10 March finds 102 (the 5th, 08:00) and 101 (the 10th, 23:30) but not
    // 105 (the 11th, 00:00). Due from 31 March to 5 April finds 105 and 102, one on each end, and
    // leaves out 101, due on the 10th. Issue from 1 to 4 March leaves only 101, since 105 was
    // issued in February and 102 on the 5th.
    const Caso casos[] = {
        {"every open receivable, settled and cancelled left out",
         0,
         D::dfCadastro,
         {},
         {},
         {101, 102, 105}},
        {"one date only is no period", 0, D::dfCadastro, {2026, 3, 10}, {}, {101, 102, 105}},
        {"the other date only", 0, D::dfVencimento, {}, {2026, 3, 1}, {101, 102, 105}},
        {"registration date, the end day whole",
         0,
         D::dfCadastro,
         {2026, 3, 5},
         {2026, 3, 10},
         {101, 102}},
        {"registration date, the start day from midnight",
         0,
         D::dfCadastro,
         {2026, 3, 11},
         {2026, 3, 31},
         {105}},
        {"issue date", 0, D::dfEmissao, {2026, 3, 1}, {2026, 3, 4}, {101}},
        {"due date", 0, D::dfVencimento, {2026, 3, 31}, {2026, 4, 5}, {102, 105}},
        {"one client", 1, D::dfCadastro, {}, {}, {101, 105}},
        {"one client and a period", 2, D::dfVencimento, {2026, 4, 1}, {2026, 4, 30}, {102}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The same registry serves all cases, so each search must replace the previous result and
        // not add to it.
        repo.BuscarDisponiveis(caso.cliente, caso.tipo, caso.inicio, caso.fim);
        EXPECT_EQ(Codigos(repo.Disponiveis(), "REC_IDRECEBER"), caso.esperado);
    }
    // A sent receivable is still listed, with the remittance that holds it.
    repo.BuscarDisponiveis(0, D::dfCadastro, {}, {});
    // Refers to the registry's own table, which the next search refills in place, so the reference
    // is still good after it. The position is not kept, and the row is located again.
    platform::db::MemoryTable& disponiveis = repo.Disponiveis();
    ASSERT_TRUE(disponiveis.Locate({QStringLiteral("REC_IDRECEBER")}, {101}));
    // ENVIADO carries the number of the remittance, while REC_REMESSA_GERADA only says that there
    // is one. For 105 below, ENVIADO is 2.
    EXPECT_EQ(disponiveis.Value(QStringLiteral("ENVIADO")).toLongLong(), 1);
    EXPECT_EQ(disponiveis.Value(QStringLiteral("REC_REMESSA_GERADA")).toInt(), 1);
    EXPECT_EQ(disponiveis.Value(QStringLiteral("REC_CLIRAZAOSOCIAL")).toString(),
              QStringLiteral("BETA LTDA"));
    ASSERT_TRUE(disponiveis.Locate({QStringLiteral("REC_IDRECEBER")}, {105}));
    EXPECT_EQ(disponiveis.Value(QStringLiteral("ENVIADO")).toLongLong(), 2);
    // Removes only the title's row and leaves remittance 2 in place. That is enough to free the
    // receivable: ENVIADO goes back to NULL, not 0, and the mark to 0.
    B().Exec(QStringLiteral("delete from TBBOLETO_REMESSA_TITULOS where ID_TITULO = 105"));
    repo.BuscarDisponiveis(0, D::dfCadastro, {}, {});
    ASSERT_TRUE(disponiveis.Locate({QStringLiteral("REC_IDRECEBER")}, {105}));
    EXPECT_TRUE(disponiveis.Value(QStringLiteral("ENVIADO")).isNull());
    EXPECT_EQ(disponiveis.Value(QStringLiteral("REC_REMESSA_GERADA")).toInt(), 0);
}

TEST(RemessasBoletoServidor, ALostCommitIsIndeterminate) {
    // The embedded engine has no TCP link to cut, so the lost commit can only be produced against
    // a server.
    if (!testsupport::BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    }
    BancoRemessas b(testsupport::BancoTeste::Modo::Servidor);
    b.Preparar();
    EXPECT_TRUE(testsupport::GravacaoForcada(b.banco.Params()));
    testsupport::RelayTcp relay(b.banco.Params().port);
    platform::db::ConnectionParams via = b.banco.Params();
    // Only the port changes, so the registry talks through the relay while the helpers of b keep
    // the direct link and can still read the result after the cut.
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("RemessasRelay"), via);
    RemessasComPausa repo(QStringLiteral("RemessasRelay"));
    // Armed just before the commit, so the statements ahead of it pass normally and the cut falls
    // on the commit. The hook stays set and arms the relay again for the generation below.
    repo.antesDeConfirmar = [&relay] { relay.Armar(); };

    // The remittance number fills the first place and an empty text the second, which leaves the
    // part of the message that stands before the error's own text.
    const QString prefixo = kMsgRemessaIndeterminada.arg(1).arg(QString());
    const QString registro =
        Falha([&] { repo.Registrar(1, QStringLiteral("ANA"), Titulos({101})); });
    EXPECT_TRUE(registro.startsWith(QStringLiteral("indeterminada:") + prefixo))
        << registro.toStdString();
    EXPECT_GT(registro.size(), QStringLiteral("indeterminada:").size() + prefixo.size())
        << "the commit error's text";
    // Confirms that the relay really cut the link, so the failure above was not caused by
    // something else.
    EXPECT_TRUE(relay.Cortou());
    // The commit was sent: the remittance is there.
    ASSERT_EQ(b.Contar("TBBOLETO_REMESSA"), 1);

    // A generation whose commit is lost keeps its file.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("CB0101.REM"));
    const QString geracao = Falha([&] {
        repo.GerarArquivo(1, [&] {
            EXPECT_TRUE(Escrever(arquivo));
            return arquivo;
        });
    });
    // The path and the empty text are filled in by one call, so a percent sign in the path cannot
    // be taken for the next place.
    EXPECT_TRUE(geracao.startsWith(QStringLiteral("indeterminada:") +
                                   kMsgArquivoRemessaIndeterminado.arg(1).arg(arquivo, QString())))
        << geracao.toStdString();
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    // Read over the direct link: the server did store the name although the registry saw the
    // commit fail. Deleting the file on that failure would have left a remittance pointing to
    // nothing.
    EXPECT_EQ(b.Scalar(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA")).toString(),
              arquivo);
}

}  // namespace
}  // namespace banking
