/*
 * Checks the tax table from its plain rules up to a whole update against a test database and a
 * local https server. Text built by ArquivoIBPT goes through LerTabelaIBPT and MontarCargaIBPT,
 * and the resulting load is either inspected or stored by TPersistenciaCargaIBPT; single rows are
 * written through TRepositorioCadastroIBPT. The update tests join these steps: TAtualizacaoIBPT
 * takes the state from TBEMPRESA, asks ServicoIBPT for a version and a file, and imports it. The
 * fixture's helpers open a connection for each statement, so they see what was committed and not
 * what the tested code still holds open.
 */
#include "tax/ibpt/store/repositorio_ibpt.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/fxutil/leitor_ibpt.h"
#include "platform/net/testing/http_fake.h"
#include "platform/net/testing/test_pki.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

namespace tax {
namespace {

using framework::TAcaoCadastroSimples;
using platform::db::Connection;
namespace m = mensagens_ibpt;

// The first eight columns come from the line a test gives, the last five from the tail that
// ArquivoIBPT adds. A test line therefore needs exactly seven semicolons to stay aligned with
// these names.
const char* const kCabecalho =
    "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
    "vigenciainicio;vigenciafim;chave;versao;fonte\r\n";

// A published-style file of the given lines ("codigo;ex;tipo;descricao;percentages"), all
// with the same validity, key, version and source.
QByteArray ArquivoIBPT(const QStringList& linhas, const QString& versao = "26.1.K") {
    // The UTF-8 byte order mark. With it in front, the reader has to drop it or the first column
    // would not be found as "codigo".
    QByteArray b = "\xEF\xBB\xBF";
    b += kCabecalho;
    for (const QString& l : linhas)
        b += (l + ";01/01/2027;31/03/2027;ABC123;" + versao + ";IBPT/empresometro.com.br\r\n")
                 .toUtf8();
    return b;
}

// Goes through ErrorText, the conversion the maintenance tab also uses, so the tests compare the
// text that the user reads.
QString Mensagem(const std::exception& e) {
    return platform::db::ErrorText(e);
}

TEST(IBPTRegrasTest, VersionsStatesAndFileNames) {
    // An empty valida means refused. Outer white space is trimmed, 20 characters pass and 21 do
    // not; path separators, "..", inner blanks and accented letters are refused, because the
    // version becomes part of a file name.
    const struct {
        const char* versao;
        const char* valida;
    } versoes[] = {{"26.1.K", "26.1.K"},
                   {"  26.1.K\r\n", "26.1.K"},
                   {"v_2027-01", "v_2027-01"},
                   {"../x", ""},
                   {"..", ""},
                   {"a/b", ""},
                   {"a\\b", ""},
                   {"", ""},
                   {"12345678901234567890", "12345678901234567890"},
                   {"123456789012345678901", ""},
                   {"26 1", ""},
                   {"versão", ""}};
    for (const auto& v : versoes)
        EXPECT_EQ(VersaoIBPTValida(QString::fromUtf8(v.versao)), QString(v.valida)) << v.versao;

    // The state is trimmed and put in upper case before it enters the name, so " sp " gives SP.
    EXPECT_EQ(NomeArquivoIBPT(" sp ", "26.1.K"), "TabelaIBPTaxSP26.1.K.csv");
    // The last case has a good state, so its refusal shows that NomeArquivoIBPT checks the version
    // by itself and does not count on its caller.
    const struct {
        const char* uf;
        const char* versao;
        QString erro;
    } recusas[] = {{"S", "1", m::kUFInvalida},
                   {"S1", "1", m::kUFInvalida},
                   {"SPX", "1", m::kUFInvalida},
                   {"", "1", m::kUFInvalida},
                   {"SP", "../x", m::kVersaoInvalida}};
    for (const auto& r : recusas) {
        try {
            NomeArquivoIBPT(r.uf, r.versao);
            // Reached only when nothing was raised. ADD_FAILURE records that and lets the
            // remaining cases run.
            ADD_FAILURE() << r.uf << " " << r.versao;
        } catch (const EAtualizacaoIBPT& e) {
            EXPECT_EQ(e.Mensagem(), r.erro);
        }
    }
}

TEST(IBPTRegrasTest, TheLoadTakesNCMItemsInDottedGroups) {
    // Of the five lines only the three with tipo 0 enter the load. Codes are cut into groups
    // without being padded: 22030000 becomes 22.03.00.0.0, while the seven digits of 0101210
    // become 01.01.21.0.
    const auto tabela = platform::fxutil::LerTabelaIBPT(
        ArquivoIBPT({"22030000;;0;Cerveja;13.45;15.45;18.00;0.00",
                     "0101210;01;0;Sete – dígitos “x”;1.0000;2;3;4", "0107;;2;Servico;1;2;3;4",
                     "123456789;;1;NBS;1;2;3;4", "84713012; 02 ;0;Maquinas;4.2;5;6;0.5"}));
    const TCargaIBPT carga = MontarCargaIBPT(tabela);
    EXPECT_EQ(carga.Inicio, QDate(2027, 1, 1));
    EXPECT_EQ(carga.Fim, QDate(2027, 3, 31));
    EXPECT_EQ(carga.Versao, "26.1.K");
    EXPECT_EQ(carga.Chave, "ABC123");
    // Stops the test here if the count is wrong, since the lines below index three entries.
    ASSERT_EQ(carga.Linhas.size(), 3);
    EXPECT_EQ(carga.Linhas[0].Chave.Codigo, "22.03.00.0.0");
    EXPECT_EQ(carga.Linhas[0].Estadual, Currency::FromInt(18));
    EXPECT_EQ(carga.Linhas[1].Chave.Codigo, "01.01.21.0");
    EXPECT_EQ(carga.Linhas[1].Chave.Excecao, "01");
    // ISO-8859-1 has no en dash or curly quotes, so they are replaced by plain ones; the accented
    // letter exists there and stays.
    EXPECT_EQ(carga.Linhas[1].Descricao, QString::fromUtf8("Sete - dígitos \"x\""))
        << "kept in ISO-8859-1";
    EXPECT_EQ(carga.Linhas[2].Chave.Codigo, "84.71.30.1.2");
    EXPECT_EQ(carga.Linhas[2].Chave.Excecao, "02");
    // Raw values count ten-thousandths, so 0.5 is 5000.
    EXPECT_EQ(carga.Linhas[2].Municipal, Currency::FromRaw(5000));
}

// Accepts and counts every write. A message other than "gravado" can then only come from the rules
// that GravarCadastroIBPT applies before it reaches the repository.
class RepositorioFalso : public IRepositorioCadastroIBPT {
public:
    int Gravar(TAcaoCadastroSimples, const TDadosCadastroIBPT&, const TDadosCadastroIBPT&,
               QString& Mensagem) override {
        ++chamadas;
        Mensagem = "gravado";
        return 1;
    }
    int chamadas = 0;
};

TEST(IBPTRegrasTest, MaintenanceRulesInFrontOfTheWrite) {
    // Serves twice: as the base of the cases below and as the original row given to
    // GravarCadastroIBPT.
    TDadosCadastroIBPT valido;
    valido.Chave = {"22.03.00.0.0", "", 0};
    valido.Descricao = "Cerveja";
    // Changes a copy of valido, so a case differs from the original only in the field it is about.
    auto com = [&](auto mudar) {
        TDadosCadastroIBPT d = valido;
        mudar(d);
        return d;
    };
    using P = framework::TPermissoesCadastroSimples;
    // The cases sit just past the limits: 11 characters of exception, 8 digits of CEST, and a raw
    // -1, which is -0.0001, the smallest negative amount. A changed key is refused only for an
    // edit, and a deletion passes even with the required description empty.
    const struct {
        const char* nome;
        P permissoes;
        TAcaoCadastroSimples acao;
        TDadosCadastroIBPT dados;
        QString mensagem;
    } casos[] = {
        {"no right", P{TAcaoCadastroSimples::csEditar}, TAcaoCadastroSimples::csIncluir, valido,
         m::kSemPermissao},
        {"key changed", P::Todas(), TAcaoCadastroSimples::csEditar,
         com([](auto& d) { d.Chave.Excecao = "01"; }), m::kChaveFixa},
        {"required", P::Todas(), TAcaoCadastroSimples::csIncluir, com([](auto& d) {
             // A single blank counts as empty. The missing fields are gathered into one message,
             // one bullet each, instead of stopping at the first.
             d.Chave.Codigo = " ";
             d.Descricao = "";
         }),
         QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Código NCM\r\n• Descrição")},
        {"exception", P::Todas(), TAcaoCadastroSimples::csIncluir,
         com([](auto& d) { d.Chave.Excecao = "12345678901"; }), m::kExcecaoLonga},
        {"cest", P::Todas(), TAcaoCadastroSimples::csEditar,
         com([](auto& d) { d.CEST = "12345678"; }), m::kCESTLongo},
        {"negative", P::Todas(), TAcaoCadastroSimples::csIncluir,
         com([](auto& d) { d.Municipal = Currency::FromRaw(-1); }), m::kAliquotasNegativas},
        {"delete skips the rules", P::Todas(), TAcaoCadastroSimples::csExcluir,
         com([](auto& d) { d.Descricao = ""; }), "gravado"},
        {"valid", P::Todas(), TAcaoCadastroSimples::csIncluir, valido, "gravado"},
    };
    for (const auto& c : casos) {
        // Made anew for each case so that chamadas starts at 0.
        RepositorioFalso repositorio;
        QString mensagem;
        const int r =
            GravarCadastroIBPT(repositorio, c.permissoes, c.acao, c.dados, valido, mensagem);
        EXPECT_EQ(mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(r, c.mensagem == "gravado" ? 1 : 0) << c.nome;
        // r is 1 for a write and 0 for a refusal, so it is also the number of calls expected. A
        // refusal that had still written would show here.
        EXPECT_EQ(repositorio.chamadas, r) << c.nome;
    }
}

// Each test starts with one company in state SP, which the update reads to choose its file. The
// validity row of TB_IBPT_TABELA is not inserted here, yet the tests count on it being in the
// database from the start.
class IBPTBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_UF) values (1, 'SP')");
    }
    // Works on a connection of its own, so a change made here looks like another user's to a
    // repository that holds its own connection.
    void Exec(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco.Params());
        c.ExecSQL(sql, v);
    }
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco.Params());
        return c.ExecScalar(sql, v);
    }
    // A row typed by hand, with CEST and two CFOPs.
    void LinhaManual(const QString& codigo, const QString& ex = "") {
        // TABELA 0 and an EX of '' give the row the same key as a file line without exception,
        // which lets an import match it.
        Exec(
            "insert into TB_IBPT (CODIGO, TABELA, EX, ALI_NACIONAL, CEST, DESCRICAO, ATIVO, "
            "CFOP_SAI_CF, CFOP_ENT_DE) values (:C, 0, :E, 1, '0300100', 'MANUAL', 'S', 5405, "
            "1403)",
            {codigo, ex});
    }
    testsupport::BancoTeste banco;
};

TEST_F(IBPTBancoTest, AnImportKeepsHandMadeDataAndDeactivatesMissingRows) {
    // One row that the file also has and one that it lacks, to see both outcomes of the same load.
    LinhaManual("22.03.00.0.0");
    LinhaManual("99.99.99.9.9");
    TCargaIBPT carga = MontarCargaIBPT(platform::fxutil::LerTabelaIBPT(
        ArquivoIBPT({"22030000;;0;Cerveja de malte;13.45;15.45;18.00;0.00",
                     "0101210;;0;Cavalos;4.2;12.61;18;0"})));
    ASSERT_TRUE(TPersistenciaCargaIBPT(banco.Params()).Persistir(carga));

    Connection c(banco.Params());
    platform::db::Query q(c);
    q.Open(
        "select CODIGO, ATIVO, CEST, CFOP_SAI_CF, CFOP_ENT_DE, ALI_ESTADUAL, DESCRICAO "
        "from TB_IBPT order by CODIGO");
    // In the order of CODIGO: the new row has no CEST or CFOP, the matched one takes the file's
    // percentage and description but keeps both, and the one missing from the file only turns to
    // 'N'.
    const struct {
        const char* codigo;
        const char* ativo;
        const char* cest;
        int cfop;
        const char* estadual;
        const char* descricao;
    } esperado[] = {{"01.01.21.0", "S", "", 0, "18", "Cavalos"},
                    {"22.03.00.0.0", "S", "0300100", 5405, "18", "Cerveja de malte"},
                    {"99.99.99.9.9", "N", "0300100", 5405, "0", "MANUAL"}};
    for (const auto& e : esperado) {
        ASSERT_FALSE(q.Eof()) << e.codigo;
        EXPECT_EQ(q.FieldByName("CODIGO").AsString(), e.codigo);
        EXPECT_EQ(q.FieldByName("ATIVO").AsString(), e.ativo) << e.codigo;
        EXPECT_EQ(q.FieldByName("CEST").AsString(), e.cest) << e.codigo;
        EXPECT_EQ(q.FieldByName("CFOP_SAI_CF").AsInteger(), e.cfop) << e.codigo;
        EXPECT_EQ(q.FieldByName("ALI_ESTADUAL").AsCurrency(), *Currency::Parse(e.estadual))
            << e.codigo;
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), e.descricao) << e.codigo;
        q.Next();
    }
    // Nothing may follow the third row; a load that inserted where it should match would leave one
    // more.
    EXPECT_TRUE(q.Eof());
    q.Close();
    EXPECT_EQ(Scalar("select EX from TB_IBPT where CODIGO = '22.03.00.0.0'").toString(), "")
        << "no exception is '', never null";
    // In SQL a NULL in any part makes the whole concatenation NULL, so this one comparison also
    // proves that the three columns are filled.
    EXPECT_EQ(Scalar("select VERSAO || '|' || CHAVE || '|' || VIGENCIA_FIM from TB_IBPT_TABELA")
                  .toString(),
              "26.1.K|ABC123|2027-03-31");
}

TEST_F(IBPTBancoTest, ALoadWithoutNCMLinesOrWithoutValidityRowChangesNothing) {
    LinhaManual("22.03.00.0.0");
    // The only line has tipo 2, which MontarCargaIBPT leaves out, so the load has a validity but
    // no lines.
    const TCargaIBPT vazia =
        MontarCargaIBPT(platform::fxutil::LerTabelaIBPT(ArquivoIBPT({"0107;;2;Servico;1;2;3;4"})));
    EXPECT_FALSE(TPersistenciaCargaIBPT(banco.Params()).Persistir(vazia));
    EXPECT_EQ(Scalar("select ATIVO from TB_IBPT").toString(), "S");

    // With this row gone the validity cannot be updated, and the load has to fail after having
    // lines to write.
    Exec("delete from TB_IBPT_TABELA");
    const TCargaIBPT carga =
        MontarCargaIBPT(platform::fxutil::LerTabelaIBPT(ArquivoIBPT({"22030000;;0;Nova;1;2;3;4"})));
    try {
        TPersistenciaCargaIBPT(banco.Params()).Persistir(carga);
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(Mensagem(e), m::kVigenciaNaoLocalizada);
    }
    // ATIVO and DESCRICAO joined: neither the deactivation nor the new description "Nova" was
    // kept. A left-over second row would not show here, but the matched one would read "SNova".
    EXPECT_EQ(Scalar("select ATIVO || DESCRICAO from TB_IBPT").toString(), "SMANUAL")
        << "rolled back";
}

TEST_F(IBPTBancoTest, MaintenanceWritesAndRefusesAChangedRow) {
    Connection conexao(banco.Params());
    TRepositorioCadastroIBPT repositorio(conexao);
    TDadosCadastroIBPT d;
    // A full row: 180000 raw is 18.0000, and CFOPs 0 and 9 are the first and last of the ten
    // slots, so a shifted column would show when it is read back.
    d.Chave = {"22.03.00.0.0", "01", 0};
    d.Descricao = QString::fromUtf8("Cerveja de ação");
    d.CEST = "0300100";
    d.IncideFCP = true;
    d.Estadual = Currency::FromRaw(180000);
    d.CFOPs[0] = 5405;
    d.CFOPs[9] = 6202;
    QString msg;
    ASSERT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, d, msg), 1)
        << msg.toStdString();

    platform::db::MemoryTable lista;
    repositorio.Carregar(lista);
    ASSERT_EQ(lista.RecordCount(), 1);
    lista.First();
    const TDadosCadastroIBPT lido = TRepositorioCadastroIBPT::Ler(lista);
    // Compares the whole record, including the eight CFOPs left at 0, which are stored as NULL and
    // must come back as 0.
    EXPECT_EQ(lido, d);
    EXPECT_TRUE(Scalar("select CFOP_SAI_DE from TB_IBPT").isNull()) << "CFOP 0 is stored as NULL";

    TDadosCadastroIBPT novo = lido;
    novo.Municipal = Currency::FromInt(2);
    // Changes the row behind the repository's back after it was read. The edit compares the stored
    // row with lido, finds 9 instead of 0 and gives up without writing.
    Exec("update TB_IBPT set ALI_NACIONAL = 9");
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csEditar, lido, novo, msg), 0);
    EXPECT_EQ(msg, m::kAlterado);
    // Putting the old value back is enough for the edit to go through, so the check looks at the
    // row's contents and not at when it was last written.
    Exec("update TB_IBPT set ALI_NACIONAL = 0");
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csEditar, lido, novo, msg), 1)
        << msg.toStdString();
    EXPECT_EQ(Scalar("select cast(ALI_MUNICIPAL as double precision) from TB_IBPT").toDouble(),
              2.0);

    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, d, msg), 0)
        << "the key exists";
    EXPECT_FALSE(msg.isEmpty());
    // The stored row now has a municipal rate of 2 while lido still has 0, so the deletion is
    // refused; novo, which has the 2, matches and goes through below.
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csExcluir, lido, lido, msg), 0)
        << "deleting a row read before its change";
    EXPECT_EQ(msg, m::kAlterado);
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csExcluir, novo, novo, msg), 1);
    EXPECT_EQ(Scalar("select count(*) from TB_IBPT").toInt(), 0);
}

// The update service: the version text and the state files, over https with a test CA.
class ServicoIBPT {
public:
    ServicoIBPT() : fake(pki.ServerCertFile(), pki.ServerKeyFile()) {
        // The handlers read the members at each request, so a test can change versao, status or
        // conteudo between two runs without starting the server again.
        fake.server().Get("/versao", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(versao.toStdString(), "text/plain");
        });
        fake.server().Get(R"(/tabelas/(.*))",
                          [this](const httplib::Request& req, httplib::Response& r) {
                              // Counted before the status is looked at, so failed downloads count
                              // too and a 0 means that no file was asked for.
                              ++downloads;
                              pedido = QString::fromStdString(req.matches[1]);
                              if (status != 200) {
                                  r.status = status;
                                  return;
                              }
                              r.set_content(conteudo.toStdString(), "text/csv");
                          });
        // Started last, when the routes are in place and the members already have their initial
        // values.
        fake.Start();
    }
    TOpcoesAtualizacaoIBPT Opcoes(const QString& pasta) const {
        TOpcoesAtualizacaoIBPT o;
        o.EnderecoVersao = fake.Url("/versao");
        // Ends in a slash, as the update puts the file name right after it.
        o.EnderecoDownload = fake.Url("/tabelas/");
        o.PastaPrograma = pasta;
        o.CertificadosCA = pki.CaFile();
        // Shorter than the default of 60000, so a stalled request fails the test sooner.
        o.TempoLimiteMs = 10000;
        return o;
    }
    // Must be declared before fake, which is constructed with its certificate files.
    platform::net::testing::TestPki pki;
    platform::net::testing::HttpFake fake;
    // The blank and the line break are there on purpose: they have to be trimmed before the
    // version enters the file name.
    QString versao = " 26.1.K\n";
    QByteArray conteudo = ArquivoIBPT({"22030000;;0;Cerveja;13.45;15.45;18.00;0.00"});
    int status = 200;
    // Atomic because the request handler raises it outside the test's own thread.
    std::atomic<int> downloads{0};
    QString pedido;
};

class AtualizacaoIBPTTest : public IBPTBancoTest {
protected:
    QString Pasta() const { return programa.path(); }
    QStringList ArquivosNaPasta() const {
        // A folder that does not exist gives an empty list, just like one without files.
        return QDir(programa.filePath("IBPT")).entryList(QDir::Files);
    }
    // Every file below the program's folder and its parent, to see nothing escaped the folder.
    QStringList Todos() const {
        QStringList r;
        // Lists only the direct entries of the parent; the contents of the IBPT folder are checked
        // through ArquivosNaPasta.
        QDir raiz(raizTeste.path());
        for (const QFileInfo& f : raiz.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            r << f.fileName();
        return r;
    }
    // Expects the run to raise exactly this text; a run that ends normally is recorded as a
    // failure.
    void Falha(TAtualizacaoIBPT& a, const QString& texto) {
        try {
            a.Executar();
            ADD_FAILURE() << texto.toStdString();
        } catch (const std::exception& e) {
            EXPECT_EQ(Mensagem(e), texto);
        }
    }
    // Declared before programa, whose path is built from it, and therefore removed after it.
    QTemporaryDir raizTeste;
    QTemporaryDir programa{raizTeste.filePath("programa-XXXXXX")};
    ServicoIBPT servico;
};

TEST_F(AtualizacaoIBPTTest, DownloadsOnceAndImportsWithTheValidity) {
    QStringList etapas;
    TAtualizacaoIBPT atualizacao(servico.Opcoes(Pasta()), banco.Params());
    atualizacao.Executar([&](const QString& e, const QString& t) { etapas << e + "|" + t; });
    EXPECT_EQ(servico.pedido, "TabelaIBPTaxSP26.1.K.csv");
    // The first step has no name, so its entry starts with the bar. The order shows that nothing
    // is written to the database before the download.
    EXPECT_EQ(etapas, (QStringList{"|" + m::kAguardeAtualizando, "Download|" + m::kAguardeDownload,
                                   QString::fromUtf8("Gravação|") + m::kAtualizandoBanco}));
    EXPECT_EQ(ArquivosNaPasta(), QStringList{"TabelaIBPTaxSP26.1.K.csv"});
    EXPECT_EQ(Scalar("select cast(ALI_ESTADUAL as double precision) from TB_IBPT where CODIGO = "
                     "'22.03.00.0.0'")
                  .toDouble(),
              18.0);
    EXPECT_EQ(Scalar("select VERSAO from TB_IBPT_TABELA").toString(), "26.1.K");

    // The file already in the folder serves the next run.
    servico.status = 500;
    // The service would now answer 500 to a download, so a run that ends normally, with the count
    // still at 1, took the file from the folder. The version is still asked for, as status does
    // not affect it.
    atualizacao.Executar();
    EXPECT_EQ(servico.downloads.load(), 1);

    // Without the update service the newest file of the state in the folder serves.
    TOpcoesAtualizacaoIBPT local;
    // Both addresses stay empty, which leaves the folder as the only source.
    local.PastaPrograma = Pasta();
    TAtualizacaoIBPT semServico(local, banco.Params());
    semServico.Executar();
    EXPECT_TRUE(semServico.ArquivoUsado().endsWith("TabelaIBPTaxSP26.1.K.csv"));
    // The same object runs again: the state is read from the database at each run, so the SP file
    // no longer serves.
    Exec("update TBEMPRESA set EMP_UF = 'RJ'");
    Falha(semServico,
          QString::fromUtf8("Nenhum arquivo da tabela IBPT de RJ foi encontrado na pasta IBPT."));
}

TEST_F(AtualizacaoIBPTTest, RefusalsWriteNothing) {
    // Taken before the first run and compared at the end, so it covers every refusal in between.
    const QStringList antes = Todos();
    TAtualizacaoIBPT atualizacao(servico.Opcoes(Pasta()), banco.Params());

    // A version that would lead out of the folder is refused before a file is asked for, hence the
    // 0 downloads below.
    servico.versao = "../x";
    Falha(atualizacao, m::kVersaoInvalida);
    servico.versao = "26.1.K/../../x";
    Falha(atualizacao, m::kVersaoInvalida);
    EXPECT_EQ(servico.downloads.load(), 0);

    servico.versao = "26.1.K";
    servico.status = 404;
    Falha(atualizacao, m::kDownloadFalhou);

    servico.status = 200;
    // The first line is good and the second is not. The whole text has to be read before anything
    // is stored, or the good line would be in TB_IBPT at the end.
    servico.conteudo = ArquivoIBPT(
        {"22030000;;0;Cerveja;13.45;15.45;18.00;0.00", "22030000;;0;Quebrada;x;15.45;18.00;0.00"});
    Falha(atualizacao, QString::fromUtf8("Linha 3 do arquivo IBPT inválida: percentual \"x\" em "
                                         "nacionalfederal."));
    // Each refused download must leave no file behind. Otherwise the next run would take that file
    // from the folder and report the former error instead of this one.
    servico.conteudo = QByteArray(
        "codigo;ex;tipo;descricao;nacionalfederal;estadual;municipal;"
        "vigenciainicio;vigenciafim;chave;versao;fonte\r\n");
    Falha(atualizacao,
          QString::fromUtf8("A coluna \"importadosfederal\" não consta no arquivo IBPT."));
    servico.conteudo = ArquivoIBPT({"0107;;2;Servico;1;2;3;4"});
    Falha(atualizacao, m::kSemNCM);

    Exec("update TBEMPRESA set EMP_UF = 'S'");
    Falha(atualizacao, m::kUFInvalida);

    TOpcoesAtualizacaoIBPT http = servico.Opcoes(Pasta());
    http.EnderecoVersao.replace("https://", "http://");
    TAtualizacaoIBPT inseguro(http, banco.Params());
    // The valid state is restored so that the http address is the only thing left to refuse.
    Exec("update TBEMPRESA set EMP_UF = 'SP'");
    try {
        inseguro.Executar();
        ADD_FAILURE();
    } catch (const EAtualizacaoIBPT& e) {
        EXPECT_TRUE(e.Mensagem().contains("https")) << e.Mensagem().toStdString();
    }

    EXPECT_EQ(Scalar("select count(*) from TB_IBPT").toInt(), 0);
    // The validity row exists but its version was never filled, since no load reached its commit.
    EXPECT_TRUE(Scalar("select VERSAO from TB_IBPT_TABELA").isNull());
    EXPECT_TRUE(ArquivosNaPasta().isEmpty()) << ArquivosNaPasta().join(",").toStdString();
    EXPECT_EQ(Todos(), antes);
}

TEST_F(AtualizacaoIBPTTest, AnUntrustedCertificateIsAFailedDownload) {
    TOpcoesAtualizacaoIBPT o = servico.Opcoes(Pasta());
    // A second authority, which did not sign the server's certificate. The version is the first
    // thing requested, so the run ends there and no file is asked for.
    platform::net::testing::TestPki outra("Outra Autoridade");
    o.CertificadosCA = outra.CaFile();
    TAtualizacaoIBPT atualizacao(o, banco.Params());
    try {
        atualizacao.Executar();
        ADD_FAILURE();
    } catch (const EAtualizacaoIBPT& e) {
        EXPECT_TRUE(
            e.Mensagem().startsWith(QString::fromUtf8("Não foi possível consultar a versão")))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(servico.downloads.load(), 0);
}

// Arms the relay just before the load's commit.
class CargaComRelay : public TPersistenciaCargaIBPT {
public:
    CargaComRelay(const platform::db::ConnectionParams& b, testsupport::RelayTcp& r)
        : TPersistenciaCargaIBPT(b), relay(r) {}

protected:
    // Persistir calls this once its statements are done. Arming the relay earlier could cut one of
    // those, and that would be an ordinary failure with a known outcome.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay.Armar();
        t.Commit();
    }

private:
    testsupport::RelayTcp& relay;
};

TEST(IBPTServidorTest, ALostLoadCommitIsReportedAsUnconfirmed) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // The link to cut has to be a TCP one, so the database must be reached through a server.
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams viaRelay = banco.Params();
    // Only the load goes through the relay; the database itself is set up over the direct port.
    viaRelay.port = relay.Porta();
    const TCargaIBPT carga = MontarCargaIBPT(
        platform::fxutil::LerTabelaIBPT(ArquivoIBPT({"22030000;;0;Cerveja;1;2;3;4"})));
    try {
        CargaComRelay(viaRelay, relay).Persistir(carga);
        ADD_FAILURE() << "a lost commit is never success";
    } catch (const platform::db::DbError& e) {
        // With the link gone the client cannot tell whether the server committed, so the message
        // says unconfirmed and claims neither success nor a rollback.
        EXPECT_EQ(Mensagem(e), m::kCargaNaoConfirmada);
    }
    // Makes sure the error came from the cut and not from something before it.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace tax
